// QV_COUNTED: the override that lets a rule benchmark count the country
// rules a dispatcher tries. Inside a class derived from a country processor
// that names the processor `CountedBase` and holds a counter `tried`,
//
//     class Counting : public CountryProcessorBRA {
//       using CountedBase = CountryProcessorBRA;
//       std::uint64_t tried = 0;
//       QV_COUNTED(StreetFromInputLine, (CandidateRecord& c, std::uint64_t a), (c, a))
//     };
//
// overrides the rule with one that counts the call and then runs the
// processor's own rule with the same arguments.

#ifndef QV_BENCH_COUNTEDRULE_H
#define QV_BENCH_COUNTEDRULE_H

#define QV_COUNTED(Rule, Params, Args) \
  bool Rule Params override {          \
    ++tried;                           \
    return CountedBase::Rule Args;     \
  }

#endif  // QV_BENCH_COUNTEDRULE_H

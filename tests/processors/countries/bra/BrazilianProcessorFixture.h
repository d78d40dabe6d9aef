// The Brazilian processor's surroundings for the tests: the base fixture, a
// processor that opens its candidate lists, and candidates built entry by
// entry.

#ifndef QV_TESTS_PROCESSORS_COUNTRIES_BRA_BRAZILIANPROCESSORFIXTURE_H
#define QV_TESTS_PROCESSORS_COUNTRIES_BRA_BRAZILIANPROCESSORFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "processors/countries/bra/CountryProcessorBRA.h"
#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV::ProcessorTesting {

// Gives the Brazilian rule tests a processor whose candidate lists and match state can be reached
// from outside, and a fixture that fills candidates entry by entry. A test makes a processor,
// appends a search candidate to the first list, fills it with the static helpers and calls a rule
// on it. What the rule derives turns up in the second list, behind CopyCount and Copy, and is read
// back as narrow strings. The references handed out point into the processor's own lists, so the
// processor has to outlive them.
class OpenProcessorBRA : public CountryProcessorBRA {
 public:
  using CountryProcessorBRA::CountryProcessorBRA;
  using CountryProcessor::FillSearchTermFromReference;
  // Search candidates start at depth 5: a rule's copy (depth 6) is not
  // handed back to the dispatcher.
  CandidateRecord& AddSearchCandidate(std::uint64_t depth = 5) {
    CandidateRecord& c = m_candidates.AppendNew();
    c.m_ui64RuleDepth = depth;
    return c;
  }
  std::uint64_t CopyCount() const { return m_addedCandidates.Count(); }
  CandidateRecord& Copy(std::uint64_t i) { return m_addedCandidates[i]; }
  // The first candidate list.
  std::uint64_t CandidateCount() const { return m_candidates.Count(); }
  CandidateRecord& Candidate(std::uint64_t i) { return m_candidates[i]; }
  MatchState& CurrentState() { return m_matchState; }
  InputTermRow& InputTerms(std::int64_t row) { return m_inputTermRows[row]; }
};

class BrazilianProcessorFixture : public CountryProcessorFixture {
 protected:
  // Each call gives a processor with lists of its own, which is why the tests that loop over cases
  // call it inside the loop: a copy count then belongs to one case alone.
  std::unique_ptr<OpenProcessorBRA> Make(std::int32_t mode = kProcessBatch) {
    return std::make_unique<OpenProcessorBRA>(Arguments(Country::kBRA, mode));
  }
  // The returned index is the position at the time of adding. A repair that removes an entry, or a
  // copy sorted by level, moves later localities to other positions.
  static std::uint64_t AddLocality(CandidateRecord& c, std::uint32_t level, const char* name) {
    const std::uint64_t l = c.AddLocalityEntry(level);
    c.SetLocalityElementListText(l, 1, Text(name));
    return l;
  }
  // The name goes into list 3, so ProvinceList has to be asked for list 3 to read it back. The
  // level is fixed at 0x1.
  static std::uint64_t AddProvince(CandidateRecord& c, const char* name) {
    const std::uint64_t p = c.AddProvinceEntry(0x1);
    c.SetProvinceElementListText(p, 3, Text(name));
    return p;
  }
  static std::string LocalityText(const CandidateRecord& c, std::uint64_t i) {
    UniString t(c.GetAllocator());
    c.GetLocalityText(i, t, false);
    return Narrow(t);
  }
  static std::string ProvinceList(const CandidateRecord& c, std::uint64_t i, int list) {
    return Narrow(c.GetProvinceElementList(i, list).JoinText());
  }
  static std::string ResidueList(const CandidateRecord& c, std::uint64_t i, int list) {
    return Narrow(c.GetResidueElementList(i, list).JoinText());
  }
  // A street of `level` with NAME `name` and, when given, a house-number
  // part with NUMBER `number`.
  static std::uint64_t AddStreet(CandidateRecord& c, std::uint32_t level, const char* name,
                                 const char* number = nullptr) {
    const std::uint64_t s = c.AddStreetEntry(level, 0, 0);
    c.SetStreetElementListText(s, 2, Text(name));
    // Null means no part at all, while an empty string would still add one, and the rules and
    // GetStreetPartCount see the difference.
    if (number != nullptr) {
      const std::uint64_t part = c.AddStreetPart(s, 0, 0);
      c.SetStreetPartElementListText(s, part, 0, Text(number));
    }
    return s;
  }
  static std::string List(const CandidateRecord& c, std::uint64_t s, int list) {
    return Narrow(c.GetStreetElementList(s, list).JoinText());
  }
  static std::string Number(const CandidateRecord& c, std::uint64_t s) {
    // Part 0 may only be read when it exists. A street without parts therefore reads as "", and
    // tests that care about the part itself check the part count as well.
    if (c.GetStreetPartCount(s) == 0) return "";
    return Narrow(c.GetStreetPartElementList(s, 0, 0).JoinText());
  }
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_COUNTRIES_BRA_BRAZILIANPROCESSORFIXTURE_H

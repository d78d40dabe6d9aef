// A compared candidate for the tests: its match state (levels on demand),
// reference and street-term snapshot, and the comparison record built on
// them.

#ifndef QV_TESTS_PROCESSORS_CANDIDATECOMPARISONTESTSUPPORT_H
#define QV_TESTS_PROCESSORS_CANDIDATECOMPARISONTESTSUPPORT_H

#include "processors/ranking/CandidateComparison.h"
#include "processors/terms/TermBase.h"
#include "tests/processors/base/ProcessorTestSupport.h"

namespace QV::ProcessorTesting {

struct ComparisonTestCandidate {
  explicit ComparisonTestCandidate(ZBRL::Allocator* allocator, int levels = 1)
      : state(allocator), reference(allocator), term(allocator) {
    for (int i = 0; i < levels; ++i) state.m_rows.AppendNew();
    reference.m_ausTexts[kReferenceValuesCodes] = Text(allocator, "ref");
    reference.m_i32RecordIndex = 1;
    reference.m_i32LookupId = 1;
  }

  ElementMatch& At(int level, int slot) { return state.m_rows[level].m_aMatches[slot]; }
  ElementMatch& Set(int level, int slot, const char* text, std::int32_t quality,
                    std::int32_t score = 0, std::int32_t index = -1) {
    ElementMatch& m = At(level, slot);
    m.m_usText = Text(text);
    m.m_i32Quality = quality;
    m.m_i32Score = score;
    m.m_i32Index = index;
    return m;
  }
  ElementResult& Result(int k) { return state.m_aResults[k]; }

  // A fresh comparison record of the candidate.
  CandidateComparison Record(std::int32_t country, std::int32_t mode = 1) {
    return CandidateComparison(state.GetAllocator(), &state, &reference, &term, country, mode);
  }

  MatchState state;
  CandidateReference reference;
  CandidateAttributes term;
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_CANDIDATECOMPARISONTESTSUPPORT_H

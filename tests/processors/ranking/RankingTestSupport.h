// A compared candidate for the ranking tests: its match state, reference
// and street-term snapshot with the comparison record over them. Levels
// count from 1, as the ranking rules read them.

#ifndef QV_TESTS_PROCESSORS_RANKINGTESTSUPPORT_H
#define QV_TESTS_PROCESSORS_RANKINGTESTSUPPORT_H

#include <cstdint>

#include "tests/processors/base/ProcessorTestSupport.h"
#include "processors/ranking/CandidateComparison.h"
#include "processors/matching/MatchState.h"

namespace QV::ProcessorTesting {

struct ComparedCandidate {
  ComparedCandidate(ZBRL::Allocator* allocator, std::int32_t country, std::int32_t mode,
                    std::uint64_t levels = 1)
      : alloc(allocator), state(allocator), reference(allocator), streetTerm(allocator),
        country(country), mode(mode) {
    state.Reset();
    while (state.m_rows.Count() < levels) state.m_rows.AppendNew();
    Build();
  }
  // Builds the comparison record again (its codes cleared).
  CandidateComparison& Build() {
    cmp.Construct(alloc, &state, &reference, &streetTerm, country, mode);
    return cmp;
  }
  ElementMatch& M(int slot, std::uint64_t level = 1) { return state.m_rows[level - 1].m_aMatches[slot]; }
  ElementResult& R(int j) { return state.m_aResults[j]; }
  // A match of quality q, kind k and score s with the text given.
  ElementMatch& Set(int slot, std::int32_t q, std::int32_t k, std::int32_t s,
                    const char* text = "", std::uint64_t level = 1) {
    ElementMatch& m = M(slot, level);
    m.m_i32Quality = q;
    m.m_i32Kind = k;
    m.m_i32Score = s;
    m.m_usText = Text(alloc, text);
    return m;
  }
  // Gives the reference a coded text, so that it counts as read.
  void SetReferenceText(const char* text) { reference.m_ausTexts[0] = Text(alloc, text); }

  ZBRL::Allocator* alloc;
  MatchState state;
  CandidateReference reference;
  CandidateAttributes streetTerm;
  std::int32_t country;
  std::int32_t mode;
  CandidateComparison cmp;
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_RANKINGTESTSUPPORT_H

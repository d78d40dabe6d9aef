// A workspace over plain candidate lists and an input record, as the
// country processor provides them, for the tests of the workspace steps.

#ifndef QV_TESTS_PROCESSORS_MATCHWORKSPACETESTSUPPORT_H
#define QV_TESTS_PROCESSORS_MATCHWORKSPACETESTSUPPORT_H

#include "processors/MatchWorkspace.h"
#include "tests/processors/ProcessorTestSupport.h"

namespace QV::ProcessorTesting {

class TestWorkspace : public MatchWorkspace {
 public:
  TestWorkspace(ZBRL::Allocator* allocator, std::int32_t country, std::int32_t mode = 0)
      : MatchWorkspace(allocator),
        first(allocator, 1),
        second(allocator, 1),
        input(allocator),
        m_country(country),
        m_mode(mode) {}

  std::int32_t GetCountry() const override { return m_country; }
  std::int32_t GetProcessMode() const override { return m_mode; }
  CandidateList& FirstCandidates() override { return first; }
  CandidateList& SecondCandidates() override { return second; }
  const AddressRecord& GetInputRecord() const override { return input; }

  // Adds `n` candidates to a list, all inactive unless said otherwise.
  static void AddCandidates(CandidateList& list, int n, bool active) {
    for (int i = 0; i < n; ++i) list.AppendNew().m_bActive = active ? 1 : 0;
  }
  // A term in row `row` at `level` held by the candidates of `bits`.
  InputTerm& AddTerm(int row, std::int64_t level, std::uint32_t bits, const char* working,
                     const char* number = "") {
    InputTerm& term = m_inputTermRows[row].AppendNew();
    term.m_i64Level = level;
    term.m_i64SourceRow = row;
    term.m_bsCandidates.Words()[0] = bits;
    term.m_usWorkingText = Text(term.GetAllocator(), working);
    term.m_usEntryText = Text(term.GetAllocator(), working);
    term.m_usNumberText = Text(term.GetAllocator(), number);
    return term;
  }

  CandidateList first;
  CandidateList second;
  AddressRecord input;
  std::int32_t m_country;
  std::int32_t m_mode;
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_MATCHWORKSPACETESTSUPPORT_H

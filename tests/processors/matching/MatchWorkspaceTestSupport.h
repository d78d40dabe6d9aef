// A workspace over plain candidate lists and an input record, as the
// country processor provides them, for the tests of the workspace steps.

#ifndef QV_TESTS_PROCESSORS_MATCHWORKSPACETESTSUPPORT_H
#define QV_TESTS_PROCESSORS_MATCHWORKSPACETESTSUPPORT_H

#include "processors/matching/MatchWorkspace.h"
#include "tests/processors/base/ProcessorTestSupport.h"

namespace QV::ProcessorTesting {

class TestWorkspace : public MatchWorkspace {
 public:
  TestWorkspace(ZBRL::Allocator* allocator, std::int32_t country, std::int32_t mode = 0)
      : MatchWorkspace(allocator),
        first(allocator, 1),
        second(allocator, 1),
        input(allocator),
        normalizer(allocator, country),
        reference(allocator),
        working(allocator),
        parse(allocator),
        m_country(country),
        m_mode(mode) {}

  std::int32_t GetCountry() const override { return m_country; }
  std::uint16_t GetMatchingOptionWord() const override { return matchingOptionWord; }
  std::int32_t GetProcessMode() const override { return m_mode; }
  CandidateList& FirstCandidates() override { return first; }
  CandidateList& SecondCandidates() override { return second; }
  const AddressRecord& GetInputRecord() const override { return input; }
  const ElementNormalizer& GetElementNormalizer() const override { return normalizer; }
  CandidateRecord& GetReferenceCandidate() override { return reference; }
  AddressRecord& GetWorkingCandidate() override { return working; }
  const AddressRecord* GetFirstParseCandidate() const override { return &parse; }
  // The name pattern is the text itself; the other outputs stay as they are.
  void BuildNamePatterns(UniString& pattern, UniString&, UniString&, UniString&,
                         const UniString& text, std::int64_t, std::int64_t, bool) override {
    pattern.AssignOrClear(text);
  }
  void InputTermVariantPatterns(InputTerm&, std::int64_t row) override { ++variantCalls[row]; }
  // The descriptor pattern is the word closed by "^^".
  void StreetDescriptorWords(UniString& pattern, UniString&, const UniString& word,
                             std::int64_t, bool, bool, bool) override {
    pattern.AssignOrClear(word);
    pattern.AppendAscii("^^");
  }
  // Scores by search-term index when set, else the stand-in scorer.
  std::int32_t ScoreTermAgainstReference(SearchTerm& term, InputTerm& input, std::int64_t kind,
                                         TermScoreRecord& record) override {
    for (std::uint64_t i = 0; i < m_searchTerms.Count() && i < 16; ++i) {
      if (&m_searchTerms[i] == &term && scores[i] >= 0) {
        ++scoreCalls;
        return scores[i];
      }
    }
    return MatchWorkspace::ScoreTermAgainstReference(term, input, kind, record);
  }
  // The qualifier pattern is the word itself.
  void StreetDirectionalWords(UniString& pattern, UniString&, UniString& word, std::int64_t,
                              bool) override {
    pattern.AssignOrClear(word);
  }
  // Leading zeros go when asked.
  void FormatElementText(UniString& text, bool stripZeros) override {
    while (stripZeros && text.GetCharLength() > 1 && text.FirstCodePoint() == u'0') {
      text.KeepRange(1, -1);
    }
  }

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
  ElementNormalizer normalizer;
  CandidateRecord reference;
  AddressRecord working;
  AddressRecord parse;
  int variantCalls[9] = {};
  std::int32_t scores[16] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int scoreCalls = 0;
  // The matching settings' option word (the elements the score checks).
  std::uint16_t matchingOptionWord = 0;
  std::int32_t m_country;
  std::int32_t m_mode;
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_MATCHWORKSPACETESTSUPPORT_H

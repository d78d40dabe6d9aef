// The term-matching tests' processor: the rows, terms, match state and
// settings within reach, and builders of input and search terms whose texts
// are given by their roles.

#ifndef QV_TESTS_PROCESSORS_TERMMATCHINGTESTSUPPORT_H
#define QV_TESTS_PROCESSORS_TERMMATCHINGTESTSUPPORT_H

#include <cstdint>
#include <initializer_list>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "processors/terms/TermTextRoles.h"

namespace QV::ProcessorTesting {

class TermProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::EnsureMatchRows;
  using CountryProcessor::m_bCompletionSwitch;
  using CountryProcessor::m_bErrorByte;
  using CountryProcessor::m_candidateSets;
  using CountryProcessor::m_bPostalCodeLength;
  using CountryProcessor::m_bRestrictToCurrent;
  using CountryProcessor::m_eCountry;
  using CountryProcessor::m_eProcessMode;
  using CountryProcessor::m_highQualityIds;
  using CountryProcessor::m_i32HighestPostalKind;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_perfectPostalCodeMatch;
  using CountryProcessor::m_qualifierWords;
  using CountryProcessor::m_searchTerms;
  using CountryProcessor::m_pGroupStore;
  using CountryProcessor::m_ui16SecondSettingFlags;
  using CountryProcessor::m_ui16SettingFlags;
  using CountryProcessor::m_ui32CountryOptions;
  using CountryProcessor::m_ui32DatabaseOptions;
  using CountryProcessor::m_ui32OutcomeFlags;
  using CountryProcessor::m_ui32SearchEffort;
  using CountryProcessor::m_ui32TermDescriptorSummary;
  using CountryProcessor::m_ui32TermSummary;
  using CountryProcessor::m_usLocalityLookupText;

  // An input term of `row` with the text as text, full text, normalised
  // text and normalised key, at element slot `slot`, held by the given
  // candidates.
  InputTerm& AddInput(std::int64_t row, const char* text, std::int64_t slot = 1,
                      std::initializer_list<std::uint64_t> candidates = {0}) {
    InputTerm& t = m_inputTermRows[row].AppendNew();
    SetTexts(t, text);
    t.m_i64Level = slot;
    t.m_i64RepresentativeIndex = static_cast<std::int64_t>(m_inputTermRows[row].Count() - 1);
    for (const std::uint64_t c : candidates) SetBit(t.m_bsCandidates, c);
    return t;
  }
  // The search term (kind, level index) with the text in every role and as
  // key text.
  SearchTerm& Term(std::int64_t kind, std::int64_t level, const char* text) {
    SearchTerm& t = m_searchTerms[FindOrAddSearchTerm(kind, level)];
    SetTexts(t, text);
    t.m_usKeyText = Text(text);
    return t;
  }
  static void SetTexts(TermBase& t, const char* text) {
    TermText(t) = Text(text);
    FullText(t) = Text(text);
    NormalizedText(t) = Text(text);
    NormalizedKey(t) = Text(text);
  }
  // The element match (kind, level); the postal code's is the state's own.
  ElementMatch& Match(std::int64_t kind, std::int64_t level) {
    if (kind == kTermPostalCode) return m_matchState.m_emPostalCode;
    return EnsureMatchRows(level)->m_aMatches[kind];
  }
};

// The processor with its two similarity scorers replaced by fixed values.
class ScoringProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  std::int32_t ScoreTermAgainstReference(SearchTerm&, InputTerm&, std::int64_t,
                                         TermScoreRecord&) override {
    return referenceScore;
  }
  std::int32_t ScoreElementTexts(std::int64_t, std::int64_t, const UniString&, const UniString&,
                                 std::int32_t) override {
    return elementScore;
  }
  std::int32_t referenceScore = 0;
  std::int32_t elementScore = 0;
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_TERMMATCHINGTESTSUPPORT_H

// A British processor that opens its hooks and the state they read to the
// tests, and a fixture that builds one at a chosen reference level.

#ifndef QV_TESTS_PROCESSORS_COUNTRIES_GBR_GBRTESTSUPPORT_H
#define QV_TESTS_PROCESSORS_COUNTRIES_GBR_GBRTESTSUPPORT_H

#include <memory>
#include <string>

#include "processors/countries/gbr/CountryProcessorGBR.h"
#include "tests/processors/base/CountryProcessorFixture.h"
#include "tests/processors/rules/CountryRulesTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV::ProcessorTesting {

class GbrProbe : public CountryProcessorGBR {
 public:
  using CountryProcessorGBR::CountryProcessorGBR;
  using CountryProcessor::m_bGbrAreFlag;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_searchTerms;
  using CountryProcessor::m_ui16ElementOptions;
  using CountryProcessor::m_ui16ReferenceOptions;
  using CountryProcessor::m_ui32CountryOptions;
  using CountryProcessor::m_ui32ScoreOptions;
  using CountryProcessor::m_tlSearchTokens;
  using CountryProcessor::m_tlPostalKeys;
  using CountryProcessor::m_i32MergeValue;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_savedAttributes;
  using CountryProcessor::m_savedReferences;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::m_candidateMarks;
  using CountryProcessor::m_currentElementMatch;
  using CountryProcessor::m_i32ReferenceIndex;
  using CountryProcessor::m_termCoverage;
  using CountryProcessor::m_elementStatusCodes;
  using CountryProcessor::m_bInRematchEvaluation;
  using CountryProcessor::m_usHouseNumberRemainder;
  using CountryProcessor::WriteElementResults;

  // One more ranked record with one level; its matches are set by the
  // caller.
  MatchState& AddRecord() {
    const std::uint64_t i = m_stSavedStatesInUse++;
    while (m_savedReferences.Count() <= i) m_savedReferences.AppendNew();
    while (m_savedAttributes.Count() <= i) m_savedAttributes.AppendNew();
    while (m_matchStates.Count() <= i) m_matchStates.AppendNew();
    MatchState& m = m_matchStates[i];
    while (m.m_rows.Count() < 1) m.m_rows.AppendNew();
    return m;
  }

  InputTerm& AddInputTerm(std::int64_t row) { return m_inputTermRows[row].AppendNew(); }
  // A candidate of the first list at depth 5: a rule's copies (depth 6) are
  // kept as the rule made them, without a rule pass of their own.
  CandidateRecord& AddSearchCandidate() {
    CandidateRecord& c = m_candidates.AppendNew();
    c.m_ui64RuleDepth = 5;
    return c;
  }
  CandidateRecord& Input() { return m_inputCandidate; }
  const DatabaseTables& ReferenceTables() const { return m_referenceTables; }
  // A candidate of the second list with its own rule history.
  void AddFiller(std::uint64_t history) {
    m_addedCandidates.AppendNew().m_aui64RuleSets[0] = history;
  }
  std::uint64_t CopyCount() const { return m_addedCandidates.Count(); }
  CandidateRecord& Copy(std::uint64_t i) { return m_addedCandidates[i]; }
};

class GbrTest : public CountryProcessorFixture {
 protected:
  // A processor over a GBR5BI.MD header of reference level `level` (0: no
  // reference file).
  std::unique_ptr<GbrProbe> Make(std::uint16_t level, std::int32_t mode = kProcessBatch) {
    if (level != 0) {
      Testing::ReferenceDataWriter writer;
      writer.settings.minKeyLength = 3;
      writer.settings.maxKeyLength = 21;
      writer.settings.referenceVersion = level;
      writer.AddKey(0, "M11AE", {1}, {1});
      UseDatabase(writer, "GBR5BI.MD");
    }
    return std::make_unique<GbrProbe>(Arguments(Country::kGBR, mode));
  }
  UniString T(const char* text) { return Text(&allocator, text); }
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_COUNTRIES_GBR_GBRTESTSUPPORT_H

// An Australian and New Zealand processor that opens its hooks and the
// state they read to the tests, and a fixture that builds one over the
// Australian (or New Zealand) reference fixture.

#ifndef QV_TESTS_PROCESSORS_COUNTRIES_AUS_AUSTESTSUPPORT_H
#define QV_TESTS_PROCESSORS_COUNTRIES_AUS_AUSTESTSUPPORT_H

#include <memory>
#include <string>

#include "processors/countries/aus/CountryProcessorAUS.h"
#include "processors/terms/TermTextRoles.h"
#include "support/refdb/AustralianReference.h"
#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV::ProcessorTesting {

class AusProbe : public CountryProcessorAUS {
 public:
  using CountryProcessor::m_bStopSearch;
  using CountryProcessor::m_currentGroupIds;
  using CountryProcessor::m_elementStatusCodes;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_pGroupStore;
  using CountryProcessor::m_referenceKinds;
  using CountryProcessor::m_results;
  using CountryProcessor::m_searchTerms;
  using CountryProcessor::m_ui32RunFlags;
  using CountryProcessor::m_ui32StatusCodeMask;
  using CountryProcessor::m_ui32TermSummary;
  using CountryProcessor::SubBuildingLevelList;
  using CountryProcessorAUS::CountryProcessorAUS;
  using CountryProcessorAUS::m_bSkipResultMerging;
  using CountryProcessorAUS::m_bSpellingCorrected;
  using CountryProcessorAUS::m_i32DeliveryWordCompare;
  using CountryProcessorAUS::m_ui32ReferenceMatchFlags;
  using CountryProcessorAUS::m_usRuralDeliveryNumber;

  InputTerm& AddInputTerm(std::int64_t row) { return m_inputTermRows[row].AppendNew(); }
  SearchTerm& AddSearchTerm(std::int64_t kind, std::int64_t subKind) {
    return m_searchTerms[FindOrAddSearchTerm(kind, subKind)];
  }
  // A candidate of the first list at depth 5: a rule's copies (depth 6)
  // are kept as the rule made them, without a rule pass of their own.
  CandidateRecord& AddSearchCandidate() {
    CandidateRecord& c = m_candidates.AppendNew();
    c.m_ui64RuleDepth = 5;
    return c;
  }
  CandidateRecord& AddResult() { return m_results.AppendNew(); }
  void AddFiller(std::uint64_t history) {
    m_addedCandidates.AppendNew().m_aui64RuleSets[0] = history;
  }
  std::uint64_t CopyCount() const { return m_addedCandidates.Count(); }
  CandidateRecord& Copy(std::uint64_t i) { return m_addedCandidates[i]; }
  // The match of `kind` in row `row`, the rows made up to it.
  ElementMatch& Match(std::uint64_t row, std::int64_t kind, MatchState* state = nullptr) {
    MatchState& s = state != nullptr ? *state : m_matchState;
    while (s.m_rows.Count() <= row) s.m_rows.AppendNew();
    return s.m_rows[row].m_aMatches[kind];
  }
};

class AusTest : public CountryProcessorFixture {
 protected:
  // A processor of `country` in `mode` over the country's fixture whose
  // delivery type 1 has `type1Flags`.
  std::unique_ptr<AusProbe> Make(std::int32_t country = Country::kAUS,
                                 std::int32_t mode = kProcessBatch, std::uint32_t type1Flags = 0) {
    if (parseCandidates.Count() == 0) AddParseCandidates(1);
    Testing::ReferenceDataWriter writer =
        Testing::AustralianReference(type1Flags, country == Country::kNZL, &ids);
    UseDatabase(writer, country == Country::kNZL ? "NZL5BI.MD" : "AUS5BI.MD");
    return std::make_unique<AusProbe>(Arguments(country, mode));
  }
  UniString T(const char* text) { return Text(&allocator, text); }
  static std::string S(const UniString& text) { return Narrow(text); }

  Testing::AustralianReferenceIds ids;
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_COUNTRIES_AUS_AUSTESTSUPPORT_H

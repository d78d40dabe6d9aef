// The expansion of the candidate states in the modes that return several
// results (dropped states go first, one state per unranked alternative up
// to the results limit, the organisation split) and the reference record
// applied to a state.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "tests/processors/ranking/RankingProcessorProbe.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::RankingProcessorProbe;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

class ExpansionProbe : public RankingProcessorProbe {
 public:
  using RankingProcessorProbe::RankingProcessorProbe;
  using CountryProcessor::ApplyReferenceRecord;
  using CountryProcessor::ExpandCandidateStates;
  using CountryProcessor::m_bSubBuildingOption;
  using CountryProcessor::m_savedAttributes;
  using CountryProcessor::StatesInUse;

  // Records the texts the country step is given and changes them: the
  // reference's own texts must not change with them.
  void MatchReferenceTexts(UniString localityText, UniString lookupText, bool) override {
    seenLocality = Narrow(localityText);
    seenLookup = Narrow(lookupText);
    localityText.AppendAscii("X");
    lookupText.AppendAscii("X");
  }
  std::string seenLocality = "-";
  std::string seenLookup = "-";
};

// The postal-code reference of the states: the primary id of the record's
// sub-entry.
constexpr std::int32_t kPostalReference = 7;

class CandidateStateExpansionTest : public CountryProcessorFixture {
 protected:
  // A reference file with ten lookup texts and one record whose sub-entry
  // (primary id 7, secondary id 70: only the primary names the sub-entry)
  // holds the house number 12 and the sub-building 3.
  std::unique_ptr<ExpansionProbe> Make(std::int32_t maximum) {
    Testing::ReferenceDataWriter writer;
    for (int i = 1; i <= 10; ++i) writer.AddLookupString(0, "TEXT" + std::to_string(i));
    record = writer.AddReferenceRecord({kPostalReference}, {70}, "12\xA4" "3|");
    UseDatabase(writer, "DEU5BI.MD");
    AddParseCandidates(3);
    result.MaxResultCount = maximum;
    auto p = std::make_unique<ExpansionProbe>(Arguments(Country::kDEU, kProcessFastCompletion));
    p->SetNumberSlotMap({0, 5, -1, -1, -1, -1, -1, -1});
    return p;
  }
  // Ranks a state of `score` for candidate `candidate` with reference
  // (lookup id `lookup`, locality `locality`) into slot `slot`.
  static void Rank(ExpansionProbe& p, std::uint64_t slot, std::int32_t score,
                   std::int32_t lookup, std::int32_t locality, std::uint64_t candidate) {
    p.m_matchState.Reset();
    p.m_matchState.m_i32Score = score;
    p.m_matchState.m_stCurrentCandidate = candidate;
    p.m_matchState.m_emPostalCode.m_i32Index = kPostalReference;
    p.m_matchState.m_rows[0].m_aMatches[kTermLocality].m_i32Index = locality;
    p.m_currentReference.m_i32LookupId = lookup;
    p.m_currentReference.m_i32RecordIndex = 1;
    p.StoreCurrentCandidate(slot);
    p.m_stSavedStatesInUse = slot + 1;
  }
  static void Offer(ExpansionProbe& p, std::uint64_t slot, std::int32_t lookup,
                    std::int32_t locality, std::int32_t record, std::int64_t candidate) {
    p.m_rankedAlternatives[slot].Append(CandidateAlternative{locality, lookup, record, candidate});
  }

  std::uint32_t record = 0;
};

TEST_F(CandidateStateExpansionTest, DroppedStatesGoFirstAndOneStateLeftIsNotExpanded) {
  auto p = Make(10);
  Rank(*p, 0, 0, 1, 11, 0);
  Rank(*p, 1, 900000, 2, 12, 1);
  Rank(*p, 2, 0, 3, 13, 2);
  Offer(*p, 1, 4, 14, 1, 2);
  p->ExpandCandidateStates();
  ASSERT_EQ(p->StatesInUse(), 1u);
  EXPECT_EQ(p->m_matchStates[0].m_i32Score, 900000);
  EXPECT_EQ(p->m_savedReferences[0].m_i32LookupId, 2);  // its reference moved with it
  EXPECT_EQ(p->m_rankedAlternatives[0].Count(), 1u);   // and its alternatives
  EXPECT_FALSE(yesNo);
}

TEST_F(CandidateStateExpansionTest, EachUnrankedAlternativeBecomesAState) {
  auto p = Make(10);
  Rank(*p, 0, 900000, 1, 6, 0);
  Rank(*p, 1, 800000, 2, 7, 1);
  Rank(*p, 2, 0, 3, 8, 2);
  Rank(*p, 3, 700000, 5, 10, 2);
  Offer(*p, 0, 4, 9, 1, 2);
  Offer(*p, 1, 5, 10, 1, 2);  // held by state 3 (state 2 is dropped)
  Offer(*p, 1, 3, 8, 1, 2);   // state 2's, which is dropped: not held
  p->ExpandCandidateStates();
  ASSERT_EQ(p->StatesInUse(), 5u);
  const MatchState& first = p->m_matchStates[3];
  EXPECT_EQ(first.m_i32Score, 900000);
  EXPECT_EQ(first.m_stCurrentCandidate, 2u);
  EXPECT_EQ(first.m_rows[0].m_aMatches[kTermLocality].m_i32Index, 9);
  EXPECT_EQ(p->m_savedReferences[3].m_i32LookupId, 4);
  EXPECT_EQ(Narrow(p->m_savedReferences[3].m_ausTexts[1]), "TEXT4");
  EXPECT_EQ(Narrow(p->m_savedReferences[3].m_ausTexts[2]), "TEXT9");
  EXPECT_EQ(p->m_matchStates[4].m_i32Score, 800000);
  EXPECT_EQ(p->m_matchStates[4].m_rows[0].m_aMatches[kTermLocality].m_i32Index, 8);
  EXPECT_EQ(p->m_rankedAlternatives[3].Count(), 0u);  // a copy offers none of its own
  EXPECT_FALSE(yesNo);
}

TEST_F(CandidateStateExpansionTest, TheResultsLimitEndsTheExpansionWithMoreResults) {
  auto p = Make(4);
  Rank(*p, 0, 900000, 1, 1, 0);
  Rank(*p, 1, 800000, 2, 2, 1);
  Rank(*p, 2, 700000, 3, 3, 2);
  Offer(*p, 0, 4, 4, 1, 1);
  Offer(*p, 0, 5, 5, 1, 1);
  Offer(*p, 1, 6, 6, 1, 1);
  p->ExpandCandidateStates();
  EXPECT_EQ(p->StatesInUse(), 4u);
  EXPECT_EQ(p->m_savedReferences[3].m_i32LookupId, 4);
  EXPECT_TRUE(yesNo);
  // A list already at the limit takes nothing.
  auto full = Make(2);
  Rank(*full, 0, 900000, 1, 1, 0);
  Rank(*full, 1, 800000, 2, 2, 1);
  Offer(*full, 0, 4, 4, 1, 1);
  full->ExpandCandidateStates();
  EXPECT_EQ(full->StatesInUse(), 2u);
}

// A state whose organisation only the reference supposes gives a second
// state without it.
TEST_F(CandidateStateExpansionTest, SuppliedOrganizationSplitsTheState) {
  auto p = Make(10);
  p->GetCandidate(0)->AddOrganizationEntry(0x1, 0);
  Rank(*p, 0, 900000, 1, 1, 0);
  Rank(*p, 1, 800000, 2, 2, 1);
  ElementMatch& organization = p->m_matchStates[0].m_rows[0].m_aMatches[kTermOrganization];
  organization.m_usText = Text(&allocator, "ACME");
  organization.m_i32Kind = 4;
  organization.m_i32Quality = 7;
  organization.m_bStrong = 1;
  Offer(*p, 0, 4, 4, 1, 0);
  p->ExpandCandidateStates();
  ASSERT_EQ(p->StatesInUse(), 4u);
  for (std::uint64_t copy : {2u, 3u}) {
    const ElementMatch& dropped = p->m_matchStates[copy].m_rows[0].m_aMatches[kTermOrganization];
    EXPECT_EQ(dropped.m_i32Kind, 0) << copy;
    EXPECT_EQ(dropped.m_i32Quality, 8) << copy;
    EXPECT_TRUE(dropped.m_usText.IsEmpty()) << copy;
  }
  EXPECT_EQ(Narrow(organization.m_usText), "ACME");  // the state itself keeps it
  EXPECT_EQ(p->m_savedReferences[3].m_i32LookupId, 4);
}

TEST_F(CandidateStateExpansionTest, ReferenceRecordGivesTheResultsTheirPieces) {
  auto p = Make(10);
  MatchState& state = p->m_matchState;
  state.Reset();
  state.m_emPostalCode.m_i32Index = kPostalReference;
  ElementResult* r = state.m_aResults;
  r[0].m_i32Quality = 7;   // text taken: gets field 0
  r[5].m_i32Quality = 12;  // a piece of its own: made exact, keeps no piece
  r[5].m_bRuleFlag = 0;
  r[5].m_i64Value = 9;
  r[5].m_i64Count = 4;
  r[4].m_i32Quality = 9;   // quality 9 keeps its piece
  r[4].m_bRuleFlag = 0;
  r[4].m_i64Count = 2;
  r[1].m_i64Count = 3;     // nothing matched: loses its piece
  CandidateReference& reference = p->m_currentReference;
  p->ApplyReferenceRecord(state, reference, static_cast<std::int32_t>(record));
  EXPECT_EQ(reference.m_i32RecordIndex, static_cast<std::int32_t>(record));
  EXPECT_EQ(Narrow(reference.m_ausTexts[kReferenceElementValues]), "12\xA4" "3");
  EXPECT_EQ(r[0].m_bRuleFlag, 0);
  EXPECT_EQ(r[0].m_i64Value, 0);
  EXPECT_EQ(r[0].m_i64Count, 2);
  EXPECT_EQ(r[5].m_i32Quality, 13);
  EXPECT_EQ(r[5].m_i32Kind, 6);
  EXPECT_EQ(r[5].m_i32Score, 1000000);
  EXPECT_EQ(r[5].m_bRuleFlag, 1);
  EXPECT_EQ(r[5].m_i64Count, 0);
  EXPECT_EQ(r[4].m_bRuleFlag, 0);
  EXPECT_EQ(r[4].m_i64Count, 2);
  EXPECT_EQ(r[1].m_i64Count, 0);
}

TEST_F(CandidateStateExpansionTest, CountryStepGetsCopiesOfTheReferenceTexts) {
  auto p = Make(10);
  CandidateReference& reference = p->m_currentReference;
  reference.m_ausTexts[1] = Text("TEXT4");
  reference.m_ausTexts[2] = Text("TEXT9");
  p->ApplyReferenceRecord(p->m_matchState, reference, static_cast<std::int32_t>(record));
  EXPECT_EQ(p->seenLocality, "TEXT9");
  EXPECT_EQ(p->seenLookup, "TEXT4");
  EXPECT_EQ(Narrow(reference.m_ausTexts[1]), "TEXT4");
  EXPECT_EQ(Narrow(reference.m_ausTexts[2]), "TEXT9");
}

TEST_F(CandidateStateExpansionTest, RecordWithoutTextMakesCodeTwelveExact) {
  auto p = Make(10);
  MatchState& state = p->m_matchState;
  state.Reset();
  state.m_emPostalCode.m_i32Index = kPostalReference;
  ElementResult* r = state.m_aResults;
  r[0].m_i32Quality = 12;
  r[0].m_bRuleFlag = 0;
  r[0].m_i64Count = 5;
  r[2].m_i32Quality = 7;  // keeps its piece
  r[2].m_bRuleFlag = 0;
  r[2].m_i64Count = 5;
  r[6].m_i32Quality = 9;
  r[6].m_bRuleFlag = 0;
  r[6].m_i64Count = 5;
  p->m_bSubBuildingOption = 1;
  p->ApplyReferenceRecord(state, p->m_currentReference, 0);
  EXPECT_TRUE(p->m_currentReference.m_ausTexts[kReferenceElementValues].IsEmpty());
  EXPECT_EQ(r[0].m_i32Quality, 13);
  EXPECT_EQ(r[0].m_bRuleFlag, 1);
  EXPECT_EQ(r[0].m_i64Count, 0);
  EXPECT_EQ(r[2].m_bRuleFlag, 0);
  EXPECT_EQ(r[2].m_i64Count, 5);
  EXPECT_EQ(r[6].m_i64Count, 5);  // the sub-building rule needs a record text
}

}  // namespace
}  // namespace QV

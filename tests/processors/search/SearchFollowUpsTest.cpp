// The compass variants of the lookup key and the Canadian reading of a main
// candidate set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

class FollowUpProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_bSkipFollowUp;
  using CountryProcessor::m_candidateSets;
  using CountryProcessor::ReadMainSet;
  using CountryProcessor::m_bResultsCut;
  using CountryProcessor::m_generalLookup;
  using CountryProcessor::m_i32BestScore;
  using CountryProcessor::m_i32InterpretationMode;
  using CountryProcessor::m_usReferenceText;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::m_ui32RecordIndex;
  bool ReadKeyGroup(const UniString& text) override {
    tried.push_back(Narrow(text));
    return tried.back() == settles;
  }
  std::vector<std::string> tried;
  std::string settles;
};

class SearchFollowUpsTest : public CountryProcessorFixture {};

TEST_F(SearchFollowUpsTest, CompassWordsBeforeTheAlternativeThenAfterTheKey) {
  FollowUpProbe p(Arguments(Country::kUSA, kProcessBatch));
  InputTerm& street = p.AddInput(kTermStreet, "MAIN", 1);
  street.m_usNameVariant2 = Text("ST");
  p.m_generalLookup.m_usSelectionKey = Text("MAIN ST");
  p.TryCompassKeys();
  EXPECT_EQ(p.m_bSkipFollowUp, 1);
  const std::vector<std::string> expected = {
      "MAIN NST",  "MAIN SST",  "MAIN EST",  "MAIN WST",  "MAIN NEST", "MAIN SEST",
      "MAIN NWST", "MAIN SWST", "MAIN STN",  "MAIN STS",  "MAIN STE",  "MAIN STW",
      "MAIN STNE", "MAIN STSE", "MAIN STNW", "MAIN STSW"};
  EXPECT_EQ(p.tried, expected);
  // A variant that settles the street ends the step.
  FollowUpProbe q(Arguments(Country::kUSA, kProcessBatch));
  q.AddInput(kTermStreet, "MAIN", 1);
  q.m_generalLookup.m_usSelectionKey = Text("MAIN ST");
  q.settles = "MAIN STE";
  q.TryCompassKeys();
  EXPECT_EQ(q.tried, std::vector<std::string>({"MAIN STN", "MAIN STS", "MAIN STE"}));
  // A term with a further alternative is passed over.
  FollowUpProbe r(Arguments(Country::kUSA, kProcessBatch));
  r.AddInput(kTermStreet, "MAIN", 1).m_usNameVariant = Text("X");
  r.m_generalLookup.m_usSelectionKey = Text("MAIN ST");
  r.TryCompassKeys();
  EXPECT_TRUE(r.tried.empty());
}

TEST_F(SearchFollowUpsTest, CanadianScopeIdsWithoutPairsArePassedOver) {
  Testing::ReferenceDataWriter writer;
  writer.AddLookupString(2, "75001\xA4" "001");
  writer.AddLookupString(2, "75001\xA4" "001");
  writer.AddLookupString(2, "99999\xA4" "001");
  UseDatabase(writer, "CAN5BI.MD");
  FollowUpProbe p(Arguments(Country::kCAN, kProcessBatch));
  p.m_bPostalCodeLength = 5;
  p.AddInput(kLookupTermRow, "75001", 1, {0});
  WordHit set(&allocator);
  for (const std::uint32_t scope : {1u, 2u, 3u}) set.collected.Append(&scope);
  p.ReadCanadianMainSet(set);
  // Every scope id was matched (the last one weakly); none had a pair, so
  // no record became current.
  EXPECT_EQ(p.PostalCodeMatch().m_i32Index, 3);
  EXPECT_EQ(p.m_ui32RecordIndex, 0u);
  // Without the third entry the second one, matched above 799,999, is the
  // last one seen.
  WordHit two(&allocator);
  for (const std::uint32_t scope : {1u, 2u}) two.collected.Append(&scope);
  p.ReadCanadianMainSet(two);
  EXPECT_EQ(p.PostalCodeMatch().m_i32Index, 2);
  EXPECT_GT(p.PostalCodeMatch().m_i32Score, 799999);
}

// A main set is read scope by scope in Canada when the first postal-code
// term is a partial code (at most five characters); a full code reads the
// set's entries, which this set of scope ids alone does not have.
TEST_F(SearchFollowUpsTest, PartialCanadianPostalCodeReadsTheMainSetByScope) {
  Testing::ReferenceDataWriter writer;
  writer.AddLookupString(2, "75001\xA4" "001");
  writer.AddLookupString(2, "75001\xA4" "001");
  UseDatabase(writer, "CAN5BI.MD");
  struct Case {
    const char* code;
    bool byScope;
  };
  for (const Case c : {Case{"75001", true}, Case{"750011", false}}) {
    FollowUpProbe p(Arguments(Country::kCAN, kProcessBatch));
    p.m_bPostalCodeLength = 5;
    p.AddInput(kLookupTermRow, c.code, 1, {0});
    WordHit& set = p.m_candidateSets.PostalCodeHits().AppendNew();
    for (const std::uint32_t scope : {1u, 2u}) set.collected.Append(&scope);
    p.ReadMainSet(0);
    EXPECT_EQ(p.PostalCodeMatch().m_i32Index == 2, c.byScope) << c.code;
    p.ReadMainSet(1);  // no such set: nothing
  }
}

// Once the ranking list is full of perfect results and more than 100 scope
// ids were read, the reading ends after the record it fetched.
TEST_F(SearchFollowUpsTest, CanadianReadingEndsWhenTheRankingListIsFullOfPerfectResults) {
  constexpr std::uint32_t kScopes = 104;
  Testing::ReferenceDataWriter writer;
  WordHit set(&allocator);
  for (std::uint32_t scope = 1; scope <= kScopes; ++scope) {
    writer.AddLookupString(0, "MAIN STREET\xA4S1");
    writer.AddLookupString(1, "TORONTO\xA4L1");
    writer.AddLookupString(2, "75001\xA4" "001");
    writer.AddReferenceRecord({}, {}, "");
    // The pair of the scope: reference record `scope`, lookup id `scope`.
    const std::uint32_t record = writer.AddIdRecord({scope}, {scope}, {scope});
    set.ids.Append(StoredIdOf(scope));
    set.subIds.Append(StoredIdOf(record));
    set.collected.Append(&scope);
  }
  UseDatabase(writer, "CAN5BI.MD");
  for (const bool full : {false, true}) {
    FollowUpProbe p(Arguments(Country::kCAN, kProcessBatch));
    p.m_bPostalCodeLength = 5;
    p.AddInput(kLookupTermRow, "75001", 1, {0});
    // Every record counts as matched already, so each one is fetched.
    p.m_i32InterpretationMode = 2;
    p.m_usReferenceText = Text("MAIN STREET\xA4S1");
    if (full) {
      for (std::uint64_t i = 0; i < 100u; ++i) {
        p.m_matchStates.AppendNew();
      }
      p.m_stSavedStatesInUse = 100u;
      p.m_bResultsCut = 1;
      p.m_i32BestScore = 1000000;
    }
    p.ReadCanadianMainSet(set);
    // Scope 102 is the first with more than 100 scope ids before it.
    EXPECT_EQ(p.m_ui32RecordIndex, full ? 102u : kScopes) << full;
  }
}

}  // namespace
}  // namespace QV

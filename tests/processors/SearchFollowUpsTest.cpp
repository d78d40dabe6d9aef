// The compass variants of the lookup key and the Canadian reading of a main
// candidate set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TermMatchingTestSupport.h"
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
  using CountryProcessor::m_generalLookup;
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

}  // namespace
}  // namespace QV

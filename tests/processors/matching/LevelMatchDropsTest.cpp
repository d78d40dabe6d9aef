// The level-drop rules: which weak organization, building and sub-building
// matches leave the current state.

#include <gtest/gtest.h>

#include <memory>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

// Checks which weak matches DropWeakLevelMatches takes out of the current state. A probe
// republishes the processor members the tests touch, and the fixture's Make hands out a fresh
// processor whose row 0 already holds one street match. A test then fills in the building,
// sub-building or organization under test, makes the call and reads the same objects back. A
// dropped match shows as score 0, or as an emptied text where the match never had a score.
class DropProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::DropWeakLevelMatches;
  using CountryProcessor::m_currentReference;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_ui32RuleElementResults;

  // Row 0 is the first level, the only one these tests fill.
  ElementMatch& At(std::int64_t kind) { return m_matchState.m_rows[0].m_aMatches[kind]; }
};

class LevelMatchDropsTest : public CountryProcessorFixture {
 protected:
  // The parse candidate is added before the processor is built, and the street is written after
  // Reset so that it is part of the state the drop rules see. The street is the same in every
  // case, so a different outcome comes from the match under test.
  std::unique_ptr<DropProbe> Make(std::int32_t country, std::int32_t mode = kProcessBatch) {
    AddParseCandidates(1);
    auto p = std::make_unique<DropProbe>(Arguments(country, mode));
    p->m_matchState.Reset();
    ElementMatch& street = p->At(kTermStreet);
    street.m_usText = Text("CHAUSSEESTRASSE");
    street.m_i32Kind = 4;
    street.m_i32Quality = 7;
    street.m_i32Score = 900000;
    return p;
  }
};

TEST_F(LevelMatchDropsTest, WeakMatchesOfOneLevelAreDropped) {
  struct Case {
    const char* what;
    std::int32_t country;
    std::int32_t mode;
    std::int64_t kind;
    std::int32_t quality;
    std::int32_t score;
    // Goes into result 0, the street number. Only the British cases set it: with quality 7 there
    // the weak building stays, with 4 the weak sub-building goes.
    std::int32_t streetNumberQuality;
    bool stays;
  };
  // The two organization cases bracket the limit: 880,000 stays and 879,999 goes, so a score equal
  // to the limit is enough. The two German sub-buildings share the score 500,000 and differ only
  // in quality, where 10 holds and 7 does not.
  const Case cases[] = {
      {"organization of code 7 at 880,000", Country::kDEU, kProcessBatch, kTermOrganization, 7, 880000, 0, true},
      {"organization of code 7 at 879,999", Country::kDEU, kProcessBatch, kTermOrganization, 7, 879999, 0, false},
      {"final sub-building", Country::kDEU, kProcessBatch, kTermSubBuilding, 10, 500000, 0, true},
      {"weak sub-building", Country::kDEU, kProcessBatch, kTermSubBuilding, 7, 500000, 0, false},
      {"weak building", Country::kDEU, kProcessBatch, kTermBuilding, 7, 500000, 0, false},
      {"British building under a fair street number", Country::kGBR, kProcessBatch, kTermBuilding, 7, 500000, 7,
       true},
      {"British building without one", Country::kGBR, kProcessBatch, kTermSubBuilding, 7, 500000, 4, false},
      {"typed input keeps buildings", Country::kDEU, kProcessFastCompletion, kTermBuilding, 7, 500000, 0, true},
      {"typed input drops organizations", Country::kDEU, kProcessFastCompletion, kTermOrganization, 7, 500000, 0,
       false},
  };
  for (const Case& c : cases) {
    auto p = Make(c.country, c.mode);
    // This reference is read again after the call, so a drop has to clear the match in place and
    // leave row 0 where it is.
    ElementMatch& m = p->At(c.kind);
    m.m_usText = Text("NAME");
    m.m_i32Kind = 4;
    m.m_i32Quality = c.quality;
    m.m_i32Score = c.score;
    m.m_i64InputTermRow = c.kind;
    p->m_matchState.m_aResults[0].m_i32Quality = c.streetNumberQuality;
    p->DropWeakLevelMatches();
    EXPECT_EQ(m.m_i32Score, c.stays ? c.score : 0) << c.what;
  }
}

TEST_F(LevelMatchDropsTest, DigitsOnlyBuildingStaysInSlovakia) {
  // Germany is the control: the same text and the same 600,000 are dropped there, so in Slovakia
  // it is the digits-only rule that keeps the building.
  for (const std::int32_t country : {Country::kSVK, Country::kDEU}) {
    auto p = Make(country);
    ElementMatch& building = p->At(kTermBuilding);
    building.m_usText = Text("12");
    building.m_i32Kind = 4;
    building.m_i32Quality = 7;
    building.m_i32Score = 600000;
    p->DropWeakLevelMatches();
    EXPECT_EQ(building.m_i32Score, country == Country::kSVK ? 600000 : 0) << country;
  }
}

TEST_F(LevelMatchDropsTest, AnUnmatchedReferenceBuildingGoesWithItsNumberUnlessConfirmed) {
  for (const std::int32_t numberQuality : {7, 13}) {
    auto p = Make(Country::kDEU);
    // No kind or score is set here, so the score could not show a drop; the emptied text and the
    // changed mark do.
    ElementMatch& building = p->At(kTermBuilding);
    building.m_usText = Text("HAUS A");
    building.m_i32Quality = 8;  // from the reference only
    // Result 4 holds the number belonging to the building, as result 5 does for the sub-building
    // in the tests below.
    ElementResult& number = p->m_matchState.m_aResults[4];
    number.m_i32Quality = numberQuality;
    number.m_i32Score = 700000;
    p->DropWeakLevelMatches();
    // Quality 13 on the number confirms the building and nothing is touched. With 7 both go
    // together: text emptied, number score from 700,000 to 0, and the drop noted on the match and
    // on the current reference.
    const bool dropped = numberQuality != 13;
    EXPECT_EQ(building.m_usText.IsEmpty(), dropped) << numberQuality;
    EXPECT_EQ(building.m_bChanged != 0, dropped);
    EXPECT_EQ(p->m_currentReference.m_bMatchDropped != 0, dropped);
    EXPECT_EQ(number.m_i32Score, dropped ? 0 : 700000);
  }
}

// A weak sub-building whose number a rule settled (code 4) holds its level
// only where the country settings allow rule numbers for that result.
TEST_F(LevelMatchDropsTest, RuleSettledNumberHoldsItsLevelWhereAllowed) {
  // 0x20 is bit 5, matching result 5, which holds the sub-building number. Bit 4 (0x10) does not
  // help it, and without bit 5 the match falls as any weak sub-building does.
  for (const std::uint32_t allowed : {0x20u, 0x10u, 0u}) {
    auto p = Make(Country::kDEU);
    p->m_ui32RuleElementResults = allowed;
    ElementMatch& sub = p->At(kTermSubBuilding);
    sub.m_usText = Text("APT");
    sub.m_i32Kind = 4;
    sub.m_i32Quality = 7;
    sub.m_i32Score = 500000;
    p->m_matchState.m_aResults[5].m_i32Kind = 2;
    p->m_matchState.m_aResults[5].m_i32Quality = 4;
    p->DropWeakLevelMatches();
    EXPECT_EQ(sub.m_i32Score, allowed == 0x20u ? 500000 : 0) << allowed;
  }
}

// Canada: under a perfect postal code an open sub-building number takes
// its piece of the reference element values as its second text; a range
// or list there drops the level-1 sub-building match, a single value or a
// piece outside the text does not.
TEST_F(LevelMatchDropsTest, CanadianSubBuildingRangeFromTheReference) {
  struct Case {
    // Start and length count characters in the values text, which is 18 long: "1-12" fills 12 to
    // 15 and "7" stands at 17. A piece from 16 of length 3 would end at 19, past the text, and one
    // from -1 begins before it; both leave the second text empty.
    std::int64_t start;
    std::int64_t length;
    const char* second;  // the number's second text afterwards
    bool dropped;
  };
  // The values text: "100 MAIN ST|1-12|7".
  const Case cases[] = {{12, 4, "1-12", true}, {17, 1, "7", false}, {16, 3, "", false}, {-1, 2, "", false}};
  for (const Case& c : cases) {
    auto p = Make(Country::kCAN);
    p->m_matchState.m_i32OutcomeFlags = 0x10;
    p->m_matchState.m_emPostalCode.m_i32Quality = 13;
    p->m_currentReference.m_ausTexts[kReferenceElementValues] = Text("100 MAIN ST|1-12|7");
    ElementResult& number = p->m_matchState.m_aResults[5];
    number.m_i32Kind = 3;
    number.m_i32Quality = 7;
    number.m_i64Value = c.start;
    number.m_i64Count = c.length;
    // Quality 13 and a full score rule out a drop for weakness, so a score of 0 afterwards can
    // only come from the range.
    ElementMatch& sub = p->At(kTermSubBuilding);
    sub.m_usText = Text("UNIT");
    sub.m_i32Kind = 6;
    sub.m_i32Quality = 13;
    sub.m_i32Score = 1000000;
    p->DropWeakLevelMatches();
    EXPECT_EQ(ProcessorTesting::Narrow(number.m_usText2), c.second) << c.start;
    EXPECT_EQ(sub.m_i32Score == 0, c.dropped) << c.start;
  }
}

}  // namespace
}  // namespace QV

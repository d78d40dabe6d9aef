// The level-drop rules: which weak organization, building and sub-building
// matches leave the current state.

#include <gtest/gtest.h>

#include <memory>

#include "tests/processors/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

// Checks which matches DropWeakLevelMatches removes from row 0 of the match state and which it
// leaves. Make builds a processor with one parse candidate, resets the state and enters a street
// match; a test then adds the match under study, runs the drop and reads the same match again
// through its reference. The reset has to come before At, which indexes row 0 without adding it. A
// dropped match shows as a score of 0.
class DropProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::DropWeakLevelMatches;
  using CountryProcessor::m_currentReference;
  using CountryProcessor::m_matchState;

  ElementMatch& At(std::int64_t kind) { return m_matchState.m_rows[0].m_aMatches[kind]; }
};

class LevelMatchDropsTest : public CountryProcessorFixture {
 protected:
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
    std::int32_t streetNumberQuality;
    bool stays;
  };
  // The first two rows pin the organization limit: with quality 7, a score of 880000 stays and
  // 879999 goes. At 500000 the outcome turns on other things: quality 10 keeps a sub-building, a
  // British building stays beside a street number of quality 7, and fast completion keeps a
  // building but not an organization.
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
    // A new processor for each case keeps a drop in one from showing up in the next.
    auto p = Make(c.country, c.mode);
    ElementMatch& m = p->At(c.kind);
    m.m_usText = Text("NAME");
    m.m_i32Kind = 4;
    m.m_i32Quality = c.quality;
    m.m_i32Score = c.score;
    m.m_i64InputTermRow = c.kind;
    // The street number's quality is read from result 0, so it must be in place before the drop
    // runs. Only the two British rows set it, to 7 and to 4.
    p->m_matchState.m_aResults[0].m_i32Quality = c.streetNumberQuality;
    p->DropWeakLevelMatches();
    EXPECT_EQ(m.m_i32Score, c.stays ? c.score : 0) << c.what;
  }
}

TEST_F(LevelMatchDropsTest, DigitsOnlyBuildingStaysInSlovakia) {
  // Text, quality and score are the same in both passes, so the country alone decides: 600000
  // stays for Slovakia and becomes 0 for Germany.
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
    ElementMatch& building = p->At(kTermBuilding);
    building.m_usText = Text("HAUS A");
    building.m_i32Quality = 8;  // from the reference only
    // Result 4 is the number that goes with the building. Its quality decides for both: 7 lets
    // them be dropped, 13 holds them.
    ElementResult& number = p->m_matchState.m_aResults[4];
    number.m_i32Quality = numberQuality;
    number.m_i32Score = 700000;
    p->DropWeakLevelMatches();
    const bool dropped = numberQuality != 13;
    EXPECT_EQ(building.m_usText.IsEmpty(), dropped) << numberQuality;
    // A drop also leaves marks besides the emptied text: the match is flagged as changed and the
    // current reference as having lost a match. With quality 13 neither flag is set and the number
    // keeps its 700000.
    EXPECT_EQ(building.m_bChanged != 0, dropped);
    EXPECT_EQ(p->m_currentReference.m_bMatchDropped != 0, dropped);
    EXPECT_EQ(number.m_i32Score, dropped ? 0 : 700000);
  }
}

}  // namespace
}  // namespace QV

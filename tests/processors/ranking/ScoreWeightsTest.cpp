// The candidate score of a match state: shares, weights, blends, the mark
// and the cap.

#include <gtest/gtest.h>

#include "processors/ranking/ScoreWeights.h"
#include "processors/terms/TermBase.h"
#include "tests/processors/base/ProcessorTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::TestAllocator;

// Each test gets a fresh fixture, so one test's weights and marks never reach the next. Within a
// test the state is shared and changed: CollectWeights can zero a province weight in it and Score
// can set its mark, so the order of the calls matters.
class ScoreWeightsTest : public ::testing::Test {
 protected:
  ElementMatch& Row0(int group) { return state.m_rows[0].m_aMatches[group]; }
  // Sets only weight and score. A quality or kind that a rule reads has to be set separately.
  static void Give(ElementMatch& match, std::int32_t weight, std::int32_t score) {
    match.m_mfMatch.m_i32Weight = weight;
    match.m_i32Score = score;
  }

  // Declared before the state, which is built with its address. Members are destroyed in reverse
  // order, so the allocator also outlives the state.
  TestAllocator allocator;
  MatchState state{&allocator};
};

TEST_F(ScoreWeightsTest, WithoutRowsOnlyThePostalAndAreaPartsCount) {
  Give(state.m_emPostalCode, 1, 1000000);
  ScoreWeights postalOnly;
  postalOnly.Distribute(state, 0x20, Country::kDEU, 0x4, 0, 0, false);
  EXPECT_EQ(postalOnly.postalShare, 100);
  EXPECT_EQ(postalOnly.Score(state, Country::kDEU), 1000000);

  Give(state.m_emPostalCode, 1, 800000);
  Give(state.m_emGroup8, 2, 600000);
  ScoreWeights both;
  both.Distribute(state, 0x60, Country::kDEU, 0x5, 0, 0, false);
  EXPECT_EQ(both.postalShare, 50);
  EXPECT_EQ(both.areaShare, 50);
  EXPECT_EQ(both.deliveryShare, 0);
  // Each part is its score times its share: 800,000 at 50 percent and 600,000 at 50 percent. The
  // area's weight of 2 does not double its part.
  EXPECT_EQ(both.Score(state, Country::kDEU), 400000 + 300000);

  // Score reads the weights again, but the shares stay as distributed. The weightless postal code
  // therefore adds nothing, and its 50 percent is not passed to the area, which still gives
  // 300,000 and not 600,000.
  Give(state.m_emPostalCode, 0, 800000);
  EXPECT_EQ(both.Score(state, Country::kDEU), 300000);
}

// In each case the three shares add up to 100. The state is the same throughout, so the
// differences come from the arguments alone.
TEST_F(ScoreWeightsTest, SharesFollowThePointsOfTheInput) {
  struct Case {
    std::uint32_t present, checked, emphasis, options;
    std::int32_t country;
    bool areaFromRows;
    std::int32_t postal, area, delivery;
  } cases[] = {
      // Postal, area and street all present; the area outweighs a weak street.
      {0x64, 0x45, 0, 0, Country::kDEU, false, 30, 40, 30},
      // British rows: points all 4, shares (35, 35, 30).
      {0x64, 0x45, 0, 0, Country::kGBR, true, 35, 35, 30},
      // Area and delivery, no postal code: g = h.
      {0x44, 0x41, 0x40, 0, Country::kDEU, false, 0, 50, 50},
      // The same for Hong Kong: g < 3h.
      {0x44, 0x41, 0x40, 0, Country::kHKG, false, 0, 20, 80},
      // Without the street's emphasis g > h.
      {0x44, 0x41, 0, 0, Country::kDEU, false, 0, 60, 40},
      // Postal code and street without area, with option 1.
      {0x24, 0x44, 0, 1, Country::kDEU, false, 55, 0, 45},
      // Delivery only.
      {0x4, 0x40, 0, 0, Country::kDEU, false, 0, 0, 100},
  };
  for (const Case& c : cases) {
    ScoreWeights weights;
    // Distribute takes the country before the checked bits, unlike the order of the fields in the
    // case table.
    weights.Distribute(state, c.present, c.country, c.checked, c.emphasis, c.options,
                       c.areaFromRows);
    // The hex setting stays in force for the stream, so a failure prints the country in hex too.
    EXPECT_EQ(weights.postalShare, c.postal) << std::hex << c.present << " " << c.country;
    EXPECT_EQ(weights.areaShare, c.area) << std::hex << c.present << " " << c.country;
    EXPECT_EQ(weights.deliveryShare, c.delivery) << std::hex << c.present << " " << c.country;
  }
}

TEST_F(ScoreWeightsTest, LargeWeightsDoNotOverflow) {
  state.Reset();
  // 3000 times 1,000,000 is 3,000,000,000, more than a signed 32-bit integer holds. Match and
  // result carry the same score, so averaging them must give that score back.
  Give(Row0(kTermStreet), 3000, 1000000);
  Row0(kTermStreet).m_i32Quality = 13;
  state.m_aResults[0].m_i32Score = 1000000;
  ScoreWeights weights;
  weights.Distribute(state, 0x4, Country::kDEU, 0x40, 0, 0, false);
  EXPECT_EQ(weights.Score(state, Country::kDEU), 1000000);

  Row0(kTermStreet).m_i32Score = 500000;
  state.m_aResults[0].m_i32Score = 500000;
  EXPECT_EQ(weights.Score(state, Country::kDEU), 500000);
}

TEST_F(ScoreWeightsTest, AnExactReferenceStreetAndTheSecondSlotAreCappedAtExact) {
  state.Reset();
  Row0(kTermStreet).m_i32Quality = 8;
  state.m_aResults[0].m_i32Score = 1000000;
  Give(Row0(kTermOrganization), 1, 1000000);
  ScoreWeights weights;
  weights.Distribute(state, 0x1, Country::kDEU, 0x400, 0, 0, false);
  // (4,000,000 + 1,000,000) / 5.
  EXPECT_EQ(weights.Score(state, Country::kDEU), 1000000);
  // A second-level delivery-service slot adds 800,000 unweighted: capped.
  state.m_aResults[3].m_i32Score = 1000000;
  // Compute returns the value before the cap. The extra 800,000 joins the sum while the divisor
  // stays 5: 5,800,000 / 5 = 1,160,000.
  EXPECT_EQ(weights.Compute(state, Country::kDEU), 1160000);
  EXPECT_EQ(weights.Score(state, Country::kDEU), 1000000);
}

TEST_F(ScoreWeightsTest, AnUnsupportedProvinceLosesItsWeight) {
  state.Reset();
  Give(Row0(kTermProvince), 3, 900000);
  Give(Row0(kTermLocality), 2, 900000);
  ScoreWeights weights;
  weights.CollectWeights(state, Country::kDEU);
  EXPECT_EQ(weights.areaWeight, 2);
  EXPECT_EQ(Row0(kTermProvince).m_mfMatch.m_i32Weight, 0);
  // The total starts afresh with each call; adding to the previous one would give 4.
  weights.CollectWeights(state, Country::kDEU);
  EXPECT_EQ(weights.areaWeight, 2);
}

TEST_F(ScoreWeightsTest, ProvinceWeightDropsOnlyWithoutCountAndLink) {
  state.Reset();
  Give(Row0(kTermProvince), 3, 900000);
  Row0(kTermProvince).m_i64InputTermRow = 6;
  ScoreWeights weights;
  weights.CollectWeights(state, Country::kDEU);
  EXPECT_EQ(weights.areaWeight, 3);
  Row0(kTermProvince).m_i64InputTermRow = -1;
  Row0(kTermProvince).m_mfMatch.m_bCount = 1;
  weights.CollectWeights(state, Country::kDEU);
  EXPECT_EQ(weights.areaWeight, 3);
  // Hong Kong drops the weight even with the count set. The zero is written into the state, so
  // this call has to come last.
  weights.CollectWeights(state, Country::kHKG);
  EXPECT_EQ(weights.areaWeight, 0);
  EXPECT_EQ(Row0(kTermProvince).m_mfMatch.m_i32Weight, 0);
}

TEST_F(ScoreWeightsTest, AWeakStreetBesideAReferenceOrganisationMarksTheState) {
  state.Reset();
  Row0(kTermOrganization).m_i32Quality = 7;
  ElementMatch& street = Row0(kTermStreet);
  street.m_i32Quality = 7;
  street.m_i32Kind = 4;
  street.m_i32Score = 750000;
  ScoreWeights weights;
  // Called for its effect on the state; the mark is set here without any Distribute before it.
  weights.Score(state, Country::kDEU);
  EXPECT_EQ(state.m_i32Mark, 2);

  // Cleared by hand, so that the mark of the first call cannot be taken for a result of the next
  // one.
  state.m_i32Mark = 0;
  state.m_emPostalCode.m_i32Quality = 13;
  weights.Score(state, Country::kGBR);
  EXPECT_EQ(state.m_i32Mark, 0);
  // One point above the score that was marked in the first call. The postal quality of 13 is still
  // set here.
  street.m_i32Score = 750001;
  weights.Score(state, Country::kDEU);
  EXPECT_EQ(state.m_i32Mark, 0);
}

}  // namespace
}  // namespace QV

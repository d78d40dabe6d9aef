/*
 * Checks which finishing steps and result checks each country runs, and how the tidying step
 * repairs a parse result. The two sequence functions fill an array supplied by the caller and
 * return how many entries they used, so the tests compare both content and order. TidyTest sets up
 * a workspace that permits moving a house number to a delivery service, and its tests fill a new
 * result, tidy it and read the lists back.
 */
#include "parse/CountryFinishing.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "parse/ParseTestText.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using testtext::Text;
using testtext::U;

TEST(CountryFinishingTest, FinishingStepsByCountry) {
  using S = FinishStep;
  // Order matters in each row: a country's own steps come before the general ones. SGP runs its
  // own step and then HKG's, but not HKGSets. GBR stops after GeneralB, CAN starts at GeneralC,
  // and an empty row means that no step runs.
  const struct {
    std::int32_t country;
    std::vector<S> steps;
  } cases[] = {
      {Country::kDEU, {S::GeneralA, S::GeneralB, S::GeneralC, S::GeneralD}},
      {Country::kAUT, {S::AUT, S::GeneralA, S::GeneralB, S::GeneralC, S::GeneralD}},
      {Country::kHKG, {S::HKG, S::HKGSets, S::GeneralA, S::GeneralB, S::GeneralC, S::GeneralD}},
      {Country::kSGP, {S::SGP, S::HKG, S::GeneralA, S::GeneralB, S::GeneralC, S::GeneralD}},
      {Country::kIND, {S::IND, S::INDLast}},
      {Country::kNZL, {S::NZL, S::GeneralA, S::GeneralB, S::GeneralC}},
      {Country::kRUS, {S::GeneralA, S::GeneralB, S::GeneralC}},
      {Country::kGBR, {S::GeneralA, S::GeneralB}},
      {Country::kCAN, {S::GeneralC, S::GeneralD}},
      {Country::kFRA, {}},
      {Country::kTWN, {}},
  };
  for (const auto& c : cases) {
    // The array has room for the longest sequence, and only the first n entries are meaningful
    // after the call.
    FinishStep steps[kMostFinishSteps];
    const std::size_t n = FinishStepSequence(c.country, steps);
    EXPECT_EQ(std::vector<S>(steps, steps + n), c.steps) << c.country;
  }
}

TEST(CountryFinishingTest, ResultChecksByCountry) {
  using C = ResultCheck;
  const std::vector<C> tail = {C::B, C::C, C::Tidy, C::D, C::E, C::F, C::G, C::H, C::I};
  // Puts a country's own checks between A and the shared tail, the one place where the rows
  // differ, apart from CHN.
  auto with = [&](std::initializer_list<C> own) {
    std::vector<C> row = {C::A};
    row.insert(row.end(), own);
    row.insert(row.end(), tail.begin(), tail.end());
    return row;
  };
  std::vector<C> chn = with({});
  // The tail ends in G, H, I, so the third entry from the end is G: CHN runs the common checks
  // without it.
  chn.erase(chn.end() - 3);
  const struct {
    std::int32_t country;
    std::vector<C> checks;
  } cases[] = {
      {Country::kDEU, with({C::CountryDACH})}, {Country::kCHE, with({C::CountryDACH})},
      {Country::kITA, with({})},               {0, with({})},
      {Country::kIND, with({C::CountryIND1, C::CountryIND2})},
      {Country::kZAF, with({C::CountryZAF})},  {Country::kCHN, chn},
  };
  for (const auto& c : cases) {
    ResultCheck checks[kMostResultChecks];
    const std::size_t n = ResultCheckSequence(c.country, checks);
    EXPECT_EQ(std::vector<C>(checks, checks + n), c.checks) << c.country;
  }
}

class TidyTest : public ::testing::Test {
 protected:
  // The range is built from the tokenizer, which is declared before it and therefore ready. The
  // workspace follows in the body, once both exist.
  TidyTest() : tokenizer(nullptr, Country::kDEU), whole(TokenRange::ConstructWhole(tokenizer)) {
    ws = std::make_unique<ParseWorkspace>(allocator, whole);
    ws->DeliveryServiceFromStreet = 1;
  }
  // Each test finishes with one result before asking for the next, so no earlier reference is used
  // after the list has grown.
  ParseResult& Fresh() {
    ws->SavedValueSets.AppendNew();
    return ws->SavedValueSets[ws->SavedValueSets.Count() - 1];
  }
  Allocator* allocator = ZBRL::GetDefaultAllocator();
  Tokenizer tokenizer;
  TokenRange whole;
  std::unique_ptr<ParseWorkspace> ws;
};

TEST_F(TidyTest, ALoneHouseNumberJoinsALoneDeliveryService) {
  ParseResult& r = Fresh();
  r.DeliveryServiceList[r.DeliveryServiceList.AppendNew()].Text(6) = Text(u"POSTFACH");
  r.HouseNumberList[r.HouseNumberList.AppendNew()].Text1() = Text(u"1234");
  // Text 1 of the number becomes text 5 of the delivery service, and the emptied number is removed
  // from its list.
  EXPECT_EQ(TidyParseResult(r, *ws), 1);
  EXPECT_EQ(U(r.DeliveryServiceList[0].Text(6)), u"POSTFACH");
  EXPECT_EQ(U(r.DeliveryServiceList[0].Text5()), u"1234");
  EXPECT_TRUE(r.HouseNumberList.IsEmpty());

  // Texts 5 and 2 of the number join the box word, one blank apart.
  ParseResult& more = Fresh();
  more.DeliveryServiceList.AppendNew();
  HouseNumberValue& n = more.HouseNumberList[more.HouseNumberList.AppendNew()];
  n.Text5() = Text(u"BP");
  n.Text2() = Text(u"A");
  // This number has no text 1, so text 5 of the delivery service stays empty and only the box word
  // is filled.
  TidyParseResult(more, *ws);
  EXPECT_EQ(U(more.DeliveryServiceList[0].Text(6)), u"BP A");
  EXPECT_TRUE(more.DeliveryServiceList[0].Text5().IsEmpty());
}

TEST_F(TidyTest, TheMoveNeedsExactlyOneOfEachAndNoStreet) {
  // Each variant breaks one condition: a second house number, a street, or the workspace switch
  // turned off. The switch comes last because it is not turned on again.
  for (int variant = 0; variant < 3; ++variant) {
    ParseResult& r = Fresh();
    r.DeliveryServiceList[r.DeliveryServiceList.AppendNew()].Text(6) = Text(u"POSTFACH");
    r.HouseNumberList[r.HouseNumberList.AppendNew()].Text1() = Text(u"1");
    if (variant == 0) r.HouseNumberList.AppendNew();
    if (variant == 1) r.StreetList.AppendNew();
    if (variant == 2) ws->DeliveryServiceFromStreet = 0;
    TidyParseResult(r, *ws);
    EXPECT_FALSE(r.HouseNumberList.IsEmpty()) << variant;
    EXPECT_TRUE(r.DeliveryServiceList[0].Text5().IsEmpty()) << variant;
  }
}

TEST_F(TidyTest, ValuesWithoutALevelGetTheFirstFreeOne) {
  ParseResult& r = Fresh();
  // Levels act as single bits. With 1 taken, the first contact without a level gets 2 and the next
  // gets 4, since 2 is now in use. The value with only the top bit set is not zero and stays as it
  // is.
  for (std::uint32_t level : {0u, 1u, 0u, 0x80000000u}) {
    r.ContactList[r.ContactList.AppendNew()].Level = level;
  }
  // For functions a level just given is not counted as taken: both entries without one receive 2,
  // where contacts would get 2 and 4.
  for (std::uint32_t level : {0u, 1u, 0u}) r.FunctionList[r.FunctionList.AppendNew()].Level = level;
  // No organisation lacks a level here, so nothing may change.
  for (std::uint32_t level : {1u, 2u, 4u}) r.OrganizationList[r.OrganizationList.AppendNew()].Level = level;
  for (std::uint32_t level : {3u, 0u}) r.LocalityList[r.LocalityList.AppendNew()].Level = level;
  // Delivery services take no part in this numbering, and the level stays 0.
  r.DeliveryServiceList.AppendNew();
  TidyParseResult(r, *ws);
  EXPECT_EQ(r.ContactList[0].Level, 2u);
  EXPECT_EQ(r.ContactList[1].Level, 1u);
  EXPECT_EQ(r.ContactList[2].Level, 4u);
  EXPECT_EQ(r.ContactList[3].Level, 0x80000000u);
  EXPECT_EQ(r.FunctionList[0].Level, 2u);
  EXPECT_EQ(r.FunctionList[2].Level, 2u);
  EXPECT_EQ(r.OrganizationList[2].Level, 4u);
  // Word 3 holds levels 1 and 2 and keeps them; the other takes 4.
  EXPECT_EQ(r.LocalityList[0].Level, 3u);
  EXPECT_EQ(r.LocalityList[1].Level, 4u);
  EXPECT_EQ(r.DeliveryServiceList[0].Level, 0u);
}

}  // namespace
}  // namespace QV

#include "parse/GrammarResultSet.h"

#include <gtest/gtest.h>

#include "parse/ParseTestText.h"

namespace QV {
namespace {

using testtext::Add;

class GrammarResultSetTest : public ::testing::Test {
 protected:
  GrammarResultSetTest() : tokenizer(nullptr, 57) {
    Add(tokenizer, u"A B C D E F G H");
    whole = TokenRange::ConstructWhole(tokenizer);
  }
  TokenRange Token(std::uint64_t i) const { return TokenRange::ConstructSub(whole, i, 1); }
  Allocator* allocator = ZBRL::GetDefaultAllocator();
  Tokenizer tokenizer;
  TokenRange whole;
};

TEST_F(GrammarResultSetTest, AFreshSetIsEmptyWithRoomUpToItsLimits) {
  GrammarResultSet set(allocator, whole);
  EXPECT_TRUE(set.IsEmpty());
  EXPECT_EQ(set.CountryList.Capacity(), 3u);
  EXPECT_EQ(set.StreetList.Capacity(), 6u);
  EXPECT_EQ(set.ResidueList.Capacity(), 6u);
  EXPECT_EQ(set.FunctionList.Capacity(), 3u);
  set.ResidueList.AppendNew();
  EXPECT_FALSE(set.IsEmpty());
}

TEST_F(GrammarResultSetTest, AddsStopAtTheLimitAndRefuseEmptyRanges) {
  GrammarResultSet set(allocator, whole);
  for (int i = 0; i < 3; ++i) ASSERT_NE(set.AddValue(set.CountryList, Token(i)), nullptr);
  EXPECT_EQ(set.AddValue(set.CountryList, Token(3)), nullptr);
  for (int i = 0; i < 6; ++i) ASSERT_NE(set.AddValue(set.StreetList, Token(i)), nullptr);
  EXPECT_EQ(set.AddValue(set.StreetList, Token(6)), nullptr);
  EXPECT_EQ(set.StreetList.Count(), 6u);
  EXPECT_EQ(set.StreetList.Capacity(), 6u);
  EXPECT_EQ(set.AddValue(set.ResidueList, TokenRange::ConstructSub(whole, 0, 0)), nullptr);
  EXPECT_EQ(set.AddValue(set.DepartmentList, Token(0)), nullptr);
  EXPECT_EQ(set.AddValue(set.FunctionList, Token(0)), nullptr);
  EXPECT_EQ(set.ResidueList.Count(), 0u);
  // An added value is built over the base range and takes the offered one.
  HouseNumberToken* number = set.AddValue(set.HouseNumberList, Token(5));
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->range.GetStart(), 5u);
  EXPECT_EQ(number->Link, -1);
  // AppendNew itself grows past the limit: 3 -> 5.
  set.CountryList.AppendNew();
  EXPECT_EQ(set.CountryList.Capacity(), 5u);
  EXPECT_EQ(set.CountryList[2].range.GetStart(), 2u);
}

TEST_F(GrammarResultSetTest, CollectingLinksStreetsAndKeepsTheSet) {
  ParseResult result(allocator, whole);
  result.StreetList.AppendNew();
  result.StreetList.AppendNew();
  GrammarResultSet set(allocator, whole);
  EXPECT_TRUE(CollectGrammarResults(result, set));
  EXPECT_EQ(result.CountValues(), 2u);

  const ElementHintMask streetHints[] = {D_ST, D_SDI, 0};
  for (ElementHintMask h : streetHints) set.AddValue(set.StreetList, Token(1))->HintMask = h;
  set.AddValue(set.HouseNumberList, Token(2))->Link = 1;
  ResidueToken* mine = set.AddValue(set.ResidueList, Token(3));
  mine->SetRule(9, X_RES, X_RES);
  ResidueToken* other = set.AddValue(set.ResidueList, Token(4));
  other->SetRule(9, D_ST, X_RES);
  LocalityToken* locality = set.AddValue(set.LocalityList, Token(0));
  locality->Level = 2;
  locality->ExtraAttribute = 5;
  EXPECT_TRUE(CollectGrammarResults(result, set));

  ASSERT_EQ(result.StreetList.Count(), 5u);
  EXPECT_EQ(result.StreetList[2].Link, 2);
  EXPECT_EQ(result.StreetList[3].Link, -1);
  EXPECT_EQ(result.StreetList[4].Link, 4);
  EXPECT_EQ(result.HouseNumberList[0].Link, 1);
  ASSERT_EQ(result.ResidueList.Count(), 2u);
  EXPECT_EQ(result.ResidueList[0].RuleId, 9);
  EXPECT_EQ(result.ResidueList[1].RuleId, 0);
  EXPECT_EQ(result.ResidueList[1].OwnerMask, D_ST);
  EXPECT_EQ(result.ResidueList[1].range.GetStart(), 4u);
  EXPECT_EQ(result.LocalityList[0].Level, 2u);
  EXPECT_EQ(result.LocalityList[0].ExtraAttribute, 0);
  // The set keeps its tokens.
  EXPECT_EQ(set.StreetList.Count(), 3u);
  EXPECT_EQ(set.ResidueList.Count(), 2u);
}

}  // namespace
}  // namespace QV

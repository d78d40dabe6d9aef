// Joining rules on tagged inputs with hints set where a case needs them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hints/HintParserFixture.h"

namespace QV {
namespace {

using JoiningRulesTest = CorrectionRuleTest;

TEST_F(JoiningRulesTest, HouseNumbersJoinedByAHyphenOnce) {
  Prepare("12-14 MAIN");
  Set(HS_KEYWORD, D_NR, 0, 1);
  Set(HS_KEYWORD, D_NR, 1, 1);
  corrector->correctHints_Join_STnum_STnum(0);
  ASSERT_TRUE(Corrected(D_NR, 0, 2));
  // The count is taken after the first join, so the equality below shows that a second run on the
  // same position adds no further hint to its list.
  const std::uint64_t before = Store().GetList(0).Count();
  corrector->correctHints_Join_STnum_STnum(0);
  EXPECT_EQ(Store().GetList(0).Count(), before);
  // The note names the rule.
  const HintList& list = Store().GetList(0);
  bool named = false;
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    // Source and note must match on the same hint, since position 0 also holds the keyword hint
    // set above.
    named = named || (list[i].GetSource() == HS_CORRECTION &&
                      list[i].GetNote().EqualsAscii("correctHints_Join_STnum_STnum"));
  }
  EXPECT_TRUE(named);
  // With a blank between them nothing is joined.
  Prepare("12 14 MAIN");
  // The hints are the same as in the hyphen case, so only the separator in the text can decide the
  // outcome.
  Set(HS_KEYWORD, D_NR, 0, 1);
  Set(HS_KEYWORD, D_NR, 1, 1);
  corrector->correctHints_Join_STnum_STnum(0);
  EXPECT_FALSE(Corrected(D_NR, 0, 2));
}

TEST_F(JoiningRulesTest, ThreeNumbersNeedTheSlashAfterTheSecond) {
  Prepare("12 14/16 MAIN");
  for (std::int32_t p = 0; p < 3; ++p) Set(HS_KEYWORD, D_NR, p, 1);
  // This street hint competes with the number at token 1. The join over tokens 0 to 2 deactivates
  // it: HasMask no longer reports it, while HasDeactivated still finds it.
  Set(HS_KEYWORD, D_ST, 1, 1);
  corrector->correctHints_Join_STnum_STnum_STnum(0);
  EXPECT_TRUE(Corrected(D_NR, 0, 3));
  EXPECT_FALSE(Store().HasMask(D_ST, 1));  // switched off
  EXPECT_TRUE(Store().HasDeactivated(D_ST, 1));
  Prepare("12/14 16 MAIN");
  for (std::int32_t p = 0; p < 3; ++p) Set(HS_KEYWORD, D_NR, p, 1);
  // With the slash after the first number no join is made, and the street hint has to stay active:
  // the rule may switch it off only when it joins.
  Set(HS_KEYWORD, D_ST, 1, 1);
  corrector->correctHints_Join_STnum_STnum_STnum(0);
  EXPECT_FALSE(Corrected(D_NR, 0, 3));
  EXPECT_TRUE(Store().HasMask(D_ST, 1));
}

TEST_F(JoiningRulesTest, LocalitiesJoinInPairsOnly) {
  Prepare("A B C D E");
  // Tokens 2, 3 and 4 (C, D, E) are all localities, so a run of three is on offer, yet the call at
  // 2 yields only the pair C D.
  for (std::int32_t p = 2; p < 5; ++p) Set(HS_REFERENCE, C_LO1, p, 1);
  corrector->correctHints_Join_LO_LO(2);
  EXPECT_TRUE(Corrected(C_LO1, 2, 2));
  EXPECT_FALSE(Corrected(C_LO1, 2, 3));
}

TEST_F(JoiningRulesTest, NumberAndLetterWrittenTogether) {
  Prepare("12A MAIN");  // 12, A, MAIN
  // Only the number gets a hint; the letter at token 1 is joined without one of its own.
  Set(HS_KEYWORD, D_NR, 0, 1);
  corrector->correctHints_Join_STnum_Alpha(0);
  EXPECT_TRUE(Corrected(D_NR, 0, 2));
  Prepare("12 A MAIN");
  Set(HS_KEYWORD, D_NR, 0, 1);
  corrector->correctHints_Join_STnum_Alpha(0);
  EXPECT_FALSE(Corrected(D_NR, 0, 2));
  // The letter may not be the last token.
  Prepare("12A");
  Set(HS_KEYWORD, D_NR, 0, 1);
  corrector->correctHints_Join_STnum_Alpha(0);
  EXPECT_FALSE(Corrected(D_NR, 0, 2));
}

TEST_F(JoiningRulesTest, StreetNameAndDescriptorNotOntoTheLastToken) {
  // A join of two tokens from 0 would end on token 1, the last one here. The 5 added below makes
  // token 2 the last, and the same hints then join.
  Prepare("HAUPT STRASSE");
  Set(HS_REFERENCE, D_ST, 0, 1);
  Set(HS_KEYWORD, D_ST, 1, 1);
  corrector->correctHints_Join_STname_STdesc(0);
  EXPECT_FALSE(Corrected(D_ST, 0, 2));
  Prepare("HAUPT STRASSE 5");
  Set(HS_REFERENCE, D_ST, 0, 1);
  Set(HS_KEYWORD, D_ST, 1, 1);
  corrector->correctHints_Join_STname_STdesc(0);
  EXPECT_TRUE(Corrected(D_ST, 0, 2));
}

TEST_F(JoiningRulesTest, BestStreetStopsBeforeAHouseNumber) {
  Prepare("MAIN 12 ROAD X");
  Set(HS_KEYWORD, D_ST, 0, 1);
  Set(HS_KEYWORD, D_NR, 1, 1);
  corrector->correctHints_Join_Best_ST(0);
  // Both lengths would cover token 1, the house number: two tokens reach 12, three reach ROAD.
  for (std::int32_t n = 2; n <= 3; ++n) EXPECT_FALSE(Corrected(D_ST, 0, n)) << n;
}

// The best street is joined within its line: "PARK AVE, NEW YROK" as one
// street took the misspelt town into it.
TEST_F(JoiningRulesTest, BestStreetStopsAtALineDelimiter) {
  Prepare("PARK AVE NEW YROK X", Country::kUSA);
  // The hint covers PARK AVE, tokens 0 and 1. Without a comma the rule extends it to NEW, giving
  // length 3.
  Set(HS_KEYWORD, D_ST, 0, 2);
  corrector->correctHints_Join_Best_ST(0);
  EXPECT_TRUE(Corrected(D_ST, 0, 3));
  Prepare("PARK AVE, NEW YROK X", Country::kUSA);
  Set(HS_KEYWORD, D_ST, 0, 2);
  corrector->correctHints_Join_Best_ST(0);
  // The comma follows token 1, so a street of three or four tokens from 0 would cross it.
  for (std::int32_t n = 3; n <= 4; ++n) EXPECT_FALSE(Corrected(D_ST, 0, n)) << n;
}

}  // namespace
}  // namespace QV

/*
 * Checks the rule id lists that a country gives to each sub-grammar. The parser loads a country's
 * set of blocks, RuleIdBlockOf maps a grammar to its block, and List reads that block up to its
 * ending 0. Order matters in the comparisons, and ids may repeat or carry the 100000 offset. The
 * copy functions are also run over the whole country range to check the ending 0 that readers rely
 * on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "parse/GeneralParser.h"
#include "parse/countries/RuleIdLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

std::vector<std::int32_t> List(const GeneralParser& p, std::int32_t g) {
  std::vector<std::int32_t> out;
  const std::int32_t* list = p.GetRuleIdList(g);
  // The 0 ends a list, and the bound on places stops the loop should it be absent. The ids are
  // copied out, so the result does not change when another country is loaded.
  for (std::int32_t i = 0; i < kRuleIdListPlaces && list[i] != 0; ++i) out.push_back(list[i]);
  return out;
}

using V = std::vector<std::int32_t>;

TEST(RuleIdListsTest, StandardRows) {
  GeneralParser p(nullptr);
  p.LoadCountryRuleLists(Country::kDEU);
  EXPECT_EQ(List(p, LocalityLineGrammar), (V{5, 23, 6, 12, 19, 13, 7, 8, 34, 990, 991, 994}));
  EXPECT_EQ(List(p, PostalCodeGrammar), (V{3, 50, 100003}));
  EXPECT_EQ(List(p, OrganizationGrammar), (V{100020, 3, 2, 1, 4, 10}));
  EXPECT_EQ(List(p, StreetGrammar).size(), 22u);
  EXPECT_EQ(List(p, HouseNumberGrammar), (V{40, 63, 10, 85, 7, 36, 21, 19}));
  EXPECT_EQ(List(p, FunctionGrammar), (V{1}));
  EXPECT_EQ(List(p, DepartmentGrammar), (V{50, 51}));
  p.LoadCountryRuleLists(Country::kAUS);
  EXPECT_EQ(List(p, ProvinceGrammar), (V{604, 1, 2, 3, 100}));
  EXPECT_EQ(List(p, SubBuildingGrammar),
            (V{4, 600, 601, 604, 606, 602, 614, 155, 630, 647, 250, 650, 652}));
  p.LoadCountryRuleLists(Country::kUSA);
  EXPECT_EQ(List(p, PostalCodeGrammar), (V{3, 15, 100003, 100015}));
  // Index 0 has a few general lists and none for streets or locality lines. As USA was loaded just
  // before, the empty lists also show that a load replaces earlier rows instead of adding to them.
  p.LoadCountryRuleLists(0);
  EXPECT_EQ(List(p, OrganizationGrammar), (V{3, 2, 1}));
  EXPECT_EQ(List(p, SubBuildingGrammar), (V{4, 7, 9, 15, 14}));
  EXPECT_TRUE(List(p, StreetGrammar).empty());
  EXPECT_TRUE(List(p, LocalityLineGrammar).empty());
  // A row not given yet is empty; every country has a house-number, a
  // building, a sub-building, a street, a locality and a country list; ITA
  // a postal-code list too.
  p.LoadCountryRuleLists(Country::kITA);
  for (std::int32_t g = 0; g < kSubGrammarCount; ++g) {
    if (g != HouseNumberGrammar && g != BuildingGrammar && g != StreetGrammar &&
        g != SubBuildingGrammar && g != LocalityLineGrammar && g != LocalityGrammar &&
        g != CountryGrammar && g != DeliveryServiceGrammar && g != ResidueGrammar &&
        g != ProvinceGrammar && g != PostalCodeGrammar && g != ContactGrammar &&
        g != OrganizationGrammar && g != FunctionGrammar && g != DepartmentGrammar) {
      EXPECT_TRUE(List(p, g).empty()) << g;
    }
  }
  EXPECT_EQ(List(p, HouseNumberGrammar), (V{14, 47, 6, 12, 20, 11, 7, 44, 45, 5, 82, 10, 46}));
  EXPECT_EQ(List(p, ContactGrammar), (V{1, 6, 5, 4, 40}));
  EXPECT_EQ(List(p, OrganizationGrammar), (V{3, 2, 1, 10}));
  EXPECT_EQ(List(p, FunctionGrammar), (V{1}));
  EXPECT_EQ(List(p, DepartmentGrammar), (V{50, 51}));
  EXPECT_FALSE(List(p, BuildingGrammar).empty());
  EXPECT_FALSE(List(p, SubBuildingGrammar).empty());
  EXPECT_EQ(List(p, StreetGrammar),
            (V{120, 125, 124, 52, 100120, 100022, 100024, 320, 153, 152, 151}));
}

TEST(RuleIdListsTest, CertifiedRowsDifferOnlyForFourCountries) {
  GeneralParser p(nullptr);
  p.SelectCountryRuleLists(Country::kFRA);
  EXPECT_EQ(List(p, StreetGrammar), (V{421, 424, 430, 431, 435, 436, 441, 440, 443, 460, 455,
                                       463, 461, 462, 163, 450}));
  EXPECT_EQ(List(p, CountryGrammar), (V{401}));
  p.SelectCountryRuleLists(Country::kCAN);
  EXPECT_EQ(List(p, StreetGrammar).size(), 33u);
  // 503 stands twice in this list, and the repeated id is kept as it is.
  EXPECT_EQ(List(p, HouseNumberGrammar), (V{501, 502, 520, 500, 506, 504, 505, 507, 503, 503, 103}));
  p.SelectCountryRuleLists(Country::kNZL);
  EXPECT_TRUE(List(p, ProvinceGrammar).empty());
  EXPECT_EQ(List(p, PostalCodeGrammar), (V{702, 100702}));
  p.SelectCountryRuleLists(Country::kAUS);
  EXPECT_EQ(List(p, PostalCodeGrammar), (V{602, 100602}));

  for (std::int32_t country : {0, static_cast<int>(Country::kDEU), static_cast<int>(Country::kUSA)}) {
    RuleIdListSet standard, certified;
    CopyStandardRuleIdLists(country, standard);
    CopyCertifiedRuleIdLists(country, certified);
    // The comparison covers whole sets, including the places behind each ending 0. Both sets start
    // uninitialised, so the copy functions must write every place, not just the ids in use.
    EXPECT_EQ(0, std::memcmp(&standard, &certified, sizeof standard)) << country;
  }
}

TEST(RuleIdListsTest, EveryListEndsWithinItsPlacesAndBlockTwoIsEmpty) {
  for (std::int32_t country = 0; country <= kMaxCountryIndex; ++country) {
    RuleIdListSet set;
    CopyStandardRuleIdLists(country, set);
    EXPECT_TRUE(AreRuleIdListsTerminated(set)) << country;
    // Block 2 belongs to no grammar, as the table in the last test shows, so an id stored there
    // would not be reached through a grammar.
    EXPECT_EQ(set.lists[2][0], 0) << country;
    CopyCertifiedRuleIdLists(country, set);
    EXPECT_TRUE(AreRuleIdListsTerminated(set)) << country;
  }
}

TEST(RuleIdListsTest, ListsWithoutTheirZeroAreRefused) {
  GeneralParser p(nullptr);
  p.LoadCountryRuleLists(Country::kDEU);
  RuleIdListSet full = p.GetRuleIdLists();
  // full is a copy, so the parser sees no change until SetRuleLists. Block 8 is the street block;
  // filling its 40 places leaves none for the ending 0, and the whole set is refused.
  for (std::int32_t i = 0; i < kRuleIdListPlaces; ++i) full.lists[8][i] = i + 1;
  EXPECT_FALSE(p.SetRuleLists(full));
  EXPECT_EQ(List(p, StreetGrammar).size(), 22u);  // unchanged
  full.lists[8][39] = 0;  // 39 ids and the 0
  EXPECT_TRUE(p.SetRuleLists(full));
  // With 0 in the last place, index 39, the ids 1 to 39 remain, which is the longest list a block
  // can hold.
  EXPECT_EQ(List(p, StreetGrammar).size(), 39u);
}

TEST(RuleIdListsTest, BlocksOfTheGrammars) {
  // The position in this table is the grammar and the value its block. For example, grammar 0
  // reads block 9 and grammar 7 reads block 8. Numbers on either side of the fifteen grammars give
  // -1.
  const std::int32_t blocks[kSubGrammarCount] = {9, 0, 12, 1, 7, 14, 15, 8, 10, 3, 11, 6, 4, 5, 13};
  for (std::int32_t g = 0; g < kSubGrammarCount; ++g) EXPECT_EQ(RuleIdBlockOf(g), blocks[g]);
  EXPECT_EQ(RuleIdBlockOf(15), -1);
  EXPECT_EQ(RuleIdBlockOf(-1), -1);
}

}  // namespace
}  // namespace QV

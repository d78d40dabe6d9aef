// Tests of the Taiwanese double-dependent-locality grammar (country 218,
// element id 22) and its village keyword unit.

#include <gtest/gtest.h>

#include <string>

#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/twn/TaiwanProbe.h"

namespace QV {
namespace {

using Testing::S;
using TaiwanTesting::TaiwanCase;
using DblDependentLocalityGrammarTWNTest = TaiwanTesting::TaiwanGrammarTest;

// Runs short inputs through the grammar of element 22 and pins which tokens come out, with what
// weight and flags, and where the scan stops. The two tables go through the fixture's Check, which
// builds a new GrammarSet and ScanState for each case, so no case depends on an earlier one. The
// last test runs no text and looks only at the words put into a KeywordRegistry.
constexpr std::int32_t DDLO = TOKEN_CLASS_DDLO;
constexpr std::int32_t DESC = TOKEN_CLASS_DDLO_DESC;

TEST_F(DblDependentLocalityGrammarTWNTest, VillagesAndNeighbourhoods) {
  // The last number is the end of the scan in UTF-16 units: "仁愛里12鄰" ends at 3 + 3 = 6, while
  // "中正里5鄰" stops at 3 and leaves "5鄰" unread. Up to seven characters may stand before "里" here,
  // and an eighth leaves no token at all.
  const TaiwanCase cases[] = {
      {22, u"仁愛里12鄰", {{DDLO, u"仁愛里", 3, "R"}, {DESC, u"12鄰", 3, "R"}}, 6},
      // A one-digit neighbourhood right after the village has nothing before
      // its digit.
      {22, u"中正里5鄰", {{DDLO, u"中正里", 3, "R"}}, 3},
      {22, u"中正里第5鄰", {{DDLO, u"中正里", 3, "R"}, {DESC, u"第5鄰", 3, "R"}}, 6},
      {22, u"仁愛里五鄰", {{DDLO, u"仁愛里", 3, "R"}}, 3},
      {22, u"大同村", {{DDLO, u"大同村", 3, "R"}}, 3},
      // "里" or "村" before a street word belongs to the name.
      {22, u"光明里路", {}, 0},
      {22, u"大同村路", {}, 0},
      {22, u"福德里一路", {}, 0},
      {22, u"福德里1路", {{DDLO, u"福德里", 3, "R"}}, 3},
      {22, u"一二三四五六七里", {{DDLO, u"一二三四五六七里", 3, "R"}}, 8},
      {22, u"一二三四五六七八里", {}, 0},
      {22, u"大安區仁愛里", {{DDLO, u"大安區仁愛里", 3, "R"}}, 6},
      {22, u"大安区仁愛里", {{DDLO, u"大安区", 3, "R"}}, 3},
  };
  for (const TaiwanCase& c : cases) Check(c, DDLO);
}

TEST_F(DblDependentLocalityGrammarTWNTest, ParksZonesTownsAndSubLocalities) {
  // "黄岗路" gives the bare name and stops at 2, before "路", whereas "黄岗村" keeps its last character.
  // An empty token list goes with end 0, since a failed match must leave the position at the
  // start.
  const TaiwanCase cases[] = {
      {22, u"北3环路2段科技工业园内", {{DDLO, u"北3环路2段科技工业园内", 3, "R"}}, 12},
      {22, u"北三环路二段科技工业园内", {{DDLO, u"北三环路二段科技工业园内", 3, "R"}}, 12},
      {22, u"高新区域软件园区", {{DDLO, u"高新区域软件园区", 3, "R"}}, 8},
      {22, u"三江工业城", {{DDLO, u"三江工业城", 3, "R"}}, 5},
      {22, u"石岗乡", {{DDLO, u"石岗乡", 3, "R"}}, 3},
      {22, u"沙铺镇", {{DDLO, u"沙铺镇", 3, "R"}}, 3},
      {22, u"农场", {{DDLO, u"农场", 3, "R"}}, 2},
      {22, u"黄岗路", {{DDLO, u"黄岗", 3, "R"}}, 2},
      {22, u"黄岗村", {{DDLO, u"黄岗村", 3, "R"}}, 3},
      {22, u"农贸市场", {}, 0},
      {22, u"阳光小区", {}, 0},
      {22, u"城内", {{DDLO, u"城内", 2, "R"}}, 2},
      {22, u"新莊鎮", {}, 0},
  };
  for (const TaiwanCase& c : cases) Check(c, DDLO);
}

TEST_F(DblDependentLocalityGrammarTWNTest, RegistersOnlyItsOwnWords) {
  KeywordRegistry registry(&rules);
  {
    // The inner scope destroys the set before the entries are read, so what it registered has to
    // remain readable without it.
    GrammarSet set(&rules, &contexts, 218, 22, DDLO);
    set.RegisterHints(registry);
  }
  // ASSERT rather than EXPECT, because the lines below index entries 21 and 22 and must not run on
  // a shorter list.
  ASSERT_EQ(registry.GetEntries().Count(), 24u);
  EXPECT_EQ(S(registry.GetEntries()[21].description), u"\"QUYU\" Hanzi,  Zone");
  EXPECT_EQ(S(registry.GetEntries()[22].description), u"\"DAOJIAOKOU\" Hanzi,Road junction");
  KeywordRegistry unit(&rules);
  unit.RegisterTaiwanVillageKeywords();
  // Called directly, the unit adds 29 entries, more than the 24 of the whole grammar, so the two
  // counts are pinned separately.
  ASSERT_EQ(unit.GetEntries().Count(), 29u);
  EXPECT_EQ(S(unit.GetEntries()[26].value), u"鄰");
}

}  // namespace
}  // namespace QV

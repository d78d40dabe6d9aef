/*
 * Exercises the check that sorts out doubled provinces and doubled localities in a parse result.
 * Each row builds a fresh fixture, fills the value lists by hand, runs the check once and reads
 * the lists back. One test turns a repeated province into the missing locality; the other moves a
 * surplus locality to the residue.
 */
#include "parse/grammars/finishing/ProvinceLocalityPairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::CheckFixture;
using parsetesting::MakeText;
using parsetesting::Units;

// The rule needs exactly two provinces with equal, non-empty names and no locality. BERLIN twice
// leaves one province and one locality; three BERLINs, or two empty names, stay as they are.
TEST(ProvinceLocalityPairsTest, TwoEqualProvincesWithoutALocality) {
  const struct {
    std::vector<std::u16string> provinces;  // extended names
    bool withLocality;
    std::uint64_t provincesLeft, localities;
  } cases[] = {
      {{u"BERLIN", u"BERLIN"}, false, 1, 1},
      {{u"BERLIN", u"BRANDENBURG"}, false, 2, 0},
      {{u"", u""}, false, 2, 0},
      {{u"BERLIN", u"BERLIN"}, true, 2, 1},
      {{u"BERLIN", u"BERLIN", u"BERLIN"}, false, 3, 0},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kDEU);
    ParseResult& r = f.Result();
    for (const std::u16string& name : c.provinces) {
      // The piece reads "P BERLIN" while the name is "BERLIN", so the later range check can tell
      // input text from the stored name.
      f.Append(r.ProvinceList, f.Piece(u"P " + name)).Text2() = MakeText(name);
    }
    if (c.withLocality) f.Append(r.LocalityList, f.Piece(u"MITTE")).Text1() = MakeText(u"MITTE");
    EXPECT_TRUE(CheckProvinceLocalityPairs(r));
    EXPECT_EQ(r.ProvinceList.Count(), c.provincesLeft);
    ASSERT_EQ(r.LocalityList.Count(), c.localities);
    if (c.withLocality || c.localities == 0) continue;
    EXPECT_EQ(Units(r.LocalityList[0].Text1()), u"BERLIN");
    EXPECT_EQ(r.LocalityList[0].Level, 1u);
    EXPECT_EQ(Units(r.LocalityList[0].range.GetText(0)), u"P BERLIN");  // the first province's
    EXPECT_EQ(r.LocalityList[0].range.GetStart(), r.ProvinceList[0].range.GetStart());
  }
}

// A locality moves only when both are first-level and exactly one carries a nonzero mark. Marks 1
// and 0 drop FIRST, while 1 and 2 keep both. Level 3 still qualifies and level 2 does not, which
// fits a test of the lowest bit.
TEST(ProvinceLocalityPairsTest, TheMarkedOfTwoFirstLevelLocalitiesIsResidue) {
  const struct {
    std::uint32_t level0, level1;
    std::int32_t mark0, mark1;
    std::vector<std::u16string> left;
  } cases[] = {
      {1, 1, 1, 0, {u"SECOND"}},
      {1, 3, 0, 1, {u"FIRST"}},
      {1, 1, 1, 2, {u"FIRST", u"SECOND"}},
      {1, 1, 1, 1, {u"FIRST", u"SECOND"}},
      {1, 2, 1, 0, {u"FIRST", u"SECOND"}},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kIRL);
    ParseResult& r = f.Result();
    LocalityValue& a = f.Append(r.LocalityList, f.Piece(u"FIRST"));
    a.Text1() = MakeText(u"FIRST");
    a.Level = c.level0;
    a.ExtraAttribute = c.mark0;
    LocalityValue& b = f.Append(r.LocalityList, f.Piece(u"SECOND"));
    b.Text1() = MakeText(u"SECOND");
    b.Level = c.level1;
    b.ExtraAttribute = c.mark1;
    CheckProvinceLocalityPairs(r);
    std::vector<std::u16string> left;
    for (std::uint64_t i = 0; i < r.LocalityList.Count(); ++i) left.push_back(Units(r.LocalityList[i].Text1()));
    EXPECT_EQ(left, c.left);
    if (left.size() == 2) {
      EXPECT_TRUE(r.ResidueList.IsEmpty());
      continue;
    }
    ASSERT_EQ(r.ResidueList.Count(), 1u);
    // With one locality left, the other must be the one in the residue, with its text and its
    // range both carried over.
    const std::u16string moved = left[0] == u"FIRST" ? u"SECOND" : u"FIRST";
    EXPECT_EQ(Units(r.ResidueList[0].Text1()), moved);
    EXPECT_EQ(Units(r.ResidueList[0].range.GetText(0)), moved);
  }
}

}  // namespace
}  // namespace QV

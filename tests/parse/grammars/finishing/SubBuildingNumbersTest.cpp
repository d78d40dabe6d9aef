/*
 * Runs CheckSubBuildingNumbers on parse results filled in by hand through CheckFixture, then reads
 * the same lists back, so the assertions see what the call changed in place. The first table
 * covers Austrian streets whose name ends in a number, where street, house number and
 * sub-buildings change together. The second covers the names of single sub-buildings, which may
 * move into an empty number field depending on the country.
 */
#include "parse/grammars/finishing/SubBuildingNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::Ascii;
using checktesting::CheckFixture;
using parsetesting::MakeText;
using parsetesting::Units;

TEST(SubBuildingNumbersTest, AustrianWegStreets) {
  const struct {
    std::u16string name, post;
    int numbers;
    std::u16string street, streetPost, number;  // number empty: nothing changed
  } cases[] = {
      {u"SIEDLUNG 3", u"Weg", 1, u"SIEDLUNG", u"Weg", u"3"},
      // ANGER is no street-type word: the name keeps it.
      {u"AM ANGER 5", u"WEG", 1, u"AM ANGER", u"WEG", u"5"},
      // GASSE is one: it becomes the post-descriptor.
      {u"AM GASSE 5", u"WEG", 1, u"AM", u"GASSE", u"5"},
      {u"3", u"WEG", 1, u"", u"WEG", u"3"},
      {u"SIEDLUNG 3", u"GASSE", 1, u"SIEDLUNG 3", u"GASSE", u""},
      {u"SIEDLUNG DREI", u"WEG", 1, u"SIEDLUNG DREI", u"WEG", u""},
      {u"SIEDLUNG 3", u"WEG", 2, u"SIEDLUNG 3", u"WEG", u""},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kAUT);
    ParseResult& r = f.Result();
    StreetValue& s = f.Append(r.StreetList, f.Piece(c.name + u" " + c.post));
    s.Text1() = MakeText(c.name);
    s.Text3() = MakeText(c.post);
    // A single house number is a condition of the change: SIEDLUNG 3 with WEG is split when the
    // result holds one number and left whole when it holds two.
    for (int i = 0; i < c.numbers; ++i) {
      f.Append(r.HouseNumberList, f.Piece(u"12")).Text1() = MakeText(u"12");
    }
    // These four levels tell shifted entries from untouched ones: a change turns 1 into 2 and 2
    // into 4, while 32 and 3 must stay.
    for (std::uint32_t level : {1u, 2u, 32u, 3u}) {
      SubBuildingValue& u = f.Append(r.SubBuildingList, f.Piece(u"TOP"));
      u.Text1() = MakeText(u"TOP");
      u.Text2() = MakeText(u"7");
      u.Level = level;
    }
    // The result is true for unchanged rows as well, so it doesn't tell whether anything was
    // moved.
    EXPECT_TRUE(CheckSubBuildingNumbers(r, f.Workspace()));
    EXPECT_EQ(Units(r.StreetList[0].Text1()), c.street) << Ascii(c.name);
    EXPECT_EQ(Units(r.StreetList[0].Text3()), c.streetPost) << Ascii(c.name);
    std::vector<std::uint32_t> levels;
    for (std::uint64_t i = 0; i < 4; ++i) levels.push_back(r.SubBuildingList[i].Level);
    if (c.number.empty()) {
      EXPECT_EQ(r.SubBuildingList.Count(), 4u) << Ascii(c.name);
      EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), u"12");
      EXPECT_EQ(levels, (std::vector<std::uint32_t>{1, 2, 32, 3}));
      continue;
    }
    EXPECT_EQ(Units(r.HouseNumberList[0].Text1()), c.number) << Ascii(c.name);
    EXPECT_EQ(levels, (std::vector<std::uint32_t>{2, 4, 32, 3}));
    ASSERT_EQ(r.SubBuildingList.Count(), 5u);
    // The old house number 12 lives on in a fifth entry, appended last, at the level 1 that the
    // shift left free. It takes the post-descriptor the street had before the call: AM GASSE 5
    // with WEG ends as street GASSE but unit WEG.
    const SubBuildingValue& made = r.SubBuildingList[4];
    EXPECT_EQ(Units(made.Text1()), c.post);
    EXPECT_EQ(Units(made.Text2()), u"12");
    EXPECT_EQ(made.Level, 1u);
    EXPECT_EQ(made.range.GetStart(), r.StreetList[0].range.GetStart());
  }
}

// In Poland a name moves when it joins digits with one letter, as 2A or B12, and not as 12, ABC or
// 12AB; in Germany the lone letter B moves and 2A stays. A number or descriptor already present
// blocks the move, but a number of one blank counts as empty.
TEST(SubBuildingNumbersTest, ShortNamesBecomeNumbers) {
  const struct {
    std::int32_t country;
    std::u16string name, number, descriptor;
    std::u16string nameAfter, numberAfter;
  } cases[] = {
      {Country::kPOL, u"2A", u"", u"", u"", u"2A"},
      {Country::kPOL, u"B12", u" ", u"", u"", u"B12"},
      {Country::kPOL, u"12", u"", u"", u"12", u""},
      {Country::kPOL, u"ABC", u"", u"", u"ABC", u""},
      {Country::kPOL, u"12AB", u"", u"", u"12AB", u""},
      {Country::kDEU, u"2A", u"", u"", u"2A", u""},
      {Country::kDEU, u"B", u"", u"", u"", u"B"},
      {Country::kDEU, u"B", u"4", u"", u"B", u"4"},
      {Country::kDEU, u"B", u"", u"HAUS", u"B", u""},
  };
  for (const auto& c : cases) {
    CheckFixture f(c.country);
    SubBuildingValue& u = f.Append(f.Result().SubBuildingList, f.Piece(u"X"));
    u.Text1() = MakeText(c.name);
    u.Text2() = MakeText(c.number);
    u.Text3() = MakeText(c.descriptor);
    CheckSubBuildingNumbers(f.Result(), f.Workspace());
    EXPECT_EQ(Units(u.Text1()), c.nameAfter) << Ascii(c.name);
    EXPECT_EQ(Units(u.Text2()), c.numberAfter) << Ascii(c.name);
  }
}

}  // namespace
}  // namespace QV

#include "parse/grammars/finishing/ElementLevels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CheckFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::CheckFixture;

// A value to place: the input piece its first word came from, which word of
// that piece it is (its position among the piece's tokens: 0, 1 or 1000)
// and its level word before the check.
struct Placed {
  std::uint64_t piece;
  int word;
  std::uint32_t level;
};

template <class List>
void Fill(CheckFixture& f, List& list, const std::vector<Placed>& values) {
  for (const Placed& v : values) {
    std::u16string text = u"A";
    for (int i = 0; i < v.word; ++i) text += u" A";
    const TokenRange piece = f.Piece(text, v.piece);
    const TokenRange range = TokenRange::ConstructSpan(
        f.Parser().GetTokenizer(), piece.GetStart() + static_cast<std::uint64_t>(v.word), 1);
    f.Append(list, range).Level = v.level;
  }
}

template <class List>
std::vector<std::uint32_t> Levels(const List& list) {
  std::vector<std::uint32_t> out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) out.push_back(list[i].Level);
  return out;
}

TEST(ElementLevelsTest, LevelsFollowTheInputOrder) {
  struct Case {
    const char* what;
    bool ascendingA, keepSingle;
    std::vector<Placed> values;
    std::vector<std::uint32_t> levels;
    bool answer;
  } cases[] = {
      {"pieces 5 and 2", true, false, {{5, 0, 0}, {2, 0, 0}}, {2, 1}, true},
      {"the last piece first", false, true, {{5, 0, 0}, {2, 0, 0}}, {1, 2}, true},
      {"one piece: the earlier word first", true, false, {{3, 1, 0}, {3, 0, 0}}, {2, 1}, true},
      {"a held level waits for its turn", true, false, {{1, 0, 2}, {4, 0, 0}}, {2, 1}, true},
      {"a value holding levels 1 and 2 loses 1 to an earlier piece", true, false, {{4, 0, 3}, {1, 0, 0}}, {2, 1},
       true},
      {"bits 6-30 stay, bit 31 goes", true, false,
       {{1, 0, 0x80000040u}, {2, 0, 0x80000000u | 0x100u}}, {0x41, 0x102}, true},
      {"seven values: the seventh keeps its word", true, false,
       {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0x80000000u}},
       {1, 2, 4, 8, 16, 32, 0x80000000u}, true},
      // A reference of 1000 or more never beats the first round's start value;
      // the second round places it by its position.
      {"a late piece in the second round", true, false, {{1500, 0, 0}, {1, 0, 0}}, {2, 1}, true},
      // Both hold level 1 only: the second finds no level it may take in the
      // first round and gets the first free one in the second.
      {"two holding level 1", true, false, {{2, 0, 1}, {1, 0, 1}}, {2, 1}, true},
      // Its position is no better than the second round's start value either.
      {"the second round finds no value", true, false, {{1, 0, 1}, {1500, 1000, 1}}, {1, 1}, false},
      {"one value with a level kept", true, true, {{1, 0, 4}}, {4}, true},
      {"one value with a level reset", true, false, {{1, 0, 0x80000004u}}, {1}, true},
      {"one value without a level", true, true, {{1, 0, 0x80000000u}}, {1}, true},
  };
  for (const Case& c : cases) {
    CheckFixture f(Country::kDEU);
    auto& list = f.Result().BuildingList;
    Fill(f, list, c.values);
    EXPECT_EQ(AssignLevelsByInputOrder(list, c.ascendingA, true, c.keepSingle), c.answer) << c.what;
    EXPECT_EQ(Levels(list), c.levels) << c.what;
  }
}

TEST(ElementLevelsTest, EachListHasItsOwnOrder) {
  struct Case {
    std::int32_t country;
    std::vector<std::uint32_t> streets, provinces, contacts;
  } cases[] = {
      {Country::kDEU, {2, 1}, {1, 2}, {1}},
      {Country::kGBR, {1, 2}, {1, 2}, {1}},
      {Country::kTWN, {0, 0}, {1, 2}, {1}},  // streets untouched
  };
  for (const Case& c : cases) {
    CheckFixture f(c.country);
    ParseResult& r = f.Result();
    Fill(f, r.StreetList, {{5, 0, 0}, {2, 0, 0}});
    Fill(f, r.ProvinceList, {{5, 0, 0}, {2, 0, 0}});
    Fill(f, r.ContactList, {{1, 0, 4}});
    EXPECT_TRUE(AssignElementLevels(r, f.Workspace()));
    EXPECT_EQ(Levels(r.StreetList), c.streets) << c.country;
    EXPECT_EQ(Levels(r.ProvinceList), c.provinces) << c.country;
    EXPECT_EQ(Levels(r.ContactList), c.contacts) << c.country;
  }
}

TEST(ElementLevelsTest, ValuesOverNoTokensCompeteWithTheEmptyTokensKeys) {
  CheckFixture f(Country::kFRA);
  ParseResult& r = f.Result();
  Fill(f, r.SubBuildingList, {{3, 0, 0}});
  r.SubBuildingList.AppendNew();  // over the base range: reference 0
  AssignElementLevels(r, f.Workspace());
  EXPECT_EQ(Levels(r.SubBuildingList), (std::vector<std::uint32_t>{2, 1}));
}

}  // namespace
}  // namespace QV

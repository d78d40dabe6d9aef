/*
 * Builds short Taiwanese street lists with one house number each, runs AssignTaiwanStreetLevels
 * and compares the levels and links it leaves behind.
 */
#include "parse/grammars/finishing/TaiwanStreetLevels.h"

#include <gtest/gtest.h>

#include <vector>

#include "CheckFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::CheckFixture;

TEST(TaiwanStreetLevelsTest, LevelsAndTheSharedKey) {
  const struct {
    std::vector<std::uint32_t> levels, levelsAfter;
    std::vector<std::int32_t> linksAfter;
    std::int32_t numberLink;
  } cases[] = {
      {{0, 2, 2}, {1, 2, 6}, {100, 1, 2}, 100},
      {{0}, {1}, {0}, 5},
      {{4, 2}, {4, 2}, {0, 1}, 5},  // no first-level street: no key
  };
  // Levels 0, 2, 2 become 1, 2, 6: the unset level turns into 1 and the repeated 2 gains the 4
  // bit. A lone street also gets level 1, but keeps its link.
  for (const auto& c : cases) {
    CheckFixture f(Country::kTWN);
    ParseResult& r = f.Result();
    for (std::size_t i = 0; i < c.levels.size(); ++i) {
      StreetValue& s = f.Append(r.StreetList, f.Piece(u"LANE"));
      s.Level = c.levels[i];
      s.Link = static_cast<std::int32_t>(i);
    }
    // The streets are linked 0 to 2, so 5 matches none, and a 100 here must come from the call.
    f.Append(r.HouseNumberList, f.Piece(u"5")).Link = 5;
    EXPECT_TRUE(AssignTaiwanStreetLevels(r));
    std::vector<std::uint32_t> levels;
    std::vector<std::int32_t> links;
    for (std::uint64_t i = 0; i < r.StreetList.Count(); ++i) {
      levels.push_back(r.StreetList[i].Level);
      links.push_back(r.StreetList[i].Link);
    }
    EXPECT_EQ(levels, c.levelsAfter);
    EXPECT_EQ(links, c.linksAfter);
    EXPECT_EQ(r.HouseNumberList[0].Link, c.numberLink);
  }
}

}  // namespace
}  // namespace QV

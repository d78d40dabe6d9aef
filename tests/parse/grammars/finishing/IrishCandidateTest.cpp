/*
 * Checks what CheckIrishCandidate does when exactly two localities have level 1. If the result
 * already has a province, the one on the later piece keeps level 1 and the other drops to level 2.
 * If not, the one on the later piece leaves the locality list and becomes the province. One or
 * three level 1 localities are left as they are.
 */
#include "parse/grammars/finishing/IrishCandidate.h"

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

// The piece gives the place in the address, which may differ from the list order; the reversed row
// shows that the piece decides.
struct Place {
  std::u16string name;
  std::uint32_t level;
  std::uint64_t piece;
};

TEST(IrishCandidateTest, TwoFirstLevelLocalities) {
  // With both names on one piece there is no later one, so the first in the list, ENNIS, becomes
  // the province. A locality of level 2 on piece 5 is ignored although its piece is the highest.
  const struct {
    const char* what;
    std::vector<Place> localities;
    bool province;
    std::vector<std::uint32_t> levelsAfter;
    std::u16string newProvince;  // empty: none added
  } cases[] = {
      {"one", {{u"DUBLIN", 1, 2}}, false, {1}, u""},
      {"one of level 1", {{u"RATHMINES", 1, 2}, {u"DUBLIN", 3, 3}}, false, {1, 3}, u""},
      {"three", {{u"A", 1, 1}, {u"B", 1, 2}, {u"C", 1, 3}}, false, {1, 1, 1}, u""},
      {"with a province", {{u"RATHMINES", 1, 2}, {u"DUBLIN", 1, 3}}, true, {2, 1}, u""},
      {"with a province, reversed", {{u"DUBLIN", 1, 3}, {u"RATHMINES", 1, 2}}, true, {1, 2}, u""},
      {"no province", {{u"ENNIS", 1, 2}, {u"CLARE", 1, 3}}, false, {1}, u"CLARE"},
      {"one piece", {{u"ENNIS", 1, 2}, {u"CLARE", 1, 2}}, false, {1}, u"ENNIS"},
      // A third locality between them: the two level-1 ones are acted on.
      {"a dependent between", {{u"ENNIS", 1, 2}, {u"X", 2, 5}, {u"CLARE", 1, 3}}, false, {1, 2},
       u"CLARE"},
      {"a dependent between, province", {{u"X", 2, 5}, {u"ENNIS", 1, 2}, {u"CLARE", 1, 3}}, true,
       {2, 2, 1}, u""},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kIRL);
    ParseResult& r = f.Result();
    for (const Place& p : c.localities) {
      LocalityValue& l = f.Append(r.LocalityList, f.Piece(p.name, p.piece));
      l.Text1() = MakeText(p.name);
      l.Level = p.level;
    }
    if (c.province) f.Append(r.ProvinceList, f.Piece(u"CO DUBLIN")).Text2() = MakeText(u"DUBLIN");
    EXPECT_TRUE(CheckIrishCandidate(r));
    std::vector<std::uint32_t> levels;
    for (std::uint64_t i = 0; i < r.LocalityList.Count(); ++i) levels.push_back(r.LocalityList[i].Level);
    EXPECT_EQ(levels, c.levelsAfter) << c.what;
    // The count is 1 for a province given or newly made, never 2, so the check must not add one
    // beside an existing one.
    EXPECT_EQ(r.ProvinceList.Count(), c.province || !c.newProvince.empty() ? 1u : 0u) << c.what;
    if (c.newProvince.empty()) continue;
    EXPECT_EQ(Units(r.ProvinceList[0].Text2()), c.newProvince) << c.what;
    EXPECT_EQ(r.ProvinceList[0].Level, 1u);
    // The locality's range moves over with its text.
    EXPECT_EQ(Units(r.ProvinceList[0].range.GetText(0)), c.newProvince);
  }
}

}  // namespace
}  // namespace QV

/*
 * Tests the splitting of a South African street name that has its street type buried inside. Each
 * row gives a name and maybe a post-descriptor, and the check rewrites the same street value in
 * place.
 */
#include "parse/grammars/finishing/SouthAfricanCandidate.h"

#include <gtest/gtest.h>

#include <string>

#include "CheckFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::Ascii;
using checktesting::CheckFixture;
using parsetesting::MakeText;
using parsetesting::Units;

// The type needs a word before it and an empty post-descriptor: ROAD MAIN and a street that
// already has DRIVE stay whole. Words after the type replace the old additional text, even with
// nothing, as MAIN ROAD clears OLD. A directional such as NORTH goes to its own text instead and
// leaves OLD in place.
TEST(SouthAfricanCandidateTest, AStreetTypeInsideTheNameSplitsIt) {
  const struct {
    std::u16string name, post;
    std::u16string nameAfter, postAfter, directional, addInfo;
  } cases[] = {
      {u"MAIN ROAD XQWZ", u"", u"MAIN", u"ROAD", u"", u"XQWZ"},
      // A later street-type word is the one taken.
      {u"MAIN ROAD EXTENSION", u"", u"MAIN ROAD", u"EXTENSION", u"", u""},
      {u"MAIN ROAD NORTH", u"", u"MAIN", u"ROAD", u"NORTH", u"OLD"},
      {u"MAIN ROAD", u"", u"MAIN", u"ROAD", u"", u""},
      {u"ROAD MAIN", u"", u"ROAD MAIN", u"", u"", u"OLD"},
      {u"MAIN ROAD", u"DRIVE", u"MAIN ROAD", u"DRIVE", u"", u"OLD"},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kZAF);
    StreetValue& s = f.Append(f.Result().StreetList, f.Piece(c.name));
    s.Text1() = MakeText(c.name);
    s.Text3() = MakeText(c.post);
    s.Text6() = MakeText(u"OLD");
    EXPECT_TRUE(CheckSouthAfricanCandidate(f.Result(), f.Workspace()));
    EXPECT_EQ(Units(s.Text1()), c.nameAfter) << Ascii(c.name);
    EXPECT_EQ(Units(s.Text3()), c.postAfter) << Ascii(c.name);
    EXPECT_EQ(Units(s.Text5()), c.directional) << Ascii(c.name);
    EXPECT_EQ(Units(s.Text6()), c.addInfo) << Ascii(c.name);
  }
}

}  // namespace
}  // namespace QV

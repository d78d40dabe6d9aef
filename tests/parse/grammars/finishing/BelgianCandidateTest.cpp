/*
 * Checks that CheckBelgianCandidate marks a sub-building whose Text4 holds a known descriptor word
 * by setting 0x8000 in its Level, and leaves the others alone.
 */
#include "parse/grammars/finishing/BelgianCandidate.h"

#include <gtest/gtest.h>

#include "CheckFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::CheckFixture;
using parsetesting::MakeText;

TEST(BelgianCandidateTest, DescriptorWordsAreMarkedOnce) {
  CheckFixture f(Country::kBEL);
  ParseResult& r = f.Result();
  SubBuildingValue& flat = f.Append(r.SubBuildingList, f.Piece(u"APPARTEMENT 3"));
  flat.Text4() = MakeText(u"FLOOR");
  flat.Level = 0x4;
  SubBuildingValue& other = f.Append(r.SubBuildingList, f.Piece(u"X 3"));
  other.Text4() = MakeText(u"XYZZY");
  other.Level = 0x4;
  SubBuildingValue& none = f.Append(r.SubBuildingList, f.Piece(u"3"));
  none.Text3() = MakeText(u"FLOOR");  // only the second descriptor is looked at
  // The second run must change nothing: Level goes from 0x4 to 0x8004 and stays there, so the bit
  // is set and not added again.
  for (int run = 0; run < 2; ++run) {
    EXPECT_TRUE(CheckBelgianCandidate(r, f.Workspace()));
    EXPECT_EQ(flat.Level, 0x8004u);
    EXPECT_EQ(other.Level, 0x4u);
    EXPECT_EQ(none.Level, 0u);
  }
}

}  // namespace
}  // namespace QV

// Street layouts and street combinations.
#include "BuilderTestSupport.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/StreetLayoutBuilders.h"
#include "format/context/FormatRuleTables.h"

namespace QV {
namespace {

// Checks the numbered street layouts and the builders that combine a street with unit and building
// numbers. Layout tests pass the layout number directly; the later tests register it in variants_,
// and the combination builders read it from there. Main supplies a name in list 2, an extension in
// list 9 and number 10 in a part, so that a layout shows which of the three it uses.
class StreetLayoutBuildersTest : public BuilderTesting::BuilderFixture {
 protected:
  std::uint64_t Main(std::uint32_t levels = 1) {
    const std::uint64_t s = b.Street(levels, {{2, u"MAIN ST"}, {9, u"EXT"}});
    b.StreetPart(s, {{0, u"10"}});
    return s;
  }
};

TEST_F(StreetLayoutBuildersTest, Layouts) {
  const std::uint64_t s = Main();
  // The position in the array is the layout number. The first and last entries lie just outside
  // the range 1 to 17 and must build nothing.
  const char16_t* expected[] = {
      u"",  // 0
      u"MAIN ST",
      u"MAIN ST 10",
      u"10 MAIN ST",
      u"MAIN ST, 10",
      u"10, MAIN ST",
      u"MAIN ST 10",
      u"MAIN ST-10",
      u"10-MAIN ST",
      u"MAIN ST EXT",
      u"MAIN ST EXT 10",
      u"10 MAIN ST EXT",
      u"MAIN ST 10 EXT",
      u"MAIN ST, EXT",
      u"MAIN ST EXT, 10",
      u"10 MAIN ST, EXT",
      u"MAIN ST 10, EXT",
      u"MAIN ST10",
      u"",  // 18
  };
  for (std::uint64_t layout = 0; layout < std::size(expected); ++layout) {
    BuildStreetByLayout(context_, s, layout, out_);
    EXPECT_EQ(Joined(out_), expected[layout]) << layout;
    // Layouts 1, 9 and 13 write no number and are left out of this check; in the others the first
    // item carries the street's index in word1. The count test keeps the empty layouts 0 and 18
    // from reading item 0.
    if (out_.Count() != 0 && layout != 1 && layout != 9 && layout != 13) {
      EXPECT_EQ(out_.Item(0).word1, s) << layout;
    }
  }
  BuildStreetByLayout(context_, 255, 2, out_);
  EXPECT_EQ(out_.Count(), 0u);
}

TEST_F(StreetLayoutBuildersTest, LayoutSixLooksAtTheFirstStreet) {
  // The first street has no number. Layouts 2 and 6 agree when the built street is the first one,
  // but here layout 6 drops the 10 of the second street and layout 2 keeps it.
  b.Street(1, {{2, u"FIRST"}});
  const std::uint64_t s = Main(2);
  BuildStreetByLayout(context_, s, 6, out_);
  EXPECT_EQ(Joined(out_), u"MAIN ST");
  BuildStreetByLayout(context_, s, 2, out_);
  EXPECT_EQ(Joined(out_), u"MAIN ST 10");
}

TEST_F(StreetLayoutBuildersTest, MissingPiecesLeaveNoSeparator) {
  const std::uint64_t nameOnly = b.Street(1, {{2, u"MAIN"}});
  // Layout 3 would start with the number and layout 12 has it in the middle; in both cases the
  // blank disappears along with the number.
  BuildStreetByLayout(context_, nameOnly, 3, out_);
  EXPECT_EQ(Joined(out_), u"MAIN");
  BuildStreetByLayout(context_, nameOnly, 12, out_);
  EXPECT_EQ(Joined(out_), u"MAIN");
  const std::uint64_t numberOnly = b.Street(2, {});
  b.StreetPart(numberOnly, {{0, u"4"}});
  BuildStreetByLayout(context_, numberOnly, 2, out_);
  EXPECT_EQ(Joined(out_), u"4");
  BuildStreetByLayout(context_, numberOnly, 14, out_);
  EXPECT_EQ(Joined(out_), u"4");
  // A compact number when part 0 asks for it.
  const std::uint64_t compact = b.Street(4, {{2, u"RUE"}});
  // With the value 0x4 on the part, lists 0 and 1 are written together as 7B.
  b.StreetPart(compact, {{0, u"7"}, {1, u"B"}}, 0x4);
  BuildStreetByLayout(context_, compact, 3, out_);
  EXPECT_EQ(Joined(out_), u"7B RUE");
}

TEST_F(StreetLayoutBuildersTest, Combinations) {
  Main(1);
  const std::uint64_t unit = b.SubBuilding(1, {});
  b.SubBuildingPart(unit, {{0, u"2"}});
  BuildSubBuildingNumberStreet(context_, 1, 1, SeparatorSlash(), out_);
  EXPECT_EQ(Joined(out_), u"2/10 MAIN ST");
  BuildNumberSubBuildingStreet(context_, 1, 1, SeparatorSlash(), out_);
  EXPECT_EQ(Joined(out_), u"10/2 MAIN ST");
  // Nothing has mask 2 yet, and the whole combination is dropped instead of being shortened to the
  // half that exists.
  BuildSubBuildingNumberStreet(context_, 2, 1, SeparatorSlash(), out_);
  EXPECT_EQ(out_.Count(), 0u);

  b.Street(2, {{2, u"SIDE"}});
  // Names only: neither the number 10 nor the extension of the first street is written.
  BuildStreetPairNames(context_, 1, 2, out_);
  EXPECT_EQ(Joined(out_), u"MAIN ST SIDE");
  // The number comes from the first mask and the name from the second, so 10 of MAIN ST stands
  // before SIDE. If the second street is absent, the number is not written alone; the pair of
  // names, in contrast, accepts one absent street.
  BuildNumberAndStreetName(context_, 1, 2, out_);
  EXPECT_EQ(Joined(out_), u"10 SIDE");
  BuildNumberAndStreetName(context_, 1, 4, out_);
  EXPECT_EQ(out_.Count(), 0u);
  BuildStreetPairNames(context_, 4, 2, out_);
  EXPECT_EQ(Joined(out_), u"SIDE");
}

// The street is named by the layout the rules give it; number and unit
// parts follow with the separator only between two written pieces.
TEST_F(StreetLayoutBuildersTest, StreetWithSubBuildingsAndBuilding) {
  const std::uint64_t street = b.Street(1, {{2, u"MAIN"}, {9, u"EXT"}});
  b.StreetPart(street, {{0, u"5"}});
  const std::uint64_t first = b.SubBuilding(1, {});
  b.SubBuildingPart(first, {{0, u"2"}});
  const std::uint64_t second = b.SubBuilding(2, {});
  b.SubBuildingPart(second, {{0, u"7"}});
  const std::uint64_t building = b.Building(2, {});
  b.BuildingPart(building, {{0, u"B"}});
  // Variant 2 alone would already give MAIN 5. The builders below place the number themselves, so
  // it appears once, and the building can come before it: MAIN B-5.
  variants_.Set(kStreetGroup, street, 2);

  BuildStreetNumberSubBuildings(context_, 1, 1, 2, SeparatorSlash(), out_);
  EXPECT_EQ(Joined(out_), u"MAIN 5/2/7");
  BuildStreetNumberSubBuilding(context_, 1, 2, SeparatorSlash(), out_);
  EXPECT_EQ(Joined(out_), u"MAIN 5/7");
  BuildStreetBuildingNumber(context_, 1, 2, SeparatorHyphen(), out_);
  EXPECT_EQ(Joined(out_), u"MAIN B-5");
  // Layout 9 joins list 9 to the name.
  variants_.Set(kStreetGroup, street, 9);
  // Mask 0x20 matches no unit, so the text ends in the number without a slash. The blank before 5
  // is fixed and does not come from the separator passed in.
  BuildStreetNumberSubBuilding(context_, 1, 0x20, SeparatorSlash(), out_);
  EXPECT_EQ(Joined(out_), u"MAIN EXT 5");
  BuildStreetBuildingNumber(context_, 1, 0x20, SeparatorSlash(), out_);
  EXPECT_EQ(Joined(out_), u"MAIN EXT 5");
  // No street at the first mask: nothing at all.
  BuildStreetNumberSubBuildings(context_, 0x20, 1, 2, SeparatorSlash(), out_);
  EXPECT_EQ(out_.Count(), 0u);
  BuildStreetNumberSubBuilding(context_, 0x20, 1, SeparatorSlash(), out_);
  EXPECT_EQ(out_.Count(), 0u);
  BuildStreetBuildingNumber(context_, 0x20, 2, SeparatorSlash(), out_);
  EXPECT_EQ(out_.Count(), 0u);
}

TEST_F(StreetLayoutBuildersTest, StreetSubBuildingsWithoutSomeGroups) {
  const std::uint64_t street = b.Street(1, {{2, u"MAIN"}});
  variants_.Set(kStreetGroup, street, 1);
  const std::uint64_t first = b.SubBuilding(1, {});
  b.SubBuildingPart(first, {{0, u"2"}});
  const std::uint64_t third = b.SubBuilding(8, {});
  b.SubBuildingPart(third, {{0, u"9"}});
  // No house number: the first group written follows the blank.
  BuildStreetNumberSubBuildings(context_, 1, 1, 2, SeparatorSlash(), out_);
  EXPECT_EQ(Joined(out_), u"MAIN 2/9");

  const std::uint64_t bare = b.Street(2, {{2, u"SIDE"}});
  b.StreetPart(bare, {{0, u"3"}});
  variants_.Set(kStreetGroup, bare, 1);
  // Both masks match nothing, yet the level-8 unit still follows the number. The single-unit
  // builder below does not look there and ends in 3.
  BuildStreetNumberSubBuildings(context_, 2, 0x20, 0x20, SeparatorSlash(), out_);
  EXPECT_EQ(Joined(out_), u"SIDE 3/9");
  BuildStreetNumberSubBuilding(context_, 2, 0x20, SeparatorSlash(), out_);
  EXPECT_EQ(Joined(out_), u"SIDE 3");
}

}  // namespace
}  // namespace QV

// Line-wise builders: record-separated chains and the marker forms.
#include "BuilderTestSupport.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/LineWiseBuilders.h"
#include "format/context/FormatRuleTables.h"

namespace QV {
namespace {

using Strings = std::vector<std::u16string>;

// Checks builders that join whole groups, either with separators whose codes are stored in the
// record or with fixed signs such as a hash. The helpers register variant 1 throughout, which for
// a street is the name alone, so the number is placed by the builder under test. Null numbers add
// no part. Later calls in a test see the elements and separator codes set earlier.
class LineWiseBuildersTest : public BuilderTesting::BuilderFixture {
 protected:
  std::uint64_t Street(std::uint32_t levels, const char16_t* name, const char16_t* number) {
    const std::uint64_t s = b.Street(levels, {{2, name}});
    if (number != nullptr) b.StreetPart(s, {{0, number}});
    variants_.Set(kStreetGroup, s, 1);
    return s;
  }
  std::uint64_t Unit(std::uint32_t levels, const char16_t* name, const char16_t* number) {
    const std::uint64_t e = b.SubBuilding(levels, {{1, name}});
    if (number != nullptr) b.SubBuildingPart(e, {{0, number}});
    variants_.Set(kSubBuildingGroup, e, 1);
    return e;
  }
  std::uint64_t Building(std::uint32_t levels, const char16_t* name) {
    const std::uint64_t e = b.Building(levels, {{1, name}});
    variants_.Set(kBuildingGroup, e, 1);
    return e;
  }
  static Strings Values(const ElementItemList& list) {
    Strings values;
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      values.push_back(ModelTesting::Text(list.Item(i).value));
    }
    return values;
  }
};

TEST_F(LineWiseBuildersTest, RecordSeparatedGroupsUseTheRecordedSeparators) {
  Street(1, u"GINZA", u"5");
  r.SetSeparatorCode(17, 1);  // U+306E between street and number
  // The flags are optional: null is accepted when the caller does not need to know which groups
  // were written.
  BuildRecordSeparatedGroups(context_, nullptr, out_);
  EXPECT_EQ(Values(out_), (Strings{u"GINZA", u"\u306E", u"5"}));

  Street(2, u"CHUO", nullptr);
  Building(1, u"TOWER");
  Unit(1, u"ROOM", u"12");
  // Each slot belongs to one kind of joint. With a second street the number is reached through
  // slot 19, so the code set in slot 17 no longer shows. The number of the first street follows
  // both names: GINZA, CHUO, 5.
  r.SetSeparatorCode(4, 0);   // "-" between the streets
  r.SetSeparatorCode(19, 4);  // " " before the number after two streets
  r.SetSeparatorCode(21, 7);  // U+3000 before the buildings after a number
  r.SetSeparatorCode(8, 9);   // U+2013 before the sub-buildings after a building
  RecordGroupFlags flags;
  BuildRecordSeparatedGroups(context_, &flags, out_);
  EXPECT_EQ(Joined(out_), u"GINZA-CHUO 5\u3000TOWER\u2013ROOM12");
  EXPECT_TRUE(flags.street1 && flags.street2 && flags.number && flags.building &&
              flags.subBuilding);
}

TEST_F(LineWiseBuildersTest, WithoutRecordedSeparatorsGroupsFollowEachOther) {
  Street(1, u"GINZA", u"5");
  Building(2, u"TOWER");
  Unit(4, u"ROOM", nullptr);
  RecordGroupFlags flags;
  // No slot has been given a code, so nothing stands between the groups. The building at level 2
  // and the unit at level 4 are still picked up.
  BuildRecordSeparatedGroups(context_, &flags, out_);
  EXPECT_EQ(Values(out_), (Strings{u"GINZA", u"5", u"TOWER", u"ROOM"}));
  EXPECT_FALSE(flags.street2);
}

TEST_F(LineWiseBuildersTest, HashForms) {
  Building(1, u"TOWER");
  // The blank before the building is written even when no unit precedes it.
  BuildHashSubBuildingPartsThenBuilding(context_, 1, 1, out_);  // code 42, no unit
  EXPECT_EQ(Values(out_), (Strings{u" ", u"TOWER"}));
  Unit(1, u"APT", u"5");
  BuildHashSubBuildingPartsThenBuilding(context_, 1, 1, out_);
  EXPECT_EQ(Values(out_), (Strings{u"#", u"5", u" ", u"TOWER"}));
  Unit(2, u"APT", u"6");
  // One hash serves both units, and a hyphen divides their numbers. The name APT is not written in
  // either form.
  BuildHashSubBuildingPartsPairThenBuildings(context_, out_);  // code 43
  EXPECT_EQ(Values(out_), (Strings{u"#", u"5", u"-", u"6", u" ", u"TOWER"}));
}

TEST_F(LineWiseBuildersTest, StreetNamesNumberThenBuilding) {
  Street(1, u"MAIN ST", u"10");
  Building(1, u"TOWER");
  // With a single street the number 10 is left out. It appears only after a second name, joined by
  // a hyphen, although it belongs to the first street.
  BuildStreetNamesNumberThenBuilding(context_, out_);  // code 112, level-1 street only
  EXPECT_EQ(Joined(out_), u"MAIN ST TOWER");
  Street(2, u"HIGH ST", nullptr);
  BuildStreetNamesNumberThenBuilding(context_, out_);
  EXPECT_EQ(Joined(out_), u"MAIN ST HIGH ST-10 TOWER");
}

TEST_F(LineWiseBuildersTest, StreetNumberSlashSubBuilding) {
  Unit(1, u"APT", u"5");
  BuildStreetNumberSlashSubBuilding(context_, 1, 1, SeparatorSlash(), out_);  // code 77
  EXPECT_EQ(out_.Count(), 0u);
  Street(1, u"MAIN ST", u"10");
  Unit(2, u"FLOOR", nullptr);
  // The level-1 unit gives only its number after the slash, while the level-2 unit follows with
  // its name after a blank, without its mask being passed.
  BuildStreetNumberSlashSubBuilding(context_, 1, 1, SeparatorSlash(), out_);
  EXPECT_EQ(Joined(out_), u"MAIN ST 10/5 FLOOR");
}

}  // namespace
}  // namespace QV

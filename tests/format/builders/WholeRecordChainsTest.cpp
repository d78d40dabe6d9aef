// Whole-record chains: every level of streets, buildings and sub-buildings.
#include "BuilderTestSupport.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/WholeRecordChains.h"
#include "format/context/FormatRuleTables.h"

namespace QV {
namespace {

using Strings = std::vector<std::u16string>;

// Each test fills one result record through the builder, runs a whole-record chain over the shared
// context and compares the items left in the shared output list. Values keeps separators visible
// as items of their own, while Joined shows only the final text. Entries, separator codes and
// settings pile up within a test until the record is cleared, so later expectations depend on
// earlier steps.
class WholeRecordChainsTest : public BuilderTesting::BuilderFixture {
 protected:
  // The name goes into list 2 of the street and the number into list 0 of a street part. A null
  // number adds no part at all, which differs from a part with empty text.
  std::uint64_t Street(std::uint32_t levels, const char16_t* name, const char16_t* number) {
    const std::uint64_t s = b.Street(levels, {{2, name}});
    if (number != nullptr) b.StreetPart(s, {{0, number}});
    return s;
  }
  static Strings Values(const ElementItemList& list) {
    Strings values;
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      values.push_back(ModelTesting::Text(list.Item(i).value));
    }
    return values;
  }
};

TEST_F(WholeRecordChainsTest, RecordSeparatedChain) {
  Street(1, u"GINZA", nullptr);
  b.Building(1, {{1, u"TOWER"}});
  r.SetSeparatorCode(19, 2);  // " " before the buildings after the level-1 street
  RecordGroupFlags flags;
  BuildRecordSeparatedChain(context_, &flags, out_);
  EXPECT_EQ(Values(out_), (Strings{u"GINZA", u" ", u"TOWER"}));
  EXPECT_TRUE(flags.street1 && flags.building);
  EXPECT_FALSE(flags.number || flags.street2 || flags.subBuilding);

  // The level-4 locality is written between the two streets: GINZA, then KU, then the hyphen and
  // CHUO.
  b.Locality(4, {{1, u"KU"}});
  Street(2, u"CHUO", nullptr);
  r.SetSeparatorCode(4, 0);
  BuildRecordSeparatedChain(context_, &flags, out_);
  EXPECT_EQ(Joined(out_), u"GINZAKU-CHUOTOWER");  // slot 5, not 2, after street 2
  // Slot 19 still holds code 2 from the first chain, yet no blank appears before TOWER. Once
  // street 2 is present slot 17 decides, so only this change puts the new separator there.
  r.SetSeparatorCode(17, 5);
  BuildRecordSeparatedChain(context_, &flags, out_);
  EXPECT_EQ(Joined(out_), u"GINZAKU-CHUO\u306ETOWER");
  // The order groups use the same separator codes but leave out the locality, so KU disappears
  // from the text.
  BuildRecordOrderGroups(context_, false, &flags, out_);
  EXPECT_EQ(Joined(out_), u"GINZA-CHUO\u306ETOWER");
}

TEST_F(WholeRecordChainsTest, HyphenBetweenDigitsBeforeTheFirstSubBuilding) {
  Street(1, u"ROUTE 3", nullptr);
  const std::uint64_t unit = b.SubBuilding(1, {{1, u"5"}});
  b.SubBuildingPart(unit, {{0, u"12"}});
  BuildAllStreetsBuildingsSubBuildings(context_, out_);
  // The street ends in the digit 3 and the sub-building starts with 5, so a hyphen keeps the two
  // numbers apart. The sub-building's own 5 and 12 are still joined directly, as 512.
  EXPECT_EQ(Joined(out_), u"ROUTE 3-512");
  // With a building in between, the digits no longer meet and the hyphen goes away.
  b.Building(1, {{1, u"B"}});
  BuildAllStreetsBuildingsSubBuildings(context_, out_);
  EXPECT_EQ(Joined(out_), u"ROUTE 3B512");

  // Without the clear, ROUTE 3 and building B would still be part of the next chain.
  r.Clear();
  Street(1, u"ROUTE", u"7");
  const std::uint64_t room = b.SubBuilding(1, {{1, u"ROOM"}});
  b.SubBuildingPart(room, {{0, u"12"}});
  BuildAllStreetsBuildingsSubBuildings(context_, out_);
  EXPECT_EQ(Joined(out_), u"ROUTE7ROOM12");
}

TEST_F(WholeRecordChainsTest, AllStreetsWithNumbersAndBuildings) {
  Street(1, u"MAIN ST", u"10");
  Street(2, u"HIGH ST", u"20");
  BuildAllStreetsWithNumbers(context_, out_);
  EXPECT_EQ(Values(out_), (Strings{u"MAIN ST", u" ", u"10", u" ", u"HIGH ST", u" ", u"20"}));
  BuildAllStreetsOrBuildings(context_, 1, out_);
  EXPECT_EQ(Joined(out_), u"MAIN ST 10 HIGH ST 20");
  const std::uint64_t tower = b.Building(1, {{1, u"TOWER"}});
  b.BuildingPart(tower, {{0, u"A"}});
  b.SubBuilding(2, {{1, u"FLAT"}});
  BuildAllStreetsOrBuildings(context_, 2, out_);
  EXPECT_EQ(Joined(out_), u"TOWER A FLAT");
  BuildStreetsBuildingsSubBuildingsPlain(context_, out_);
  // The plain chain writes all street names first, then the number of street 1, the building and
  // the sub-building. Number 20 and building part A do not appear, and nothing separates the
  // items.
  EXPECT_EQ(Joined(out_), u"MAIN STHIGH ST10TOWERFLAT");
}

TEST_F(WholeRecordChainsTest, RecipientAreaLines) {
  b.Contact(1, {{1, u"SMITH"}});
  b.Organization(1, {{1, u"ACME"}});
  b.Province(1, {{3, u"KENT"}});
  b.Locality(1, {{1, u"DOVER"}});
  Street(1, u"MAIN ST", u"10");
  variants_.Set(kContactGroup, 0, 1);
  BuildRecipientAreaByType(context_, 0, 4, out_);
  EXPECT_EQ(Joined(out_), u"SMITH");
  BuildRecipientAreaByType(context_, 0, 3, out_);
  EXPECT_EQ(Joined(out_), u"ACME");
  BuildRecipientAreaByType(context_, 0, 1, out_);
  EXPECT_EQ(Joined(out_), u"KENT DOVER MAIN ST 10");
}

}  // namespace
}  // namespace QV

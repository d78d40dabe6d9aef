// Builders of the recipient and delivery line templates: recipient codes,
// street-, building-, sub-building-, delivery-service- and locality-led
// combinations.
#include "BuilderTestSupport.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/BuildingBuilders.h"
#include "format/builders/DeliveryServiceLineBuilders.h"
#include "format/builders/LocalityTemplateBuilders.h"
#include "format/builders/RecipientLineBuilders.h"
#include "format/builders/StreetBuilders.h"
#include "format/builders/SubBuildingBuilders.h"
#include "format/context/FormatRuleTables.h"

namespace QV {
namespace {

using Strings = std::vector<std::u16string>;

// Checks which pieces the line templates write, in what order, and what becomes of a separator
// when a neighbouring piece is absent. The helpers add an element to the record through b for a
// level mask and register its layout variant in variants_ under the element's group; a test then
// runs a builder on context_ and reads out_. Elements pile up during a test, so a later call sees
// the earlier ones until r.Clear(). The tests do not empty out_ between calls, so the expected
// values also depend on the builders replacing its previous content.
class LineTemplateBuildersTest : public BuilderTesting::BuilderFixture {
 protected:
  // A street "MAIN ST" with house number 10, written name-then-number.
  std::uint64_t Street(std::uint32_t levels, const char16_t* name = u"MAIN ST") {
    // List 2 of the street holds the name and list 0 of its part the number. Variant 2 joins them
    // with a blank, which gives MAIN ST 10.
    const std::uint64_t s = b.Street(levels, {{2, name}});
    b.StreetPart(s, {{0, u"10"}});
    variants_.Set(kStreetGroup, s, 2);
    return s;
  }
  // The variant is a parameter because some values build nothing: BuildingCodes registers 5 to get
  // an empty result from a building that does exist.
  std::uint64_t Building(std::uint32_t levels, const char16_t* name, std::uint64_t variant = 1) {
    const std::uint64_t e = b.Building(levels, {{1, name}});
    variants_.Set(kBuildingGroup, e, variant);
    return e;
  }
  // The number goes into a part, not into the element's own lists, so a builder that writes parts
  // alone gives 5 without UNIT. A null number adds no part.
  std::uint64_t Unit(std::uint32_t levels, const char16_t* name, const char16_t* number = nullptr) {
    const std::uint64_t e = b.SubBuilding(levels, {{1, name}});
    if (number != nullptr) b.SubBuildingPart(e, {{0, number}});
    variants_.Set(kSubBuildingGroup, e, 1);
    return e;
  }
  std::uint64_t Locality(std::uint32_t levels, const char16_t* name, std::uint64_t variant = 1) {
    const std::uint64_t e = b.Locality(levels, {{1, name}});
    variants_.Set(kLocalityGroup, e, variant);
    return e;
  }
  std::uint64_t Box(std::uint32_t levels, const char16_t* name, std::uint64_t variant = 1) {
    const std::uint64_t e = b.DeliveryService(levels, {{1, name}});
    variants_.Set(kDeliveryServiceGroup, e, variant);
    return e;
  }
  // The item values (separators show as their own texts).
  static Strings Values(const ElementItemList& list) {
    Strings values;
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      values.push_back(ModelTesting::Text(list.Item(i).value));
    }
    return values;
  }
  // The placeholder keeps LastItem() from being called on an empty list and equals none of the
  // separators the tests compare with.
  static std::u16string LastValue(const ElementItemList& list) {
    return list.Count() == 0 ? u"<none>" : ModelTesting::Text(list.LastItem().value);
  }
};

TEST_F(LineTemplateBuildersTest, RecipientCodes) {
  // The lists keep the pieces of one contact apart: code 1 joins list 2 and list 1 to JOHN SMITH,
  // code 5 takes list 9 alone, and code 16 puts list 9 in front of the name.
  const std::uint64_t c = b.Contact(1, {{2, u"JOHN"}, {1, u"SMITH"}, {9, u"ATTN"}});
  variants_.Set(kContactGroup, c, 1);
  b.Contact(2, {{1, u"LEE"}, {8, u"C/O"}});
  // Two organizations at different levels show the grouping in code 20: both names come first and
  // both departments after them, ACME GROUP SALES IT, not each name with its own department.
  b.Organization(1, {{1, u"ACME"}, {4, u"SALES"}});
  b.Organization(4, {{1, u"GROUP"}, {4, u"IT"}});
  struct Case {
    std::uint32_t code;
    const char16_t* text;
  };
  const Case cases[] = {
      {0, u""},
      {1, u"JOHN SMITH"},
      {2, u"ACME"},
      {3, u"SALES"},
      {4, u""},
      {5, u"ATTN"},
      {7, u""},
      {9, u"C/O"},
      {12, u"GROUP"},
      {13, u"IT"},
      {16, u"ATTN JOHN SMITH"},
      {18, u"ACME SALES"},
      {19, u""},
      {20, u"ACME GROUP SALES IT"},
      {22, u""},
  };
  // The code is printed with a failure because one assertion serves the whole table.
  for (const Case& k : cases) {
    BuildRecipientItems(context_, k.code, out_);
    EXPECT_EQ(Joined(out_), k.text) << k.code;
  }
  // An empty list 8 gives no item at all, not an empty one.
  BuildRecipientItems(context_, 4, out_);
  // The joined text is empty both for no item and for one empty item, so only the count can tell
  // them apart.
  EXPECT_EQ(out_.Count(), 0u);
  BuildRecipientItems(context_, 13, out_);
  ASSERT_EQ(out_.Count(), 1u);
  EXPECT_EQ(out_.Item(0).kind, kItemDepartment);
  BuildRecipientItems(context_, 9, out_);
  ASSERT_EQ(out_.Count(), 1u);
  EXPECT_EQ(out_.Item(0).kind, kItemContact);
}

TEST_F(LineTemplateBuildersTest, StreetPairsAndNameNumber) {
  Street(2, u"HIGH ST");
  BuildStreetPair(context_, SeparatorSpace(), out_);  // code 6, no level-1 street
  EXPECT_EQ(Joined(out_), u"HIGH ST 10");
  // Name and number are separate items. Comparing item 0 proves this, since the joined text would
  // look the same if one item held the whole street.
  EXPECT_EQ(ModelTesting::Text(out_.Item(0).value), u"HIGH ST");

  // Without the clear the level-2 street would still be found and the single-street case below
  // could not be reached.
  r.Clear();
  Street(1);
  BuildStreetNameNumberPair(context_, SeparatorSpace(), out_);  // code 8, no level-2 street
  EXPECT_EQ(Joined(out_), u"MAIN ST 10");
  EXPECT_EQ(ModelTesting::Text(out_.Item(0).value), u"MAIN ST");
  Street(2, u"HIGH ST");
  // With two streets this builder writes both names and then one number, while BuildStreetPair on
  // the same record writes each street with its own number.
  BuildStreetNameNumberPair(context_, SeparatorCommaSpace(), out_);
  EXPECT_EQ(Joined(out_), u"MAIN ST, HIGH ST 10");
  BuildStreetPair(context_, SeparatorCommaSpace(), out_);  // code 9
  EXPECT_EQ(Joined(out_), u"MAIN ST 10, HIGH ST 10");
}

TEST_F(LineTemplateBuildersTest, StreetWithBuildingGroupsKeepsOrDropsTheSeparator) {
  Street(1);
  // No building exists yet. With the comma separator the list still ends in ", ", but the same
  // call with a blank separator ends in the number, so a caller sees a trailing separator in one
  // case only.
  BuildStreetThenBuildingGroup(context_, 1, 1, SeparatorCommaSpace(), out_);  // code 65
  EXPECT_EQ(LastValue(out_), u", ");
  BuildStreetThenBuildingGroup(context_, 1, 1, SeparatorSpace(), out_);  // code 61
  EXPECT_EQ(Joined(out_), u"MAIN ST 10");
  EXPECT_NE(LastValue(out_), u" ");

  Building(1, u"TOWER");
  Unit(2, u"FLAT");
  // The separator stands only between street and building group; inside the group a blank is used.
  // The level-2 unit is picked up although both masks passed are 1.
  BuildStreetThenBuildingGroup(context_, 1, 1, SeparatorCommaSpace(), out_);
  EXPECT_EQ(Joined(out_), u"MAIN ST 10, TOWER FLAT");
  // Here the given separator is used at both joints, before the building and before the unit,
  // unlike in the group form above.
  BuildStreetThenBuildingWithSubBuildings(context_, 1, 1, SeparatorSpacedHyphen(), out_);
  EXPECT_EQ(Joined(out_), u"MAIN ST 10 - TOWER - FLAT");                         // code 66
  BuildStreetThenBuildingsAndSubBuildings(context_, 1, SeparatorSpace(), out_);  // code 62
  EXPECT_EQ(Joined(out_), u"MAIN ST 10 TOWER FLAT");
}

TEST_F(LineTemplateBuildersTest, StreetThenSubBuildingList) {
  Unit(1, u"FLAT");
  Unit(2, u"FLOOR");
  // Each unit is followed by a blank, the last one too, so the text ends in a blank. With no
  // street in front, the comma separator is not written.
  BuildStreetThenSubBuildingList(context_, 1, SeparatorCommaSpace(), out_);  // code 72
  EXPECT_EQ(Joined(out_), u"FLAT FLOOR ");
  Street(1);
  BuildStreetThenSubBuildingList(context_, 1, SeparatorCommaSpace(), out_);
  EXPECT_EQ(Joined(out_), u"MAIN ST 10, FLAT FLOOR ");
  // Once the units are gone the street stands alone, with neither the comma nor a trailing blank.
  r.Clear();
  Street(1);
  BuildStreetThenSubBuildingList(context_, 1, SeparatorCommaSpace(), out_);
  EXPECT_EQ(Joined(out_), u"MAIN ST 10");
}

TEST_F(LineTemplateBuildersTest, RequiredStreetAndSubBuildings) {
  Unit(1, u"FLAT");
  Unit(2, u"FLOOR");
  // Mask 0x8000 is read only by the marker builder in the table below; the other three must leave
  // BACK out.
  Unit(0x8000, u"BACK");
  using Builder = void (*)(const ElementBuilderContext&, std::uint32_t, ElementItemList&);
  // The builders share one signature and can run in a loop. The order must match the expected
  // array further down, which is read with the same index.
  const Builder required[] = {BuildStreetThenSubBuilding, BuildStreetThenSubBuildingPair,
                              BuildStreetThenSubBuildings, BuildStreetThenMarkerSubBuilding};
  // The units exist but the street does not, and these builders give nothing at all then, not the
  // units alone.
  for (Builder build : required) {
    build(context_, 1, out_);
    EXPECT_EQ(out_.Count(), 0u);
  }
  Street(1);
  const char16_t* expected[] = {u"MAIN ST 10 FLAT", u"MAIN ST 10 FLAT FLOOR",
                                u"MAIN ST 10 FLAT FLOOR", u"MAIN ST 10 BACK"};
  for (std::size_t i = 0; i < std::size(required); ++i) {
    required[i](context_, 1, out_);
    EXPECT_EQ(Joined(out_), expected[i]) << i;
  }
  // The mask 2 selects the unit, FLOOR; the only street sits at level 1 and is still found.
  BuildSubBuildingThenStreet(context_, 2, out_);  // code 29
  EXPECT_EQ(Joined(out_), u"FLOOR MAIN ST 10");
  BuildStreetThenSubBuildingsSeparated(context_, 1, SeparatorSlash(), out_);  // code 75
  EXPECT_EQ(Joined(out_), u"MAIN ST 10/FLAT/FLOOR");
}

TEST_F(LineTemplateBuildersTest, StreetThenLocalities) {
  Street(1);
  // The locality is present but gives no text, and the blank written after the street stays as the
  // last item.
  Locality(2, u"OLDTOWN", 0);  // a variant that builds nothing
  BuildStreetThenDependentLocalities(context_, 1, SeparatorSpace(), out_);  // code 82
  EXPECT_EQ(LastValue(out_), u" ");
  Locality(4, u"EAST END");
  // The level-2 locality still builds nothing, and it adds no second separator in front of EAST
  // END.
  BuildStreetThenDependentLocalities(context_, 1, SeparatorCommaSpace(), out_);  // code 86
  EXPECT_EQ(Joined(out_), u"MAIN ST 10, EAST END");
  // No locality has mask 8, and this builder then leaves the separator out, whereas the
  // dependent-locality form above kept its blank.
  BuildStreetThenLocality(context_, 1, 8, SeparatorCommaSpace(), out_);  // code 84
  EXPECT_EQ(Joined(out_), u"MAIN ST 10");
  BuildStreetThenLocality(context_, 1, 4, SeparatorSpace(), out_);  // code 83
  EXPECT_EQ(Joined(out_), u"MAIN ST 10 EAST END");
}

TEST_F(LineTemplateBuildersTest, LocalityStreetBuildingSubBuildings) {
  Locality(0x80, u"VILLAGE");
  Street(1);
  Building(1, u"TOWER");
  Unit(1, u"FLAT");
  Unit(2, u"ROOM");
  // The separator is used twice, after the locality and after the street. Building and units then
  // follow each other directly, yet remain separate items, as the check of the last value shows.
  BuildLocalityStreetBuildingSubBuildings(context_, SeparatorCommaSpace(), out_);  // code 109
  EXPECT_EQ(Joined(out_), u"VILLAGE, MAIN ST 10, TOWERFLATROOM");
  EXPECT_EQ(Values(out_).back(), u"ROOM");
}

TEST_F(LineTemplateBuildersTest, MarkerStreets) {
  Street(0x4000, u"NORTH RD");
  Street(2, u"HIGH ST");
  // HIGH ST is in the record but has mask 2, so it is not taken; the next builder adds it because
  // that mask is passed to it.
  BuildMarkerStreets(context_, SeparatorSpace(), out_);  // code 101, no 0x8000 street
  EXPECT_EQ(Joined(out_), u"NORTH RD 10");
  BuildMarkerStreetsThenStreet(context_, 2, SeparatorSpace(), out_);  // code 103
  EXPECT_EQ(Joined(out_), u"NORTH RD 10 HIGH ST 10");
}

TEST_F(LineTemplateBuildersTest, UnitPartsInFrontOfTheStreet) {
  const std::uint64_t unit = Unit(1, u"UNIT", u"5");
  BuildSubBuildingPartsThenStreet(context_, 1, 1, out_);  // code 41 without a street
  EXPECT_EQ(out_.Count(), 0u);
  BuildSubBuildingPartsJoinedToStreet(context_, 1, 1, SeparatorHyphen(), out_);
  EXPECT_EQ(out_.Count(), 0u);

  // A street with no number and variant 1, the name alone, to see what the unit number is joined
  // to.
  const std::uint64_t bare = b.Street(1, {{2, u"MAIN ST"}});
  variants_.Set(kStreetGroup, bare, 1);
  // The hyphen is meant for a house number: in front of a bare name no separator item is written.
  // The builder for code 41 puts a blank there instead.
  BuildSubBuildingPartsJoinedToStreet(context_, 1, 1, SeparatorHyphen(), out_);  // code 40
  EXPECT_EQ(Values(out_), (Strings{u"5", u"MAIN ST"}));
  BuildSubBuildingPartsThenStreet(context_, 1, 1, out_);  // code 41
  EXPECT_EQ(Joined(out_), u"5 MAIN ST");

  r.Clear();
  b.SubBuilding(1, {{1, u"UNIT"}});
  // The index from before the clear is used again. This works because the unit is once more the
  // first sub-building; the block below writes the index as 0 directly.
  b.SubBuildingPart(unit, {{0, u"5"}});
  const std::uint64_t numbered = b.Street(1, {{2, u"MAIN ST"}});
  b.StreetPart(numbered, {{0, u"10"}});
  // Variant 3 puts the number first, so the unit number meets the house number and the hyphen is
  // used: 5, then 10 MAIN ST.
  variants_.Set(kStreetGroup, numbered, 3);
  BuildSubBuildingPartsJoinedToStreet(context_, 1, 1, SeparatorHyphen(), out_);
  EXPECT_EQ(Joined(out_), u"5-10 MAIN ST");
  r.Clear();
  b.SubBuilding(1, {{1, u"UNIT"}});
  b.SubBuildingPart(0, {{0, u"5"}});
  const std::uint64_t led = b.Street(1, {{2, u"MAIN ST"}});
  b.StreetPart(led, {{0, u"10"}, {2, u"-"}});
  variants_.Set(kStreetGroup, led, 3);
  BuildSubBuildingPartsJoinedToStreet(context_, 1, 1, SeparatorHyphen(), out_);
  EXPECT_EQ(Joined(out_), u"5-10 MAIN ST");  // the number's own hyphen, no second one
}

TEST_F(LineTemplateBuildersTest, DeliveryServicesAndStreets) {
  BuildDeliveryServiceThenStreet(context_, 1, 1, SeparatorSpace(), out_);  // code 59
  EXPECT_EQ(out_.Count(), 0u);
  Box(1, u"PO BOX");
  BuildDeliveryServiceThenStreet(context_, 1, 1, SeparatorSpace(), out_);
  EXPECT_EQ(Joined(out_), u"PO BOX");
  // Only the first service exists, and the pair form keeps its trailing blank where the single
  // form above ended in PO BOX.
  BuildDeliveryServicePairThenStreet(context_, 1, 2, 1, SeparatorSpace(), out_);  // code 60
  EXPECT_EQ(LastValue(out_), u" ");
  Street(1);
  BuildDeliveryServiceThenStreet(context_, 1, 1, SeparatorSpace(), out_);
  EXPECT_EQ(Joined(out_), u"PO BOX MAIN ST 10");
  BuildStreetThenDeliveryService(context_, 1, 1, SeparatorSpace(), out_);  // code 87
  EXPECT_EQ(Joined(out_), u"MAIN ST 10 PO BOX");
}

TEST_F(LineTemplateBuildersTest, BuildingCodes) {
  const std::uint64_t odd = Building(1, u"TOWER", 5);
  BuildBuildingByLevel(context_, 1, out_);  // code 16, variant 5
  EXPECT_EQ(out_.Count(), 0u);
  // The same building gets a variant that builds text, so the empty result of the next call can
  // only come from the absent street.
  variants_.Set(kBuildingGroup, odd, 1);
  BuildStreetThenBuilding(context_, 1, 1, SeparatorCommaSpace(), out_);  // code 64, no street
  EXPECT_EQ(out_.Count(), 0u);
  // The blank after the building is written before it is known to be needed, and it stays when no
  // unit follows. BuildBuildingsAllLevels behaves alike, but the unit-first form below leaves no
  // separator.
  BuildBuildingThenSubBuilding(context_, 1, out_);  // code 89, no sub-building
  EXPECT_EQ(Values(out_), (Strings{u"TOWER", u" "}));
  BuildBuildingsAllLevels(context_, out_);  // code 20, level 1 only
  EXPECT_EQ(Values(out_), (Strings{u"TOWER", u" "}));
  BuildSubBuildingThenBuilding(context_, 1, 1, SeparatorSpace(), out_);  // code 34
  EXPECT_EQ(Joined(out_), u"TOWER");
  Unit(4, u"ROOF");
  // The mask 1 names the building; the unit at level 4 is found without being asked for.
  BuildBuildingWithSubBuildings(context_, 1, SeparatorSpace(), out_);  // code 91
  EXPECT_EQ(Values(out_), (Strings{u"TOWER", u" ", u"ROOF"}));
  Street(1);
  BuildStreetThenBuilding(context_, 1, 1, SeparatorCommaSpace(), out_);
  EXPECT_EQ(Joined(out_), u"MAIN ST 10, TOWER");
  // Only the number of the street is taken, so MAIN ST does not appear.
  BuildStreetNumberThenBuilding(context_, 1, out_);  // code 97
  EXPECT_EQ(Joined(out_), u"10 TOWER");

  r.Clear();
  Unit(1, u"FLAT");
  BuildSubBuildingThenBuilding(context_, 1, 1, SeparatorSpace(), out_);
  EXPECT_EQ(Joined(out_), u"FLAT");
  Building(2, u"ANNEX");
  Unit(2, u"ROOM");
  // The given separator belongs in front of the building. There is none at level 1, so only the
  // blank between the two units shows.
  BuildSubBuildingPairThenBuilding(context_, 1, 2, 1, SeparatorCommaSpace(), out_);  // code 37
  EXPECT_EQ(Joined(out_), u"FLAT ROOM");
  BuildSubBuildingThenBuilding(context_, 1, 2, SeparatorCommaSpace(), out_);  // code 35
  EXPECT_EQ(Joined(out_), u"FLAT, ANNEX");
}

TEST_F(LineTemplateBuildersTest, SubBuildingCodes) {
  // A level-2 unit alone must not start with the separator that would divide it from level 1.
  Unit(2, u"FLOOR");
  BuildSubBuildingsSeparated(context_, SeparatorCommaSpace(), out_);  // code 26
  EXPECT_EQ(Values(out_), (Strings{u"FLOOR"}));
  Unit(1, u"FLAT");
  BuildSubBuildingsSeparated(context_, SeparatorCommaSpace(), out_);
  EXPECT_EQ(Values(out_), (Strings{u"FLAT", u", ", u"FLOOR"}));
  BuildStreetNumberThenSubBuilding(context_, 1, SeparatorCommaSpace(), out_);  // code 33
  EXPECT_EQ(Joined(out_), u"FLAT");
  Unit(0x100, u"WING");
  Unit(0x400, u"BAY");
  BuildSubBuildingPair(context_, 0x100, 0x400, SeparatorSpace(), out_);  // code 44
  EXPECT_EQ(Joined(out_), u"WING BAY");
  // WING and BAY are still in the record but are left out: masks 0x100 and 0x400 are not among the
  // levels this builder walks.
  BuildSubBuildingsAllLevels(context_, out_);  // code 25
  EXPECT_EQ(Joined(out_), u"FLAT FLOOR");
}

TEST_F(LineTemplateBuildersTest, StreetNameNumberSubBuildings) {
  Street(1);
  b.SubBuilding(2, {{1, u"FLOOR"}});
  b.SubBuildingPart(0, {{0, u"3"}});
  // No unit has mask 1, so a single slash is written. The unit gives its part, 3, and not its name
  // FLOOR.
  BuildStreetNameNumberSubBuildings(context_, 1, 1, 2, SeparatorSlash(), out_);  // code 76
  EXPECT_EQ(Values(out_), (Strings{u"MAIN ST", u" ", u"10", u"/", u"3"}));
}

TEST_F(LineTemplateBuildersTest, DeliveryServiceCodes) {
  Box(1, u"PO BOX", 10);
  BuildDeliveryServiceByLevel(context_, 1, out_);  // code 47, variant 10
  EXPECT_EQ(out_.Count(), 0u);
  r.Clear();
  Locality(2, u"OLDTOWN");
  // With no service in the record the locality comes without a leading blank; once BAG is added
  // the blank appears between them.
  BuildDeliveryServiceThenLocality(context_, 1, 2, out_);  // code 53
  EXPECT_EQ(Values(out_), (Strings{u"OLDTOWN"}));
  Locality(1, u"CITY");
  BuildLocalityThenDeliveryService(context_, 1, 1, SeparatorSpace(), out_);  // code 107
  EXPECT_EQ(Values(out_), (Strings{u"CITY"}));
  Box(1, u"BAG");
  BuildMarkedDeliveryServiceThenDeliveryService(context_, 1, out_);  // code 99
  EXPECT_EQ(Values(out_), (Strings{u"BAG"}));
  BuildDeliveryServiceThenLocality(context_, 1, 2, out_);
  EXPECT_EQ(Values(out_), (Strings{u"BAG", u" ", u"OLDTOWN"}));
  // Mask 0x20000 is the marked service. Before it existed the same call gave BAG alone, with no
  // separator in front.
  Box(0x20000, u"RD");
  BuildMarkedDeliveryServiceThenDeliveryService(context_, 1, out_);
  EXPECT_EQ(Joined(out_), u"RD BAG");
  Box(2, u"BOX");
  Box(4, u"TRAY");
  BuildDeliveryServicePairThenThird(context_, 1, 2, 4, SeparatorSpace(), out_);  // code 52
  EXPECT_EQ(Joined(out_), u"BAG BOX TRAY");
}

TEST_F(LineTemplateBuildersTest, LocalityCodes) {
  // Variant 2 adds list 7 to the name, hence OLDTOWN CEDEX.
  const std::uint64_t town = b.Locality(2, {{1, u"OLDTOWN"}, {7, u"CEDEX"}});
  variants_.Set(kLocalityGroup, town, 2);
  BuildLocalityByLevel(context_, 2, out_);  // code 104
  EXPECT_EQ(Joined(out_), u"OLDTOWN CEDEX");
  Street(1);
  BuildStreetNumberThenLocality(context_, 1, 4, out_);  // code 106, no level-3 locality
  EXPECT_EQ(Joined(out_), u"10");
  Locality(4, u"EAST");
  BuildStreetNumberThenLocality(context_, 1, 4, out_);
  EXPECT_EQ(Joined(out_), u"10 EAST");
  const std::uint64_t block = b.Building(1, {{1, u"BLOCK"}});
  b.BuildingPart(block, {{0, u"7"}});
  // Only the building's part is written, so BLOCK is absent. With mask 8, which no locality has,
  // the blank after 7 stays, unlike after the street number above.
  BuildBuildingPartsThenLocality(context_, 1, 4, out_);  // code 94
  EXPECT_EQ(Values(out_), (Strings{u"7", u" ", u"EAST"}));
  BuildBuildingPartsThenLocality(context_, 1, 8, out_);
  EXPECT_EQ(Values(out_), (Strings{u"7", u" "}));

  r.Clear();
  Locality(4, u"EAST");
  BuildStreetNumberThenLocality(context_, 1, 4, out_);
  EXPECT_EQ(Values(out_), (Strings{u"EAST"}));
}

}  // namespace
}  // namespace QV

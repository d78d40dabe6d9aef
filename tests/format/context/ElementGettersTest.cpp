// Result element getters: items by index or level, folding past
// MaxItemCount, the types of each element and the US forms.
#include "QV_XMLParser/ResultTables.h"
#include "ResultContextFixture.h"

namespace QV {
namespace {

using ModelTesting::Text;

// Type values (positions in the element's type table).
constexpr std::uint32_t kStreetName = 3, kStreetComplete = 6, kStreetPreDirectional = 2;
constexpr std::uint32_t kBuildingWithSubBuilding = 2, kBuildingName = 0;
// The numbers start again for each element. Type 2 is the pre-directional of a street, the
// unformatted postal code and the name of a locality, so a constant must be used only with its own
// getter.
constexpr std::uint32_t kPostalBase = 0, kPostalFormatted = 1, kPostalUnformatted = 2,
                        kPostalAddOn = 3;
constexpr std::uint32_t kLocalityAddInfo = 0, kLocalityName = 2, kLocalitySortingCode = 4;

// The tests store entries in the record, prepare the context for a country and read values back by
// item index and type. The item limit of an element decides whether later entries get an index of
// their own or are joined into the last reported item. An index or type with nothing behind it
// gives empty text, not an error.
class ElementGettersTest : public ContextTesting::ResultContextFixture {};

TEST_F(ElementGettersTest, StreetsFoldIntoTheLastReportedItem) {
  b.Street(1, {{2, u"A ST"}, {5, u"N"}});
  b.Street(2, {{2, u"B ST"}});
  // Levels are bit flags, so the third street has level 4, not 3.
  b.Street(4, {{2, u"C ST"}});
  settings.MaxItems(kSettingStreet, 1);
  Prepare(Country::kDEU);
  // With a limit of 1, item 0 takes in all three streets and item 1 is empty. With the limit of 6
  // set below, each street has its own index again.
  EXPECT_EQ(Text(context.GetStreetElement(0, kStreetName)), u"A ST, B ST, C ST");
  EXPECT_EQ(Text(context.GetStreetElement(1, kStreetName)), u"");
  settings.MaxItems(kSettingStreet, 6);
  context.ApplyParameters(parameters, 0);
  EXPECT_EQ(Text(context.GetStreetElement(1, kStreetName)), u"B ST");
  EXPECT_EQ(Text(context.GetStreetElement(0, kStreetPreDirectional)), u"N");
  EXPECT_EQ(Text(context.GetStreetElement(2, kStreetComplete)), u"C ST");
  EXPECT_EQ(Text(context.GetStreetElement(3, kStreetName)), u"");
  EXPECT_EQ(Text(context.GetStreetElement(0, 8)), u"");
}

TEST_F(ElementGettersTest, StreetNameLosesATrailingHyphen) {
  b.Street(1, {{2, u"HAUPT-"}});
  Prepare(Country::kDEU);
  EXPECT_EQ(Text(context.GetStreetElement(0, kStreetName)), u"HAUPT");
}

TEST_F(ElementGettersTest, EntriesWithoutLevelFlagsAreNotReported) {
  // The entries hold text, but level flags of 0 keep them out of every type read here. Having
  // items is not enough for an entry to be reported.
  b.Contact(0, {{2, u"JOHN"}, {1, u"SMITH"}, {7, u"DR"}});
  b.Street(0, {{2, u"MAIN ST"}});
  Prepare(Country::kDEU);
  for (std::uint32_t type = 0; type < 9; ++type) {
    EXPECT_EQ(Text(context.GetContactElement(0, type)), u"") << type;
  }
  EXPECT_EQ(Text(context.GetStreetElement(0, kStreetName)), u"");
}

TEST_F(ElementGettersTest, ContactTypes) {
  // List numbers and type values are separate numberings: list 7 is read as type 0, list 4 as type
  // 4, list 2 as type 5 and list 3 as type 6.
  b.Contact(1, {{2, u"JOHN"}, {3, u"Q"}, {4, u"PUBLIC"}, {1, u"JOHN Q PUBLIC"}, {7, u"DR"}});
  Prepare(Country::kDEU);
  EXPECT_EQ(Text(context.GetContactElement(0, 0)), u"DR");
  EXPECT_EQ(Text(context.GetContactElement(0, 4)), u"PUBLIC");
  EXPECT_EQ(Text(context.GetContactElement(0, 5)), u"JOHN");
  EXPECT_EQ(Text(context.GetContactElement(0, 6)), u"Q");
}

TEST_F(ElementGettersTest, BuildingFromSubBuildingsLastFirst) {
  const std::uint64_t a = b.SubBuilding(1, {{1, u"FLAT"}});
  const std::uint64_t c = b.SubBuilding(2, {{1, u"FLOOR"}});
  (void)a;
  (void)c;
  settings.Delimiter(3);
  Prepare(Country::kGBR);
  // The record has no building entry, so item 0 is made from the sub-buildings alone. Delimiter
  // setting 3 puts the bar between them.
  const std::u16string text = Text(context.GetBuildingElement(0, kBuildingWithSubBuilding));
  // Each sub-building in its rule variant; the later one first.
  EXPECT_EQ(text,
            Text(context.GetSubBuildingValue(1)) + u"|" + Text(context.GetSubBuildingValue(0)));
  EXPECT_NE(text.find(u"FLOOR"), std::u16string::npos);
  // This checks the order by itself, whatever else the rule variants write around the two names.
  EXPECT_LT(text.find(u"FLOOR"), text.find(u"FLAT"));
  EXPECT_EQ(Text(context.GetBuildingElement(1, kBuildingWithSubBuilding)), u"");
}

TEST_F(ElementGettersTest, BuildingsByLevel) {
  // The level-2 building is added first on purpose. Index 0 must still give level 1, so the getter
  // goes by level and not by the order of insertion.
  b.Building(2, {{1, u"ANNEX"}});
  b.Building(1, {{1, u"TOWER"}});
  Prepare(Country::kDEU);
  EXPECT_EQ(Text(context.GetBuildingElement(0, kBuildingName)), u"TOWER");
  EXPECT_EQ(Text(context.GetBuildingElement(1, kBuildingName)), u"ANNEX");
}

TEST_F(ElementGettersTest, UsPostalCodeForms) {
  b.PostalCode(1, {{3, u"10001"}, {4, u"1234"}});
  settings.Mode(1);
  Prepare(Country::kUSA);
  // The base comes from list 3 and the add-on from list 4. The formatted type joins them with a
  // hyphen, 10001-1234, and the unformatted type without one, 100011234.
  EXPECT_EQ(Text(context.GetPostalCodeElement(0, kPostalFormatted)), u"10001-1234");
  EXPECT_EQ(Text(context.GetPostalCodeElement(0, kPostalUnformatted)), u"100011234");
  EXPECT_EQ(Text(context.GetPostalCodeElement(0, kPostalBase)), u"10001");
  EXPECT_EQ(Text(context.GetPostalCodeElement(0, kPostalAddOn)), u"1234");
}

TEST_F(ElementGettersTest, UsLocalityHasNoSortingCode) {
  // Lists 7 and 9 are filled, so the empty results below come from the US form and not from
  // missing data. For France, list 7 is reported as the sorting code.
  b.Locality(1, {{1, u"DALLAS"}, {7, u"CEDEX"}, {9, u"INFO"}});
  settings.Mode(1);
  Prepare(Country::kUSA);
  EXPECT_EQ(Text(context.GetLocalityElement(0, kLocalitySortingCode)), u"");
  EXPECT_EQ(Text(context.GetLocalityElement(0, kLocalityAddInfo)), u"");
  EXPECT_EQ(Text(context.GetLocalityElement(0, kLocalityName)), u"DALLAS");
}

TEST_F(ElementGettersTest, LocalitiesByLevelElsewhere) {
  b.Locality(2, {{1, u"MITTE"}});
  b.Locality(1, {{1, u"BERLIN"}, {7, u"CEDEX 1"}});
  Prepare(Country::kFRA);
  EXPECT_EQ(Text(context.GetLocalityElement(0, kLocalityName)), u"BERLIN");
  EXPECT_EQ(Text(context.GetLocalityElement(1, kLocalityName)), u"MITTE");
  EXPECT_EQ(Text(context.GetLocalityElement(0, kLocalitySortingCode)), u"CEDEX 1");
}

TEST_F(ElementGettersTest, ResidueTypes) {
  b.Residue(1, {{0, u"NEEDED"}, {1, u"EXTRA"}, {2, u"UNKNOWN"}});
  b.Residue(2, {{0, u"ALSO"}, {1, u"SPARE"}, {2, u"MORE"}});
  settings.MaxItems(kSettingResidue, 1);
  Prepare(Country::kDEU);
  // The types are shifted against the lists: type 0 reads list 1, type 1 reads list 2 and type 2
  // reads list 0. The limit of 1 joins both entries for each type.
  EXPECT_EQ(Text(context.GetResidueElement(0, 0)), u"EXTRA, SPARE");
  EXPECT_EQ(Text(context.GetResidueElement(0, 1)), u"UNKNOWN, MORE");
  EXPECT_EQ(Text(context.GetResidueElement(0, 2)), u"NEEDED, ALSO");
  EXPECT_EQ(Text(context.GetResidueElement(1, 2)), u"");
}

// The value source reads the same getters by element and type.
TEST_F(ElementGettersTest, ItemTextDispatchesByElement) {
  b.Street(1, {{2, u"MAIN ST"}});
  b.PostalCode(1, {{1, u"10115"}});
  Prepare(Country::kDEU);
  UniString out(region.get());
  // ItemText fills a string owned by the caller, and the second call replaces the street text with
  // the postal code.
  context.ItemText(out, ResultElementOf("Street"), 0, kStreetName);
  EXPECT_EQ(Text(out), u"MAIN ST");
  context.ItemText(out, ResultElementOf("PostalCode"), 0, kPostalFormatted);
  EXPECT_EQ(Text(out), u"10115");
  EXPECT_EQ(context.ItemCount(ResultElementOf("Street")), 1u);
}

}  // namespace
}  // namespace QV

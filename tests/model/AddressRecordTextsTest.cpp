// AddressRecord entry texts: list 0 taken as it is, the composed texts of
// the nine elements with their joins, number placement and fallbacks.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AddressRecord.h"
#include "support/ModelTestSupport.h"

namespace {

using namespace QV;
using QV::ModelTesting::Make;
using QV::ModelTesting::TestRegion;
using QV::ModelTesting::Text;

class TextTest : public QV::ModelTesting::RecordFixture {
 protected:
  // Starts from a non-empty output, so a getter that appended to the text or left it untouched
  // would be caught in each test that uses this helper.
  std::u16string Street(std::uint64_t i, bool withNumber, bool numberFirst) {
    UniString out = Make(u"old");
    r.GetStreetText(i, out, withNumber, numberFirst);
    return Text(out);
  }
};

// An index without an entry must empty the output, not leave the caller's previous text in place.
TEST_F(TextTest, NoEntryEmptiesTheOutput) {
  EXPECT_EQ(Street(0, true, false), u"");
  UniString out = Make(u"X");
  r.GetContactText(3, out);
  EXPECT_TRUE(out.IsEmpty());
}

// A filled list 0 wins over the other lists and is returned as stored, including its trailing
// blank. List 2 is then not consulted.
TEST_F(TextTest, CompleteListIsTakenUntrimmed) {
  r.AddStreetEntry(0, 0, 0);
  r.SetStreetElementListText(0, 0, Make(u"Hauptstrasse 5 "));
  r.SetStreetElementListText(0, 2, Make(u"Ignored"));
  EXPECT_EQ(Street(0, true, false), u"Hauptstrasse 5 ");
}

// Stores eight entries and reads the last by index 7, so the getter must not stop at a smaller
// limit on the number of entries.
TEST_F(TextTest, EntriesPastTheReportedCapAreServed) {
  for (int i = 0; i < 8; ++i) r.AddStreetEntry(0, 0, 0);
  r.SetStreetElementListText(7, 2, Make(u"Eighth"));
  EXPECT_EQ(Street(7, false, false), u"Eighth");
}

// The second argument of AddStreetEntry carries bits that decide how list 3, list 2 and list 4 are
// joined. Bit 0x2 glues name and suffix ("Haupt" + "strasse" gives "Hauptstrasse"), and 0x20 puts
// a hyphen there, but not a second one if the name already ends in one. Bits 0x1 and 0x10 do the
// same between prefix and name. Without a bit, the pieces are trimmed and joined by one blank.
TEST_F(TextTest, StreetJoins) {
  struct Case {
    std::u16string pre, name, post;
    std::uint32_t attr1;
    std::u16string expected;
  } cases[] = {
      {u"Rue", u"de la Paix", u"", 0, u"Rue de la Paix"},
      {u"", u"Haupt", u"strasse", 0x2, u"Hauptstrasse"},
      {u"", u"Haupt", u"strasse", 0x20, u"Haupt-strasse"},
      {u"", u"Haupt-", u"strasse", 0x20, u"Haupt-strasse"},
      {u"Via", u"Roma", u"", 0x1, u"ViaRoma"},
      {u"Via", u"Roma", u"", 0x10, u"Via-Roma"},
      {u"", u" Main  ", u" St", 0, u"Main St"},
  };
  for (const Case& c : cases) {
    // Each case needs its own record, because the join bits are given when the entry is added and
    // the getter reads entry 0.
    AddressRecord one(region_.get());
    one.AddStreetEntry(0, c.attr1, 0);
    one.SetStreetElementListText(0, 3, Make(c.pre));
    one.SetStreetElementListText(0, 2, Make(c.name));
    one.SetStreetElementListText(0, 4, Make(c.post));
    UniString out;
    one.GetStreetText(0, out, false, false);
    EXPECT_EQ(Text(out), c.expected);
  }
}

TEST_F(TextTest, StreetDirectionalsAndAddInfo) {
  // Two more join bits: 0x4 glues list 5 to list 3 ("N" + "Ave" gives "NAve") and 0x8 glues list 4
  // to list 6 ("Rd" + "W" gives "RdW"). The other joins keep their blank, and list 9 comes last.
  r.AddStreetEntry(0, 0x4 | 0x8, 0);
  r.SetStreetElementListText(0, 5, Make(u"N"));
  r.SetStreetElementListText(0, 3, Make(u"Ave"));
  r.SetStreetElementListText(0, 2, Make(u"Main"));
  r.SetStreetElementListText(0, 4, Make(u"Rd"));
  r.SetStreetElementListText(0, 6, Make(u"W"));
  r.SetStreetElementListText(0, 9, Make(u"rear"));
  EXPECT_EQ(Street(0, false, false), u"NAve Main RdW rear");
}

TEST_F(TextTest, StreetNumberPlacement) {
  r.AddStreetEntry(0, 0, 0);
  r.SetStreetElementListText(0, 2, Make(u"Main Street"));
  // List 7 supplies the number only as long as the street has no part entry.
  r.SetStreetElementListText(0, 7, Make(u"12"));
  EXPECT_EQ(Street(0, true, false), u"Main Street 12");
  EXPECT_EQ(Street(0, true, true), u"12 Main Street");
  // Without a number the placement argument has no effect.
  EXPECT_EQ(Street(0, false, true), u"Main Street");
  // Once a part exists, the number is built from its lists 0 and 3, "12" and "a". List 7 still
  // holds "12" but must not appear a second time.
  r.AddStreetPart(0, 0, 0);
  r.SetStreetPartElementListText(0, 0, 0, Make(u"12"));
  r.SetStreetPartElementListText(0, 0, 3, Make(u"a"));
  EXPECT_EQ(Street(0, true, false), u"Main Street 12 a");
  r.SetStreetElementListText(0, 9, Make(u"back"));
  // List 9 stays at the end even when the number moves to the front.
  EXPECT_EQ(Street(0, true, true), u"12 a Main Street back");
}

// Here the placement is not an argument but a bit of the entry. The number goes first by default
// ("4 Apt"), and 0x1000 moves it behind ("Apt 4"). The last argument only decides whether the
// number appears at all.
TEST_F(TextTest, SubBuildingNumberPlacementByAttribute) {
  r.AddSubBuildingEntry(0, 0, 0);
  r.SetSubBuildingElementListText(0, 3, Make(u"Apt"));
  r.SetSubBuildingElementListText(0, 4, Make(u"4"));
  UniString out;
  r.GetSubBuildingText(0, out, true);
  EXPECT_EQ(Text(out), u"4 Apt");
  r.SetSubBuildingAttr1(0, 0x1000);
  r.GetSubBuildingText(0, out, true);
  EXPECT_EQ(Text(out), u"Apt 4");
  r.GetSubBuildingText(0, out, false);
  EXPECT_EQ(Text(out), u"Apt");
}

TEST_F(TextTest, BuildingAndDeliveryService) {
  r.AddBuildingEntry(0, 0, 0);
  r.SetBuildingElementListText(0, 1, Make(u"Tower"));
  r.SetBuildingElementListText(0, 6, Make(u"3"));
  r.SetBuildingElementListText(0, 8, Make(u"East"));
  UniString out;
  // The first flag includes the number and the second puts it in front. List 8 stays last in both
  // placements.
  r.GetBuildingText(0, out, true, true);
  EXPECT_EQ(Text(out), u"3 Tower East");
  r.GetBuildingText(0, out, true, false);
  EXPECT_EQ(Text(out), u"Tower 3 East");
  r.AddDeliveryServiceEntry(0);
  r.SetDeliveryServiceElementListText(0, 1, Make(u"PO Box"));
  r.SetDeliveryServiceElementListText(0, 5, Make(u"77"));
  r.SetDeliveryServiceElementListText(0, 7, Make(u"c/o"));
  // For this element the first flag includes the number and the second includes list 7, so passing
  // false for both leaves only "PO Box".
  r.GetDeliveryServiceText(0, out, true, true);
  EXPECT_EQ(Text(out), u"PO Box 77 c/o");
  r.GetDeliveryServiceText(0, out, false, false);
  EXPECT_EQ(Text(out), u"PO Box");
  // As with streets, a part entry replaces the number of the entry itself: the 77 in list 5
  // disappears. Within the part, list 2 comes before list 0, which gives "No. 5".
  r.AddDeliveryServicePart(0);
  r.SetDeliveryServicePartElementListText(0, 0, 2, Make(u"No."));
  r.SetDeliveryServicePartElementListText(0, 0, 0, Make(u"5"));
  r.GetDeliveryServiceText(0, out, true, false);
  EXPECT_EQ(Text(out), u"PO Box No. 5");
}

TEST_F(TextTest, OrganizationContactProvinceLocality) {
  r.AddOrganizationEntry(0, 0);
  // List 4 stands in for list 1 only while list 1 is empty. Once "Acme" is set, "Sales" drops out
  // and "GmbH" from list 3 stays.
  r.SetOrganizationElementListText(0, 4, Make(u"Sales"));
  r.SetOrganizationElementListText(0, 3, Make(u"GmbH"));
  UniString out;
  r.GetOrganizationText(0, out);
  EXPECT_EQ(Text(out), u"Sales GmbH");
  r.SetOrganizationElementListText(0, 1, Make(u"Acme"));
  r.GetOrganizationText(0, out);
  EXPECT_EQ(Text(out), u"Acme GmbH");

  r.AddContactEntry(0, 0);
  r.SetContactElementListText(0, 2, Make(u"Anna"));
  r.SetContactElementListText(0, 4, Make(u"Meier"));
  // List 14 is not part of the composed text, so this word must not show up.
  r.SetContactElementListText(0, 14, Make(u"never"));
  out.Assign(Make(u"X"));
  r.GetContactText(0, out);
  EXPECT_EQ(Text(out), u"Anna Meier");

  r.AddProvinceEntry(0);
  // The order of the text is not the order of the list numbers: list 3 is written before list 2,
  // hence "Bayern BY".
  r.SetProvinceElementListText(0, 2, Make(u"BY"));
  r.SetProvinceElementListText(0, 3, Make(u"Bayern"));
  r.GetProvinceText(0, out);
  EXPECT_EQ(Text(out), u"Bayern BY");

  r.AddLocalityEntry(0);
  r.SetLocalityElementListText(0, 1, Make(u"Paris"));
  // List 2 is left out of a locality's text, and list 9 appears only when the last argument asks
  // for it.
  r.SetLocalityElementListText(0, 2, Make(u"never"));
  r.SetLocalityElementListText(0, 6, Make(u"CEDEX 08"));
  r.SetLocalityElementListText(0, 9, Make(u"Bureau"));
  r.GetLocalityText(0, out, false);
  EXPECT_EQ(Text(out), u"Paris CEDEX 08");
  r.GetLocalityText(0, out, true);
  EXPECT_EQ(Text(out), u"Paris CEDEX 08 Bureau");
}

TEST_F(TextTest, PostalCodeFallbacks) {
  r.AddPostalCodeEntry(0);
  r.SetPostalCodeElementListText(0, 1, Make(u"75008"));
  r.SetPostalCodeElementListText(0, 2, Make(u"F-75008"));
  UniString out;
  r.GetPostalCodeText(0, out);
  EXPECT_EQ(Text(out), u"75008");
  // Emptying list 1 makes the getter fall back to list 2.
  r.SetPostalCodeElementListText(0, 1, EmptyUniString);
  r.GetPostalCodeText(0, out);
  EXPECT_EQ(Text(out), u"F-75008");
  // List 2 is still filled here, yet the pieces in lists 5 and 4 take precedence over it. List 5
  // is written first, giving "SW1A 1AA".
  r.SetPostalCodeElementListText(0, 5, Make(u"SW1A"));
  r.SetPostalCodeElementListText(0, 4, Make(u"1AA"));
  r.GetPostalCodeText(0, out);
  EXPECT_EQ(Text(out), u"SW1A 1AA");
}

}  // namespace

namespace {

using QV::AddressRecord;
using QV::UniString;

// Writes "<prefix><e>" into lists first..last of entry 0 through `set`.
template <typename Setter>
void FillLists(Setter set, const char* prefix, int first, int last) {
  for (int e = first; e <= last; ++e) {
    // Prefix and digits are ASCII, so each char can be widened directly to one UTF-16 unit.
    std::string word = prefix + std::to_string(e);
    set(e, QV::ModelTesting::Make(std::u16string(word.begin(), word.end())));
  }
}

// One entry of the element whose lists first..last each hold their own
// word ("c1", "c2", ...); list 0 stays empty.
#define QV_FILL(El, prefix, first, last, ...)                                             \
  [](AddressRecord& r) {                                                                  \
    r.Add##El##Entry(__VA_ARGS__);                                                        \
    FillLists([&](int e, const UniString& t) { r.Set##El##ElementListText(0, e, t); },    \
              prefix, first, last);                                                       \
  }

// The composed text shows which lists each getter takes, in which order,
// and which it leaves out.
TEST(EntryTextPieces, OrderOfTheListsPerElement) {
  using Fill = void (*)(AddressRecord&);
  // The arguments after the list range go to the Add...Entry call. The outer lambda captures
  // nothing, because the macro pastes prefix and range in as literals, and so it converts to the
  // plain function pointer Fill.
  const Fill contact = QV_FILL(Contact, "c", 1, 14, 0, 0);
  const Fill organization = QV_FILL(Organization, "o", 1, 7, 0, 0);
  // With its piece lists filled, the text is built from those, and lists 1 and 2, used as
  // fallbacks elsewhere, do not appear.
  const Fill postalCode = QV_FILL(PostalCode, "p", 1, 8, 0);
  const Fill province = QV_FILL(Province, "v", 1, 8, 0);
  const Fill locality = QV_FILL(Locality, "l", 1, 11, 0);
  const Fill street = QV_FILL(Street, "s", 1, 19, 0, 0, 0);
  const Fill deliveryService = QV_FILL(DeliveryService, "d", 1, 8, 0);
  const Fill building = QV_FILL(Building, "b", 1, 9, 0, 0, 0);
  const Fill subBuildingNumberFirst = QV_FILL(SubBuilding, "u", 1, 7, 0, 0, 0);
  // Differs from the fill above only in the 0x1000 bit, which moves u4 from the front to behind
  // u3.
  const Fill subBuildingNumberAfter = QV_FILL(SubBuilding, "u", 1, 7, 0, 0x1000, 0);
  const Fill buildingWithParts = [](AddressRecord& r) {
    // The macro expands to a lambda, which is called at once on the record to fill the building
    // before its parts are added.
    QV_FILL(Building, "b", 1, 9, 0, 0, 0)(r);
    r.AddBuildingPart(0);
    FillLists([&](int e, const UniString& t) { r.SetBuildingPartElementListText(0, 0, e, t); },
              "q", 0, 4);
    r.AddBuildingPart(0);
    // Only part entry 0 supplies the number, so "second" must be missing from the expected text.
    r.SetBuildingPartElementListText(0, 1, 0, QV::ModelTesting::Make(u"second"));
  };
  // The expected text names its sources: "o2 o1 o3" means lists 2, 1 and 3 in that order. A
  // missing word, such as o4, is a list the getter skips when these lists are filled. When a
  // getter takes a new list or changes its order, this table must change with it.
  struct Case {
    const char* name;
    Fill fill;
    void (*get)(const AddressRecord&, UniString&);
    std::u16string expected;
  } cases[] = {
      {"Contact", contact, [](const AddressRecord& r, UniString& o) { r.GetContactText(0, o); },
       u"c1 c2 c3 c4 c5 c6 c7 c8 c9 c10 c11 c12 c13"},
      {"Organization", organization,
       [](const AddressRecord& r, UniString& o) { r.GetOrganizationText(0, o); }, u"o2 o1 o3"},
      {"PostalCode", postalCode,
       [](const AddressRecord& r, UniString& o) { r.GetPostalCodeText(0, o); }, u"p5 p3 p6 p4"},
      {"Province", province,
       [](const AddressRecord& r, UniString& o) { r.GetProvinceText(0, o); }, u"v5 v3 v6 v2"},
      {"Locality", locality,
       [](const AddressRecord& r, UniString& o) { r.GetLocalityText(0, o, false); },
       u"l4 l1 l5 l3 l7 l6 l8"},
      {"Locality with add info", locality,
       [](const AddressRecord& r, UniString& o) { r.GetLocalityText(0, o, true); },
       u"l4 l1 l5 l3 l7 l6 l8 l9"},
      {"Street", street,
       [](const AddressRecord& r, UniString& o) { r.GetStreetText(0, o, false, false); },
       u"s5 s3 s2 s4 s6 s9"},
      {"Street, number after", street,
       [](const AddressRecord& r, UniString& o) { r.GetStreetText(0, o, true, false); },
       u"s5 s3 s2 s4 s6 s7 s9"},
      {"Street, number first", street,
       [](const AddressRecord& r, UniString& o) { r.GetStreetText(0, o, true, true); },
       u"s7 s5 s3 s2 s4 s6 s9"},
      {"DeliveryService", deliveryService,
       [](const AddressRecord& r, UniString& o) { r.GetDeliveryServiceText(0, o, true, true); },
       u"d2 d1 d3 d4 d5 d7"},
      {"Building, number after", building,
       [](const AddressRecord& r, UniString& o) { r.GetBuildingText(0, o, true, false); },
       u"b4 b2 b1 b3 b5 b6 b8"},
      {"Building, number first", building,
       [](const AddressRecord& r, UniString& o) { r.GetBuildingText(0, o, true, true); },
       u"b6 b4 b2 b1 b3 b5 b8"},
      {"Building, number from part entry 0", buildingWithParts,
       [](const AddressRecord& r, UniString& o) { r.GetBuildingText(0, o, true, false); },
       u"b4 b2 b1 b3 b5 q2 q0 q3 b8"},
      {"SubBuilding, number first", subBuildingNumberFirst,
       [](const AddressRecord& r, UniString& o) { r.GetSubBuildingText(0, o, true); },
       u"u4 u2 u1 u3 u6"},
      {"SubBuilding, number after", subBuildingNumberAfter,
       [](const AddressRecord& r, UniString& o) { r.GetSubBuildingText(0, o, true); },
       u"u2 u1 u3 u4 u6"},
  };
  QV::ModelTesting::TestRegion region;
  for (const Case& c : cases) {
    {
      // Record and output live in the inner block, so both are gone before the region is checked
      // for leftovers.
      auto record = std::make_unique<AddressRecord>(region.get());
      c.fill(*record);
      // The getter must replace this text, not add to it.
      UniString out = QV::ModelTesting::Make(u"previous text");
      c.get(*record, out);
      EXPECT_EQ(QV::ModelTesting::Text(out), c.expected) << c.name;
    }
    EXPECT_FALSE(region.IsInUse()) << c.name;
  }
}
#undef QV_FILL

}  // namespace

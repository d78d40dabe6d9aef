// AddressRecord entry texts: list 0 taken as it is, the composed texts of
// the nine elements with their joins, number placement and fallbacks.

#include <gtest/gtest.h>

#include <memory>

#include "model/AddressRecord.h"
#include "support/ModelTestSupport.h"

namespace {

using namespace QV;
using QV::ModelTesting::Make;
using QV::ModelTesting::TestRegion;
using QV::ModelTesting::Text;

class TextTest : public ::testing::Test {
 protected:
  std::u16string Street(std::uint64_t i, bool withNumber, bool numberFirst) {
    UniString out = Make(u"old");
    r.GetStreetText(i, out, withNumber, numberFirst);
    return Text(out);
  }

  TestRegion region_;
  std::unique_ptr<AddressRecord> record_ = std::make_unique<AddressRecord>(region_.get());
  AddressRecord& r = *record_;
};

TEST_F(TextTest, NoEntryEmptiesTheOutput) {
  EXPECT_EQ(Street(0, true, false), u"");
  UniString out = Make(u"X");
  r.GetContactText(3, out);
  EXPECT_TRUE(out.IsEmpty());
}

TEST_F(TextTest, CompleteListIsTakenUntrimmed) {
  r.AddStreetEntry(0, 0, 0);
  r.SetStreetElementListText(0, 0, Make(u"Hauptstrasse 5 "));
  r.SetStreetElementListText(0, 2, Make(u"Ignored"));
  EXPECT_EQ(Street(0, true, false), u"Hauptstrasse 5 ");
}

TEST_F(TextTest, EntriesPastTheReportedCapAreServed) {
  for (int i = 0; i < 8; ++i) r.AddStreetEntry(0, 0, 0);
  r.SetStreetElementListText(7, 2, Make(u"Eighth"));
  EXPECT_EQ(Street(7, false, false), u"Eighth");
}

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
  r.SetStreetElementListText(0, 7, Make(u"12"));
  EXPECT_EQ(Street(0, true, false), u"Main Street 12");
  EXPECT_EQ(Street(0, true, true), u"12 Main Street");
  EXPECT_EQ(Street(0, false, true), u"Main Street");
  r.AddStreetPart(0, 0, 0);
  r.SetStreetPartElementListText(0, 0, 0, Make(u"12"));
  r.SetStreetPartElementListText(0, 0, 3, Make(u"a"));
  EXPECT_EQ(Street(0, true, false), u"Main Street 12 a");
  r.SetStreetElementListText(0, 9, Make(u"back"));
  EXPECT_EQ(Street(0, true, true), u"12 a Main Street back");
}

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
  r.GetBuildingText(0, out, true, true);
  EXPECT_EQ(Text(out), u"3 Tower East");
  r.GetBuildingText(0, out, true, false);
  EXPECT_EQ(Text(out), u"Tower 3 East");
  r.AddDeliveryServiceEntry(0);
  r.SetDeliveryServiceElementListText(0, 1, Make(u"PO Box"));
  r.SetDeliveryServiceElementListText(0, 5, Make(u"77"));
  r.SetDeliveryServiceElementListText(0, 7, Make(u"c/o"));
  r.GetDeliveryServiceText(0, out, true, true);
  EXPECT_EQ(Text(out), u"PO Box 77 c/o");
  r.GetDeliveryServiceText(0, out, false, false);
  EXPECT_EQ(Text(out), u"PO Box");
  r.AddDeliveryServicePart(0);
  r.SetDeliveryServicePartElementListText(0, 0, 2, Make(u"No."));
  r.SetDeliveryServicePartElementListText(0, 0, 0, Make(u"5"));
  r.GetDeliveryServiceText(0, out, true, false);
  EXPECT_EQ(Text(out), u"PO Box No. 5");
}

TEST_F(TextTest, OrganizationContactProvinceLocality) {
  r.AddOrganizationEntry(0, 0);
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
  r.SetContactElementListText(0, 14, Make(u"never"));
  out.Assign(Make(u"X"));
  r.GetContactText(0, out);
  EXPECT_EQ(Text(out), u"Anna Meier");

  r.AddProvinceEntry(0);
  r.SetProvinceElementListText(0, 2, Make(u"BY"));
  r.SetProvinceElementListText(0, 3, Make(u"Bayern"));
  r.GetProvinceText(0, out);
  EXPECT_EQ(Text(out), u"Bayern BY");

  r.AddLocalityEntry(0);
  r.SetLocalityElementListText(0, 1, Make(u"Paris"));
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
  r.SetPostalCodeElementListText(0, 1, EmptyUniString);
  r.GetPostalCodeText(0, out);
  EXPECT_EQ(Text(out), u"F-75008");
  r.SetPostalCodeElementListText(0, 5, Make(u"SW1A"));
  r.SetPostalCodeElementListText(0, 4, Make(u"1AA"));
  r.GetPostalCodeText(0, out);
  EXPECT_EQ(Text(out), u"SW1A 1AA");
}

}  // namespace

// Writing a candidate's coded reference texts into its result record.

#include "processors/results/ReferenceTextWriter.h"

#include "tests/processors/candidates/CandidateRecordTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CandidateFixture;

using ReferenceTextWriterTest = CandidateFixture;

// The tests give Apply a record with prepared entries and up to three coded texts: the postal
// code, the element values and the area values. In the last two, a list of codes stands before the
// currency sign and a list of values behind it, both divided by "|", and the first code belongs to
// the first value. A code names an element and a level, and its value is cut at "_" into parts for
// the lists of that entry. Entries are looked up and not created, so each test adds those it wants
// filled before Apply.
TEST_F(ReferenceTextWriterTest, ElementCodesFillTheirEntries) {
  c.AddStreetEntry(0x1, 0, 0);
  c.SetStreetElementListText(0, 8, T("OLD"));  // emptied before the write
  c.AddBuildingEntry(0x1, 0, 0);
  c.AddSubBuildingEntry(0x2, 0, 0);
  c.AddOrganizationEntry(0x1, 0);
  c.AddDeliveryServiceEntry(0x1);
  // The second argument is the hash-mark switch; off, it leaves the "#" handling to the country.
  ReferenceTextWriter writer(Country::kGBR, false);
  // The order of the parts is not the order of the lists. The street parts N, S, HIGH, SUF, ST and
  // EXTRA go to lists 3, 5, 2, 6, 4 and 9, and the blanks around a part are dropped.
  writer.Apply(c, T(""),
               U(u"S1 | B1|U2|O1|D1\u00A4 N_S_ HIGH _SUF_ST_EXTRA |A_D_12_E_DE_X|"
                 u"FLAT_#7_B_AD|ACME_#X_LTD|PO BOX_9_Q"),
               T(""));
  EXPECT_EQ(c.secondWord, 4u);
  // The level flags are replaced and not added to: 0x1 becomes 0x40000000, as does the 0x2 of the
  // sub-building below.
  EXPECT_EQ(c.GetStreetLevelFlags(0), 0x40000000u);
  EXPECT_EQ(S(c.GetStreetElementList(0, 3)), "N");
  EXPECT_EQ(S(c.GetStreetElementList(0, 5)), "S");
  EXPECT_EQ(S(c.GetStreetElementList(0, 2)), "HIGH");
  EXPECT_EQ(S(c.GetStreetElementList(0, 6)), "SUF");
  EXPECT_EQ(S(c.GetStreetElementList(0, 4)), "ST");
  EXPECT_EQ(S(c.GetStreetElementList(0, 9)), "EXTRA");
  EXPECT_TRUE(c.GetStreetElementList(0, 8).IsEmpty());
  EXPECT_TRUE(c.GetStreetElementList(0, 13).IsEmpty());  // Japan only
  // A building name of digits becomes the number of a first part.
  EXPECT_EQ(S(c.GetBuildingElementList(0, 2)), "A");
  EXPECT_EQ(S(c.GetBuildingElementList(0, 4)), "D");
  EXPECT_TRUE(c.GetBuildingElementList(0, 1).IsEmpty());
  ASSERT_EQ(c.GetBuildingPartCount(0), 1u);
  EXPECT_EQ(S(c.GetBuildingPartElementList(0, 0, 0)), "12");
  EXPECT_EQ(S(c.GetBuildingElementList(0, 5)), "E");
  EXPECT_EQ(S(c.GetBuildingElementList(0, 3)), "DE");
  EXPECT_EQ(S(c.GetBuildingElementList(0, 8)), "X");
  // Without Korea or the switch a leading "#" stays.
  EXPECT_EQ(S(c.GetSubBuildingElementList(0, 2)), "FLAT");
  EXPECT_EQ(S(c.GetSubBuildingElementList(0, 1)), "#7");
  EXPECT_EQ(S(c.GetSubBuildingElementList(0, 3)), "B");
  EXPECT_EQ(S(c.GetSubBuildingElementList(0, 6)), "AD");
  EXPECT_EQ(c.GetSubBuildingLevelFlags(0), 0x40000000u);
  EXPECT_EQ(S(c.GetOrganizationElementList(0, 2)), "ACME");
  EXPECT_EQ(S(c.GetOrganizationElementList(0, 1)), "#X");
  EXPECT_EQ(S(c.GetOrganizationElementList(0, 3)), "LTD");
  EXPECT_EQ(S(c.GetDeliveryServiceElementList(0, 2)), "PO BOX");
  EXPECT_EQ(S(c.GetDeliveryServiceElementList(0, 1)), "9");
  EXPECT_EQ(S(c.GetDeliveryServiceElementList(0, 3)), "Q");
}

TEST_F(ReferenceTextWriterTest, UnusableCodesAndShortValuesAreSkipped) {
  c.AddStreetEntry(0x1, 0, 0);
  c.SetStreetElementListText(0, 2, T("KEPT"));
  c.AddBuildingEntry(0x41, 0, 0);  // level flags not equal to the level
  c.SetBuildingElementListText(0, 1, T("KEPT"));
  ReferenceTextWriter writer(Country::kGBR, false);
  // Each code fails for its own reason: S5 and D1 have no entry, S1 has four parts, the building
  // of B1 has the flags 0x41 instead of 0x1, and X is no element. The S1 in the area text has five
  // parts but is not used, as streets are not read from there.
  writer.Apply(c, T(""), U(u"S5|D1|S1|B1|X1\u00A4A_B_C_D_E|P_O|A_B_C_D|A_B_C_D_E_F|A_B_C"),
               U(u"S1\u00A4A_B_C_D_E"));
  EXPECT_EQ(S(c.GetStreetElementList(0, 2)), "KEPT");  // 4 parts: too few
  // A skipped value leaves the flags alone too, and KEPT shows that the lists are not emptied
  // before the value is accepted.
  EXPECT_EQ(c.GetStreetLevelFlags(0), 0x1u);
  EXPECT_EQ(S(c.GetBuildingElementList(0, 1)), "KEPT");
  EXPECT_EQ(c.GetDeliveryServiceCount(), 0u);
}

TEST_F(ReferenceTextWriterTest, CanadianSuiteAndDeliveryServiceRules) {
  c.AddSubBuildingEntry(0x1, 0, 0);
  c.AddDeliveryServiceEntry(0x1);
  c.AddDeliveryServiceEntry(0x2);
  c.SetDeliveryServiceElementListText(0, 4, T("OLD"));
  c.AddLocalityEntry(0x1);
  // Has to stand before Apply, which compares the first part of a delivery service with this text.
  c.SetLocalityElementListText(0, 1, T("TORONTO"));
  ReferenceTextWriter writer(Country::kCAN, false);
  // SUITE is dropped in either spelling, which leaves the 200. For the delivery services the first
  // part goes to list 4, as with STN A, unless it repeats the locality: TORONTO is left out, and
  // the OLD in that list is still emptied.
  writer.Apply(c, T(""), U(u"U1|D1|D2\u00A4SUITE_200_Suite_X|TORONTO_RR_1|STN A_PO_2"), T(""));
  EXPECT_TRUE(c.GetSubBuildingElementList(0, 2).IsEmpty());
  EXPECT_TRUE(c.GetSubBuildingElementList(0, 3).IsEmpty());
  EXPECT_EQ(S(c.GetSubBuildingElementList(0, 1)), "200");
  EXPECT_TRUE(c.GetDeliveryServiceElementList(0, 4).IsEmpty());
  EXPECT_TRUE(c.GetDeliveryServiceElementList(0, 2).IsEmpty());
  EXPECT_EQ(S(c.GetDeliveryServiceElementList(1, 4)), "STN A");
  EXPECT_EQ(S(c.GetDeliveryServiceElementList(1, 1)), "PO");
}

TEST_F(ReferenceTextWriterTest, AreaCodesHashMarksAndTheWholeDeliveryValue) {
  c.AddLocalityEntry(0x2);
  c.AddProvinceEntry(0x1);
  c.AddOrganizationEntry(0x1, 0);
  c.AddDeliveryServiceEntry(0x1);
  ReferenceTextWriter writer(Country::kKOR, false);
  EXPECT_TRUE(writer.StartsWithHashMark(T("#1")));
  EXPECT_FALSE(writer.StartsWithHashMark(T("")));
  // " #5 " has no "_", so the whole value goes to list 1 of the delivery service, without its
  // blanks and its "#". The first three locality parts are trimmed and joined by single blanks to
  // GANG NAM GU. The province parts are named after the lists they end in.
  writer.Apply(c, T(""), U(u"O1|D1\u00A4A_#12_B| #5 "),
               U(u"L2|P1\u00A4#GANG  _NAM_ GU _ADD|P5_P3_P6_P2"));
  EXPECT_EQ(S(c.GetOrganizationElementList(0, 1)), "12");
  EXPECT_EQ(S(c.GetDeliveryServiceElementList(0, 1)), "5");
  EXPECT_EQ(S(c.GetLocalityElementList(0, 1)), "GANG NAM GU");
  EXPECT_EQ(S(c.GetLocalityElementList(0, 6)), "ADD");
  EXPECT_TRUE(c.GetLocalityElementList(0, 2).IsEmpty());
  EXPECT_EQ(S(c.GetProvinceElementList(0, 5)), "P5");
  EXPECT_EQ(S(c.GetProvinceElementList(0, 3)), "P3");
  EXPECT_EQ(S(c.GetProvinceElementList(0, 6)), "P6");
  EXPECT_EQ(S(c.GetProvinceElementList(0, 2)), "P2");

  // The hash-mark switch does the same elsewhere; Japan writes locality
  // list 2 and street list 13 too.
  CandidateRecord r(&allocator);
  r.AddLocalityEntry(0x1);
  r.AddStreetEntry(0x1, 0, 0);
  ReferenceTextWriter japan(Country::kJPN, true);
  // The street value has five parts, four of them blank, and these add nothing to GINZA. The empty
  // third part of the locality leaves no trailing blank after CHUO KU.
  japan.Apply(r, T(""), U(u"S1\u00A4_ _GINZA_ _ "), U(u"L1\u00A4#CHUO_KU__"));
  EXPECT_EQ(S(r.GetLocalityElementList(0, 1)), "CHUO KU");
  EXPECT_EQ(S(r.GetLocalityElementList(0, 2)), "CHUO KU");
  EXPECT_EQ(S(r.GetStreetElementList(0, 13)), "GINZA");
}

TEST_F(ReferenceTextWriterTest, PostalCodeEntryZero) {
  ReferenceTextWriter writer(Country::kGBR, false);
  // The level does not matter here: entry 0 is taken although its flag is 0x2, and it ends as
  // 0x40000001.
  c.AddPostalCodeEntry(0x2);
  c.SetPostalCodeElementListText(0, 0, T("OLD"));
  c.SetPostalCodeElementListText(0, 4, T("OLD"));
  writer.Apply(c, T("SW1A_1AA"), T(""), T(""));
  EXPECT_EQ(c.GetPostalCodeLevelFlags(0), 0x40000001u);
  EXPECT_TRUE(c.GetPostalCodeElementList(0, 0).IsEmpty());
  EXPECT_EQ(S(c.GetPostalCodeElementList(0, 3)), "SW1A");
  EXPECT_EQ(S(c.GetPostalCodeElementList(0, 2)), "SW1A");
  EXPECT_EQ(S(c.GetPostalCodeElementList(0, 4)), "1AA");

  // Runs on the record filled above. Without a "_" the whole code goes to list 3, and lists 2 and
  // 4 must lose SW1A and 1AA.
  writer.Apply(c, T("90210"), T(""), T(""));
  EXPECT_EQ(S(c.GetPostalCodeElementList(0, 3)), "90210");
  EXPECT_TRUE(c.GetPostalCodeElementList(0, 2).IsEmpty());
  EXPECT_TRUE(c.GetPostalCodeElementList(0, 4).IsEmpty());

  // Without a postal-code entry nothing is added.
  CandidateRecord r(&allocator);
  writer.Apply(r, T("SW1A_1AA"), T(""), T(""));
  EXPECT_EQ(r.GetPostalCodeCount(), 0u);
}

}  // namespace
}  // namespace QV

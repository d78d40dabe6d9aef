/*
 * Checks how InputLoader turns the element lists of an AddressRecord into the typed value lists of
 * a ParseWorkspace. A test adds entries to the record, attaches texts to their numbered lists
 * through Set, calls Load and then reads ws.Input. Some values get tokens in the shared tokenizer,
 * others carry texts only. Texts that fit no value are gathered in one last residue value, which
 * Leftover reads. The record has to be complete before Load, because the loader reads it in that
 * call.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "parse/InputLoader.h"
#include "parse/ParseTestText.h"
#include "parse/ParserDelimiters.h"

namespace QV {
namespace {

using testtext::Text;
using testtext::U;
using Lists = std::initializer_list<std::pair<int, std::u16string>>;

class InputLoaderElementsTest : public ::testing::Test {
 protected:
  // Selection 0 makes the comma a delimiter, so "BERLIN,MITTE" loads as two pieces. It is set here
  // because the loader cuts texts with what the workspace holds when Load runs.
  InputLoaderElementsTest()
      : tokenizer(nullptr, 57),
        whole(TokenRange::ConstructWhole(tokenizer)),
        ws(allocator, whole),
        record(allocator) {
    SelectInputDelimiter(ws, 0);
  }
  // Sets the lists of entry i, each one item of the given text.
  template <class Setter>
  void Set(std::uint64_t i, Lists lists, Setter set) {
    // The setter is a member pointer taking entry, list number and list, which lets one helper
    // serve the different element kinds. Street parts need a fourth argument and are set directly
    // in their test.
    for (const auto& [e, text] : lists) (record.*set)(i, e, ListOf(text));
  }
  static ElementItemList ListOf(const std::u16string& s) {
    return ElementItemList(ZBRL::GetDefaultAllocator(), Text(s), 0, 0, EmptyUniString);
  }
  // The leftover is the last residue value and sits in its Text2, while a residue entry of the
  // record itself uses Text1. The empty check is needed because Count() - 1 is no valid index for
  // an empty list.
  std::u16string Leftover() const {
    return ws.Input.ResidueList.IsEmpty()
               ? u""
               : U(ws.Input.ResidueList[ws.Input.ResidueList.Count() - 1].Text2());
  }
  // The default country is the number the tokenizer was built with, so both work under the same
  // country.
  void Load(std::int32_t country = 57) { InputLoader(ws).Load(record, country); }

  // Members are constructed in this order and each depends on earlier ones: whole needs tokenizer,
  // ws needs allocator and whole, record needs allocator.
  Allocator* allocator = ZBRL::GetDefaultAllocator();
  Tokenizer tokenizer;
  TokenRange whole;
  ParseWorkspace ws;
  AddressRecord record;
};

TEST_F(InputLoaderElementsTest, CountriesTakeNoTokens) {
  Set(record.AddCountryEntry(3, 9), {{2, u"DE"}}, &AddressRecord::SetCountryElementList);
  // Nothing but punctuation, so the entry gives no value and its three texts reach the leftover in
  // list order without separators.
  Set(record.AddCountryEntry(0, 0), {{0, u"-"}, {3, u"/"}, {4, u"."}},
      &AddressRecord::SetCountryElementList);
  // The same text twice gives one value: the count of 2 is DE plus one X, and the repeat does not
  // show up in the leftover either.
  for (int i = 0; i < 2; ++i) {
    Set(record.AddCountryEntry(0, 0), {{0, u"X"}}, &AddressRecord::SetCountryElementList);
  }
  Load();
  ASSERT_EQ(ws.Input.CountryList.Count(), 2u);
  const CountryValue& c = ws.Input.CountryList[0];
  EXPECT_EQ(U(c.Text2()), u"DE");
  EXPECT_EQ(c.Level, 3u);
  EXPECT_EQ(c.Attribute, 9);
  // The text of list 0 arrives in Text(5), whereas list 2 above arrives in Text2.
  EXPECT_EQ(U(ws.Input.CountryList[1].Text(5)), u"X");
  EXPECT_EQ(tokenizer.GetTokenCount(), 0u);
  EXPECT_EQ(Leftover(), u"-/.");
}

TEST_F(InputLoaderElementsTest, Localities) {
  // Complete text with a part: the part is void, no structured locality.
  Set(record.AddLocalityEntry(2), {{0, u"BERLIN,MITTE"}, {4, u"WEDDING"}},
      &AddressRecord::SetLocalityElementList);
  // Parts only: one structured locality, list 4 first.
  Set(record.AddLocalityEntry(3), {{4, u"OST"}, {1, u"HAGEN"}},
      &AddressRecord::SetLocalityElementList);
  Load();
  ASSERT_EQ(ws.Input.LocalityList.Count(), 3u);
  EXPECT_EQ(U(ws.Input.LocalityList[0].range.GetText(0)), u"BERLIN");
  EXPECT_EQ(U(ws.Input.LocalityList[1].range.GetText(0)), u"MITTE");
  // Origin references count pieces, not entries: MITTE is the second piece of the first entry and
  // gets 2.
  EXPECT_EQ(ws.Input.LocalityList[1].range.GetOriginRef(), 2u);
  EXPECT_EQ(ws.Input.LocalityList[1].range.GetOriginFlags(), ORIGIN_LOCALITY);
  // The structured value keeps its parts as one text joined with a blank and owns no tokens, hence
  // the range count of 0.
  const LocalityValue& structured = ws.Input.LocalityList[2];
  EXPECT_EQ(U(structured.Text1()), u"OST HAGEN");
  EXPECT_TRUE(structured.Text2().IsEmpty());
  EXPECT_EQ(structured.Level, 3u);
  EXPECT_EQ(structured.range.GetCount(), 0u);
  EXPECT_EQ(Leftover(), u"WEDDING");
  // Level 2 sets its flag; level 3 (two bits) sets none.
  EXPECT_EQ(ws.InputLocalityLevelFlags[0], 0);
  // Index 1 answers to level value 2. If level 3 were split into its bits, index 0 would be set as
  // well.
  EXPECT_EQ(ws.InputLocalityLevelFlags[1], 1);
  EXPECT_EQ(ws.InputLocalityLevelFlags[2], 0);
}

TEST_F(InputLoaderElementsTest, PostalCodesAndProvinces) {
  Set(record.AddPostalCodeEntry(0), {{0, u"10115,10117"}}, &AddressRecord::SetPostalCodeElementList);
  // List 2 only repeats list 0, so it is not kept as Text1 but goes to the leftover. In the next
  // entry BY differs from BAYERN and stays.
  const std::uint64_t repeat = record.AddProvinceEntry(0);
  Set(repeat, {{0, u"BY"}, {2, u"BY"}}, &AddressRecord::SetProvinceElementList);
  Set(record.AddProvinceEntry(0), {{0, u"BAYERN"}, {2, u"BY"}},
      &AddressRecord::SetProvinceElementList);
  Set(record.AddProvinceEntry(0), {{0, u"--"}, {2, u"HESSEN"}, {4, u"."}},
      &AddressRecord::SetProvinceElementList);
  Load();
  ASSERT_EQ(ws.Input.PostalCodeList.Count(), 2u);
  EXPECT_EQ(ws.Input.PostalCodeList[0].range.GetOriginRef(), 1u);
  EXPECT_EQ(ws.Input.PostalCodeList[1].range.GetOriginRef(), 2u);
  const ParseValueList<ProvinceValue>& p = ws.Input.ProvinceList;
  // Three entries give four values: the last one yields HESSEN with tokens and a separate value
  // without tokens for the text of list 4.
  ASSERT_EQ(p.Count(), 4u);
  EXPECT_EQ(U(p[0].range.GetText(0)), u"BY");
  EXPECT_TRUE(p[0].Text1().IsEmpty());
  EXPECT_EQ(U(p[1].range.GetText(0)), u"BAYERN");
  EXPECT_EQ(U(p[1].Text1()), u"BY");
  EXPECT_EQ(U(p[2].range.GetText(0)), u"HESSEN");
  EXPECT_EQ(U(p[3].Text3()), u".");
  EXPECT_EQ(p[3].range.GetCount(), 0u);
  EXPECT_EQ(Leftover(), u"BY");
}

TEST_F(InputLoaderElementsTest, StreetsAndTheirHouseNumbers) {
  // The lone dash between the commas becomes no street, so the entry gives two. The 4 is read back
  // as the street's attribute, the 6 as the level of its house number.
  Set(record.AddStreetEntry(1, 4, 6), {{0, u"MAIN ST,-,SIDE ST"}, {7, u"12"}},
      &AddressRecord::SetStreetElementList);
  // A house number with no street in its entry is still loaded, with Link -1.
  Set(record.AddStreetEntry(1, 0, 0), {{7, u"5"}}, &AddressRecord::SetStreetElementList);
  const std::uint64_t parts = record.AddStreetEntry(1, 0, 0);
  Set(parts, {{2, u"HAUPTSTR"}, {5, u"AM"}}, &AddressRecord::SetStreetElementList);
  // The part is added first and then addressed by entry, part and list number. Its "7" becomes a
  // house number held as text and linked to street 2; its "/" goes to the leftover.
  record.AddStreetPart(parts, 0, 0);
  record.SetStreetPartElementList(parts, 0, 0, ListOf(u"7"));
  record.SetStreetPartElementList(parts, 0, 2, ListOf(u"/"));
  Load();
  const ParseValueList<StreetValue>& s = ws.Input.StreetList;
  const ParseValueList<HouseNumberValue>& h = ws.Input.HouseNumberList;
  ASSERT_EQ(s.Count(), 3u);
  EXPECT_EQ(U(s[1].range.GetText(0)), u"SIDE ST");
  EXPECT_EQ(s[1].Link, 1);
  EXPECT_EQ(s[0].Attribute, 4);
  ASSERT_EQ(h.Count(), 3u);
  EXPECT_EQ(h[0].Link, 1);  // the last street piece
  EXPECT_EQ(h[0].Level, 6u);
  EXPECT_EQ(h[0].range.GetOriginFlags(), ORIGIN_STREET_HOUSE_NUMBER);
  EXPECT_EQ(h[1].Link, -1);
  EXPECT_EQ(ws.InputHouseNumberFlag, 1);
  // Parts only: a structured street, its fused type split for DEU.
  EXPECT_EQ(U(s[2].Text1()), u"HAUPT");
  EXPECT_EQ(U(s[2].Text3()), u"STR");
  EXPECT_EQ(U(s[2].Text4()), u"AM");
  EXPECT_EQ(s[2].range.GetCount(), 0u);
  EXPECT_EQ(h[2].Link, 2);
  EXPECT_EQ(U(h[2].Text1()), u"7");
  EXPECT_EQ(Leftover(), u"-/");
}

TEST_F(InputLoaderElementsTest, BuildingsAndSubBuildings) {
  // List 2 is placed before list 1 in Text1, giving "NORTH TOWER". In the next entry list 2 is
  // only a dash, so HALL stands alone with no leading blank.
  Set(record.AddBuildingEntry(0, 0, 0), {{2, u"NORTH"}, {1, u"TOWER"}, {8, u"X"}},
      &AddressRecord::SetBuildingElementList);
  Set(record.AddBuildingEntry(0, 0, 0), {{2, u"-"}, {1, u"HALL"}},
      &AddressRecord::SetBuildingElementList);
  Set(record.AddSubBuildingEntry(0, 0, 0), {{1, u"APT"}, {2, u"3"}, {6, u"REAR"}},
      &AddressRecord::SetSubBuildingElementList);
  Load();
  ASSERT_EQ(ws.Input.BuildingList.Count(), 2u);
  EXPECT_EQ(U(ws.Input.BuildingList[0].Text1()), u"NORTH TOWER");
  EXPECT_EQ(U(ws.Input.BuildingList[0].Text5()), u"X");
  EXPECT_EQ(U(ws.Input.BuildingList[1].Text1()), u"HALL");
  ASSERT_EQ(ws.Input.SubBuildingList.Count(), 1u);
  EXPECT_EQ(U(ws.Input.SubBuildingList[0].Text1()), u"APT");
  // Target texts do not follow the list numbers: list 2 lands in Text3, while lists 1 and 6 keep
  // their numbers.
  EXPECT_EQ(U(ws.Input.SubBuildingList[0].Text3()), u"3");
  EXPECT_EQ(U(ws.Input.SubBuildingList[0].Text(6)), u"REAR");
  EXPECT_EQ(Leftover(), u"-");
}

TEST_F(InputLoaderElementsTest, RecipientsDeliveryServicesAndResidue) {
  // A contact with only list 8 filled becomes a function and leaves the contact list empty. In the
  // same way an organization with only list 4 becomes a department.
  Set(record.AddContactEntry(0, 0), {{8, u"CEO"}}, &AddressRecord::SetContactElementList);
  Set(record.AddOrganizationEntry(0, 0), {{4, u"SALES"}}, &AddressRecord::SetOrganizationElementList);
  Set(record.AddOrganizationEntry(0, 0), {{4, u"--"}}, &AddressRecord::SetOrganizationElementList);
  Set(record.AddDeliveryServiceEntry(0), {{0, u"PO BOX 1,PO BOX 2"}, {7, u"A"}},
      &AddressRecord::SetDeliveryServiceElementList);
  Set(record.AddResidueEntry(0, 0), {{0, u"?!"}}, &AddressRecord::SetResidueElementList);
  // An entry without any list adds no residue value, which the count of 2 below confirms.
  record.AddResidueEntry(0, 0);
  Load();
  EXPECT_EQ(ws.Input.ContactList.Count(), 0u);
  ASSERT_EQ(ws.Input.FunctionList.Count(), 1u);
  EXPECT_EQ(U(ws.Input.FunctionList[0].Text1()), u"CEO");
  EXPECT_EQ(ws.Input.OrganizationList.Count(), 0u);
  ASSERT_EQ(ws.Input.DepartmentList.Count(), 1u);
  // Two values come from the pieces of list 0 and a third, separate one holds the text of list 7.
  ASSERT_EQ(ws.Input.DeliveryServiceList.Count(), 3u);
  EXPECT_EQ(ws.Input.DeliveryServiceList[1].range.GetOriginRef(), 2u);
  EXPECT_EQ(U(ws.Input.DeliveryServiceList[2].Text(6)), u"A");
  // The residue entry with text, then the leftover.
  ASSERT_EQ(ws.Input.ResidueList.Count(), 2u);
  EXPECT_EQ(U(ws.Input.ResidueList[0].Text1()), u"?!");
  EXPECT_EQ(Leftover(), u"--");
}

}  // namespace
}  // namespace QV

/*
 * Checks how WriteCandidate turns the value lists of one parse result into the entries of an
 * address record. The fixture tokenizes eight short texts and builds a workspace with one result
 * set; a test fills that set's lists, writes the candidate and reads entries, level flags and
 * token references back from the record. Values that find no place are expected in the residue,
 * whose text comes from their token range. Writing also changes the result set itself, so a second
 * scenario in the same test starts with a new SetUp. The last test compares postal code values
 * directly, without a workspace.
 */
#include "parse/CandidateWriteBack.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/LineHintTables.h"
#include "parse/ParseTestText.h"

namespace QV {
namespace {

using testtext::Add;
using testtext::Text;
using testtext::U;

class CandidateWriteBackTest : public ::testing::Test {
 protected:
  CandidateWriteBackTest() : tokenizer(nullptr, Country::kDEU) {
    // Texts 1 to 8 ("WA" to "WH"), one token each, numbered by their origin
    // reference.
    for (int i = 1; i <= 8; ++i) Add(tokenizer, u"W" + std::u16string(1, u'A' + i - 1), i);
    whole = TokenRange::ConstructWhole(tokenizer);
  }
  // Tests also call this by hand to start over: it replaces the workspace and so discards the
  // earlier result set. References obtained through R() before such a call are dead afterwards.
  // The appended set is the one R() and Write use at index 0.
  void SetUp() override {
    ws = std::make_unique<ParseWorkspace>(allocator, whole);
    ws->CountryIndex = Country::kDEU;
    ws->SavedValueSets.AppendNew();
  }
  ParseResult& R() { return ws->SavedValueSets[0]; }
  // Text n (1 to 8) as a range.
  TokenRange Token(std::uint64_t n) const { return TokenRange::ConstructSub(whole, n - 1, 1); }
  // The token number counts from 1 and also becomes the origin reference expected back from the
  // record. The range and Text1 are set independently, so a value may have an empty text and still
  // cover a token. The returned reference lets callers add a link or level.
  template <class Value>
  Value& Append(ParseValueList<Value>& list, std::uint64_t token, const std::u16string& text1) {
    Value& v = list[list.AppendNew()];
    v.range = Token(token);
    v.Text1() = Text(text1);
    return v;
  }
  void Write(AddressRecord& out) { WriteCandidate(*ws, input, out, 0); }
  static std::u16string ListText(const ElementItemList& list) { return U(list.JoinText()); }

  Allocator* allocator = ZBRL::GetDefaultAllocator();
  Tokenizer tokenizer;
  TokenRange whole;
  std::unique_ptr<ParseWorkspace> ws;
  AddressRecord input{allocator};
};

TEST_F(CandidateWriteBackTest, AddressKindWord) {
  const struct {
    std::uint32_t word;
    bool street, delivery;
    // A street adds bit 2 and a delivery service bit 1, so 8 with a street gives 10, and
    // 0x80000000 with both gives 0x80000003. Without either, a word of 0 or 0x80000000 comes out
    // as plain 2, while 8 is kept.
    std::uint32_t expected;
  } cases[] = {
      {0, false, false, 2},         {0x80000000u, false, false, 2},
      {8, false, false, 8},         {8, true, false, 10},
      {0, false, true, 1},          {0x80000000u, true, true, 0x80000003u},
  };
  for (const auto& c : cases) {
    SetUp();
    R().ResultFlags = c.word;
    if (c.street) Append(R().StreetList, 1, u"MAIN");
    if (c.delivery) Append(R().DeliveryServiceList, 2, u"BOX");
    AddressRecord out(allocator);
    Write(out);
    EXPECT_EQ(out.elementPresence, c.expected) << c.word;
    EXPECT_EQ(out.candidateWritten, 1u);
  }
}

TEST_F(CandidateWriteBackTest, CountriesGoToAnExistingEntryOnly) {
  for (int i = 0; i < 4; ++i) Append(R().CountryList, static_cast<std::uint64_t>(i + 1), u"C" + std::u16string(1, u'A' + i));
  R().CountryList[1].Text1() = UniString();  // empty: not written
  R().CountryList[2].ExtraAttribute = 5;

  AddressRecord fresh(allocator);
  Write(fresh);
  // The record had no country entry beforehand. One is present afterwards with the workspace's
  // country index, but without any of the names, and the unused values do not turn into residue
  // either.
  EXPECT_EQ(fresh.countryEntries.Count(), 1u);
  EXPECT_EQ(fresh.GetCountryLevelFlags(0), 0u);
  EXPECT_EQ(fresh.GetCountryIndex(0), Country::kDEU);
  EXPECT_TRUE(fresh.GetCountryElementList(0, 1).JoinText().IsEmpty());
  EXPECT_EQ(fresh.GetResidueCount(), 0u);

  SetUp();
  for (int i = 0; i < 4; ++i) Append(R().CountryList, static_cast<std::uint64_t>(i + 1), u"C" + std::u16string(1, u'A' + i));
  R().CountryList[1].Text1() = UniString();
  R().CountryList[2].ExtraAttribute = 5;
  AddressRecord out(allocator);
  // With an entry present before the write, the values are used: the entry ends up with the third
  // value, its attribute 5 and its token 3.
  out.AddCountryEntry(0, 0);
  Write(out);
  EXPECT_EQ(ListText(out.GetCountryElementList(0, 1)), u"CC");
  EXPECT_EQ(out.GetCountryAttr1(0), 5u);
  EXPECT_EQ(out.GetCountryTokenInfo1(0), 3);
  // The empty second value and the fourth become residue.
  ASSERT_EQ(out.GetResidueCount(), 2u);
  // Residue shows the token's text and not Text1: the fourth value has the text CD but arrives as
  // WD, and the empty second one as WB.
  EXPECT_EQ(ListText(out.GetResidueElementList(0, 2)), u"WB");
  EXPECT_EQ(ListText(out.GetResidueElementList(1, 2)), u"WD");
}

TEST_F(CandidateWriteBackTest, HouseNumbersFollowTheirStreetsLinks) {
  StreetValue& street = Append(R().StreetList, 1, u"MAIN");
  street.Link = 2;
  // Only N1 and N2 carry the street's link 2. N1 comes first in the list and becomes the street's
  // part; its token is 3 because the numbers start at token 2.
  const std::int32_t links[] = {-1, 2, 2};
  for (int i = 0; i < 3; ++i) {
    Append(R().HouseNumberList, static_cast<std::uint64_t>(i + 2), u"N" + std::u16string(1, u'0' + i)).Link = links[i];
  }
  AddressRecord out(allocator);
  Write(out);
  // The street takes the first number linked to it; the others get
  // entries of their own by position (entries 0 and 2 of the list).
  ASSERT_EQ(out.streetEntries.Count(), 3u);
  EXPECT_EQ(ListText(out.GetStreetElementList(0, 2)), u"MAIN");
  EXPECT_EQ(out.GetStreetTokenInfo1(0), 1);
  ASSERT_EQ(out.GetStreetPartCount(0), 1u);
  EXPECT_EQ(ListText(out.GetStreetPartElementList(0, 0, 0)), u"N1");
  EXPECT_EQ(out.GetStreetPartTokenInfo1(0, 0), 3);
  EXPECT_EQ(out.GetStreetAttr2(0), 1u);
  EXPECT_EQ(ListText(out.GetStreetPartElementList(1, 0, 0)), u"N0");
  EXPECT_EQ(ListText(out.GetStreetPartElementList(2, 0, 0)), u"N2");
  // Writing a number overwrites its Link with a marker, so the original links cannot be read from
  // the result set afterwards.
  for (std::uint64_t i = 0; i < 3; ++i) EXPECT_EQ(R().HouseNumberList[i].Link, kHouseNumberWritten);
  EXPECT_EQ(out.GetResidueCount(), 0u);

  // A link that no number shares takes every unlinked number.
  SetUp();
  // No number has link 5, so the street falls back to those with link -1 and takes both as parts
  // of a single entry.
  Append(R().StreetList, 1, u"MAIN").Link = 5;
  Append(R().HouseNumberList, 2, u"7").Link = -1;
  Append(R().HouseNumberList, 3, u"9").Link = -1;
  AddressRecord all(allocator);
  Write(all);
  ASSERT_EQ(all.streetEntries.Count(), 1u);
  EXPECT_EQ(all.GetStreetPartCount(0), 2u);
}

TEST_F(CandidateWriteBackTest, ALooseHouseNumberTakesTheStreetEntryOfItsPosition) {
  // Link 9 matches nothing as there are no streets, and the three empty numbers only serve to put
  // the one with text at position 3.
  for (int i = 0; i < 4; ++i) Append(R().HouseNumberList, static_cast<std::uint64_t>(i + 1), u"").Link = 9;
  R().HouseNumberList[3].Text1() = Text(u"12");
  AddressRecord out(allocator);
  out.AddStreetEntry(1, 0, 0);
  Write(out);
  ASSERT_EQ(out.streetEntries.Count(), 4u);
  // Position 3 gives the flag 1 << 3 = 8. The record had one entry, so more are added until entry
  // 3 exists, and entry 1, added on the way, carries the same 8 instead of a 2 of its own.
  EXPECT_EQ(out.GetStreetLevelFlags(3), 8u);
  EXPECT_EQ(out.GetStreetLevelFlags(1), 8u);
  EXPECT_EQ(ListText(out.GetStreetPartElementList(3, 0, 0)), u"12");

  SetUp();
  for (int i = 0; i < 4; ++i) Append(R().HouseNumberList, static_cast<std::uint64_t>(i + 1), u"").Link = 9;
  R().HouseNumberList[3].Text1() = Text(u"12");
  AddressRecord busy(allocator);
  for (int i = 0; i < 4; ++i) busy.AddStreetEntry(1u << i, 0, 0);
  // Entry 3 already has a part, so the number must not join it: a fifth entry is added and the
  // existing part stays alone.
  busy.AddStreetPart(3, 0, 0);
  Write(busy);
  ASSERT_EQ(busy.streetEntries.Count(), 5u);
  EXPECT_EQ(busy.GetStreetPartCount(3), 1u);
}

TEST_F(CandidateWriteBackTest, SubBuildingsWithoutLevelFillPlaceholdersOnce) {
  // Level 4 is a single bit, 1 << 2, and so asks for entry 2; that creates the two placeholders
  // which the values without a level then fill.
  Append(R().SubBuildingList, 1, u"APT 4").Level = 4;
  Append(R().SubBuildingList, 2, u"REAR").Level = 0;
  Append(R().SubBuildingList, 3, u"TOP").Level = 0;
  AddressRecord out(allocator);
  Write(out);
  // Entry 2 for level 4, placeholders 0 and 1 for the two without a level
  // (the second does not overwrite the first); sorted by level afterwards.
  ASSERT_EQ(out.subBuildingEntries.Count(), 3u);
  EXPECT_EQ(out.GetSubBuildingLevelFlags(0), 4u);
  EXPECT_EQ(ListText(out.GetSubBuildingElementList(0, 1)), u"APT 4");
  EXPECT_EQ(ListText(out.GetSubBuildingElementList(1, 1)), u"REAR");
  EXPECT_EQ(ListText(out.GetSubBuildingElementList(2, 1)), u"TOP");
  EXPECT_EQ(out.GetResidueCount(), 0u);
}

TEST_F(CandidateWriteBackTest, CapsSendTheRestToTheResidue) {
  // Six entries is the limit per kind. The last building written has flag 1 << 5 = 32; one of
  // seven buildings and two of eight localities are left over, which makes the three residues.
  for (int i = 0; i < 7; ++i) Append(R().BuildingList, 1, u"B");
  for (int i = 0; i < 8; ++i) Append(R().LocalityList, 2, u"L").Level = 1;
  AddressRecord out(allocator);
  Write(out);
  EXPECT_EQ(out.buildingEntries.Count(), 6u);
  EXPECT_EQ(out.GetBuildingLevelFlags(5), 32u);
  EXPECT_EQ(out.localityEntries.Count(), 6u);
  // One building and two localities moved; a seventh residue is not written.
  EXPECT_EQ(R().ResidueList.Count(), 3u);
  EXPECT_EQ(out.residueEntries.Count(), 3u);

  SetUp();
  for (int i = 0; i < 7; ++i) Append(R().ResidueList, 3, u"R");
  AddressRecord residue(allocator);
  Write(residue);
  EXPECT_EQ(residue.residueEntries.Count(), 6u);
  EXPECT_EQ(residue.GetResidueLevelFlags(0), 0x80000000u);
}

TEST_F(CandidateWriteBackTest, DepartmentsAndFunctionsJoinTheirEntries) {
  Append(R().OrganizationList, 1, u"ACME").Level = 1;
  Append(R().DepartmentList, 2, u"");
  Append(R().DepartmentList, 3, u"SALES");
  Append(R().FunctionList, 4, u"CEO");
  AddressRecord out(allocator);
  Write(out);
  ASSERT_EQ(out.organizationEntries.Count(), 2u);
  EXPECT_EQ(out.GetOrganizationLevelFlags(1), 2u);
  // SALES is the second department and lands in entry 1 with flag 1 << 1 = 2, apart from the
  // organization in entry 0, even though the empty department before it was not written.
  EXPECT_EQ(ListText(out.GetOrganizationElementList(1, 4)), u"SALES");
  EXPECT_EQ(out.GetOrganizationTokenInfo1(1), 3);
  ASSERT_EQ(out.contactEntries.Count(), 1u);
  EXPECT_EQ(ListText(out.GetContactElementList(0, 8)), u"CEO");
  // The empty department became residue.
  ASSERT_EQ(out.residueEntries.Count(), 1u);
  EXPECT_EQ(ListText(out.GetResidueElementList(0, 2)), u"WB");
}

TEST_F(CandidateWriteBackTest, LocalitiesOfThePostalCodesLineComeFirst) {
  Append(R().LocalityList, 1, u"FIRST").Level = 1;
  // This locality covers the same token as the postal code, which puts it ahead of FIRST although
  // both have level 1 and it was appended later.
  Append(R().LocalityList, 2, u"SECOND").Level = 1;
  Append(R().PostalCodeList, 2, u"10115");
  AddressRecord out(allocator);
  Write(out);
  ASSERT_EQ(out.localityEntries.Count(), 2u);
  EXPECT_EQ(ListText(out.GetLocalityElementList(0, 1)), u"SECOND");
  EXPECT_EQ(ListText(out.GetPostalCodeElementList(0, 5)), u"10115");
  EXPECT_EQ(out.GetPostalCodeLevelFlags(0), 1u);
}

TEST(PostalCodeOrderTest, HintsThenWindowThenLaterInput) {
  Tokenizer t(nullptr, Country::kDEU);
  Add(t, u"10115", 1);
  Add(t, u"1234567", 2);
  Add(t, u"20095", 3);
  Add(t, u"D-10115", 4);
  t.SetCountryIndex(Country::kDEU);
  const TokenRange whole = TokenRange::ConstructWhole(t);
  Allocator* allocator = ZBRL::GetDefaultAllocator();
  auto code = [&](std::uint64_t first, std::uint64_t count, ElementHintMask hints) {
    auto v = std::make_unique<PostalCodeValue>(allocator, whole);
    v->range = TokenRange::ConstructSub(whole, first, count);
    v->HintMask = hints;
    v->Text3() = v->range.GetText(0);
    return v;
  };
  const auto full = code(0, 1, C_PC);
  const auto shortCode = code(1, 1, C_PC);
  const auto later = code(2, 1, C_PC);
  const auto unhinted = code(2, 1, 0);
  const auto withCountry = code(3, 2, C_PC);
  // A negative result puts the first argument ahead. The unhinted code stands later in the input,
  // which would otherwise favour it, so the hint is decided before position. The swapped call must
  // give the opposite sign.
  EXPECT_LT(PostalCodeOrder(*full, *unhinted), 0);
  EXPECT_GT(PostalCodeOrder(*unhinted, *full), 0);
  // The seven digits of shortCode also stand later than 10115, so losing here shows that the
  // length is weighed before the position.
  EXPECT_LT(PostalCodeOrder(*full, *shortCode), 0);
  // With hints and lengths equal, the later code wins: 20095 goes ahead of 10115.
  EXPECT_LT(PostalCodeOrder(*later, *full), 0);
  // A value compared with itself has to give 0, as a sort relies on a consistent order.
  EXPECT_EQ(PostalCodeOrder(*later, *later), 0);
  EXPECT_LT(PostalCodeOrder(*withCountry, *full), 0);
  EXPECT_EQ(PostalCodeLengthsOf(Country::kDEU).shortest, 5u);
  EXPECT_EQ(PostalCodeLengthsOf(Country::kGBR).longest, 7u);
  EXPECT_EQ(PostalCodeLengthsOf(Country::kNLD).longest, 6u);
  // Country values without postal code lengths, here 0 and 251, give a longest length of 0.
  EXPECT_EQ(PostalCodeLengthsOf(0).longest, 0u);
  EXPECT_EQ(PostalCodeLengthsOf(251).longest, 0u);
}

}  // namespace
}  // namespace QV

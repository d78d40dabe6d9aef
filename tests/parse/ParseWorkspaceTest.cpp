/*
 * Checks how a ParseWorkspace turns recognised lines into result sets. A test fills Input, freezes
 * it with SnapshotInputValues as saved set 0, gives the line groups entries and candidates, and
 * runs BuildResults, which reads candidates slot by slot and writes one saved set per turn. The
 * snapshot has to come before the build, because the first turn's values land in that set. The
 * fixture's eight tokens let a value be named by list index and token position. Two further tests
 * cover the delimiter settings and the 20-character element status code.
 */
#include "parse/ParseWorkspace.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/ParseTestText.h"
#include "parse/ParserDelimiters.h"

namespace QV {
namespace {

using testtext::Add;
using testtext::Text;
using testtext::U;

class ParseWorkspaceTest : public ::testing::Test {
 protected:
  ParseWorkspaceTest() : tokenizer(nullptr, 57) {
    Add(tokenizer, u"A B C D E F G H");
    whole = TokenRange::ConstructWhole(tokenizer);
  }
  // Adds `n` one-token lines (tokens from `first`) behind a leading entry.
  static void AddLines(LineGroup& group, const TokenRange& whole, std::uint64_t first, int n) {
    // The zero-token entry takes index 0, so line n has index n and pairs with slot n of a
    // candidate. With n = 0 the group gets this entry alone and still counts as having no lines.
    if (group.Lines.Count() == 0) group.Lines.Emplace(TokenRange::ConstructSub(whole, 0, 0));
    for (int i = 0; i < n; ++i) group.Lines.Emplace(TokenRange::ConstructSub(whole, first + i, 1));
  }
  Allocator* allocator = ZBRL::GetDefaultAllocator();
  Tokenizer tokenizer;
  TokenRange whole;
};

// Two streets and one postal code give a count of 3. The status digits travel with the values, but
// ResultFlags starts at 0 in the copy although the input holds 8.
TEST_F(ParseWorkspaceTest, SnapshotCopiesTheInputValuesAndDigitsButNotTheFlags) {
  ParseWorkspace ws(allocator, whole);
  ws.Input.StreetList[ws.Input.StreetList.AppendNew()].Text1() = Text(u"FIRST");
  ws.Input.StreetList[ws.Input.StreetList.AppendNew()].Text1() = Text(u"SECOND");
  ws.Input.PostalCodeList.AppendNew();
  ws.Input.StatusCodes.SetDigit1(3, 7);
  ws.Input.ResultFlags = 8;
  ws.SnapshotInputValues();
  ASSERT_EQ(ws.SavedValueSets.Count(), 1u);
  const ParseResult& saved = ws.SavedValueSets[0];
  EXPECT_EQ(saved.CountValues(), 3u);
  EXPECT_EQ(U(saved.StreetList[0].Text1()), u"FIRST");
  EXPECT_EQ(U(saved.StreetList[1].Text1()), u"SECOND");
  EXPECT_EQ(saved.StatusCodes.GetDigit1(3), 7);
  EXPECT_EQ(saved.ResultFlags, 0u);
}

TEST_F(ParseWorkspaceTest, MergeValueSetChecksBothIndexes) {
  ParseWorkspace ws(allocator, whole);
  ws.Input.ContactList.AppendNew();
  ws.SnapshotInputValues();
  ws.SavedValueSets[0].ResultFlags = 128;
  ws.SavedValueSets[0].StatusCodes.SetDigit2(0, 5);
  for (int i = 0; i < 6; ++i) ws.SavedValueSets.AppendNew();
  ws.SavedValueSets[2].StreetList.AppendNew();

  // The list now holds seven sets, yet index 6 is refused as a target: a merge accepts fewer
  // indexes than the list can hold. The next call fails on source 9 and leaves the one street of
  // set 2 alone.
  ws.MergeValueSet(6, 0);
  EXPECT_EQ(ws.SavedValueSets[6].CountValues(), 0u);
  ws.MergeValueSet(2, 9);
  EXPECT_EQ(ws.SavedValueSets[2].CountValues(), 1u);
  ws.MergeValueSet(2, 0);
  const ParseResult& merged = ws.SavedValueSets[2];
  EXPECT_EQ(merged.StreetList.Count(), 1u);
  EXPECT_EQ(merged.ContactList.Count(), 1u);
  EXPECT_EQ(merged.ResultFlags, 128u);
  EXPECT_EQ(merged.StatusCodes.GetDigit2(0), 5);
  // A set merged into itself doubles once.
  ws.MergeValueSet(2, 2);
  // One street and one contact become 2 + 2 = 4. The number of values to copy must be fixed before
  // appending, or the merge would chase its own additions.
  EXPECT_EQ(ws.SavedValueSets[2].CountValues(), 4u);
}

TEST_F(ParseWorkspaceTest, MarkAllAsResidueMarksValuesWithTokensAndEveryPosition) {
  ParseWorkspace ws(allocator, whole);
  StreetValue& street = ws.Input.StreetList[ws.Input.StreetList.AppendNew()];
  street.range = TokenRange::ConstructSub(whole, 0, 0);
  street.SetRule(3, D_ST, D_ST);
  ws.Input.HouseNumberList.AppendNew();
  // False does not mean that nothing changed: the same call marks the house number. The street,
  // set to a range of zero tokens, keeps its rule and mask.
  EXPECT_FALSE(ws.MarkAllAsResidue());
  EXPECT_EQ(street.RuleId, 3);
  EXPECT_EQ(street.OwnerMask, D_ST);
  EXPECT_EQ(ws.Input.HouseNumberList[0].OwnerMask, X_RES);
  EXPECT_EQ(ws.Input.HouseNumberList[0].HintMask, X_RES);

  ws.Input.DepartmentList.AppendNew();
  // 25 formatted lines: only the candidate's 22 slots are marked.
  AddLines(ws.FormattedLines, whole, 0, 8);
  for (int i = 0; i < 17; ++i) ws.FormattedLines.Lines.Emplace(TokenRange::ConstructSub(whole, 0, 1));
  // A leftover third hint word in one of the slots checked below; marking has to clear it, not
  // just write the first two.
  ws.FormattedLines.FirstCandidate().HintRecords[4][2] = D_ST;
  EXPECT_TRUE(ws.MarkAllAsResidue());
  const ParseCandidate& c = ws.FormattedLines.Candidates[0];
  for (int p : {0, 4, 21}) {
    EXPECT_EQ(c.HintRecords[p][0], static_cast<std::int32_t>(X_RES));
    EXPECT_EQ(c.HintRecords[p][1], static_cast<std::int32_t>(X_RES));
    EXPECT_EQ(c.HintRecords[p][2], 0);
  }
  // The recipient group was given neither lines nor a candidate. Marking still creates one and
  // writes slot 0, while slot 1 has no entry behind it and stays 0.
  EXPECT_EQ(ws.RecipientLines.CandidateCount, 1u);
  EXPECT_EQ(ws.RecipientLines.Candidates[0].HintRecords[0][0], static_cast<std::int32_t>(X_RES));
  EXPECT_EQ(ws.RecipientLines.Candidates[0].HintRecords[1][0], 0);
}

// The values of one built result, as text: list index and the value's first token.
std::string Describe(const ParseResult& r) {
  std::string out;
  // The cast is there to call ForEachList on a const result; the callback just reads. Contacts
  // with tokens 1 and 0 print as "12:1 12:0 ", with a space after the last pair too.
  const_cast<ParseResult&>(r).ForEachList([&](auto& list, int index) {
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      out += std::to_string(index) + ":" + std::to_string(list[i].range.GetStart()) + " ";
    }
  });
  return out;
}

TEST_F(ParseWorkspaceTest, BuildResultsWithoutLinesRunsOneTurnOnTheCurrentResult) {
  ParseWorkspace ws(allocator, whole);
  for (int i = 0; i < 2; ++i) {
    ContactValue& c = ws.Input.ContactList[ws.Input.ContactList.AppendNew()];
    c.range = TokenRange::ConstructSub(whole, static_cast<std::uint64_t>(i), 1);
  }
  ws.SnapshotInputValues();
  SelectResultDelimiter(ws, 3);
  for (LineGroup* g : {&ws.FormattedLines, &ws.RecipientLines, &ws.DeliveryLines}) AddLines(*g, whole, 0, 0);
  ws.BuildResults();
  EXPECT_EQ(ws.SavedValueSets.Count(), 1u);
  EXPECT_EQ(ws.CurrentResultIndex, 0u);
  EXPECT_EQ(ws.ResultCount, 1u);
  // The contacts went in as tokens 0, 1 and come out as 1, 0: the build turns the contact list
  // round even when no line adds to it.
  EXPECT_EQ(Describe(ws.SavedValueSets[0]), "12:1 12:0 ");
  EXPECT_EQ(U(ws.SavedValueSets[0].Delimiter), u"|");
}

// Three formatted candidates meet one delivery and one recipient candidate. That makes three
// turns, and candidate 0 of the two smaller groups serves again in each of them.
TEST_F(ParseWorkspaceTest, BuildResultsPairsTheKeptCandidatesOfTheThreeGroups) {
  ParseWorkspace ws(allocator, whole);
  ws.Input.ContactList[ws.Input.ContactList.AppendNew()].range = TokenRange::ConstructSub(whole, 7, 1);
  ws.SnapshotInputValues();
  AddLines(ws.FormattedLines, whole, 0, 2);  // tokens 0, 1
  AddLines(ws.DeliveryLines, whole, 2, 2);   // tokens 2, 3
  AddLines(ws.RecipientLines, whole, 4, 2);  // tokens 4, 5
  // Formatted readings: candidate n reads line 1 as a street of rule n.
  ws.FormattedLines.CombinationCount = 3;
  ws.FormattedLines.CandidateCount = 3;
  for (int n = 0; n < 3; ++n) {
    ParseCandidate& c = ws.FormattedLines.Candidates[n];
    c.Reset();
    c.HintRecords[1][0] = D_ST;
    // The entry word becomes the street's RuleId, so 10, 11 or 12 shows which formatted candidate
    // a result was built from.
    c.EntryWords[1][0] = 10 + n;
    c.HintRecords[2][0] = C_PC;
  }
  ws.DeliveryLines.CombinationCount = 1;
  ws.DeliveryLines.CandidateCount = 1;
  ws.DeliveryLines.Candidates[0].HintRecords[1][0] = D_ST;
  ws.DeliveryLines.Candidates[0].HintRecords[2][0] = D_ST;
  ws.RecipientLines.CombinationCount = 1;
  ws.RecipientLines.CandidateCount = 1;
  ws.RecipientLines.Candidates[0].EntryFlags[1][0] = R_CNT;
  ws.RecipientLines.Candidates[0].EntryFlags[2][0] = R_CNT;
  ws.BuildResults();

  // The input's values are copied into a further set after each turn, so three turns end at index
  // 3 with four sets stored.
  EXPECT_EQ(ws.CurrentResultIndex, 3u);
  EXPECT_EQ(ws.ResultCount, 3u);
  ASSERT_EQ(ws.SavedValueSets.Count(), 4u);
  for (std::uint64_t n = 0; n < 3; ++n) {
    const ParseResult& r = ws.SavedValueSets[n];
    // Formatted slots last to first, then delivery last to first; contacts
    // in slot order ahead of the input's contact.
    EXPECT_EQ(Describe(r), "3:1 5:0 5:3 5:2 12:4 12:5 12:7 ") << n;
    EXPECT_EQ(r.StreetList[0].RuleId, static_cast<std::int32_t>(10 + n));
  }
  // The last copy is not counted and holds only the input's values.
  EXPECT_EQ(Describe(ws.SavedValueSets[3]), "12:7 ");
}

TEST_F(ParseWorkspaceTest, BuildResultsReadsEmptyCandidatesWhereNoneIsStored) {
  ParseWorkspace ws(allocator, whole);
  ws.SnapshotInputValues();
  AddLines(ws.FormattedLines, whole, 0, 1);
  AddLines(ws.DeliveryLines, whole, 1, 1);
  ws.FormattedLines.CombinationCount = 1;
  ws.FormattedLines.FirstCandidate().HintRecords[1][0] = C_LO1;
  ws.DeliveryLines.CombinationCount = 3;
  ws.DeliveryLines.CandidateCount = 3;
  for (int n = 0; n < 3; ++n) ws.DeliveryLines.Candidates[n].HintRecords[1][0] = D_NR;
  ws.BuildResults();
  EXPECT_EQ(ws.ResultCount, 3u);
  // Turns 2 and 3 read an empty formatted candidate: the line is residue.
  EXPECT_EQ(Describe(ws.SavedValueSets[0]), "2:0 6:1 ");
  EXPECT_EQ(Describe(ws.SavedValueSets[1]), "6:1 14:0 ");
  EXPECT_EQ(Describe(ws.SavedValueSets[2]), "6:1 14:0 ");
  // Reading the missing candidates for turns 2 and 3 also stores them, so the count ends at 3
  // though the test filled in one.
  EXPECT_EQ(ws.FormattedLines.CandidateCount, 3u);

  // Kept counts 0 with lines: one turn on candidate 0 (reset when missing).
  ParseWorkspace fresh(allocator, whole);
  fresh.SnapshotInputValues();
  AddLines(fresh.RecipientLines, whole, 2, 2);
  fresh.BuildResults();
  EXPECT_EQ(fresh.ResultCount, 1u);
  EXPECT_EQ(Describe(fresh.SavedValueSets[0]), "14:3 14:2 ");
  EXPECT_EQ(fresh.RecipientLines.CandidateCount, 1u);
}

// The limits are left open on purpose of the assertions below: at most six stored candidates and
// at least five results. They pin the storage bound, not the exact number of turns.
TEST_F(ParseWorkspaceTest, BuildResultsNeverStoresASeventhCandidate) {
  ParseWorkspace ws(allocator, whole);
  ws.SnapshotInputValues();
  AddLines(ws.RecipientLines, whole, 0, 1);
  AddLines(ws.DeliveryLines, whole, 1, 1);
  ws.RecipientLines.CombinationCount = 4;
  ws.DeliveryLines.CombinationCount = 5;
  ws.BuildResults();
  EXPECT_LE(ws.RecipientLines.CandidateCount, 6u);
  EXPECT_LE(ws.DeliveryLines.CandidateCount, 6u);
  EXPECT_EQ(ws.ResultCount, ws.CurrentResultIndex);
  EXPECT_GE(ws.ResultCount, 5u);
  // Results from the seventh on receive only their turn's values.
  for (std::uint64_t i = 0; i < ws.ResultCount; ++i) {
    // One recipient line and one delivery line, neither marked by a candidate, give two residue
    // values per turn.
    EXPECT_EQ(ws.SavedValueSets[i].ResidueList.Count(), 2u) << i;
  }
}

TEST_F(ParseWorkspaceTest, SlotsPastTheCandidatesReadAsEmpty) {
  ParseWorkspace ws(allocator, whole);
  ws.SnapshotInputValues();
  AddLines(ws.FormattedLines, whole, 0, 8);
  for (int i = 0; i < 16; ++i) ws.FormattedLines.Lines.Emplace(TokenRange::ConstructSub(whole, 0, 1));
  ws.FormattedLines.CombinationCount = 1;
  ParseCandidate& c = ws.FormattedLines.FirstCandidate();
  for (int k = 1; k < ParseCandidate::kSlotCount; ++k) c.HintRecords[k][0] = D_NR;
  ws.BuildResults();
  EXPECT_EQ(ws.SavedValueSets[0].HouseNumberList.Count(), 21u);
  EXPECT_EQ(ws.SavedValueSets[0].ResidueList.Count(), 3u);
}

// Settings 0 to 6 select a single character each. 7 gives carriage return plus line feed, and so
// do 8 and -1, which have no delimiter of their own.
TEST(ParserDelimitersTest, FormatDelimiterSettings) {
  const struct {
    std::int32_t setting;
    std::u16string text;
  } cases[] = {{0, u","}, {1, u"\n"}, {2, u"\r"},   {3, u"|"},    {4, u"\t"},
               {5, u";"}, {6, u" "},  {7, u"\r\n"}, {8, u"\r\n"}, {-1, u"\r\n"}};
  for (const auto& c : cases) EXPECT_EQ(U(DelimiterText(c.setting)), c.text) << c.setting;
}

// A place of the code is '0' until a value that belongs to it exists in the chosen set, then '3'.
// The place depends on the value's Level as well as its list.
TEST_F(ParseWorkspaceTest, ElementParseStatusCodes) {
  ParseWorkspace ws(allocator, whole);
  ws.SnapshotInputValues();
  char code[21] = "unchanged-----------";
  // Set 1 does not exist, so the call fails before it writes. Set 0 exists but is empty, which is
  // a success with 20 zeros.
  EXPECT_FALSE(BuildElementParseStatus(ws, code, sizeof code, 1));
  EXPECT_STREQ(code, "unchanged-----------");
  EXPECT_TRUE(BuildElementParseStatus(ws, code, sizeof code, 0));
  EXPECT_STREQ(code, "00000000000000000000");

  ParseResult& r = ws.SavedValueSets[0];
  r.StreetList.AppendNew();  // level 1
  r.HouseNumberList.AppendNew();
  BuildElementParseStatus(ws, code, sizeof code, 0);
  // Counting from 0, the level 1 street and the house number fill places 6 and 8. The level 0
  // street added next fills place 7 and leaves the others as they were.
  EXPECT_STREQ(code, "00000030300000000000");
  r.StreetList[r.StreetList.AppendNew()].Level = 0;
  BuildElementParseStatus(ws, code, sizeof code, 0);
  EXPECT_STREQ(code, "00000033300000000000");

  r.PostalCodeList.AppendNew();
  r.PostalCodeList[r.PostalCodeList.AppendNew()].Text3() = Text(u"X");
  r.OrganizationList.AppendNew();
  r.DepartmentList[r.DepartmentList.AppendNew()].Level = 1;
  r.LocalityList[r.LocalityList.AppendNew()].Level = 2;
  r.ProvinceList[r.ProvinceList.AppendNew()].Level = 1;
  r.DeliveryServiceList[r.DeliveryServiceList.AppendNew()].Level = 3;
  r.BuildingList.AppendNew();
  r.SubBuildingList[r.SubBuildingList.AppendNew()].Level = 1;
  r.CountryList[r.CountryList.AppendNew()].Level = 1;
  r.CountryList.AppendNew();
  BuildElementParseStatus(ws, code, sizeof code, 0);
  EXPECT_STREQ(code, "00033033303003303333");
  r.PostalCodeList[0].Text4() = Text(u"Y");
  BuildElementParseStatus(ws, code, sizeof code, 0);
  EXPECT_EQ(code[1], '3');

  // A buffer without room for the code and its 0 is left alone.
  char small[20] = "short";
  // The code needs 21 bytes; 20 would hold the digits but not the ending 0, so the call writes
  // nothing at all.
  EXPECT_FALSE(BuildElementParseStatus(ws, small, sizeof small, 0));
  EXPECT_STREQ(small, "short");
}

}  // namespace
}  // namespace QV

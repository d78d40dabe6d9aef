/*
 * Checks how a parse result sorts slot values into its lists, and how those lists grow, copy and
 * reset. AddSlotValue is the centre: given hints, a rule id, a tag and a token range, it picks a
 * list, appends one value and records where that value came from. The tests find the chosen list
 * by comparing value counts with an untouched result. A last test covers the clearing of a
 * ParseCandidate.
 */
#include "parse/ParseResult.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/ParseTestText.h"

namespace QV {
namespace {

using testtext::Add;
using testtext::Text;
using testtext::U;

// The text is added in the constructor body before the whole range is taken, so the range spans
// its three tokens: ROSE at 0, LANE at 1 and 7 at 2.
class ParseResultTest : public ::testing::Test {
 protected:
  ParseResultTest() : tokenizer(nullptr, 57) {
    Add(tokenizer, u"ROSE LANE 7");
    whole = TokenRange::ConstructWhole(tokenizer);
  }
  Allocator* allocator = ZBRL::GetDefaultAllocator();
  Tokenizer tokenizer;
  TokenRange whole;
};

// The list a value went to: its index, or -1 when nothing was appended.
int ListOfLastAppend(ParseResult& before, ParseResult& after) {
  int changed = -1;
  ParseResult::ForEachListPair(after, before, [&, i = 0](auto& a, const auto& b) mutable {
    if (a.Count() != b.Count()) changed = i;
    ++i;
  });
  return changed;
}

TEST_F(ParseResultTest, AddSlotValueChoosesTheListByTagThenByHints) {
  const struct {
    ElementHintMask hints;
    ElementHintMask tag;
    int list;
    // A locality line collects all hinted levels, while a plain locality takes one. C_LO2 and
    // C_LO4 stand for 2 and 8, so the line in the first row gets 2 + 8 = 10, but the locality in
    // the second row gets just 2.
    std::uint32_t level;  // of the new value, where it has one
  } cases[] = {
      // Without a tag the hint mask decides, in the order of the rows.
      {C_CSLL | C_LO2 | C_LO4 | C_PV1, 0, LIST_LOCALITY_LINE, 10},
      {C_LO2 | C_LO4, 0, LIST_LOCALITY, 2},
      {C_LO6 | C_PC, 0, LIST_LOCALITY, 32},
      {C_PC | C_PV2, 0, LIST_POSTAL_CODE, 0},
      {C_PV3 | C_PV2 | C_CO, 0, LIST_PROVINCE, 2},
      {C_ISO | D_ST, 0, LIST_COUNTRY, 0},
      {D_ST | D_NR, 0, LIST_STREET, 1},
      {D_SDI, 0, LIST_STREET, 1},
      {D_DS | D_BLDG, 0, LIST_DELIVERY_SERVICE, 0},
      {D_BLDG | D_NR, 0, LIST_BUILDING, 0},
      {D_SBLDG | D_NR, 0, LIST_SUB_BUILDING, 0},
      {R_ORG | R_CNT, 0, LIST_ORGANIZATION, 0},
      {R_DEP, 0, LIST_DEPARTMENT, 0},
      {R_CNT | R_FCT, 0, LIST_CONTACT, 0},
      {R_FCT | D_NR, 0, LIST_FUNCTION, 0},
      {D_NR, 0, LIST_HOUSE_NUMBER, 1},
      {0, 0, LIST_RESIDUE, 0},
      {X_RES, 0, LIST_RESIDUE, 0},
      // With a tag the tag decides.
      {C_LO4, C_LO1, LIST_LOCALITY, 8},
      {D_ST, C_LO1, LIST_LOCALITY, 0},
      {C_PV2, C_PV1, LIST_PROVINCE, 2},
      {D_NR, D_ST, LIST_STREET, 1},
      {D_ST, D_ST, LIST_STREET, 1},
      {C_LO2, D_ST, LIST_STREET, 1},
      {D_DS, D_ST, LIST_RESIDUE, 0},
      {D_DS, D_ST | D_DS, LIST_DELIVERY_SERVICE, 0},
      {R_FCT, X_RES, LIST_FUNCTION, 0},
      {X_RES, R_CNT, LIST_CONTACT, 0},
      {C_PC, C_CSLL | C_PC, LIST_LOCALITY_LINE, 0},
  };
  for (const auto& c : cases) {
    // Both results are new in every round, so a single append is the one possible difference and
    // index 0 is the value under test.
    ParseResult before(allocator, whole);
    ParseResult result(allocator, whole);
    EXPECT_EQ(AddSlotValue(c.hints, 17, c.tag, whole, result), 1);
    ASSERT_EQ(ListOfLastAppend(before, result), c.list) << std::hex << c.hints << " " << c.tag;
    if (c.list == LIST_LOCALITY) {
      EXPECT_EQ(result.LocalityList[0].Level, c.level);
    } else if (c.list == LIST_PROVINCE) {
      EXPECT_EQ(result.ProvinceList[0].Level, c.level);
    } else if (c.list == LIST_STREET) {
      EXPECT_EQ(result.StreetList[0].Level, c.level);
    } else if (c.list == LIST_LOCALITY_LINE) {
      EXPECT_EQ(result.LocalityLineList[0].LocalityLevels(), c.level);
      EXPECT_EQ(result.LocalityLineList[0].ProvinceLevels(), c.tag ? 0u : 1u);
      // The owner mask records the tag that chose the list. Without a tag there is no owner, and
      // the mask stays 0.
      EXPECT_EQ(result.LocalityLineList[0].OwnerMask, c.tag ? C_CSLL : 0u);
    }
  }
}

TEST_F(ParseResultTest, AddSlotValueRecordsRuleTagAndRange) {
  // Start 2 and count 1 select the token "7", which lets the range checks tell the slot from the
  // whole text.
  const TokenRange slot = TokenRange::ConstructSub(whole, 2, 1);
  ParseResult result(allocator, whole);
  AddSlotValue(D_NR | X_JOINED, 44, D_NR, slot, result);
  const HouseNumberValue& number = result.HouseNumberList[0];
  EXPECT_EQ(number.RuleId, 44);
  EXPECT_EQ(number.OwnerMask, D_NR);
  // The hints are stored unreduced, with X_JOINED kept, although the owner mask holds only the
  // tag.
  EXPECT_EQ(number.HintMask, D_NR | X_JOINED);
  EXPECT_EQ(number.range.GetStart(), 2u);
  EXPECT_EQ(number.range.GetCount(), 1u);

  // Untagged residue: no rule record, the slot's text.
  AddSlotValue(0, 44, 0, TokenRange::ConstructSub(whole, 0, 2), result);
  EXPECT_EQ(result.ResidueList[0].RuleId, 0);
  EXPECT_EQ(U(result.ResidueList[0].Text3()), u"ROSE LANE");
  // Tagged residue: rule kept only for a residue hint, texts empty.
  AddSlotValue(X_RES, 44, D_ST, slot, result);
  AddSlotValue(D_DS, 44, D_ST, slot, result);
  EXPECT_EQ(result.ResidueList[1].RuleId, 44);
  EXPECT_EQ(result.ResidueList[1].OwnerMask, D_ST);
  EXPECT_TRUE(result.ResidueList[1].IsEmpty());
  EXPECT_EQ(result.ResidueList[2].RuleId, 0);

  // An empty slot naming no element appends nothing.
  const TokenRange empty = TokenRange::ConstructSub(whole, 0, 0);
  EXPECT_EQ(AddSlotValue(0, 1, 0, empty, result), 0);
  // With tokens this mismatch of hint and tag would become residue, as above. Residue without text
  // carries nothing, so it is dropped and 0 is returned.
  EXPECT_EQ(AddSlotValue(D_DS, 1, D_ST, empty, result), 0);
  EXPECT_EQ(result.ResidueList.Count(), 3u);
  // A street hint is enough to append a value even when the slot is empty.
  EXPECT_EQ(AddSlotValue(D_ST, 1, 0, empty, result), 1);
}

// Capacity changes when a value no longer fits: the eighth locality line takes 7 to 10, and the
// fourth country takes 3 to 5.
TEST_F(ParseResultTest, ListsGrowByTheSharedRule) {
  ParseResult result(allocator, whole);
  EXPECT_EQ(result.LocalityLineList.Capacity(), 7u);
  EXPECT_EQ(result.CountryList.Capacity(), 3u);
  EXPECT_EQ(result.ResidueList.Capacity(), 6u);
  for (int i = 0; i < 8; ++i) result.LocalityLineList.AppendNew();
  EXPECT_EQ(result.LocalityLineList.Capacity(), 10u);
  for (int i = 0; i < 4; ++i) result.CountryList.AppendNew();
  EXPECT_EQ(result.CountryList.Capacity(), 5u);

  // This list starts with no room, so its first value brings the capacity to 2. It is full at 8,
  // and the ninth value takes it to 11.
  ParseValueList<ResidueValue> residues(allocator, &whole, 0);
  ResidueValue value(allocator, whole);
  value.Text1() = Text(u"X");
  residues.AppendCopy(value);
  EXPECT_EQ(residues.Capacity(), 2u);
  while (residues.Count() < 8) residues.AppendCopy(value);
  EXPECT_EQ(residues.Capacity(), 8u);
  residues.AppendCopy(value);
  EXPECT_EQ(residues.Capacity(), 11u);
  EXPECT_EQ(U(residues[8].Text1()), u"X");
}

TEST_F(ParseResultTest, CopyingAResultIntoItselfCopiesEachValueOnce) {
  ParseResult result(allocator, whole);
  result.StreetList[result.StreetList.AppendNew()].Text1() = Text(u"ROSE");
  result.ContactList.AppendNew();
  // Source and target are the same object, so the number of values to copy must be fixed before
  // appending; a loop following the growing count would never reach its end. One street and one
  // contact become two each, 4 in all.
  result.AppendCopiesOf(result);
  EXPECT_EQ(result.StreetList.Count(), 2u);
  EXPECT_EQ(result.ContactList.Count(), 2u);
  EXPECT_EQ(U(result.StreetList[1].Text1()), u"ROSE");
  EXPECT_EQ(result.CountValues(), 4u);
}

TEST(ParseCandidateTest, ResetClearsEveryWord) {
  ParseCandidate c;
  // The marks sit in the first and in high rows and columns, so a reset that stops short of a
  // table's end is noticed.
  c.EntryCounts[21] = 1;
  c.HintRecords[21][11] = 2;
  c.EntryScores[0][0] = 3;
  c.EntryWords[13][7] = 4;
  c.FoundZones[21] = 5;
  c.Reset();
  // Reading the object as plain 32-bit words also covers members not named above. The first word
  // that is not zero ends the test and prints its index.
  const auto* words = reinterpret_cast<const std::int32_t*>(&c);
  for (std::size_t i = 0; i < sizeof c / sizeof *words; ++i) ASSERT_EQ(words[i], 0) << i;
}

}  // namespace
}  // namespace QV

// The sub-building corrections of a result: descriptor against number at
// levels 1 and 2, the British unit-number form, and the three-level step.

#include "tests/processors/results/ResultCorrectionTestSupport.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// Checks how a sub-building's descriptor and its number are reconciled when one repeats or
// contradicts the other. Run puts one table row into a fresh record and state, calls the step for
// level 1 or 2, and compares the descriptor lists and the number. Further tests cover the Irish
// case, the British comparison of unit words that it may rewrite, and the step that needs three
// levels. Levels are given to the record as bit flags, but to the state as plain numbers.
struct UnitCase;

class SubBuildingCorrectionTest : public ResultCorrectionTest {
 protected:
  // Runs the step of `level` on a fresh record holding the case's entry.
  void Run(const UnitCase& c, int level);
};

// The fields up to the result quality describe the starting point, and the last three what the
// step should leave. The result kind and quality belong to the number, the match quality to the
// sub-building as a whole.
struct UnitCase {
  const char* name;
  std::int32_t country;
  int list;  // the list that holds the descriptor
  const char* descriptor;
  const char* number;
  std::int32_t matchQuality;
  std::int32_t resultKind;
  std::int32_t resultQuality;
  const char* wantList1;
  const char* wantList3;
  const char* wantNumber;  // "-" when the entry has no part left
};

void SubBuildingCorrectionTest::Run(const UnitCase& c, int level) {
  SCOPED_TRACE(c.name);
  auto p = MakeCountry(c.country);
  result.Clear();
  state.Reset();
  // The level becomes a flag: level 1 gives 1 and level 2 gives 1 << 1 = 2. The match below takes
  // the level itself.
  const std::uint64_t i = AddUnit(1u << (level - 1), c.list, c.descriptor, c.number);
  SetMatch(level, kTermSubBuilding, 4, c.matchQuality);
  // The number results of sub-buildings start at entry 5, so level 1 uses 4 + 1 = 5 and level 2
  // uses 6.
  ElementResult& r = state.m_aResults[4 + level];
  r.m_i32Kind = c.resultKind;
  r.m_i32Quality = c.resultQuality;
  if (level == 1) {
    p->CorrectSubBuildingLevel1(result, state);
  } else {
    p->CorrectSubBuildingLevel2(result, state);
  }
  EXPECT_EQ(ListOf(result.GetSubBuildingElementList(i, 1)), c.wantList1);
  // List 3 is checked in every row, because a descriptor that comes from there is shortened into
  // list 1 while list 3 keeps its full text.
  EXPECT_EQ(ListOf(result.GetSubBuildingElementList(i, 3)), c.wantList3);
  EXPECT_EQ(UnitNumber(i), c.wantNumber);
}

TEST_F(SubBuildingCorrectionTest, LevelOneDescriptorAgainstNumber) {
  // A number that ends the descriptor is cut from it: "APT 5" with 5 gives "APT". If the number
  // starts the descriptor, as in "5 NORTH", the descriptor stays and the separate number goes. For
  // "FLAT A05" with 5 the zero counts as padding and the number goes, but in "FLAT 105" a digit
  // stands before the zero, so 105 is a different number and the 5 stays. "UNIT 12" with 3 at
  // quality 13 loses the 3 in Britain and keeps it in Germany.
  const UnitCase cases[] = {
      {"number cut off", Country::kDEU, 1, "APT 5", "5", 7, 2, 7, "APT", "", "5"},
      {"descriptor is the number", Country::kDEU, 1, "5", "5", 7, 2, 7, "", "", "5"},
      {"compact descriptor is the number", Country::kDEU, 1, "5 A", "5A", 7, 2, 7, "5 A", "", "-"},
      {"number starts the descriptor", Country::kDEU, 1, "5 NORTH", "5", 7, 2, 7, "5 NORTH", "", "-"},
      {"zero-padded number", Country::kDEU, 1, "FLAT A05", "5", 7, 0, 4, "FLAT A05", "", "-"},
      {"digit before the zero", Country::kDEU, 1, "FLAT 105", "5", 7, 0, 4, "FLAT 105", "", "5"},
      {"British unit, exact match", Country::kGBR, 1, "UNIT 12", "3", 13, 0, 0, "UNIT 12", "", "-"},
      {"same elsewhere", Country::kDEU, 1, "UNIT 12", "3", 13, 0, 0, "UNIT 12", "", "3"},
      {"British zeros", Country::kGBR, 1, "FLAT A01", "A1", 7, 0, 4, "FLAT A01", "", "-"},
      {"unconfirmed number part", Country::kDEU, 1, "FLAT EAST", "7", 7, 0, 0, "FLAT EAST", "", "-"},
      {"rule number inside the word", Country::kDEU, 1, "FLAT 3B2", "B", 7, 2, 4, "FLAT 3B2", "", "-"},
      {"descriptor from list 3", Country::kDEU, 3, "APT 7", "7", 7, 2, 7, "APT", "APT 7", "7"},
  };
  for (const UnitCase& c : cases) Run(c, 1);
}

TEST_F(SubBuildingCorrectionTest, IrishUnitNumberRepeatedByTheMatch) {
  auto p = Make(Country::kIRL);
  const std::uint64_t i = AddUnit(1, 1, "APARTMENT", "12");
  ElementMatch& unit = Match(1, kTermSubBuilding);
  unit.m_i32Quality = 7;
  // The match text is the descriptor and the number joined, "APARTMENT 12", which is the
  // repetition this case is about.
  unit.m_usText = Text("APARTMENT 12");
  state.m_aResults[5].m_bRuleFlag = 1;
  state.m_aResults[5].m_i32Quality = 6;
  // The score starts at a value other than 0, so that the reset of the number's result can be
  // seen. The record keeps its number all the same.
  state.m_aResults[5].m_i32Score = 500000;
  p->CorrectSubBuildingLevel1(result, state);
  EXPECT_EQ(state.m_aResults[5].m_i32Score, 0);  // reset
  EXPECT_EQ(UnitNumber(i), "12");                // the part stays
}

TEST_F(SubBuildingCorrectionTest, LevelTwo) {
  {
    // With one level row the step does nothing.
    auto p = Make(Country::kDEU);
    // Descriptor and number are equal here, as in the first row of the table below. There the
    // descriptor is emptied; here it has to stay because the state lacks a second row.
    const std::uint64_t i = AddUnit(2, 1, "4", "4");
    p->CorrectSubBuildingLevel2(result, state);
    EXPECT_EQ(ListOf(result.GetSubBuildingElementList(i, 1)), "4");
  }
  // As at level 1, a number at the end is cut from the descriptor, and a number at the start is
  // dropped in favour of the descriptor. The last two rows differ in match quality alone: "BLOCK
  // C" loses the unrelated 9 at 7 and keeps it at 13.
  const UnitCase cases[] = {
      {"descriptor is the number", Country::kDEU, 1, "4", "4", 7, 0, 0, "", "", "4"},
      {"number starts the descriptor", Country::kDEU, 1, "4 WEST", "4", 7, 0, 0, "4 WEST", "", "-"},
      {"number ends the descriptor", Country::kDEU, 1, "LEVEL 4", "4", 7, 0, 0, "LEVEL", "", "4"},
      {"unconfirmed part", Country::kDEU, 1, "BLOCK C", "9", 7, 0, 0, "BLOCK C", "", "-"},
      {"confirmed part", Country::kDEU, 1, "BLOCK C", "9", 13, 0, 0, "BLOCK C", "", "9"},
  };
  for (const UnitCase& c : cases) Run(c, 2);
}

TEST_F(SubBuildingCorrectionTest, BritishUnitNumberForm) {
  // The word is both input and output, so a row gives the word before the call, the answer, and
  // the word after it.
  struct Case {
    std::int32_t country;
    const char* word;
    const char* number;
    bool answer;
    const char* wantWord;
  };
  // Zeros between the letter and the digits are taken out, so "A01" and "A001" both become "A1"
  // and agree with the number. The zero in "A10" is part of the value and stays. A true answer
  // does not imply a rewrite: "A01" against "10" answers true with the word unchanged. Outside
  // Britain the answer is false and the word is left alone.
  const Case cases[] = {
      {Country::kGBR, "A01", "A1", true, "A1"},  {Country::kGBR, "A001", "A1", true, "A1"},
      {Country::kGBR, "A10", "A1", false, "A10"}, {Country::kGBR, "A1", "A1", true, "A1"},
      {Country::kGBR, "A01", "10", true, "A01"}, {Country::kDEU, "A01", "A1", false, "A01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    auto p = MakeCountry(c.country);
    // The word needs a variable of its own because the call may change it, and the check after the
    // call reads the changed text.
    UniString word = Text(c.word);
    EXPECT_EQ(p->IsUnitWordKept(word, Text(c.number)), c.answer);
    EXPECT_EQ(Narrow(word), c.wantWord);
  }
}

TEST_F(SubBuildingCorrectionTest, ThreeLevels) {
  auto p = Make(Country::kESP);
  {
    // The units get the flags 1, 2 and 4, which are levels 1, 2 and 3. The step needs all three to
    // be present.
    const std::uint64_t i = AddUnit(1, 1, "b", nullptr);
    AddUnit(2, 1, "ESC", nullptr);
    AddUnit(4, 1, "PISO", nullptr);
    // Entry 6 is the number result of level 2. Its text "B" at quality 13 confirms that the "b" of
    // level 1 is a repetition, whatever the case, so the first level is emptied and its match kind
    // reset.
    state.m_aResults[6].m_i32Quality = 13;
    state.m_aResults[6].m_usText1 = Text("B");
    Match(1, kTermSubBuilding).m_i32Kind = 3;
    p->CorrectSubBuildingTriple(result, state);
    // The state ends up with a row for each of the three levels, so all of them can be read
    // afterwards.
    EXPECT_EQ(state.m_rows.Count(), 3u);
    EXPECT_EQ(ListOf(result.GetSubBuildingElementList(i, 1)), "");
    EXPECT_EQ(Match(1, kTermSubBuilding).m_i32Kind, 0);
  }
  result.Clear();
  state.Reset();
  {
    // No text, only a number that the third level confirms.
    const std::uint64_t i = AddUnit(1, 1, nullptr, "3");
    AddUnit(2, 1, "ESC", nullptr);
    AddUnit(4, 1, "PISO", nullptr);
    // Entry 7 is the number result of level 3, 4 + 3. It repeats the number 3 of level 1, so this
    // time the number part goes and not a descriptor.
    state.m_aResults[7].m_i32Quality = 13;
    state.m_aResults[7].m_usText1 = Text("3");
    Match(1, kTermSubBuilding).m_i32Kind = 3;
    p->CorrectSubBuildingTriple(result, state);
    EXPECT_EQ(UnitNumber(i), "-");
    EXPECT_EQ(Match(1, kTermSubBuilding).m_i32Kind, 0);
  }
  result.Clear();
  // The rows are removed so that the count at the end shows whether the step added one. The block
  // does not fetch a match either, since doing so creates a row.
  state.ClearRows();
  {
    // Two levels only: nothing, and no rows are added.
    const std::uint64_t i = AddUnit(1, 1, "B", nullptr);
    AddUnit(2, 1, "ESC", nullptr);
    // Level 2 confirms "B" just as in the first block, so the missing third level is what stops
    // the step.
    state.m_aResults[6].m_i32Quality = 13;
    state.m_aResults[6].m_usText1 = Text("B");
    p->CorrectSubBuildingTriple(result, state);
    EXPECT_EQ(ListOf(result.GetSubBuildingElementList(i, 1)), "B");
    EXPECT_EQ(state.m_rows.Count(), 0u);
  }
}

}  // namespace
}  // namespace QV

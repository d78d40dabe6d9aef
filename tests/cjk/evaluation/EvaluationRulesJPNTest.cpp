// Tests of the Japanese evaluation body: which row of its table takes a
// token list (seen through the readings it leaves), the readings it writes,
// and the steps after a row held (leading marks into the third text, the
// Kyoto street flag, full-width values for input in Japanese script).

#include "cjk/evaluation/EvaluationRules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "cjk/checks/CheckHandlerJPN.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/evaluation/RuleTable.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "support/cjk/EvaluationBodyTest.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::Utf8Text;
using Tok = Testing::BodyToken;

class EvaluationRulesJPNTest : public Testing::EvaluationBodyTest<CheckHandlerJPN> {
 protected:
  void Evaluate() override {
    EvaluationContext context(&heap, record);
    EvaluateTokensJPN(context, handler);
  }
  // The values of DLO, DDLO, STREET, DEPST, HNO, BLDG and SBLDG of every
  // result, "|" between elements, one string per result.
  std::vector<std::string> Readings() override {
    return ReadingsOf({TOKEN_CLASS_DLO, TOKEN_CLASS_DDLO, TOKEN_CLASS_STREET, TOKEN_CLASS_DEPST,
                       TOKEN_CLASS_HNO, TOKEN_CLASS_BLDG, TOKEN_CLASS_SBLDG});
  }
};

TEST_F(EvaluationRulesJPNTest, BlockAndAFullChainGiveTwoReadings) {
  Add({{TOKEN_CLASS_DDLO, "三丁目"}, {TOKEN_CLASS_NR1, "1"}, {TOKEN_CLASS_NR2, "2"},
       {TOKEN_CLASS_NR3, "3"}});
  Evaluate();
  EXPECT_EQ(Readings(), (std::vector<std::string>{"|三丁目|1|2|3||", "|三丁目||1|23||"}));
  EXPECT_EQ(record.nextEvent, 5);

  // Input in Japanese script: the same readings with full-width digits.
  Reset();
  record.nativeScript = 1;
  Add({{TOKEN_CLASS_DDLO, "三丁目"}, {TOKEN_CLASS_NR1, "1"}, {TOKEN_CLASS_NR2, "2"},
       {TOKEN_CLASS_NR3, "3"}});
  Evaluate();
  EXPECT_EQ(Readings(), (std::vector<std::string>{"|三丁目|１|２|３||", "|三丁目||１|２３||"}));
}

// The first row that holds decides; each case names it by the readings it
// leaves (DLO|DDLO|STREET|DEPST|HNO|BLDG|SBLDG per result).
TEST_F(EvaluationRulesJPNTest, FirstRowThatHoldsWritesItsReadings) {
  const std::int32_t D = TOKEN_CLASS_DLO, B = TOKEN_CLASS_DDLO, S = TOKEN_CLASS_STREET,
                     N1 = TOKEN_CLASS_NR1, N2 = TOKEN_CLASS_NR2, N3 = TOKEN_CLASS_NR3,
                     L = TOKEN_CLASS_LO, G = TOKEN_CLASS_BLDG, SB = TOKEN_CLASS_SBLDG;
  const Testing::ReadingsCase cases[] = {
      // Row 17 (row 23, with the same condition, is never reached).
      {"DDLO STREET NR1 NR2 NR3",
       {{B, "b"}, {S, "s"}, {N1, "1"}, {N2, "2"}, {N3, "3"}},
       {"|b|s|1|23||", "|b|s1|2|3||"}},
      {"DDLO STREET NR1 NR2 (row 21)", {{B, "b"}, {S, "s"}, {N1, "1"}, {N2, "2"}}, {"|b|s|1|2||"}},
      {"DDLO STREET NR2 NR3 (row 7)",
       {{B, "b"}, {S, "s"}, {N2, "2", false, TOKEN_CLASS_DEPST}, {N3, "3"}},
       {"|b|s|2|3||"}},
      // A DLO before the chain fails row 6; row 10 skips items 0 and 1.
      {"DLO DDLO NR1 NR2 NR3",
       {{D, "d"}, {B, "b"}, {N1, "1", false, S}, {N2, "2", false, TOKEN_CLASS_DEPST}, {N3, "3"}},
       {"d||1|2|3||"}},
      {"LO DLO NR1 NR2 NR3 (row 10)",
       {{L, "l"}, {D, "d"}, {N1, "1", false, S}, {N2, "2", false, TOKEN_CLASS_DEPST}, {N3, "3"}},
       {"d||1|2|3||"}},
      // Row 1: a marked building; DLO is not stored.
      {"STREET DDLO NR1 NR2 NR3 marked BLDG SBLDG",
       {{S, "s"}, {B, "b"}, {N1, "1"}, {N2, "2"}, {N3, "3"}, {G, "g", true}, {SB, "x"}},
       {"|b|s|1|23|g|x"}},
      {"the same without the mark (row 3)",
       {{S, "s"}, {B, "b"}, {N1, "1"}, {N2, "2"}, {N3, "3"}, {G, "g"}, {SB, "x"}},
       {"|b|s|1|23|g|x", "|sb|1|2|3|g|x"}},
      // Row 15: a marked digits-only street; row 16 for any other marked one.
      {"DDLO marked STREET 12 NR1 NR2 NR3",
       {{B, "b"}, {S, "12", true}, {N1, "1"}, {N2, "2"}, {N3, "3"}},
       {"|b|12|1|23||", "b||12|1|23||", "|b12|1|2|3||"}},
      {"DDLO marked STREET 12a NR1 NR2 NR3",
       {{B, "b"}, {S, "12a", true}, {N1, "1"}, {N2, "2"}, {N3, "3"}},
       {"|b|12a|1|23||", "|b|1|2|3||", "|b|12a1|2|3||", "b|12a|1|2|3||", "|b12a|1|2|3||"}},
      // Row 12 (C1: a kanji numeral before 丁目) and row 13.
      {"DDLO 三丁目, empty STREET, NR1 NR2",
       {{B, "三丁目"}, {S, ""}, {N1, "1"}, {N2, "2"}},
       {"|三丁目|1|2|||", "||三丁目|1|2||"}},
      {"DDLO 3丁目, empty STREET, NR1 NR2",
       {{B, "3丁目"}, {S, ""}, {N1, "1"}, {N2, "2"}},
       {"|3丁目|1|2|||", "|3丁目||1|2||"}},
      // Two chains: the first goes to the trash.
      {"NR1 NR2 DDLO marked STREET marked NR1 NR2 (row 14)",
       {{N1, "7"}, {N2, "8"}, {B, "b"}, {S, "s", true}, {N1, "1", true}, {N2, "2"}},
       {"|b|s|1|2||"}},
      {"NR1 DLO NR1 NR2 (row 20)",
       {{N1, "7"}, {D, "d"}, {N1, "1"}, {N2, "2"}},
       {"d||1|2|||", "7d||1|2|||"}},
      {"NR1 STREET NR1 NR2 (row 28)",
       {{N1, "7"}, {S, "s"}, {N1, "1"}, {N2, "2"}},
       {"|s|1|2|||", "||s|1|2||", "|7s|1|2|||"}},
      {"STREET NR1 NR2 NR3 (row 30)",
       {{S, "s"}, {N1, "1"}, {N2, "2"}, {N3, "3"}},
       {"|s|1|2|3||", "||s|1|23||"}},
      {"DDLO STREET NR1 NR1 NR2 (row 35)",
       {{B, "b"}, {S, "s"}, {N1, "1"}, {N1, "4"}, {N2, "2"}},
       {"|b|s|1|42||"}},
      {"DDLO STREET, first NR1 empty, NR1 NR2 (row 34)",
       {{B, "b"}, {S, "s"}, {N1, ""}, {N1, "4"}, {N2, "2"}},
       {"|b|s|4|2||"}},
      {"DLO NR1 NR2 (row 38)",
       {{D, "d"}, {N1, "1"}, {N2, "2"}},
       {"d||1|2|||", "|d|1|2|||", "d|||1|2||", "|d||1|2||"}},
      // Row 53 fills its readings in the order 2, 3, 0, 1.
      {"DLO NR2 NR3 (row 53)",
       {{D, "d"}, {N2, "2"}, {N3, "3"}},
       {"|d|2|3|||", "|d||2|3||", "d||2|3|||", "d|||2|3||"}},
      {"LO DLO STREET (row 43)",
       {{L, "l"}, {D, "d"}, {S, "s"}},
       {"d||s||||", "|ds|||||", "d|s|||||"}},
      {"LO DLO DDLO STREET (row 46)",
       {{L, "l"}, {D, "d"}, {B, "b"}, {S, "s"}},
       {"d|b|s||||", "|db|s||||", "|dbs|||||", "d|bs|||||"}},
      {"DDLO marked BLDG 12 SBLDG (row 48)",
       {{B, "b"}, {G, "12", true}, {SB, "5"}},
       {"|b||12|5||"}},
      {"DDLO marked BLDG 12A SBLDG (row 50)",
       {{B, "b"}, {G, "12A", true}, {SB, "5"}},
       {"|b||||12A|5", "|||||b12A|5"}},
      {"DDLO NR1 NR2 (row 61)",
       {{B, "b"}, {N1, "1"}, {N2, "2"}},
       {"|b||1|2||", "|b|1|2|||"}},
      {"NR1 DDLO NR1 NR2 (row 60)",
       {{N1, "7"}, {B, "b"}, {N1, "1"}, {N2, "2"}},
       {"|b|1|2|||", "|7b|1|2|||"}},
      {"DLO STREET (row 63)", {{D, "d"}, {S, "s"}}, {"d||s||||"}},
      {"NR1 alone (row 64)", {{N1, "1"}}, {"|||1|||"}},
  };
  CheckReadings(cases);
}

TEST_F(EvaluationRulesJPNTest, NumberTextSplitAtItsSeparatorsInTheThirdReading) {
  // Row 58: result 2 joins NR1 to the block, takes NR2 as the street and
  // cuts NR3 at its separators; the steps after the rule move each piece's
  // leading hyphen into the third text.
  struct Case {
    const char* nr3;
    const char* depst;
    const char* hno;
  };
  for (const Case& c : {Case{"12-34-56", "34", "56"}, Case{"12-34", "", "34"}}) {
    Add({{TOKEN_CLASS_LO, "l"}, {TOKEN_CLASS_DLO, "d"}, {TOKEN_CLASS_DDLO, "b"},
         {TOKEN_CLASS_NR1, "1"}, {TOKEN_CLASS_NR2, "2"}, {TOKEN_CLASS_NR3, c.nr3}});
    Evaluate();
    ASSERT_EQ(results.Count(), 3u) << c.nr3;
    EXPECT_EQ(Text(2, TOKEN_CLASS_DDLO), "b1") << c.nr3;
    EXPECT_EQ(Text(2, TOKEN_CLASS_STREET), "2") << c.nr3;
    EXPECT_EQ(Text(2, TOKEN_CLASS_DEPST), c.depst) << c.nr3;
    EXPECT_EQ(Text(2, TOKEN_CLASS_HNO), c.hno) << c.nr3;
    EXPECT_EQ(Utf8Text(Slot(2, TOKEN_CLASS_HNO).separator), "-") << c.nr3;
    EXPECT_EQ(Text(0, TOKEN_CLASS_HNO), c.nr3) << c.nr3;
    Reset();
  }
  // A marked block: row 59's two readings.
  Add({{TOKEN_CLASS_LO, "l"}, {TOKEN_CLASS_DLO, "d"}, {TOKEN_CLASS_DDLO, "b", true},
       {TOKEN_CLASS_NR1, "1"}, {TOKEN_CLASS_NR2, "2"}, {TOKEN_CLASS_NR3, "3"}});
  Evaluate();
  EXPECT_EQ(Readings(), (std::vector<std::string>{"d|b|1|2|3||", "d|b||1|23||"}));
}

TEST_F(EvaluationRulesJPNTest, PartAndRestShareOneCursorThatEveryRunStartsAtZero) {
  const RuleTableRow rows[] = {{"NR3", "part NR3→DEPST (c); rest NR3→HNO (c); status 9"}};
  const RuleTable table(rows, 1, nullptr, 0);
  for (int run = 0; run < 2; ++run) {
    Add({{TOKEN_CLASS_NR3, "1-2-3"}});
    RunRuleTable(table, &heap, &handler, record, tokens, nullptr, 0, true);
    EXPECT_EQ(record.nextEvent, 9) << run;
    EXPECT_EQ(Text(0, TOKEN_CLASS_DEPST), "-2") << run;
    EXPECT_EQ(Text(0, TOKEN_CLASS_HNO), "-3") << run;
    Reset();
  }
  // The cursor is part of the notation: without it, or with text after it,
  // the table is malformed.
  for (const char* actions : {"part NR3→DEPST", "rest NR3→HNO (c) x", "part (c)"}) {
    const RuleTableRow bad[] = {{"NR3", actions}};
    EXPECT_THROW(RuleTable(bad, 1, nullptr, 0), ZBRL::Exception::AssertException) << actions;
  }
}

TEST_F(EvaluationRulesJPNTest, BuildingRowReadsTheLastResultsSubBuilding) {
  // Row 49 holds only when the last result already has a sub-building and
  // the block is item 1; otherwise row 50's two readings.
  struct Case {
    bool storedSubBuilding;
    bool blockFirst;
    std::vector<std::string> readings;
  };
  const Case cases[] = {
      {true, false, {"|b||||g|s0"}},
      {false, false, {"|b||||g|s", "|||||bg|s"}},
      {true, true, {"|b||||g|s0s", "|||||bg|s0s"}},
  };
  for (const Case& c : cases) {
    if (c.storedSubBuilding) {
      Slot(0, TOKEN_CLASS_SBLDG).text.Assign(UniString::ConstructFromText("s0", kCharsetUtf8));
    }
    if (c.blockFirst) {
      Add({{TOKEN_CLASS_DDLO, "b"}, {TOKEN_CLASS_BLDG, "g"}, {TOKEN_CLASS_SBLDG, "s"}});
    } else {
      Add({{TOKEN_CLASS_LO, "l"}, {TOKEN_CLASS_DDLO, "b"}, {TOKEN_CLASS_BLDG, "g"},
           {TOKEN_CLASS_SBLDG, "s"}});
    }
    Evaluate();
    EXPECT_EQ(Readings(), c.readings) << c.storedSubBuilding << c.blockFirst;
    Reset();
  }
}

TEST_F(EvaluationRulesJPNTest, BuildingWithNothingBeforeItKeepsItsText) {
  // A line read as a building alone ("山田家", "山田ビル 3") once matched no
  // row and its text vanished from the result; with a locality before it
  // the building row that follows the locality still holds.
  const auto check = [&](std::initializer_list<Tok> tokens, const std::string& reading) {
    Add(tokens);
    Evaluate();
    EXPECT_EQ(Readings(), std::vector<std::string>{reading}) << reading;
    EXPECT_EQ(record.nextEvent, 5) << reading;
    Reset();
  };
  check({{TOKEN_CLASS_BLDG, "g"}}, "|||||g|");
  check({{TOKEN_CLASS_BLDG, "g"}, {TOKEN_CLASS_SBLDG, "s"}}, "|||||g|s");
  check({{TOKEN_CLASS_LO, "l"}, {TOKEN_CLASS_BLDG, "g"}}, "|||||g|");
}

TEST_F(EvaluationRulesJPNTest, NoRowLeavesTheResultsAsTheyWere) {
  Slot(0, TOKEN_CLASS_HNO).text.Assign(UniString::ConstructFromText("-9", kCharsetUtf8));
  Add({{TOKEN_CLASS_DDLO, "b"}, {TOKEN_CLASS_NR3, "3"}});
  record.nativeScript = 1;
  Evaluate();
  EXPECT_EQ(results.Count(), 1u);
  EXPECT_EQ(Text(0, TOKEN_CLASS_HNO), "-9");  // no split, no full-width form
  EXPECT_EQ(Text(0, TOKEN_CLASS_DDLO), "");
  EXPECT_EQ(record.nextEvent, 5);
  EXPECT_EQ(results[0]->flag, 0);
}

TEST_F(EvaluationRulesJPNTest, LeadingMarksMoveToTheThirdTextUnlessTheStreetKeepsThem) {
  struct Case {
    const char* street;
    const char* value;
    const char* third;
  };
  const Case cases[] = {
      {"-12", "12", "-"},  {"-丁目1", "-丁目1", ""}, {"ー丁", "ー丁", ""},
      {"-", "-", ""},      {"の1", "の1", ""},       {"1-2", "1-2", ""},
      {" 5", "5", " "},
  };
  for (const Case& c : cases) {
    // Row 36 stores the street and the number under their classes.
    Add({{TOKEN_CLASS_DDLO, "b"}, {TOKEN_CLASS_STREET, c.street}, {TOKEN_CLASS_NR1, "--3"}});
    Evaluate();
    EXPECT_EQ(Text(0, TOKEN_CLASS_STREET), c.value) << c.street;
    EXPECT_EQ(Utf8Text(Slot(0, TOKEN_CLASS_STREET).separator), c.third) << c.street;
    // The department street has no keep test; one mark moves.
    EXPECT_EQ(Text(0, TOKEN_CLASS_DEPST), "-3") << c.street;
    EXPECT_EQ(Utf8Text(Slot(0, TOKEN_CLASS_DEPST).separator), "-") << c.street;
    Reset();
  }
}

TEST_F(EvaluationRulesJPNTest, KyotoStreetFlagsEveryResult) {
  struct Case {
    const char* locality;
    const char* street;
    std::int32_t flag;
  };
  for (const Case& c : {Case{"京都市", "四条通", 1}, Case{"大阪市", "四条通", 0},
                        Case{"京都市", "四条", 0}}) {
    // Row 44 with a LO: two readings of DDLO and STREET.
    Add({{TOKEN_CLASS_LO, c.locality}, {TOKEN_CLASS_DDLO, "b"}, {TOKEN_CLASS_STREET, c.street}});
    Evaluate();
    ASSERT_EQ(results.Count(), 2u) << c.locality << c.street;
    EXPECT_EQ(results[0]->flag, c.flag) << c.locality << c.street;
    EXPECT_EQ(results[1]->flag, c.flag) << c.locality << c.street;
    Reset();
  }
}

TEST_F(EvaluationRulesJPNTest, JapaneseScriptMakesAreaAndNumberValuesFullWidth) {
  record.nativeScript = 1;
  Slot(0, TOKEN_CLASS_PC).text.Assign(UniString::ConstructFromText("123-4567", kCharsetUtf8));
  Add({{TOKEN_CLASS_DDLO, "b"}, {TOKEN_CLASS_STREET, "s"}, {TOKEN_CLASS_NR1, "-3"},
       {TOKEN_CLASS_NR2, "１２"}, {TOKEN_CLASS_BLDG, "Bz"}});
  Evaluate();  // row 21
  ASSERT_EQ(results.Count(), 1u);
  EXPECT_EQ(Text(0, TOKEN_CLASS_DDLO), "ｂ");
  EXPECT_EQ(Text(0, TOKEN_CLASS_DEPST), "３");
  EXPECT_EQ(Utf8Text(Slot(0, TOKEN_CLASS_DEPST).separator), "-");  // split first, not converted
  EXPECT_EQ(Text(0, TOKEN_CLASS_HNO), "１２");
  EXPECT_EQ(Text(0, TOKEN_CLASS_BLDG), "Ｂｚ");
  EXPECT_EQ(Text(0, TOKEN_CLASS_PC), "123-4567");  // not an area or number element
}

}  // namespace
}  // namespace QV

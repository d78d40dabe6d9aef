// Tests of the romanised evaluation body, rules 1-58: which row takes a token
// list (seen through the readings it leaves), how the build-time conditions
// choose between rows, and the steps after a row held (leading marks into the
// third text, the Kyoto street flag). The evaluation command of the romanised
// handler runs the body after its own steps.

#include "cjk/evaluation/EvaluationRules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "cjk/checks/CheckHandlerRomanised.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "support/cjk/EvaluationBodyTest.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::Utf8Text;
using Tok = Testing::BodyToken;

using Case = Testing::ReadingsCase;

constexpr std::int32_t PV = TOKEN_CLASS_PV, LO = TOKEN_CLASS_LO, DLO = TOKEN_CLASS_DLO,
                       DDLO = TOKEN_CLASS_DDLO, ST = TOKEN_CLASS_STREET, N1 = TOKEN_CLASS_NR1,
                       N2 = TOKEN_CLASS_NR2, N3 = TOKEN_CLASS_NR3, DEPST = TOKEN_CLASS_DEPST,
                       HNO = TOKEN_CLASS_HNO, BLDG = TOKEN_CLASS_BLDG, SB = TOKEN_CLASS_SBLDG;

class EvaluationRulesRomanisedTest : public Testing::EvaluationBodyTest<CheckHandlerRomanised> {
 protected:
  // Tokens at consecutive offsets of the whole list (the first at 0), on
  // line 0 unless set.
  EvaluationRulesRomanisedTest() { offsets = Testing::TokenOffsets::kRunOn; }
  void Evaluate() override {
    EvaluationContext context(&heap, record);
    EvaluateTokensRomanised(context, handler);
  }
  // PV|LO|DLO|DDLO|STREET|DEPST|HNO|BLDG|SBLDG of every result.
  std::vector<std::string> Readings() override {
    return ReadingsOf({PV, LO, DLO, DDLO, ST, DEPST, HNO, BLDG, SB});
  }
};

// Each condition on a list that makes it hold and on near misses; the body
// binds these values into the table.
TEST_F(EvaluationRulesRomanisedTest, BuildTimeConditions) {
  struct Cond {
    std::int32_t n;  // Cn
    std::initializer_list<Tok> tokens;
    bool holds;
  };
  const Tok street{ST, "s"};
  const Cond cases[] = {
      {1, {Tok{DLO, "CHUOKU"}.Weighing(1)}, true},
      {1, {Tok{DLO, "CHUOKU"}.Weighing(2)}, false},
      {1, {Tok{DLO, "CHUOku"}.Weighing(1)}, false},
      {1, {Tok{DLO, "KUCHUO"}.Weighing(1)}, false},
      {2, {Tok{DDLO, "a"}.WithSecond("b")}, true},
      {2, {{DDLO, "a"}}, false},
      {3, {Tok{LO, "a"}.WithSecond("b")}, true},
      {3, {{LO, "a"}, Tok{LO, "c"}.WithSecond("b")}, false},
      {4, {Tok{PV, "a"}.WithSecond("b")}, true},
      {4, {{PV, "a"}}, false},
      // C5 and C6 read the second token of the class.
      {5, {{LO, "a"}, {LO, "OSAKASHI"}}, true},
      {5, {{LO, "OSAKASHI"}}, false},
      {5, {{LO, "a"}, {LO, "SHIX"}}, false},
      {6, {{DDLO, "a"}, Tok{DDLO, "c"}.WithSecond("b")}, true},
      {6, {Tok{DDLO, "a"}.WithSecond("b")}, false},
      {7, {{ST, "KITAHAMA"}}, true},
      {7, {{ST, "HIGASHI"}}, true},
      {7, {{ST, "MINAMI"}}, true},
      {7, {{ST, "AKITA"}}, false},
      {7, {{ST, "kita"}}, false},
      {7, {{DDLO, "KITA"}}, false},
      {8, {}, true},
      {8, {street}, true},
      {8, {street.Chome()}, false},
      {9, {street}, true},
      {9, {{DDLO, "s"}}, false},
      {10, {Tok{DDLO, "a"}.OnLine(1), street.OnLine(0)}, true},
      {10, {Tok{DDLO, "a"}.OnLine(0), street.OnLine(1)}, false},
      {10, {Tok{DDLO, "a"}.OnLine(0), street.OnLine(0)}, false},
      {11, {Tok{DDLO, "a"}.OnLine(0), street.OnLine(1)}, true},
      {11, {Tok{DDLO, "a"}.OnLine(1), street.OnLine(0)}, false},
      {11, {street.OnLine(1)}, false},
      {12, {{N1, "12"}}, true},
      {12, {{N1, "１２"}}, true},
      {12, {{N1, "1A"}}, false},
      {12, {}, false},
      {13, {{LO, "KYOTOSHI"}}, true},
      {13, {{PV, "KYOTOFU"}}, true},
      {13, {{LO, "TOKYO"}, {DLO, "KYOTO"}}, false},
      {14, {{ST, "AZA"}}, true},
      {14, {{ST, "AZAX"}}, false},
      {14, {{ST, "Aza"}}, false},
      {15, {{DDLO, "MINAMIx"}}, true},
      {15, {{DDLO, "xKITA"}}, false},
      {16, {{N1, "1"}, {N1, "2"}, {N1, "3"}}, true},
      {16, {{N1, "1"}, {N1, "2"}}, false},
      {17, {{N1, "1A"}}, true},
      {17, {{N1, "1"}}, false},
      {17, {}, false},
      {18, {{ST, "3KITA"}}, true},
      {18, {{ST, "３"}}, true},
      {18, {{ST, "Ⅲ"}}, true},
      {18, {{ST, "A3"}}, false},
      {18, {{ST, "𝟑"}}, false},  // U+1D7D1, a pair of surrogates
      {19, {{DDLO, "a"}, {DDLO, "NISHI"}}, true},
      {19, {{DDLO, "NISHI"}}, false},
      {19, {{DDLO, "a"}, {DDLO, "NISHIX"}}, false},
      {20, {}, true},
      {20, {{DDLO, "a"}, {PV, "p"}}, true},
      {20, {{LO, "l"}}, false},
      {20, {{DLO, "d"}}, false},
      {20, {street}, false},
      {21, {street}, true},
      {21, {{LO, "l"}}, false},
      {21, {{DLO, "d"}}, false},
      {22, {{LO, "l"}}, true},
      {22, {{DLO, "d"}}, false},
      {23, {Tok{DDLO, "a"}.Marked(), Tok{N1, "12"}.Marked()}, true},
      {23, {Tok{DDLO, "a"}.Marked(), {N1, "12"}}, false},
      {23, {{DDLO, "a"}, Tok{N1, "12"}.Marked()}, false},
      {23, {Tok{DDLO, "a"}.Marked(), Tok{N1, "1A"}.Marked()}, false},
      {24, {}, true},
      {24, {street}, false},
      // C25: the locality first in its line (scan start 0) on line 1, the
      // street on line 0.
      {25, {Tok{LO, "l"}.OnLine(1), street.OnLine(0)}, true},
      {25, {street.OnLine(0), Tok{LO, "l"}.OnLine(1)}, false},
      {25, {Tok{LO, "l"}.OnLine(0), street.OnLine(1)}, false},
      {25, {Tok{LO, "l"}.OnLine(1)}, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Add(cases[i].tokens);
    bool conditions[kRomanisedConditionCount];
    RomanisedConditions(tokens, conditions);
    EXPECT_EQ(conditions[cases[i].n - 1], cases[i].holds) << "C" << cases[i].n << ", case " << i;
    Reset();
  }
}

// One case per family of rows; the comment names the row that holds.
TEST_F(EvaluationRulesRomanisedTest, FirstRowThatHoldsWritesItsReadings) {
  const Case cases[] = {
      // Rule 1: NR2 right after the block, no street; the run under the
      // assigned classes.
      {"DDLO NR2 NR1", {{DDLO, "b"}, {N2, "2"}, {N1, "1"}}, {"|||b||1|2||"}},
      // Rule 1 wants NR2 or NR3 next to the block; rule 44 takes the run.
      {"DDLO NR1 NR2 NR3",
       {{DDLO, "b"}, {N1, "1"}, {N2, "2"}, {N3, "3"}},
       {"|||b||1|23||"}},
      // Rule 2: the street between two numbers and a second street.
      {"STREET NR2 NR1 STREET",
       {{ST, "s"}, {N2, "2"}, {N1, "1"}, {ST, "t"}},
       {"|||t|1s|2|||", "|||s|t|1|2||"}},
      // Rule 10: the street and the second block take turns, four readings.
      {"DDLO NR1 STREET DDLO",
       {{DDLO, "a"}, {N1, "1"}, {ST, "s"}, {DDLO, "b"}},
       {"|||sb|a|1|||", "||s|ba|1||||", "||s|b|a|1|||", "|||a|1|||s b|"}},
      // Rule 13: nine readings of one block, one number and one street.
      {"DDLO NR1 STREET",
       {{DDLO, "b"}, {N1, "1"}, {ST, "s"}},
       {"|||b|s|1|||", "|||sb|1||||", "||b|s|1||||", "||s|b|1||||", "|||b|1|||s|",
        "|||s|b|1|||", "|||bs|1||||", "|||bs||1|||", "|||sb||1|||"}},
      // Rule 23: the whole sequence with nothing after the street; a REST
      // token after it leaves the list to rule 51 (actions as rule 4).
      {"DDLO DLO NR1 NR2 BLDG SBLDG STREET",
       {{DDLO, "a"}, {DLO, "d"}, {N1, "1"}, {N2, "2"}, {BLDG, "g"}, {SB, "x"}, {ST, "s"}},
       {"||d|as|1|2||g|x", "||d|a|s|1|2|g|x", "||d|sa|1|2||g|x"}},
      {"DDLO DLO NR1 NR2 BLDG SBLDG STREET REST",
       {{DDLO, "a"}, {DLO, "d"}, {N1, "1"}, {N2, "2"}, {BLDG, "g"}, {SB, "x"}, {ST, "s"},
        {TOKEN_CLASS_REST, "r"}},
       {"||a|s|1|2||g|x", "|||a|s|1|2|g|x"}},
      // Rule 30: one reading under the assigned classes, the building left.
      {"DDLO STREET NR2 NR3",
       {{DDLO, "b"}, {ST, "s"}, {N2, "2"}, {N3, "3"}, {BLDG, "g"}},
       {"|||b|s||23||"}},
      // Rule 48: numbers, sub-building, block, nothing after it.
      {"NR1 NR2 SBLDG DDLO", {{N1, "1"}, {N2, "2"}, {SB, "x"}, {DDLO, "b"}}, {"|||b||1|2||x"}},
      // Rule 13 again with two buildings: K2 in every reading joins the
      // second one after a space; the street stored as BLDG in reading 4
      // takes the first one directly.
      {"DDLO NR1 STREET BLDG BLDG",
       {{DDLO, "b"}, {N1, "1"}, {ST, "s"}, {BLDG, "g"}, {BLDG, "h"}},
       {"|||b|s|1||g h|", "|||sb|1|||g h|", "||b|s|1|||g h|", "||s|b|1|||g h|",
        "|||b|1|||sg h|", "|||s|b|1||g h|", "|||bs|1|||g h|", "|||bs||1||g h|",
        "|||sb||1||g h|"}},
      // Rule 28: no number after NR2; two readings, no building stores.
      {"STREET NR2 NR3",
       {{ST, "s"}, {N2, "2"}, {N3, "3"}, {BLDG, "g"}},
       {"||||s|2|3||", "|||s|2|3|||"}},
      // Rule 37: two blocks with numbers between them, then the street.
      {"DDLO NR1 DDLO STREET",
       {{DDLO, "a"}, {N1, "1"}, {DDLO, "b"}, {ST, "s"}},
       {"|||bs|a|1|||", "||b|sa|1||||", "||b|s||||a|1", "|||a|1|||bs|"}},
      // Rule 39 (no DLO token) and rule 40 (one elsewhere): the same six
      // readings with results 0 and 1 exchanged, rule 40 storing the DLO
      // token first in each (so a DDLO stored as DLO follows it); 4 takes
      // the second texts.
      {"DDLO NR1 NR2 DDLO",
       {Tok{DDLO, "a"}.WithSecond("a2"), {N1, "1"}, {N2, "2"},
        Tok{DDLO, "b"}.WithSecond("b2")},
       {"||b|a|1|2|||", "|||a|b|1|2||", "|||b|a|1|2||", "||a|b|1|2|||", "||a2|b2|1|2|||",
        "|||ba|1|2|||"}},
      {"DDLO NR1 NR2 DDLO, DLO before",
       {{DLO, "d"}, Tok{DDLO, "a"}.WithSecond("a2"), {N1, "1"}, {N2, "2"},
        Tok{DDLO, "b"}.WithSecond("b2")},
       {"||d|a|b|1|2||", "||db|a|1|2|||", "||d|b|a|1|2||", "||da|b|1|2|||", "||a2|b2|1|2|||",
        "||d|ba|1|2|||"}},
      // Rule 46: three blocks around a building; K21 stores the sub-building
      // but not the building again.
      {"DDLO SBLDG NR1 DDLO BLDG DDLO STREET",
       {{DDLO, "a"}, {SB, "x"}, {N1, "1"}, {DDLO, "b"}, {BLDG, "g"}, {DDLO, "c"}, {ST, "s"}},
       {"|||ba|1|||g c s|x", "|||ab|1|||g c s|x"}},
      // Rule 41: PV and LO after the numbers; the LO token alone instead of
      // K1, the second LO and PV tokens into TRASH.
      {"DDLO NR1 PV LO DDLO",
       {{DDLO, "a"}, {N1, "1"}, {PV, "p"}, {LO, "l"}, {DDLO, "b"}},
       {"|l||ba|1||||", "|l|b|a|1||||"}},
  };
  CheckReadings(cases);
}

// Each pair differs in one build-time condition; the second case shows the
// row that takes the list when the condition fails.
TEST_F(EvaluationRulesRomanisedTest, BuildTimeConditionsChooseTheRow) {
  const std::initializer_list<Tok> rule57 = {{N1, "1"}, {ST, "3KITA"}, {DDLO, "a"}, {DDLO, "b"}};
  const Case cases[] = {
      // C1: a DLO ending in KU that matched only as a guess: rule 42's two
      // readings; weight 2 or a lower-case ending: rule 44's one.
      {"C1 KU guess",
       {Tok{DLO, "CHUOKU"}.Weighing(1), {DDLO, "b"}, {N1, "1"}, {N2, "2"}},
       {"|||CHUOKUb||1|2||", "||CHUOKU|b||1|2||"}},
      {"C1 KU maybe",
       {Tok{DLO, "CHUOKU"}.Weighing(2), {DDLO, "b"}, {N1, "1"}, {N2, "2"}},
       {"||CHUOKU|b||1|2||"}},
      {"C1 ku guess",
       {Tok{DLO, "CHUOku"}.Weighing(1), {DDLO, "b"}, {N1, "1"}, {N2, "2"}},
       {"||CHUOku|b||1|2||"}},
      // C4: the PV token's second text as LO (rule 34), else rule 47.
      {"C4 second text",
       {Tok{PV, "p"}.WithSecond("ps"), {N1, "1"}, {N2, "2"}, {DDLO, "b"}, {BLDG, "g"}},
       {"p|ps||b|1|2||g|", "p|ps|||1|2||b g|"}},
      {"C4 none",
       {{PV, "p"}, {N1, "1"}, {N2, "2"}, {DDLO, "b"}, {BLDG, "g"}},
       {"p|||b|1|2||g|", "p||||1|2||b g|", "p|||b||1|2|g|"}},
      // C7: a street beginning with KITA after the locality (rule 49,
      // written 2, 3, 0, 1); any other street: rule 50, the street as PV.
      {"C7 KITA",
       {{LO, "l"}, {ST, "KITAS"}, {N1, "1"}, {DDLO, "b"}},
       {"|l||KITASb|1||||", "|l||bKITAS|1||||", "|l||b|1KITAS||||", "|l||b|KITAS|1|||"}},
      {"C7 other",
       {{LO, "l"}, {ST, "AKITA"}, {N1, "1"}, {DDLO, "b"}},
       {"AKITA|l||b|1||||", "|l||b|AKITA|1|||", "|l||AKITAb|1||||"}},
      // C14: the street text is exactly AZA (rule 38); "Aza" and "AZAX"
      // fall to rule 39.
      {"C14 AZA",
       {{DDLO, "OAZA"}, {N1, "1"}, {DDLO, "KAMI"}, {DDLO, "SHIMO"}, {ST, "AZA"}},
       {"|||KAMISHIMO|AZAOAZA|1|||"}},
      {"C14 AZAX",
       {{DDLO, "OAZA"}, {N1, "1"}, {DDLO, "KAMI"}, {DDLO, "SHIMO"}, {ST, "AZAX"}},
       {"||KAMI|OAZA|1||||", "|||OAZA|KAMI|1|||", "|||KAMI|OAZA|1|||", "||OAZA|KAMI|1||||",
        "||||1||||", "|||KAMIOAZA|1||||"}},
      // C18: the street begins with a numeral (rule 57, eight readings);
      // C19: the second block is NISHI (rule 58, the same actions).
      {"C18 digit", rule57,
       {"||b|a3KITA|1||||", "||b|a|3KITA1||||", "||a|b3KITA|1||||", "||a|b|3KITA1||||",
        "|||ba|3KITA|1|||", "|||ba|1|||3KITA|", "|||ab|3KITA|1|||", "|||ab|1|||3KITA|"}},
      {"C19 NISHI",
       {{N1, "1"}, {ST, "s"}, {DDLO, "a"}, {DDLO, "NISHI"}},
       {"||NISHI|as|1||||", "||NISHI|a|s1||||", "||a|NISHIs|1||||", "||a|NISHI|s1||||",
        "|||NISHIa|s|1|||", "|||NISHIa|1|||s|", "|||aNISHI|s|1|||", "|||aNISHI|1|||s|"}},
      // C21: two blocks as locality parts when there is no LO or DLO token
      // (rule 32); with an LO token rule 47 reads the list.
      {"C21 no locality",
       {{DDLO, "a"}, {DDLO, "b"}, {N1, "1"}, {ST, "s"}, {BLDG, "g"}},
       {"|a|b|s|1|||g|", "||a|b|1|||g s|", "|b||a|1|||g s|", "|||ab|1|||g s|"}},
      {"C21 locality",
       {{LO, "l"}, {DDLO, "a"}, {DDLO, "b"}, {N1, "1"}, {ST, "s"}, {BLDG, "g"}},
       {"|l||a s|1|||g|", "|l|||1|||a s g|", "|l||a|s|1||g|"}},
  };
  CheckReadings(cases);

  // C18 takes full-width digits and Roman numerals too.
  for (const char* street : {"３KITA", "ⅢKITA"}) {
    Add({{N1, "1"}, {ST, street}, {DDLO, "a"}, {DDLO, "b"}});
    Evaluate();
    ASSERT_EQ(results.Count(), 8u) << street;
    EXPECT_EQ(Text(5, BLDG), street) << street;
    Reset();
  }
}

TEST_F(EvaluationRulesRomanisedTest, DirectionBlockAfterTheLocalityClearsTheDistrictFirst) {
  // Rule 11 (C15: the block begins with KITA) empties DLO in the result the
  // checks left before copying it; a block that only holds KITA later on
  // falls to rule 13, whose nine readings all start from it.
  Slot(0, DLO).text.Assign(UniString::ConstructFromText("old", kCharsetUtf8));
  Add({{LO, "l"}, {DDLO, "KITAx"}, {N1, "1"}, {ST, "s"}});
  Evaluate();
  EXPECT_EQ(Readings(), (std::vector<std::string>{"|l||KITAxs|1||||", "|l||s|1KITAx||||",
                                                  "|l||s|KITAx|1|||", "|l||sKITAx|1||||"}));
  Reset();
  Slot(0, DLO).text.Assign(UniString::ConstructFromText("old", kCharsetUtf8));
  Add({{LO, "l"}, {DDLO, "AKITA"}, {N1, "1"}, {ST, "s"}});
  Evaluate();
  ASSERT_EQ(results.Count(), 9u);
  std::vector<std::string> districts;
  for (std::uint64_t r = 0; r < 9; ++r) districts.push_back(Text(r, DLO));
  // Readings 2 and 3 store the block and the street as DLO, after "old".
  EXPECT_EQ(districts, (std::vector<std::string>{"old", "old", "oldAKITA", "olds", "old", "old",
                                                 "old", "old", "old"}));
}

TEST_F(EvaluationRulesRomanisedTest, KyotoStreetFlagsEveryResult) {
  struct Flag {
    const char* locality;
    const char* street;
    std::int32_t flag;
  };
  for (const Flag& c : {Flag{"KYOTOSHI", "SHIJODORI", 1}, Flag{"KYOTOSHI", "SHIJO", 0},
                        Flag{"OSAKASHI", "SHIJODORI", 0}, Flag{"KYOTOSHI", "SHIJODOORI", 1}}) {
    // Rule 28: two readings.
    Add({{LO, c.locality}, {ST, c.street}, {N2, "5"}});
    Evaluate();
    const std::string l = c.locality, s = c.street;
    EXPECT_EQ(Readings(), (std::vector<std::string>{"|" + l + "|||" + s + "|5|||",
                                                    "|" + l + "||" + s + "|5||||"}))
        << l << s;
    EXPECT_EQ(results[0]->flag, c.flag) << l << s;
    EXPECT_EQ(results[1]->flag, c.flag) << l << s;
    Reset();
  }
}

TEST_F(EvaluationRulesRomanisedTest, LeadingMarksMoveIntoTheThirdText) {
  // Rule 28: result 0 has the street as STREET and NR2 as DEPST, result 1
  // the street as DDLO (which keeps its mark) and NR2 as STREET.
  Add({{ST, "-KITA"}, {N2, "-5"}, {N3, "3"}});
  Evaluate();
  ASSERT_EQ(results.Count(), 2u);
  EXPECT_EQ(Text(0, ST), "KITA");
  EXPECT_EQ(Utf8Text(Slot(0, ST).separator), "-");
  EXPECT_EQ(Text(0, DEPST), "5");
  EXPECT_EQ(Utf8Text(Slot(0, DEPST).separator), "-");
  EXPECT_EQ(Text(1, DDLO), "-KITA");
  EXPECT_EQ(Utf8Text(Slot(1, DDLO).separator), "");
  EXPECT_EQ(Text(1, ST), "5");
  EXPECT_EQ(Utf8Text(Slot(1, ST).separator), "-");
  Reset();

  // Rule 1 with the buildings and a company through K2: the numbers,
  // buildings and company lose their marks, the areas keep theirs.
  Add({{DDLO, "-b"}, {N2, "-2"}, {N1, "-1"}, {BLDG, "-g"}, {SB, "-x"},
       {TOKEN_CLASS_CMP, "-c"}, {DLO, "-d"}});
  Evaluate();
  ASSERT_EQ(results.Count(), 1u);
  struct Mark {
    std::int32_t tokenClass;
    const char* value;
    const char* third;
  };
  for (const Mark& m : {Mark{DEPST, "1", "-"}, Mark{HNO, "2", "-"}, Mark{BLDG, "g", "-"},
                        Mark{SB, "x", "-"}, Mark{TOKEN_CLASS_CMP, "c", "-"},
                        Mark{DDLO, "-b", ""}, Mark{DLO, "-d", ""}}) {
    EXPECT_EQ(Text(0, m.tokenClass), m.value) << m.tokenClass;
    EXPECT_EQ(Utf8Text(Slot(0, m.tokenClass).separator), m.third) << m.tokenClass;
  }
}

TEST_F(EvaluationRulesRomanisedTest, EvaluationCommandRunsTheTable) {
  // The romanised handler's command 78 runs its own steps, then the table,
  // and ends parsing: rule 38 for the Latin-letter block list.
  Add({{DDLO, "OAZA"}, {N1, "1"}, {DDLO, "KAMI"}, {DDLO, "SHIMO"}, {ST, "AZA"}});
  record.commandId = 78;
  EXPECT_TRUE(handler.Dispatch(record));
  EXPECT_EQ(record.nextEvent, CheckHandler::kEndParsing);
  EXPECT_EQ(Readings(), (std::vector<std::string>{"|||KAMISHIMO|AZAOAZA|1|||"}));
  Reset();
  // With a street «Aza» rule 39's six readings.
  Add({{DDLO, "OAZA"}, {N1, "1"}, {DDLO, "KAMI"}, {DDLO, "SHIMO"}, {ST, "Aza"}});
  record.commandId = 78;
  EXPECT_TRUE(handler.Dispatch(record));
  EXPECT_EQ(results.Count(), 6u);
  EXPECT_EQ(Text(0, DLO), "KAMI");
}

}  // namespace
}  // namespace QV

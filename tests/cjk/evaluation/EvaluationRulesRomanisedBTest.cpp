// Tests of the romanised evaluation table's rules 59 to 116, reached through
// the whole body: token lists that no earlier rule takes, one table of
// cases per family of rules, each case named by the rule that takes it and
// checked through the readings it leaves (and the body's status).

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "cjk/checks/CheckHandlerRomanised.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/evaluation/EvaluationRules.h"
#include "cjk/framework/TokenClass.h"
#include "support/cjk/EvaluationBodyTest.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::Utf8Text;
using Tok = Testing::BodyToken;

// Runs hand-built token lists through the romanised evaluation body and compares the readings left
// in the results with expected strings. Each case table pairs a list with its readings; the
// fixture supplies the call to the body and the string form, and its base class keeps the tokens,
// results and record that the tests share. Many neighbouring lists differ in a single flag, line,
// weight or ending, which is what moves the list from one rule to another. Tests that loop over
// lists themselves have to add tokens, evaluate, check and then reset, in that order.
constexpr std::int32_t PV = TOKEN_CLASS_PV, LO = TOKEN_CLASS_LO, D = TOKEN_CLASS_DLO,
                       B = TOKEN_CLASS_DDLO, S = TOKEN_CLASS_STREET, N1 = TOKEN_CLASS_NR1,
                       N2 = TOKEN_CLASS_NR2, N3 = TOKEN_CLASS_NR3, G = TOKEN_CLASS_BLDG,
                       SB = TOKEN_CLASS_SBLDG, REST = TOKEN_CLASS_REST;

// A token list, named by the rule that takes it, and its readings.
using RowCase = Testing::ReadingsCase;

class EvaluationRulesRomanisedBTest : public Testing::EvaluationBodyTest<CheckHandlerRomanised> {
 protected:
  // Calls the body directly instead of dispatching the handler's evaluation command, so the steps
  // the handler runs before the table have no part in the readings. A new context is built over
  // the fixture's heap and record on each call.
  void Evaluate() override {
    EvaluationContext context(&heap, record);
    EvaluateTokensRomanised(context, handler);
  }
  // LO|DLO|DDLO|STREET|DEPST|HNO|BLDG|SBLDG|TRASH of every result.
  std::vector<std::string> Readings() override {
    // Nine fields in this fixed order: "|d|sb|1|||||" means DLO d, DDLO sb, STREET 1 and the other
    // six empty. PV is not among them, so a province token cannot be seen in a reading and a test
    // about it must read PV through Text. Adding or moving a class here shifts the fields of every
    // expected string built on this fixture.
    return ReadingsOf({LO, D, B, S, TOKEN_CLASS_DEPST, TOKEN_CLASS_HNO, G, SB, TOKEN_CLASS_TRASH});
  }
};

// Readings of a number run (1, 2, 3) in front of a street (s) and a block
// area (b, c): the run as DEPST and HNO, or as STREET, DEPST and HNO, and
// the street and block tokens taking turns at DDLO, STREET, DLO and BLDG.
TEST_F(EvaluationRulesRomanisedBTest, NumberRunBeforeStreetAndBlock) {
  // Area texts stored under one class are run together in storing order, so "sb" and "bs" are two
  // different readings of the same tokens. Equal readings are not merged: rule 73 leaves
  // "||tb|s|1||||" twice, and both must be listed. Tokens a rule drops matter as well: in the rule
  // 74 case neither the second street t nor the second block c appears in any of the nine
  // readings.
  const RowCase cases[] = {
      {"rule 59: a second block right after the first",
       {{N1, "1"}, {S, "s"}, {B, "b"}, {B, "c"}},
       {"|b|c|s|1||||", "||cb|s|1||||", "||cb|1|||s||", "||bc|s|1||||", "||bc|1|||s||"}},
      {"rule 61: block, street, BLDG, SBLDG, block, run",
       {{B, "b"}, {S, "s"}, {G, "g"}, {SB, "x"}, {B, "c"}, {N1, "1"}},
       {"b s||c|1|||g|x|"}},
      {"rule 62: no ward anywhere",
       {{N1, "1"}, {S, "s"}, {B, "b"}},
       {"|b|s|1|||||", "||b|s|1||||", "||sb|1|||||", "|s|b|1|||||", "||b|1|||s||", "||s|b|1||||"}},
      {"rule 63: a ward before the run",
       {{D, "d"}, {N1, "1"}, {S, "s"}, {B, "b"}},
       {"|d|b|s|1||||", "|d|sb|1|||||", "|db|s|1|||||", "|ds|b|1|||||", "|d|b|1|||s||",
        "|d|s|b|1||||", "|d|bs|1|||||", "|d|bs||1||||", "|d|sb||1||||"}},
      // Rule 84 extends rule 63's pattern by an NR1 and so never acts.
      {"rule 63: rule 84's pattern",
       {{D, "d"}, {N1, "1"}, {S, "s"}, {B, "b"}, {N1, "4"}},
       {"|d|b|s|1||||", "|d|sb|1|||||", "|db|s|1|||||", "|ds|b|1|||||", "|d|b|1|||s||",
        "|d|s|b|1||||", "|d|bs|1|||||", "|d|bs||1||||", "|d|sb||1||||"}},
      {"rule 73: two streets, the block last",
       {{N1, "1"}, {S, "s"}, {S, "t"}, {B, "b"}},
       {"||b|ts|1||||", "||tb|s|1||||", "||tb|s|1||||"}},
      {"rule 74: two streets and two blocks",
       {{N1, "1"}, {S, "s"}, {S, "t"}, {B, "b"}, {B, "c"}},
       {"||b|s|1||||", "||sb|1|||||", "|b|s|1|||||", "|s|b|1|||||", "||b|1|||s||", "||s|b|1||||",
        "||bs|1|||||", "||bs||1||||", "||sb||1||||"}},
  };
  CheckReadings(cases);
}

TEST_F(EvaluationRulesRomanisedBTest, NumberRunBeforeBlockAndStreet) {
  // Readings 2 and 7 leave the ward out altogether, and reading 3 stores it as DDLO while the
  // block b goes to TRASH. Rule 72 below gives the same eight with the locality l added in front.
  const std::vector<std::string> rule69 = {"|d|b|s|1||||", "||s|b|1||||",  "||d|s|1||||b",
                                           "|d|sb|1|||||", "|d|bs|1|||||", "|d|bs||1||||",
                                           "||b|1|||s||",  "|d|s|b|1||||"};
  // A number's class decides which field it reaches. NR1 goes to STREET or DEPST, and NR2 lands
  // one field further on, in DEPST or HNO: "|d|b|s|1||||" becomes "|d|b|s||2|||" when the run
  // opens with NR2, and rule 70's run of both gives "s|1|2". The lists for rules 71 and 72 hold
  // the same tokens and differ only in the line of the locality, which changes eight readings into
  // seven, one of them with the street joined to the locality as "sl".
  const RowCase cases[] = {
      {"rule 69: a ward right after the street", {{N1, "1"}, {B, "b"}, {S, "s"}, {D, "d"}}, rule69},
      {"rule 69: the run opens with NR2",
       {{N2, "2"}, {B, "b"}, {S, "s"}, {D, "d"}},
       {"|d|b|s||2|||", "||s|b||2|||", "||d|s||2|||b", "|d|sb||2||||", "|d|bs||2||||",
        "|d|bs|||2|||", "||b||2||s||", "|d|s|b||2|||"}},
      {"rule 70: no ward, the readings of rule 63",
       {{N1, "1"}, {N2, "2"}, {B, "b"}, {S, "s"}},
       {"||b|s|1|2|||", "||sb|1|2||||", "|b|s|1|2||||", "|s|b|1|2||||", "||b|1|2||s||",
        "||s|b|1|2|||", "||bs|1|2||||", "||bs||1|2|||", "||sb||1|2|||"}},
      {"rule 71: the locality opens line 1, the street is on line 0",
       {{D, "d"}, Tok{LO, "l"}.OnLine(1), {N1, "1"}, {B, "b"}, {S, "s"}},
       {"l|d|b|s|1||||", "sl|d|b|1|||||", "l|d|b|1|||s||", "l|d|sb|1|||||", "l|d|bs|1|||||",
        "l|d|bs||1||||", "l|d|s|b|1||||"}},
      {"rule 72: the same on one line, the readings of rule 69",
       {{D, "d"}, {LO, "l"}, {N1, "1"}, {B, "b"}, {S, "s"}},
       {"l|d|b|s|1||||", "l||s|b|1||||", "l||d|s|1||||b", "l|d|sb|1|||||", "l|d|bs|1|||||",
        "l|d|bs||1||||", "l||b|1|||s||", "l|d|s|b|1||||"}},
  };
  CheckReadings(cases);
}

TEST_F(EvaluationRulesRomanisedBTest, StreetThenNumberRun) {
  // The lists for rules 65 and 68 are the same but for the chome flag on the street; with it set,
  // the reading "|b|s|1|||||" is gone and the other three come in another order. A ward also keeps
  // rule 65 from holding, so the last case reaches rule 68 without the flag. It has no block, so
  // "bs" and "sb" both shrink to "s" and readings 1 and 3 are equal. In rule 64 the second NR1 is
  // stored ahead of the first: 4 as STREET, 1 as DEPST.
  const RowCase cases[] = {
      {"rule 64: a second NR1 and a block follow",
       {{S, "s"}, {N1, "1"}, {N1, "4"}, {B, "b"}},
       {"||sb|4|1||||", "|s|b|4|1||||"}},
      {"rule 65: no chome flag, no ward",
       {{B, "b"}, {S, "s"}, {N1, "1"}},
       {"||b|s|1||||", "||bs|1|||||", "||sb|1|||||", "|b|s|1|||||"}},
      {"rule 66: a block follows, a ward after it",
       {{S, "s"}, {N1, "1"}, {B, "b"}, {D, "d"}},
       {"|d|sb|1|||||", "|d|bs|1|||||", "|d|b|1s|||||", "|d|b|s|1||||"}},
      {"rule 67: SBLDG, BLDG and a block follow a chome street",
       {Tok{S, "s"}.Chome(), {N1, "1"}, {SB, "x"}, {G, "g"}, {B, "b"}},
       {"||s|1|||g b|x|", "||b|s|1||g|x|", "||b|s1|||g|x|"}},
      {"rule 68: the chome flag set",
       {{B, "b"}, Tok{S, "s"}.Chome(), {N1, "1"}},
       {"||bs|1|||||", "||b|s|1||||", "||sb|1|||||"}},
      {"rule 68: a ward after the run",
       {{S, "s"}, {N1, "1"}, {D, "d"}},
       {"|d|s|1|||||", "|d||s|1||||", "|d|s|1|||||"}},
  };
  CheckReadings(cases);
}

// Rules of one pattern each, most of them held by a build-time condition.
TEST_F(EvaluationRulesRomanisedBTest, SingleRulesOfTheThirdQuarter) {
  // Several cases come in pairs around one condition. Rule 60 needs a second text on both the
  // block and the locality; with one missing, the list falls through to rule 116 and its single
  // reading. KASHI against KAMA separates rule 77 from 116, and 1A against 12 separates rule 81
  // from 82. Where a list has no number, readings that differ only in the number's field become
  // equal, which is why rule 83 shows "||bs||||||" and "||sb||||||" twice. In the second rule 86
  // case the extra block c is stored nowhere.
  const RowCase cases[] = {
      {"rule 60: second texts on the block and the locality",
       {{N1, "1"}, Tok{B, "b"}.WithSecond("B2"), Tok{LO, "l"}.WithSecond("L2")},
       {"l||b|1|||||", "l||b||1||||", "L2||B2|1|||||", "L2||B2||1||||"}},
      {"rule 116: rule 60's list with a second text on the locality only",
       {{N1, "1"}, {B, "b"}, Tok{LO, "l"}.WithSecond("L2")},
       {"l||b||1||||"}},
      {"rule 75: NR1 NR1, two blocks, no street",
       {{N1, "1"}, {N1, "4"}, {B, "b"}, {B, "c"}},
       {"||bc|4|1||||", "|b|c|4|1||||", "|c|b|4|1||||", "||cb|4|1||||"}},
      {"rule 76: NR1 NR1, one block", {{N1, "1"}, {N1, "4"}, {B, "b"}}, {"||b|4|1||||"}},
      {"rule 77: the second locality ends in SHI",
       {{LO, "l"}, {N1, "1"}, {LO, "KASHI"}, {N1, "4"}, {D, "d"}},
       {"lKASHI|d||4|1||||", "ld||KASHI|4|1||||"}},
      {"rule 116: the second locality does not end in SHI",
       {{LO, "l"}, {N1, "1"}, {LO, "KAMA"}, {N1, "4"}, {D, "d"}},
       {"lKAMA|d|||4-1||||"}},
      {"rule 78: locality, province, SBLDG, BLDG, street: the readings of rule 68",
       {{LO, "l"}, {PV, "p"}, {SB, "x"}, {G, "g"}, {S, "s"}},
       {"l||s||||g|x|", "l|||s|||g|x|", "l||s||||g|x|"}},
      {"rule 79: street, block, street",
       {{S, "s"}, {B, "b"}, {S, "t"}},
       {"||bt|s|||||", "||bt|s|||||"}},
      {"rule 80: ward, run, block, ward, NR1",
       {{D, "d"}, {N1, "1"}, {B, "b"}, {D, "f"}, {N1, "4"}},
       {"||bf|4|1||||"}},
      {"rule 81: the first NR1 holds a letter",
       {{B, "b"}, {N1, "1A"}, {N1, "4"}, {S, "s"}, {B, "c"}},
       {"||b|1A|4||s c||", "||sc|1A|||b||"}},
      {"rule 82: the first NR1 is all digits",
       {{B, "b"}, {N1, "12"}, {N1, "4"}, {S, "s"}, {B, "c"}},
       {"||sc||4||b|12|"}},
      // Rule 40 takes a list that opens with LO, DDLO, run, DDLO; rule 85
      // is reached when an earlier block fails rule 40. Its stores read the
      // first and second block tokens (e, b).
      {"rule 83: street, block, no number: the readings of rule 63",
       {{S, "s"}, {B, "b"}},
       {"||b|s|||||", "||sb||||||", "|b|s||||||", "|s|b||||||", "||b||||s||", "||s|b|||||",
        "||bs||||||", "||bs||||||", "||sb||||||"}},
      {"rule 85: a second text on the second block",
       {{B, "e"}, {LO, "l"}, Tok{B, "b"}.WithSecond("B2"), {N1, "1"}, {B, "c"}},
       {"l||e||1b||||", "l||e||B2||||"}},
      {"rule 86: run, block, ward",
       {{N1, "1"}, {B, "b"}, {D, "d"}},
       {"|d|b|1|||||", "||d|b|1||||"}},
      {"rule 86: one more block after the ward",
       {{N1, "1"}, {B, "b"}, {D, "d"}, {B, "c"}},
       {"|d|b|1|||||", "||d|b|1||||"}},
      {"rule 87: block, street, ward, locality, no number",
       {{B, "b"}, {S, "s"}, {D, "d"}, {LO, "l"}},
       {"l|d|b|s|||||", "l|d|s|b|||||", "l|d|b s||||||", "l|d|s b||||||"}},
  };
  CheckReadings(cases);
}

TEST_F(EvaluationRulesRomanisedBTest, AreaTokensAndStreetAroundANumberRun) {
  // Rules 92 to 94 read the same block and street with ever fewer choices: five readings alone,
  // four once a locality is present (the street can no longer be LO), three with a ward, which
  // takes DLO. Token order matters too, since street before block is rule 83's list. For rule 105
  // the first block b moves through TRASH, DLO after the ward, BLDG and DDLO, while c stays in
  // DDLO throughout. In rule 89 the last block e lets the list match but is in no reading.
  const RowCase cases[] = {
      {"rule 88: block, BLDG, SBLDG, run",
       {{B, "b"}, {G, "g"}, {SB, "x"}, {N1, "1"}},
       {"||b|1|||g|x|", "|||1|||b g|x|"}},
      {"rule 89: a block before the ward fails rule 40",
       {{B, "b"}, {G, "g"}, {D, "d"}, {B, "c"}, {N1, "1"}, {B, "e"}},
       {"|d|bc|1|||g||", "|db|c|1|||g||", "|d|b|c|1||g||"}},
      {"rule 90: two blocks, run, a street: the readings of rule 59",
       {{B, "b"}, {B, "c"}, {N1, "1"}, {S, "s"}},
       {"|b|c|s|1||||", "||cb|s|1||||", "||cb|1|||s||", "||bc|s|1||||", "||bc|1|||s||"}},
      {"rule 91: street, ward, street, block",
       {{S, "s"}, {D, "d"}, {S, "t"}, {B, "b"}},
       {"|d|b|ts|||||", "|d|tb|s|||||", "|d|tb|s|||||", "||b|sdt|||||"}},
      {"rule 92: block and street, no locality, no ward",
       {{B, "b"}, {S, "s"}},
       {"s||b||||||", "|b|s||||||", "||b|s|||||", "||sb||||||", "||bs||||||"}},
      {"rule 93: a locality, no ward",
       {{LO, "l"}, {B, "b"}, {S, "s"}},
       {"l|b|s||||||", "l||b|s|||||", "l||sb||||||", "l||bs||||||"}},
      {"rule 94: a ward",
       {{D, "d"}, {B, "b"}, {S, "s"}},
       {"|d|b|s|||||", "|d|sb||||||", "|d|bs||||||"}},
      {"rule 96: the street a line after the block",
       {Tok{S, "s"}.AssignedTo(B).OnLine(1), {D, "d"}, {N1, "1"}, {B, "b"}},
       {"|d|bs|1|||||", "|d|sb|1|||||"}},
      {"rule 105: ward, block, block, run",
       {{D, "d"}, {B, "b"}, {B, "c"}, {N1, "1"}},
       {"|d|c|1|||||b", "|db|c|1|||||", "|d|c|1|||b||", "|d|bc|1|||||"}},
      {"rule 114: block, ward, run, street",
       {{B, "b"}, {D, "d"}, {N1, "1"}, {S, "s"}},
       {"|d|bs|1|||||", "|d|s|1|||||", "|d|b|s|1||||"}},
  };
  CheckReadings(cases);
}

// Two blocks around a ward and a number run, no street (the blocks b and c
// in both orders, the ward d).
TEST_F(EvaluationRulesRomanisedBTest, TwoBlocksAroundAWard) {
  // Four of these lists are block, run, ward, block, and the ward or an added token picks the
  // rule. A ward ending in KU takes rule 98 at weight 1, but at weight 2 it is treated like the
  // plain ward d and rule 103 holds. A KYOTO locality or prefecture leads to rule 99 instead; the
  // prefecture leaves no trace in the strings because PV is not one of the fields.
  const RowCase cases[] = {
      {"rule 97", {{B, "b"}, {D, "d"}, {N1, "1"}, {B, "c"}}, {"|d|bc|1|||||", "|d|cb|1|||||"}},
      {"rule 95: the block a line after a street",
       {{S, "s"}, Tok{B, "b"}.OnLine(1), Tok{D, "d"}.OnLine(1), Tok{N1, "1"}.OnLine(1),
        Tok{B, "c"}.OnLine(1)},
       {"|d|bc|1|||||", "|d|cb|1|||||"}},
      {"rule 98: a guessed ward ending in KU",
       {{B, "b"}, {N1, "1"}, Tok{D, "NAKAKU"}.Weighing(1), {B, "c"}},
       {"|NAKAKU|cb|1|||||", "|NAKAKUc|b|1|||||", "||b|1|||||NAKAKUc"}},
      {"rule 99: a Kyoto locality",
       {{LO, "KYOTO"}, {B, "b"}, {N1, "1"}, {D, "d"}, {B, "c"}},
       {"KYOTO|d|bc|1|||||", "KYOTO|d|cb|1|||||"}},
      {"rule 99: a Kyoto prefecture",
       {{PV, "KYOTO"}, {B, "b"}, {N1, "1"}, {D, "d"}, {B, "c"}},
       {"|d|bc|1|||||", "|d|cb|1|||||"}},
      {"rule 103: no condition",
       {{B, "b"}, {N1, "1"}, {D, "d"}, {B, "c"}},
       {"|d|c|b|1||||", "||dc|b|1||||", "||cd|b|1||||", "|d|bc|1|||||"}},
      {"rule 103: a ward ending in KU but matched exactly",
       {{B, "b"}, {N1, "1"}, Tok{D, "NAKAKU"}.Weighing(2), {B, "c"}},
       {"|NAKAKU|c|b|1||||", "||NAKAKUc|b|1||||", "||cNAKAKU|b|1||||", "|NAKAKU|bc|1|||||"}},
      {"rule 104: a building before the run",
       {{B, "b"}, {D, "d"}, {G, "g"}, {N1, "1"}, {B, "c"}},
       {"|d|bc|1|||g||", "|d|cb|1|||g||"}},
      {"rule 115: two wards",
       {{B, "b"}, {D, "d"}, {N1, "1"}, {D, "f"}},
       {"|f|b|d|1||||", "|d|b|f|1||||", "|f|bd|1|||||"}},
  };
  CheckReadings(cases);
}

// NR1 tokens among the area tokens read as building and sub-building numbers.
TEST_F(EvaluationRulesRomanisedBTest, NumbersAmongTheAreaTokens) {
  // Where a run becomes the sub-building number, its place in the list decides how it is joined.
  // In rule 100 the run after the first block is joined directly, 1 and 2 giving "12", while the
  // run after the second block is joined with hyphens, giving "4-5-3". The order of two NR1 tokens
  // also depends on the rule: rule 106 puts the later 4 in STREET and 1 in DEPST, whereas rules
  // 111 and 112 keep the order of the list.
  const RowCase cases[] = {
      {"rule 100: NR1 NR2 after the first block",
       {{B, "b"}, {N1, "1"}, {N2, "2"}, {D, "d"}, {B, "c"}, {N1, "4"}, {N2, "5"}, {N3, "3"}},
       {"|d|c|4|5|3|b|12|", "||d|4|5|3|b|12|c", "|d|b|1|2||c|4-5-3|"}},
      {"rule 101: three NR1",
       {{B, "b"}, {N1, "1"}, {D, "d"}, {B, "c"}, {N1, "4"}, {N1, "7"}},
       {"|d|c|4|7||b|1|", "|d|bc|4|7|||1|", "||d|4|7||b|1|c"}},
      {"rule 102: two NR1",
       {{B, "b"}, {N1, "1"}, {D, "d"}, {B, "c"}, {N1, "4"}, {N2, "2"}},
       {"|d|c|4|2||b|1|", "||d|4|2||b|1|c", "|d|bc|4|2|||1|"}},
      {"rule 102: rule 98's guessed ward, an NR1 after the second block",
       {{B, "b"}, {N1, "1"}, Tok{D, "NAKAKU"}.Weighing(1), {B, "c"}, {N1, "4"}},
       {"|NAKAKU|c|4|||b|1|", "||NAKAKU|4|||b|1|c", "|NAKAKU|bc|4||||1|"}},
      {"rule 106: run, block, NR1, locality, block",
       {{N1, "1"}, {B, "b"}, {N1, "4"}, {LO, "l"}, {B, "c"}},
       {"l||b|4|1||c||", "l|b|c|4|1||||", "l|c|b|4|1||||"}},
      {"rule 107: NR1 then NR2 after block, ward, block",
       {{B, "b"}, {D, "d"}, {B, "c"}, {N1, "1"}, {N2, "2"}},
       {"|d|b|1|2||c||", "|d|bc|1|2||||", "|d|b|c|1|2|||"}},
      {"rule 111: NR1 then NR1; the building is not stored",
       {{G, "g"}, {B, "b"}, {D, "d"}, {B, "c"}, {N1, "1"}, {N1, "4"}},
       {"|d|cb|1|4||||", "|db|c|1|4||||"}},
      {"rule 112: three blocks",
       {{B, "b"}, {B, "c"}, {B, "e"}, {N1, "1"}, {N1, "4"}},
       {"||ceb|1|4||||", "|b|ce|1|4||||", "|c|eb|1|4||||"}},
  };
  CheckReadings(cases);
}

TEST_F(EvaluationRulesRomanisedBTest, TwoBlocksAsTheWholeArea) {
  // Without a locality, rule 108 lets either block serve as LO; with one, rule 110 keeps LO for
  // the locality token. Rule 110's readings 3 and 4 are equal, as are 5 and 6, and all six are
  // still expected. An NR3 stays in HNO in every reading, where an NR1 moves between STREET and
  // DEPST. Rule 109 needs the number to be marked and made of digits only, full-width ones
  // included; the last two cases break one of these each and reach the catch-all.
  const RowCase cases[] = {
      {"rule 108: no locality, ward or street",
       {{B, "b"}, {B, "c"}, {N1, "1"}},
       {"b||c|1|||||", "|b|c|1|||||", "c||b|1|||||"}},
      {"rule 110: a locality after the run",
       {{B, "b"}, {B, "c"}, {N1, "1"}, {LO, "l"}},
       {"l|b|c|1|||||", "l||b|c|1||||", "l||cb|1|||||", "l||cb|1|||||", "l||bc|1|||||",
        "l||bc|1|||||"}},
      {"rule 110: NR3 after locality and two blocks",
       {{LO, "l"}, {B, "b"}, {B, "c"}, {N3, "3"}},
       {"l|b|c|||3|||", "l||b|c||3|||", "l||cb|||3|||", "l||cb|||3|||", "l||bc|||3|||",
        "l||bc|||3|||"}},
      {"rule 113: no numbers",
       {{LO, "l"}, {B, "b"}, {B, "c"}},
       {"l||c|b|||||", "l||b|c|||||", "l|b|c||||||", "l||b||||c||", "l||c||||b||", "l|c|b||||||"}},
      {"rule 109: marked, all digits",
       {Tok{N1, "12"}.Marked(), Tok{B, "b"}.Marked()},
       {"||b|12|||||", "||b12||||||"}},
      {"rule 109: full-width digits",
       {Tok{N1, "１２"}.Marked(), Tok{B, "b"}.Marked()},
       {"||b|１２|||||", "||b１２||||||"}},
      {"rule 116: a letter in the number",
       {Tok{N1, "12A"}.Marked(), Tok{B, "b"}.Marked()},
       {"||b||12A||||"}},
      {"rule 116: the number not marked",
       {{N1, "12"}, Tok{B, "b"}.Marked()},
       {"||b||12||||"}},
  };
  CheckReadings(cases);
}

TEST_F(EvaluationRulesRomanisedBTest, TwoBlocksWithoutAreaLeaveTheProvinceOut) {
  // Rule 108 leaves the province out; rule 110, with a locality, has it in
  // every reading.
  struct Province {
    std::initializer_list<Tok> tokens;
    // Also shows which rule took the list: three readings for rule 108, six for rule 110.
    std::size_t count;
    const char* pv;
  };
  for (const Province& c :
       {Province{{{PV, "p"}, {B, "b"}, {B, "c"}, {N1, "1"}}, 3, ""},
        Province{{{PV, "p"}, {LO, "l"}, {B, "b"}, {B, "c"}, {N1, "1"}}, 6, "p"}}) {
    Add(c.tokens);
    Evaluate();
    // An assertion rather than an expectation, so that a wrong count ends the test before the loop
    // compares the readings one by one.
    ASSERT_EQ(results.Count(), c.count);
    // PV is read from each result directly, since the reading strings have no field for it.
    for (std::uint64_t r = 0; r < results.Count(); ++r) EXPECT_EQ(Text(r, PV), c.pv) << r;
    // Both lists use the same fixture, so the first one's tokens and results must be cleared
    // before the second is added.
    Reset();
  }
}

TEST_F(EvaluationRulesRomanisedBTest, CatchAllStoresEveryTokenUnderItsAssignedClass) {
  // The two wards share DLO without a separator, giving "df", while the two NR1 tokens meet in
  // DEPST with the later one first, giving "4-1".
  const RowCase cases[] = {
      {"two wards and two NR1: the second NR1, a hyphen, the first",
       {{D, "d"}, {D, "f"}, {N1, "1"}, {N1, "4"}, {REST, "r"}},
       {"|df|||4-1||||"}},
  };
  CheckReadings(cases);

  // The delivery service takes the post-box descriptor as its second text.
  Add({{TOKEN_CLASS_DEL_SERVICE, "POB"},
       {TOKEN_CLASS_POBOX_DESC, "PO BOX"},
       {TOKEN_CLASS_POBOX_NO, "12"}});
  Evaluate();
  ASSERT_EQ(results.Count(), 1u);
  EXPECT_EQ(Text(0, TOKEN_CLASS_DEL_SERVICE), "POB");
  // The descriptor is kept apart from the slot's main text, so "PO BOX" must be found here and not
  // appended to "POB". The box number has a slot of its own.
  EXPECT_EQ(Utf8Text(Slot(0, TOKEN_CLASS_DEL_SERVICE).descriptor), "PO BOX");
  EXPECT_EQ(Text(0, TOKEN_CLASS_POBOX_NO), "12");
}

TEST_F(EvaluationRulesRomanisedBTest, EmptyListFiresTheCatchAllAndAListOpenedByRestNothing) {
  // An empty list: rule 116 holds, and the steps after a rule move the
  // number's leading hyphen into the third text. A REST token first: no
  // rule holds, nothing is touched.
  struct Opening {
    bool rest;
    const char* hno;
    const char* third;
  };
  for (const Opening& c : {Opening{false, "9", "-"}, Opening{true, "-9", ""}}) {
    // Result 0 is filled before the body runs, because neither list holds a number that could
    // supply the hyphen. The value then tells the two paths apart: "-9" is split into "9" and "-"
    // if a rule held, and stays whole if none did.
    Slot(0, TOKEN_CLASS_HNO).text.Assign(UniString::ConstructFromText("-9", kCharsetUtf8));
    // The block after the REST token is there to show that nothing is stored: DDLO must still be
    // empty afterwards.
    if (c.rest) Add({{REST, "r"}, {B, "b"}});
    Evaluate();
    ASSERT_EQ(results.Count(), 1u) << c.rest;
    EXPECT_EQ(Text(0, TOKEN_CLASS_HNO), c.hno) << c.rest;
    EXPECT_EQ(Utf8Text(Slot(0, TOKEN_CLASS_HNO).separator), c.third) << c.rest;
    EXPECT_EQ(Text(0, TOKEN_CLASS_DDLO), "") << c.rest;
    // The next event is the same whether or not a rule held, so it cannot be used to tell the two
    // outcomes apart.
    EXPECT_EQ(record.nextEvent, 5) << c.rest;
    Reset();
  }
}

}  // namespace
}  // namespace QV

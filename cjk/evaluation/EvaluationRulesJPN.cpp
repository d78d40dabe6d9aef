// The Japanese evaluation body: sixty-seven rows over every token of the
// combination (whatever its line group), which spread the block (DDLO),
// street and number-chain tokens (NR1, NR2, NR3) over the elements DDLO,
// STREET, DEPST and HNO, one result per reading, with the building tokens
// carried along by K1. After a row held, leading marks move from the
// values into the elements' third texts, every result gets the Kyoto
// street flag and, for input in Japanese script, the values of the area
// and number elements become full-width.

#include "cjk/checks/CheckHandlers.h"
#include "cjk/checks/CheckTextHelpers.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/evaluation/EvaluationRules.h"
#include "cjk/evaluation/RuleTable.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {
namespace {

const RuleTableSubList kSubLists[] = {
    {"K1", "BLDG; SBLDG; SBLDG#2→SBLDG; SBLDG2→SBLDG"},
};

// Rows 1-33: chains after DDLO and STREET, the building shape, two chains.
// Rows 34-67: the rest of the chains, lists without DDLO or STREET, area
// sequences without numbers, buildings, and the catch-alls.
const RuleTableRow kRows[] = {
    // 1
    {"STREET then DDLO then empty(STREET#2) then marked(BLDG) then opt(NR1 or NR2 or NR3) then "
     "BLDG then SBLDG",
     "DDLO; STREET; NR1→DEPST; NR2→HNO; NR3→HNO; BLDG; SBLDG; status 5"},
    // 2
    {"DDLO then STREET then empty(STREET#2) then marked(BLDG) then opt(NR1 or NR2 or NR3) then "
     "BLDG then SBLDG",
     "actions as rule 1"},
    // 3
    {"STREET then DDLO then empty(STREET#2) then opt(NR1 or NR2 or NR3)",
     "DLO; dup 0; STREET+; DDLO+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K1; sel 1; STREET→DDLO+; "
     "DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K1; status 5"},
    // 4
    {"STREET then empty(STREET) then DDLO then STREET then empty(NR1) then opt(NR2 or NR3)",
     "DDLO+; STREET#2→STREET+; NR2→DEPST+; NR3→HNO+; K1; status 5"},
    // 5
    {"STREET then DDLO then STREET then opt(NR1 or NR2 or NR3)",
     "DLO; dup 0; STREET+; DDLO+; STREET#2→DDLO+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K1; sel 1; "
     "STREET+; DDLO→STREET+; STREET#2→STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K1; status 5"},
    // 6
    {"DDLO then NR1 then NR2 then NR3 then empty(DLO) then empty(STREET)",
     "DLO; dup 0; sel 0; DDLO; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K1; sel 1; DDLO; NR1→DEPST+; "
     "NR2→HNO+; NR3→HNO+; K1; status 5"},
    // 7
    {"DDLO then STREET then NR2 then NR3", "DLO; DDLO; STREET; NR2→DEPST; NR3→HNO; K1; status 5"},
    // 8
    {"LO then empty(DDLO) then empty(STREET) then NR1 then NR1 then opt(NR2 or NR3)",
     "DLO; dup 0; dup 0; sel 0; NR1→DDLO+; NR1#2→STREET+; NR2→DEPST+; NR3→HNO+; K1; sel 1; "
     "NR1→STREET+; NR1#2→DEPST+; NR2→HNO+; NR3→HNO+; K1; sel 2; NR1→DDLO+; NR1#2→DEPST+; "
     "NR2→HNO+; NR3→HNO+; K1; status 5"},
    // 9
    {"DLO then NR1 then NR1 then opt(NR2 or NR3)", "actions as rule 8"},
    // 10
    {"not(DDLO) then not(STREET) then NR1 then NR2 then NR3",
     "DLO; NR1→STREET; NR2→DEPST; NR3→HNO; K1; status 5"},
    // 11
    {"DDLO then NR2 then opt(NR3)",
     "DLO; dup 0; DDLO; NR2→DEPST+; NR3→HNO+; K1; sel 1; DDLO; NR2→STREET+; NR3→DEPST+; K1; "
     "status 5"},
    // 12
    {"DDLO then STREET then empty(STREET) then C1 then NR1 then (NR2 or NR3)",
     "DLO; dup 0; sel 0; DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K1; sel 1; DDLO→STREET+; "
     "NR1→DEPST+; NR2→HNO+; NR3→HNO+; K1; status 5"},
    // 13
    {"DDLO then STREET then empty(STREET) then NR1 then (NR2 or NR3)", "actions as rule 6"},
    // 14
    {"NR1 then (NR2 or NR3) then DDLO then STREET then marked(STREET) then (NR1 or NR2 or NR3) "
     "then marked(NR1#2)",
     "DLO; K1; sel 0; NR1→TRASH+; NR2→TRASH+; NR3→TRASH+; DDLO+; STREET+; NR1#2→DEPST+; "
     "NR2#2→HNO+; NR3#2→HNO+; status 5"},
    // 15
    {"marked(STREET) then DDLO then STREET then NR1 then C2 then NR2 then NR3",
     "DLO; dup 0; dup 0; sel 0; DDLO; STREET; NR1→DEPST; NR2→HNO+; NR3→HNO; K1; sel 1; "
     "DDLO→DLO+; STREET+; NR1→DEPST+; NR2→HNO+; NR3→HNO; K1; sel 2; DDLO+; STREET→DDLO+; "
     "NR1→STREET+; NR2→DEPST+; NR3→HNO; K1; status 5"},
    // 16
    {"marked(STREET) then DDLO then STREET then NR1 then NR2 then NR3",
     "DLO; dup 0; dup 0; dup 0; dup 0; sel 0; DDLO; STREET; NR1→DEPST; NR2→HNO+; NR3→HNO; K1; "
     "sel 1; DDLO; STREET→TRASH+; NR1→STREET+; NR2→DEPST+; NR3→HNO; K1; sel 2; DDLO; STREET; "
     "NR1→STREET+; NR2→DEPST+; NR3→HNO; K1; sel 3; DDLO→DLO+; STREET→DDLO+; NR1→STREET+; "
     "NR2→DEPST+; NR3→HNO; K1; sel 4; DDLO+; STREET→DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO; "
     "K1; status 5"},
    // 17
    {"DDLO then STREET then NR1 then NR2 then NR3",
     "DLO; dup 0; DDLO; STREET; NR1→DEPST; NR2→HNO+; NR3→HNO; K1; sel 1; DDLO; STREET; "
     "NR1→STREET+; NR2→DEPST+; NR3→HNO; K1; status 5"},
    // 18
    {"DDLO then STREET then NR1 then NR2 then marked(DDLO) then marked(STREET) then C3",
     "DLO; dup 0; sel 0; DDLO; STREET; NR1→DEPST+; NR2→HNO+; NR3→HNO; K1; sel 1; DDLO; STREET; "
     "NR1→STREET+; NR2→DEPST+; NR3→HNO; K1; status 5"},
    // 19
    {"NR1 then DDLO then STREET then marked(STREET) then (NR1 or NR2 or NR3) then marked(NR1#2)",
     "DLO; K1; dup 0; sel 0; DDLO; NR1→TRASH+; STREET+; NR1#2→DEPST+; NR2→HNO+; NR3→HNO+; "
     "sel 1; NR1→DDLO+; DDLO; STREET+; NR1#2→DEPST+; NR2→HNO+; NR3→HNO+; status 5"},
    // 20
    {"NR1 then DLO then empty(DDLO) then empty(STREET) then NR1 then opt(NR2 or NR3)",
     "K1; dup 0; sel 0; DLO; NR1→TRASH+; NR1#2→STREET+; NR2→DEPST+; NR3→HNO+; sel 1; "
     "NR1→DLO+; DLO; NR1#2→STREET+; NR2→DEPST+; NR3→HNO+; status 5"},
    // 21
    {"DDLO then STREET then NR1 then NR2 then not(NR3)",
     "DLO; DDLO; STREET; NR1→DEPST; NR2→HNO+; K1; status 5"},
    // 22
    {"DDLO then STREET then NR2 then not(NR3)", "DLO; DDLO; STREET; NR2→DEPST+; K1; status 5"},
    // 23
    {"DDLO then STREET then NR1 then NR2 then NR3",
     "DLO; DDLO; STREET; NR1→DEPST; NR2→HNO; K1; status 5"},
    // 24
    {"empty(DDLO) then STREET then NR1 then NR1 then opt(NR2 or NR3)",
     "DLO; dup 0; STREET→DDLO+; NR1→STREET+; NR1#2→DEPST+; NR2→HNO+; NR3→HNO+; K1; sel 1; "
     "STREET→DDLO+; NR1→DDLO+; NR1#2→STREET+; NR2→STREET+; NR3→HNO+; K1; status 5"},
    // 25
    {"DDLO then NR1 then empty(NR1) then NR1 then opt(NR2 or NR3)",
     "DLO; dup 0; DDLO; NR1#2→STREET+; NR2→DEPST+; NR3→HNO+; K1; sel 1; DDLO; NR1#2→DEPST+; "
     "NR2→HNO+; NR3→HNO+; K1; status 5"},
    // 26
    {"DDLO then NR1 then marked(NR1) then empty(NR1) then STREET then NR1 then marked(NR1#2) "
     "then empty(NR1#2) then (NR2 or NR3)",
     "DDLO; STREET+; NR2→DEPST+; NR3→HNO+; K1; status 5"},
    // 27
    {"DDLO then NR1 then empty(NR1) then STREET then NR1 then opt(NR2 or NR3)",
     "DLO; DDLO; STREET+; NR1#2→DEPST+; NR2→HNO+; NR3→HNO+; K1; status 5"},
    // 28
    {"NR1 then STREET then NR1 then (NR2 or NR3) then empty(DDLO)",
     "DLO; K1; dup 0; dup 0; sel 0; STREET→DDLO+; NR1→TRASH+; NR1#2→STREET+; NR2→DEPST+; "
     "NR3→HNO; sel 1; STREET+; NR1→TRASH+; NR1#2→DEPST+; NR2→HNO+; NR3→HNO; sel 2; "
     "NR1→DDLO+; STREET→DDLO+; NR1#2→STREET+; NR2→DEPST+; NR3→HNO; status 5"},
    // 29
    {"NR1 then (NR2 or NR3) then STREET then NR1 then (NR2 or NR3) then empty(DDLO)",
     "DLO; K1; dup 0; sel 0; NR1→TRASH+; NR2→TRASH+; NR3→TRASH+; STREET→DDLO+; "
     "NR1#2→STREET+; NR2#2→DEPST+; NR3#2→HNO+; sel 1; NR1→TRASH+; NR2→TRASH+; NR3→TRASH+; "
     "STREET+; NR1#2→DEPST+; NR2#2→HNO+; NR3#2→HNO+; status 5"},
    // 30
    {"empty(DDLO) then STREET then (NR1 or NR2 or NR3)",
     "DLO; dup 0; STREET→DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO; K1; sel 1; STREET+; "
     "NR1→DEPST+; NR2→HNO+; NR3→HNO; K1; status 5"},
    // 31
    {"DDLO then STREET then not(empty(STREET)) then NR1 then empty(NR1) then NR1 then "
     "opt(NR2 or NR3)",
     "actions as rule 27"},
    // 32
    {"DDLO then STREET then empty(STREET) then NR1 then empty(NR1) then NR1 then (NR2 or NR3)",
     "actions as rule 25"},
    // 33
    {"DDLO then STREET then empty(STREET) then NR1 then NR1 then (NR2 or NR3)",
     "DLO; DDLO+; NR1→STREET+; NR1#2→DEPST+; NR2→HNO+; NR3→HNO+; K1; status 5"},
    // 34
    {"DDLO then STREET then NR1 then empty(NR1) then NR1 then opt(NR2 or NR3)",
     "actions as rule 27"},
    // 35
    {"DDLO then STREET then NR1 then NR1 then opt(NR2 or NR3)",
     "DLO; DDLO+; STREET+; NR1→DEPST+; NR1#2→HNO+; NR2→HNO+; NR3→HNO+; K1; status 5"},
    // 36
    {"DDLO then STREET then NR1 then not(NR2 or NR3)",
     "DLO; DDLO; STREET; NR1→DEPST; K1; status 5"},
    // 37: row 20 a second time; it never holds after row 20 did not.
    {"NR1 then DLO then empty(DDLO) then empty(STREET) then NR1 then opt(NR2 or NR3)",
     "actions as rule 20"},
    // 38
    {"DLO then empty(DDLO) then empty(STREET) then NR1 then opt(NR2 or NR3)",
     "clear DLO; dup 0; dup 0; dup 0; sel 0; DLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K1; "
     "sel 1; DLO→DDLO+; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K1; sel 2; DLO+; NR1→DEPST+; "
     "NR2→HNO+; NR3→HNO+; K1; sel 3; DLO→DDLO+; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K1; status 5"},
    // 39
    {"empty(DDLO) then NR1 then NR2 then NR3", "actions as rule 10"},
    // 40
    {"empty(DDLO) then STREET then NR2 then opt(NR3)",
     "DLO; dup 0; STREET+; NR2→DEPST+; NR3→HNO+; K1; sel 1; STREET→DDLO+; NR2→STREET+; "
     "NR3→DEPST+; K1; status 5"},
    // 41
    {"empty(DDLO) then STREET then NR1 then empty(DEPST) then NR3",
     "DLO; dup 0; STREET→DDLO+; NR1→STREET+; NR3→HNO+; K1; sel 1; STREET+; NR1→DEPST+; "
     "NR3→HNO+; K1; status 5"},
    // 42
    {"DDLO then STREET then (NR2 or NR3)", "actions as rule 7"},
    // 43
    {"LO then DLO then empty(DDLO) then STREET then empty(NR1) then empty(NR2) then empty(NR3)",
     "clear DLO; K1; dup 0; dup 0; sel 0; DLO+; STREET+; sel 1; DLO→DDLO+; STREET→DDLO+; "
     "sel 2; DLO+; STREET→DDLO+; status 5"},
    // 44
    {"empty(DLO) then DDLO then STREET then empty(NR1) then empty(NR2) then empty(NR3)",
     "DLO; K1; dup 0; sel 0; DDLO+; STREET+; sel 1; DDLO+; STREET→DDLO+; status 5"},
    // 45
    {"LO then DLO then DDLO then empty(STREET) then empty(NR1) then empty(NR2) then empty(NR3)",
     "clear DLO; K1; dup 0; sel 0; DLO+; DDLO+; sel 1; DLO→DDLO+; DDLO+; status 5"},
    // 46
    {"LO then DLO then DDLO then STREET then empty(NR1) then empty(NR2) then empty(NR3)",
     "clear DLO; K1; dup 0; dup 0; dup 0; sel 0; DLO+; DDLO+; STREET+; sel 1; DLO→DDLO+; "
     "DDLO+; STREET+; sel 2; DLO→DDLO+; DDLO+; STREET→DDLO+; sel 3; DLO+; DDLO+; "
     "STREET→DDLO+; status 5"},
    // 47
    {"DDLO then BLDG then marked(BLDG) then empty(BLDG) then SBLDG",
     "DLO; DDLO; SBLDG→DEPST+; status 5"},
    // 48
    {"DDLO then BLDG then marked(BLDG) then C4 then SBLDG",
     "DLO; DDLO; BLDG→DEPST+; SBLDG→HNO+; status 5"},
    // 49
    {"not(marked(BLDG) then marked(SBLDG)) then DDLO then empty(STREET) then BLDG then SBLDG "
     "then not(C5)",
     "DLO; clear BLDG; DDLO+; BLDG+; status 5"},
    // 50
    {"DDLO then empty(STREET) then BLDG then opt(SBLDG)",
     "DLO; dup 0; sel 0; DDLO+; K1; sel 1; DDLO→BLDG+; K1; status 5"},
    // 51
    {"DDLO then not(STREET or NR1 or NR2 or NR3)", "DLO; DDLO; K1; status 5"},
    // 52
    {"DLO then (BLDG or SBLDG)", "DLO; K1; status 5"},
    // 53
    {"DLO then empty(DDLO) then empty(STREET) then empty(NR1) then NR2 then opt((NR3 then BLDG "
     "then SBLDG) or (NR3 then BLDG) or (NR3 then SBLDG) or (BLDG then opt(SBLDG)))",
     "clear DLO; dup 0; dup 0; dup 0; sel 2; DLO+; NR2→STREET+; NR3→DEPST+; K1; sel 3; DLO+; "
     "NR2→DEPST+; NR3→HNO+; K1; sel 0; DLO→DDLO+; NR2→STREET+; NR3→DEPST+; K1; sel 1; "
     "DLO→DDLO+; NR2→DEPST+; NR3→HNO+; K1; status 5"},
    // 54
    {"empty(DDLO) then empty(STREET) then empty(NR1) then NR2 then opt((NR3 then BLDG then "
     "SBLDG) or (NR3 then BLDG) or (NR3 then SBLDG) or (BLDG then opt(SBLDG)))",
     "DLO; dup 0; NR2→STREET+; NR3→DEPST+; K1; sel 1; NR2→DEPST+; NR3→HNO+; K1; status 5"},
    // 55
    {"LO then empty(DDLO) then empty(STREET) then BLDG then opt(SBLDG)", "actions as rule 52"},
    // 56
    {"PV then empty(STREET) then BLDG then opt(SBLDG)", "actions as rule 52"},
    // 57
    {"PC then empty(STREET) then BLDG then opt(SBLDG)", "actions as rule 52"},
    // 58
    {"DLO then DDLO then NR1 then NR2 then NR3 then not(marked(DDLO)) then empty(STREET)",
     "dup 0; dup 0; sel 2; DLO; DDLO; NR1→DDLO+; NR2→STREET+; part NR3→DEPST (c); "
     "rest NR3→HNO (c); K1; sel 0; DLO; DDLO; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K1; sel 1; "
     "DLO; DDLO; NR1→DEPST+; NR2→HNO+; NR3→HNO+; K1; status 5"},
    // 59
    {"DLO then DDLO then NR1 then NR2 then NR3 then empty(STREET)",
     "dup 0; DLO; DDLO; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K1; sel 1; DLO; DDLO; NR1→DEPST+; "
     "NR2→HNO+; NR3→HNO+; K1; status 5"},
    // 60
    {"NR1 then DDLO then NR1 then (NR2 or NR3) then empty(STREET)",
     "DLO; K1; dup 0; sel 0; DDLO; NR1→TRASH+; NR1#2→STREET+; NR2→DEPST+; NR3→HNO; sel 1; "
     "NR1→DDLO+; DDLO; NR1#2→STREET+; NR2→DEPST+; NR3→HNO; status 5"},
    // 61
    {"DDLO then NR1 then NR2",
     "DLO; dup 0; sel 0; DDLO; NR1→DEPST+; NR2→HNO+; NR3→HNO; K1; sel 1; DDLO; NR1→STREET+; "
     "NR2→DEPST+; NR3→HNO; K1; status 5"},
    // 62
    {"DDLO then NR1", "DLO; DDLO; NR1→DEPST; NR2→HNO; NR3→HNO; K1; status 5"},
    // 63
    {"STREET", "DLO; DDLO; STREET; NR1→DEPST; NR2→HNO; K1; status 5"},
    // 64
    {"NR1", "DLO; DDLO; STREET; NR1→DEPST; NR2→HNO; NR3→HNO; K1; status 5"},
    // 65: every list it takes has been taken by row 62.
    {"DDLO then empty(STREET) then NR1 then opt(NR2 or NR3) then BLDG then SBLDG",
     "DDLO; NR1→STREET+; NR2→DEPST+; NR3→HNO+; K1; status 5"},
    // 66
    {"DLO then empty(DDLO) then empty(STREET)", "actions as rule 54"},
    // 67: a building with nothing before it keeps its text ("山田家" alone).
    {"BLDG then opt(SBLDG)", "DLO; K1; status 5"},
};

// A block text such as 三丁目: a kanji numeral (or a full-width zero) first,
// 丁目 last.
bool IsKanjiChome(const CjkToken& ddlo) {
  static const char16_t kChome[] = u"丁目";
  const UniString& text = ddlo.GetText();
  const std::uint32_t n = text.GetUnitLength();
  if (!ddlo.HasClass() || n == 0 || !CheckText::IsKanjiNumeral(text.CodePointAt(0))) return false;
  return n >= 2 && text.GetUnits()[n - 2] == kChome[0] && text.GetUnits()[n - 1] == kChome[1];
}

bool HasDigitsOnly(const CjkToken& t) { return t.HasClass() && CheckText::IsDigitText(t.GetText()); }

}  // namespace

const RuleTable& JapaneseRuleTable() {
  static const RuleTable table(kRows, std::size(kRows), kSubLists, std::size(kSubLists));
  return table;
}

void EvaluateTokensJPN(EvaluationContext& context, CheckHandler& handler) {
  if (context.item == nullptr || context.tokens == nullptr) return;
  const ParseItemList& tokens = *context.tokens;
  const CjkToken& ddlo = tokens.FirstOfClass(TOKEN_CLASS_DDLO);
  const bool kyotoStreet = CheckHandler::IsKyotoStreetPair(tokens.FirstOfClass(TOKEN_CLASS_LO),
                                                           tokens.FirstOfClass(TOKEN_CLASS_STREET));
  const bool conditions[] = {
      IsKanjiChome(ddlo),
      HasDigitsOnly(tokens.FirstOfClass(TOKEN_CLASS_STREET)),
      ddlo.HasClass() && !ddlo.GetSecondText().IsEmpty(),
      HasDigitsOnly(tokens.FirstOfClass(TOKEN_CLASS_BLDG)),
      // The last result's sub-building is empty; false without a result.
      handler.ResultCount() != 0 && handler.IsSlotEmpty(TOKEN_CLASS_SBLDG),
  };
  MachineRecord& record = *context.item;
  if (!RunRuleTable(JapaneseRuleTable(), context.allocator, &handler, record, tokens, conditions,
                    std::size(conditions), true)) {
    record.nextEvent = CheckHandler::kTokenOk;
    return;
  }
  handler.StripSlotPrefixAllFiltered(TOKEN_CLASS_STREET, KeepsLeadingMark, true);
  for (std::int32_t c : {TOKEN_CLASS_DEPST, TOKEN_CLASS_HNO, TOKEN_CLASS_BLDG, TOKEN_CLASS_SBLDG,
                         TOKEN_CLASS_CMP}) {
    handler.StripSlotPrefixAll(c, true);
  }
  handler.SetResultFlagAll(kyotoStreet ? 1 : 0);
  if (record.nativeScript == 1) {
    for (std::int32_t c : {TOKEN_CLASS_LO, TOKEN_CLASS_DLO, TOKEN_CLASS_DDLO, TOKEN_CLASS_STREET,
                           TOKEN_CLASS_DEPST, TOKEN_CLASS_HNO, TOKEN_CLASS_BLDG,
                           TOKEN_CLASS_SBLDG}) {
      handler.MakeSlotFullWidthAll(c);
    }
  }
}

}  // namespace QV

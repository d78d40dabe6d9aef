// The Korean evaluation rules: eleven rows over the tokens of the command's
// line group, with the shared list K1 (country, delivery service with the
// PO-box descriptor as its second text, PO-box number).

#include "cjk/checks/CheckHandlers.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/evaluation/EvaluationRules.h"
#include "cjk/evaluation/RuleTable.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "text/CharClass.h"

namespace QV {
namespace {

const RuleTableSubList kSubLists[] = {
    {"K1", "CNTR; DEL_SERVICE; desc POBOX_DESC→DEL_SERVICE+; POBOX_NO"},
};

const RuleTableRow kRows[] = {
    {"STREET then opt(HNO) then ((SBLDG then BLDG2) else (BLDG2 or SBLDG)) then ((BLDG3 then BLDG) "
     "else (BLDG or BLDG3))",
     "PC; PV; LO; DLO+; TRASH; DDLO; STREET+; HNO+; K1; dup 0; sel 0; BLDG+; BLDG2→BLDG+; "
     "SBLDG→BLDG2+; BLDG3+; sel 1; BLDG+; BLDG2+; SBLDG→BLDG3+; BLDG3→BLDG4+; status 5"},
    {"STREET then opt(HNO) then BLDG then SBLDG then marked(BLDG) then C3 then empty(BLDG2) then "
     "empty(BLDG3)",
     "PC; PV; LO; DLO; TRASH; DDLO; BLDG2+; BLDG3; K1; dup 0; sel 0; BLDG→SBLDG+; SBLDG+; sel 1; "
     "clear HNO; BLDG+'; SBLDG+; dup 1; dup 0; sel 0; STREET+; HNO; sel 1; STREET+; HNO+; sel 2; "
     "STREET+; HNO→STREET+; sel 3; STREET+; HNO→STREET+; status 5"},
    {"STREET then opt(HNO) then BLDG then SBLDG then empty(BLDG2) then empty(BLDG3)",
     "PC; PV; LO; DLO; TRASH; DDLO; BLDG+; BLDG2+; BLDG3; K1; dup 0; sel 0; STREET+; HNO; SBLDG+; "
     "sel 1; clear HNO; STREET+; HNO→STREET+; SBLDG+; status 5"},
    {"STREET then opt(HNO) then ((BLDG3 then BLDG) else (BLDG or BLDG3)) then ((BLDG2 then SBLDG) "
     "else (SBLDG or BLDG2))",
     "actions as rule 1"},
    {"DLO then STREET then DEPST",
     "clear DLO; clear DEPST; K1; PC; dup 0; dup 0; dup 0; sel 0; PV; LO; DLO+; DDLO; BLDG+; "
     "BLDG2+; TRASH; STREET; DEPST→STREET+; SBLDG+; BLDG3; sel 1; PV; LO; DLO+; BLDG+; BLDG2+; "
     "DDLO; TRASH; STREET; clear HNO; DEPST→HNO+; HNO+\" \"; SBLDG+; BLDG3+; sel 2; PV; LO; "
     "DLO→STREET+; DDLO; BLDG+; BLDG2+; TRASH; STREET; DEPST→STREET+; SBLDG+; BLDG3+; sel 3; PV; "
     "LO; DLO→STREET+; BLDG+; BLDG2+; DDLO; TRASH; STREET; clear HNO; DEPST→HNO+; HNO+\" \"; "
     "SBLDG+; BLDG3+; status 5"},
    {"DLO then STREET",
     "clear DLO; PC; PV; LO; TRASH; DDLO; BLDG+; BLDG2+; BLDG3; K1; dup 0; dup 0; dup 0; sel 1; "
     "DLO→STREET+; STREET+; HNO; SBLDG+; sel 0; DLO+; STREET+; HNO; SBLDG+; sel 2; DLO→STREET+; "
     "STREET+; HNO→STREET+; SBLDG+; sel 3; DLO+; STREET+; HNO→STREET+; SBLDG+; status 5"},
    {"DLO then empty(DEPST) then C2",
     "PC; PV; LO; DLO+; TRASH; DDLO; BLDG+; BLDG2+; BLDG3; K1; dup 0; sel 0; STREET+; HNO; SBLDG+; "
     "sel 1; clear HNO; STREET+; HNO→STREET+; SBLDG+; status 5"},
    {"DLO",
     "PC; PV; LO; TRASH; DDLO; BLDG+; BLDG2+; BLDG3; K1; dup 0; sel 0; DLO+; STREET+; HNO; SBLDG+; "
     "sel 1; clear HNO; DLO+; STREET+; HNO→STREET+; SBLDG+; status 5"},
    {"STREET then DEPST",
     "clear DEPST; K1; PC; dup 0; sel 0; PV; LO; DLO; DDLO; BLDG+; BLDG2+; TRASH; STREET; "
     "DEPST→STREET+; SBLDG+; BLDG3; sel 1; PV; LO; DLO; BLDG+; BLDG2+; DDLO; TRASH; STREET; "
     "clear HNO; DEPST→HNO+; HNO+\" \"; SBLDG+; BLDG3; status 5"},
    {"C1 then empty(DEPST)",
     "PV; LO; DLO; TRASH; DDLO; BLDG+; BLDG2+; BLDG3; K1; dup 0; dup 0; sel 0; STREET+; HNO; "
     "SBLDG+; sel 1; clear HNO; STREET+; HNO→STREET+; SBLDG+; sel 2; clear HNO; PC+; STREET+; "
     "SBLDG+; status 5"},
    {"empty(DEPST)", "actions as rule 3"},
};

// Every character a digit of the class table (no surrogate pair).
bool AllDigits(const UniString& text) {
  const char16_t* u = text.GetUnits();
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if ((CharClassOf(u[i]) & CC_DIGIT) == 0 || (u[i] >= 0xD800 && u[i] <= 0xDFFF)) return false;
  }
  return true;
}

}  // namespace

const RuleTable& KoreanRuleTable() {
  static const RuleTable table(kRows, std::size(kRows), kSubLists, std::size(kSubLists));
  return table;
}

void EvaluateTokensKOR(EvaluationContext& context, CheckHandler& handler) {
  if (context.item == nullptr || context.tokens == nullptr) return;
  const ParseItemList& tokens = *context.tokens;
  const CjkToken& pc = tokens.FirstOfClass(TOKEN_CLASS_PC);
  const CjkToken& hno = tokens.FirstOfClass(TOKEN_CLASS_HNO);
  const CjkToken& dlo = tokens.FirstOfClass(TOKEN_CLASS_DLO);
  const CjkToken& bldg = tokens.FirstOfClass(TOKEN_CLASS_BLDG);
  // C1: the same piece taken as postal code and as house number.
  const bool c1 = pc.HasClass() && hno.HasClass() &&
                  pc.GetMatchInfo().GetStart() == hno.GetMatchInfo().GetStart() &&
                  pc.GetText().GetCharLength() == hno.GetText().GetCharLength();
  // C2: a perfectly matched DLO.
  const bool c2 = dlo.GetMatchInfo().GetMatchingWeight() == 3;
  // C3: a building number with a second text.
  const bool c3 = bldg.HasClass() && !bldg.GetText().IsEmpty() && AllDigits(bldg.GetText()) &&
                  !bldg.GetSecondText().IsEmpty();
  const bool conditions[] = {c1, c2, c3};
  if (!RunRuleTable(KoreanRuleTable(), context.allocator, &handler, *context.item, tokens,
                    conditions, std::size(conditions), false)) {
    context.item->nextEvent = CheckHandler::kTokenOk;
  }
}

}  // namespace QV

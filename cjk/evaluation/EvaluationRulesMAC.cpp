// The Macanese evaluation rules: sixteen rows with the Chinese HEAD and
// TAIL lists; rows 1 and 2 read a Taipa (氹仔) locality before a street
// beginning 東北 with and without the locality in the street. Rows 3 and 14
// share one list.

#include "cjk/checks/EvaluationContext.h"
#include "cjk/evaluation/EvaluationRules.h"
#include "cjk/evaluation/RuleTable.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {
namespace {

// Pieces that the action lists in kRows pull in by name. Row 13 is the one list without HEAD: it
// spells out CNTR PC PV PV2, because there LO differs by reading (it is stored as LO in result 0
// but as TRASH in result 1, where DLO takes its place). A class added to HEAD must therefore be
// added to row 13 by hand. TAIL is repeated inside each into(n) where a row writes several
// readings, except in row 13, which has it once before the dup steps. POBOX_DESC is stored under
// DEL_SERVICE, after the DEL_SERVICE token itself.
const RuleTableSubList kSubLists[] = {
    {"HEAD", "CNTR PC PV PV2 LO"},
    {"TAIL", "CONTACT CMP DEL_SERVICE POBOX_DESC>DEL_SERVICE:second POBOX_NO"},
};

// Each row pairs a condition with its action list. What stands before the dup steps is shared by
// the readings; each into(n) then fills one result, so one dup(0) gives results 0 and 1. In row 8
// the BLDG token stays BLDG in result 0 and becomes STREET in result 1. Keep narrow rows above
// wide ones: row 10 is row 11 plus the digit test on SBLDG, and row 16 asks only for no REST. Row
// 14 names row 3 by position, so a row inserted above row 3 breaks that link; row 3's list stores
// HNO for row 14's sake too.
const RuleTableRow kRows[] = {
    {"LO · STREET · BLDG · BLDG2 · SBLDG · [LO text = \"氹仔\", STREET text begins \"東北\"]",
     "HEAD DLO DDLO dup(0) dup(0) dup(0) into(0) LO>STREET STREET>STREET BLDG>BLDG BLDG2>BLDG2 "
     "SBLDG>SBLDG TAIL into(1) LO>STREET STREET>STREET BLDG>BLDG BLDG2>BLDG SBLDG>SBLDG TAIL "
     "into(2) STREET>STREET BLDG>BLDG BLDG2>BLDG2 SBLDG>SBLDG TAIL into(3) STREET>STREET BLDG>BLDG "
     "BLDG2>BLDG SBLDG>SBLDG TAIL"},
    {"LO · STREET · BLDG · SBLDG · [LO text = \"氹仔\", STREET text begins \"東北\"]",
     "HEAD DLO DDLO dup(0) dup(0) dup(0) into(1) LO>STREET STREET>STREET BLDG>BLDG SBLDG>SBLDG "
     "TAIL into(2) STREET>STREET BLDG>STREET SBLDG>STREET TAIL into(3) LO>STREET STREET>STREET "
     "BLDG>BLDG SBLDG>SBLDG TAIL into(0) STREET>BLDG BLDG>BLDG SBLDG>SBLDG TAIL"},
    {"STREET · BLDG · BLDG2 · SBLDG",
     "HEAD DLO DDLO dup(0) into(0) STREET>STREET HNO BLDG>BLDG BLDG2>BLDG2 SBLDG>SBLDG TAIL into(1) "
     "STREET>STREET HNO BLDG>BLDG BLDG2>BLDG SBLDG>SBLDG TAIL"},
    {"empty(DLO) · empty(DDLO) · empty(STREET) · empty(HNO) · BLDG · empty(SBLDG)",
     "HEAD dup(0) into(0) BLDG>BLDG TAIL into(1) BLDG>DLO TAIL"},
    {"DLO · empty(DDLO) · empty(STREET) · empty(HNO) · BLDG",
     "HEAD dup(0) dup(0) dup(0) into(0) DLO>BLDG BLDG>BLDG SBLDG>SBLDG TAIL into(1) DLO>STREET "
     "BLDG>STREET SBLDG>HNO TAIL into(2) DLO>DLO BLDG>STREET SBLDG>HNO TAIL into(3) DLO>DLO "
     "BLDG>STREET SBLDG>SBLDG TAIL"},
    {"[DDLO weight = MATCH_MAYBE] · empty(STREET) · empty(BLDG)",
     "HEAD DLO dup(0) into(0) DDLO>DDLO HNO SBLDG TAIL into(1) DDLO>BLDG HNO SBLDG TAIL"},
    {"empty(STREET) · empty(DEPST) · BLDG · SBLDG · [SBLDG digits]",
     "HEAD DLO DDLO dup(0) into(0) HNO BLDG>BLDG SBLDG>SBLDG TAIL into(1) BLDG>STREET SBLDG>HNO "
     "TAIL"},
    {"empty(STREET) · empty(DEPST) · BLDG · empty(SBLDG)",
     "HEAD DLO DDLO dup(0) into(0) HNO BLDG>BLDG TAIL into(1) HNO BLDG>STREET TAIL"},
    {"[DDLO_DESC, STREET and DDLO present]",
     "HEAD DLO dup(0) into(1) DDLO>DDLO DDLO_DESC>STREET STREET>STREET HNO BLDG BLDG2 SBLDG TAIL "
     "into(0) DDLO>DDLO DDLO_DESC>DDLO STREET>STREET HNO BLDG BLDG2 SBLDG TAIL"},
    {"STREET · BLDG · SBLDG · [SBLDG digits]",
     "HEAD DLO DDLO dup(0) into(0) STREET>STREET BLDG>BLDG SBLDG>SBLDG TAIL into(1) STREET>STREET "
     "BLDG>STREET SBLDG>HNO TAIL"},
    {"STREET · BLDG · SBLDG",
     "HEAD dup(0) dup(0) dup(0) into(0) DLO>DLO DDLO>DDLO STREET>STREET BLDG>BLDG SBLDG>SBLDG TAIL "
     "into(1) DLO>STREET DDLO>STREET STREET>STREET BLDG>BLDG SBLDG>SBLDG TAIL into(3) DLO>DLO "
     "DDLO>DDLO STREET>STREET BLDG>STREET SBLDG>STREET TAIL into(2) DLO>DLO DDLO>DDLO STREET>BLDG "
     "BLDG>BLDG SBLDG>SBLDG TAIL"},
    {"STREET · [BLDG marked] · empty(BLDG)",
     "HEAD DLO DDLO STREET HNO BLDG BLDG>BLDG:mark SBLDG TAIL"},
    {"[DLO present, DDLO absent]",
     "CNTR PC PV PV2 HNO BLDG BLDG2 SBLDG TAIL dup(0) dup(0) dup(0) into(0) LO DLO>STREET STREET "
     "into(1) LO>TRASH DLO>LO STREET into(2) LO>LO DLO>TRASH STREET into(3) LO DLO STREET"},
    {"STREET · HNO · BLDG · BLDG2 · opt(SBLDG)", "the list of row 3"},
    {"BLDG · BLDG2 · SBLDG",
     "HEAD DLO DDLO dup(0) dup(0) dup(0) into(0) BLDG>BLDG BLDG2>BLDG2 SBLDG>SBLDG TAIL into(1) "
     "BLDG>BLDG BLDG2>BLDG SBLDG>SBLDG TAIL into(2) BLDG>STREET BLDG2>STREET SBLDG>SBLDG TAIL "
     "into(3) BLDG>STREET BLDG2>BLDG SBLDG>SBLDG TAIL"},
    {"not(REST)", "HEAD DLO DDLO STREET HNO BLDG BLDG2 SBLDG TAIL"},
};

}  // namespace

// Gives access to the one Macanese table, which is built on the first call and then shared by
// later calls. The returned reference stays valid until static destruction at program exit, so a
// caller may hold on to it, and being const it cannot be used to change the rows for other
// callers.
const RuleTable& MacaneseRuleTable() {
  // A function-local static is initialised exactly once, even when several threads make the first
  // call together, so evaluating many addresses does not rebuild the table. std::size takes both
  // counts from the arrays, so adding a row or a sub-list needs no change here.
  static const RuleTable table(kRows, std::size(kRows), kSubLists, std::size(kSubLists));
  return table;
}

// Runs the Macanese table over the tokens of one combination, with the item's record and the
// handler passed along for the row's actions. Unlike EvaluateTokensRomanised it computes no
// conditions beforehand, does no work on the results afterwards and does not set nextEvent. The
// outcome of RunRuleTable is dropped, so a caller cannot learn from this function whether a row
// held.
void RunEvaluationRulesMAC(EvaluationContext& context, CheckHandler& handler) {
  // Both pointers are dereferenced in the call below, so a context without a record or without
  // tokens ends here quietly: no row is tried and the handler is not touched.
  if (context.item == nullptr || context.tokens == nullptr) return;
  // The nullptr and 0 stand where the romanised body passes its condition array and its length.
  // The Macanese rows write their special tests in square brackets instead of naming C1 to C25, so
  // a row copied here from the romanised table with such a name would have no value to read. The
  // last argument also differs: false here, true for the romanised table.
  RunRuleTable(MacaneseRuleTable(), context.allocator, &handler, *context.item, *context.tokens,
               nullptr, 0, false);
}

}  // namespace QV

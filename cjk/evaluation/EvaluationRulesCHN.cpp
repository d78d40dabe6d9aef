// The Chinese evaluation rules: sixteen rows with the shared lists HEAD
// (country, postal code, provinces, locality) and TAIL (contact, company,
// delivery service with the PO-box descriptor as its second text, PO-box
// number). Rows 5 and 6 share one list.

#include "cjk/checks/EvaluationContext.h"
#include "cjk/evaluation/EvaluationRules.h"
#include "cjk/evaluation/RuleTable.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {
namespace {

const RuleTableSubList kSubLists[] = {
    {"HEAD", "CNTR PC PV PV2 LO"},
    {"TAIL", "CONTACT CMP DEL_SERVICE POBOX_DESC>DEL_SERVICE:second POBOX_NO"},
};

const RuleTableRow kRows[] = {
    {"empty(DLO) · empty(DDLO) · empty(STREET) · empty(HNO) · BLDG · empty(SBLDG)",
     "HEAD dup(0) into(0) BLDG>BLDG BLDG2>BLDG2 TAIL into(1) BLDG>DLO BLDG2>STREET TAIL"},
    {"DLO · empty(DDLO) · empty(STREET) · empty(HNO) · BLDG",
     "HEAD DLO dup(0) dup(0) into(0) BLDG>BLDG BLDG2>BLDG2 SBLDG TAIL into(1) BLDG>DDLO "
     "BLDG2>STREET SBLDG TAIL into(2) BLDG>STREET BLDG2>BLDG SBLDG>HNO TAIL"},
    {"[DDLO weight = MATCH_MAYBE] · empty(STREET) · empty(BLDG)",
     "HEAD DLO dup(0) into(0) DDLO>DDLO HNO SBLDG TAIL into(1) DDLO>BLDG HNO SBLDG TAIL"},
    {"empty(STREET) · empty(DEPST) · BLDG · SBLDG · [SBLDG digits]",
     "HEAD DLO DDLO dup(0) into(0) HNO BLDG>BLDG BLDG2>BLDG2 SBLDG>SBLDG TAIL into(1) BLDG>STREET "
     "BLDG2>BLDG SBLDG>HNO TAIL"},
    {"empty(STREET) · empty(DEPST) · DDLO · DDLO · BLDG · empty(SBLDG)",
     "HEAD DLO DDLO dup(0) dup(0) into(1) DDLO'>DDLO HNO BLDG>BLDG BLDG2>BLDG2 TAIL into(0) "
     "DDLO'>BLDG HNO BLDG>BLDG BLDG2>BLDG2 TAIL into(2) DDLO'>STREET HNO BLDG>STREET BLDG2>BLDG "
     "TAIL"},
    {"empty(STREET) · empty(DEPST) · DDLO · DDLO · HNO · BLDG · empty(SBLDG)", "the list of row 5"},
    {"empty(STREET) · empty(DEPST) · BLDG · empty(SBLDG)",
     "HEAD DLO DDLO dup(0) into(0) HNO BLDG>BLDG BLDG2>BLDG2 TAIL into(1) HNO BLDG>STREET "
     "BLDG2>BLDG TAIL"},
    {"[DDLO_DESC, STREET and DDLO present]",
     "HEAD DLO dup(0) into(1) DDLO>DDLO DDLO_DESC>STREET STREET>STREET HNO BLDG BLDG2 SBLDG TAIL "
     "into(0) DDLO>DDLO DDLO_DESC>DDLO STREET>STREET HNO BLDG BLDG2 SBLDG TAIL"},
    {"STREET · BLDG · SBLDG",
     "HEAD DLO DDLO dup(0) into(0) STREET>STREET BLDG>BLDG BLDG2>BLDG2 SBLDG>SBLDG TAIL into(1) "
     "STREET>STREET BLDG>STREET BLDG2>BLDG SBLDG>HNO TAIL"},
    {"STREET · [BLDG marked] · empty(BLDG)",
     "HEAD DLO DDLO STREET HNO BLDG BLDG>BLDG:mark BLDG2>BLDG2 SBLDG TAIL"},
    {"empty(STREET) · empty(DEPST) · DDLO · DDLO · BLDG · SBLDG",
     "HEAD DLO DDLO dup(0) dup(0) into(1) DDLO'>STREET HNO BLDG>BLDG SBLDG>SBLDG TAIL into(2) "
     "DDLO'>DDLO HNO BLDG>BLDG SBLDG>SBLDG TAIL into(0) DDLO'>BLDG HNO BLDG>BLDG SBLDG>SBLDG TAIL"},
    {"empty(STREET) · empty(DEPST) · DDLO · DDLO · HNO · empty(BLDG)",
     "HEAD DLO DDLO dup(0) dup(0) into(1) DDLO'>DDLO HNO BLDG>BLDG BLDG2>BLDG2 TAIL into(0) "
     "DDLO'>BLDG HNO>SBLDG BLDG>BLDG BLDG2>BLDG2 TAIL into(2) DDLO'>STREET HNO BLDG>STREET "
     "BLDG2>BLDG TAIL"},
    {"STREET · HNO · BLDG",
     "HEAD DLO DDLO SBLDG dup(0) into(0) STREET>STREET HNO BLDG>BLDG BLDG2>BLDG2 TAIL into(1) "
     "STREET>STREET HNO BLDG>STREET BLDG2>BLDG TAIL"},
    {"DDLO · DDLO_DESC · DDLO · empty(STREET) · empty(DEPST)",
     "HEAD DLO DDLO BLDG BLDG2 SBLDG dup(0) dup(0) into(0) DDLO_DESC>STREET DDLO'>STREET HNO TAIL "
     "into(1) DDLO_DESC>DDLO DDLO'>STREET HNO TAIL into(2) DDLO_DESC>DDLO DDLO'>DDLO HNO TAIL"},
    {"DDLO · DDLO · STREET",
     "HEAD DLO DDLO BLDG BLDG2 SBLDG dup(0) into(0) DDLO'>DDLO STREET>STREET HNO TAIL into(1) "
     "DDLO'>STREET STREET>STREET HNO>SBLDG TAIL"},
    {"not(REST)", "HEAD DLO DDLO DDLO' STREET HNO BLDG BLDG2 SBLDG TAIL"},
};

}  // namespace

const RuleTable& ChineseRuleTable() {
  static const RuleTable table(kRows, std::size(kRows), kSubLists, std::size(kSubLists));
  return table;
}

void RunEvaluationRulesCHN(EvaluationContext& context, CheckHandler& handler) {
  if (context.item == nullptr || context.tokens == nullptr) return;
  RunRuleTable(ChineseRuleTable(), context.allocator, &handler, *context.item, *context.tokens,
               nullptr, 0, false);
}

}  // namespace QV

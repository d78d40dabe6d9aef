// The Hong Kong evaluation rules: seventeen rows with the shared lists HEAD
// (country, postal code, provinces, localities, the second province and
// locality), HEAD3 (country, postal code, province) and TAIL (sub-building
// descriptor, contact, company, delivery service with the PO-box
// descriptor as its second text, PO-box number). Rows 11 and 12 share one
// list.

#include "cjk/checks/EvaluationContext.h"
#include "cjk/evaluation/EvaluationRules.h"
#include "cjk/evaluation/RuleTable.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {
namespace {

const RuleTableSubList kSubLists[] = {
    {"HEAD", "CNTR PC PV PV2 LO PV' LO'"},
    {"HEAD3", "CNTR PC PV"},
    {"TAIL", "SBLDG_DESC CONTACT CMP DEL_SERVICE POBOX_DESC>DEL_SERVICE:second POBOX_NO"},
};

const RuleTableRow kRows[] = {
    {"empty(DLO) · empty(DDLO) · empty(STREET) · empty(HNO) · BLDG · empty(SBLDG)",
     "HEAD dup(0) into(0) BLDG>BLDG TAIL into(1) BLDG>DLO TAIL"},
    {"DLO · empty(DDLO) · empty(STREET) · empty(HNO) · BLDG",
     "HEAD DLO dup(0) dup(0) into(0) BLDG>BLDG BLDG2 BLDG3 BLDG4 BLDG5 SBLDG SBLDG2 SBNR1 SBNR2 "
     "SBLDG' TAIL into(1) BLDG>DDLO BLDG2>BLDG BLDG3>BLDG2 BLDG4>BLDG3 BLDG5>BLDG4 SBLDG SBNR1 "
     "SBNR2 SBLDG' SBLDG2 TAIL into(2) BLDG>STREET BLDG2>BLDG BLDG3>BLDG2 BLDG4>BLDG3 "
     "BLDG5>BLDG4 SBLDG>HNO SBLDG2 SBNR1 SBNR2 SBLDG' TAIL"},
    {"[DDLO weight = MATCH_MAYBE] · empty(STREET) · empty(BLDG)",
     "HEAD DLO dup(0) into(0) DDLO>DDLO HNO SBLDG SBLDG2 SBNR1 SBNR2 SBLDG' TAIL into(1) DDLO>BLDG "
     "HNO SBLDG SBLDG2 SBNR1 SBNR2 SBLDG' TAIL"},
    {"empty(STREET) · empty(DEPST) · BLDG · SBLDG · [SBLDG digits or SBNR1 digits]",
     "HEAD DLO DDLO dup(0) into(0) HNO BLDG>BLDG BLDG2 BLDG3 BLDG4 BLDG5 SBLDG>SBLDG SBLDG2>SBLDG2 "
     "SBNR1>SBNR1 SBNR2>SBNR2 SBLDG' TAIL into(1) BLDG>STREET BLDG2>BLDG BLDG3>BLDG2 BLDG4>BLDG3 "
     "BLDG5>BLDG4 SBLDG>HNO SBLDG2>SBLDG2 SBNR1>HNO SBNR2>SBNR2 SBLDG' TAIL"},
    {"empty(STREET) · empty(DEPST) · BLDG · empty(SBLDG)",
     "HEAD DLO DDLO dup(0) into(0) HNO BLDG>BLDG BLDG2 BLDG3 BLDG4 BLDG5 TAIL into(1) HNO "
     "BLDG>STREET BLDG2>BLDG BLDG3>BLDG2 BLDG4>BLDG3 BLDG5>BLDG4 TAIL"},
    {"[DDLO_DESC, STREET and DDLO present]",
     "HEAD DLO dup(0) into(1) DDLO>DDLO DDLO_DESC>STREET STREET>STREET HNO BLDG BLDG2 BLDG3 BLDG4 "
     "BLDG5 SBLDG SBNR1 SBLDG' TAIL into(0) DDLO>DDLO DDLO_DESC>DDLO STREET>STREET HNO BLDG BLDG2 "
     "BLDG3 BLDG4 BLDG5 SBLDG SBLDG2 SBNR1 SBNR2 SBLDG' TAIL"},
    {"STREET · BLDG · (SBLDG or SBNR1)",
     "HEAD DLO DDLO dup(0) into(0) STREET>STREET BLDG>BLDG BLDG2 BLDG3 BLDG4 BLDG5 SBLDG>SBLDG "
     "SBLDG2>SBLDG2 SBNR1>SBNR1 SBNR2>SBNR2 SBLDG' TAIL into(1) STREET>STREET BLDG>STREET "
     "BLDG2>BLDG BLDG3>BLDG2 BLDG4>BLDG3 BLDG5>BLDG4 SBLDG>STREET SBLDG2>SBLDG2 SBNR1>STREET "
     "SBNR2>SBNR2 SBLDG' TAIL"},
    {"STREET · [BLDG marked] · empty(BLDG)",
     "HEAD DLO DDLO STREET HNO BLDG BLDG>BLDG:mark BLDG2 BLDG3 BLDG4 BLDG5 SBLDG SBLDG2 SBNR1 SBNR2 "
     "SBLDG' TAIL"},
    {"STREET · (BLDG or BLDG2) · (((SBLDG or SBNR1) or SBLDG2) or SBNR2) · BLDG3",
     "HEAD DLO DDLO into(0) STREET>STREET BLDG>BLDG BLDG2 BLDG3 BLDG4 BLDG5 SBLDG>SBLDG "
     "SBLDG2>SBLDG2 SBNR1>SBNR1 SBNR2>SBNR2 SBLDG' TAIL"},
    {"empty(DLO) · empty(DDLO) · STREET · empty(HNO) · BLDG",
     "HEAD DLO DDLO dup(0) into(0) STREET>STREET BLDG>BLDG BLDG2 BLDG3 BLDG4 BLDG5 SBLDG>SBLDG "
     "SBLDG2>SBLDG2 SBNR1>SBNR1 SBNR2>SBNR2 SBLDG' TAIL into(1) STREET>BLDG BLDG>BLDG BLDG2>BLDG "
     "BLDG3>BLDG2 BLDG4>BLDG3 BLDG5>BLDG4 SBLDG>STREET SBLDG2>SBLDG2 SBNR1>STREET SBNR2>SBNR2 "
     "SBLDG' TAIL"},
    {"empty(DLO) · empty(DDLO) · PV2 · empty(LO)",
     "HEAD3 dup(0) into(0) PV2>LO LO DLO DDLO STREET HNO BLDG BLDG2 BLDG3 BLDG4 BLDG5 SBLDG SBLDG2 "
     "SBNR1 SBNR2 SBLDG' TAIL into(1) PV2>PV2 LO DLO DDLO STREET HNO BLDG BLDG2 BLDG3 BLDG4 BLDG5 "
     "SBLDG SBLDG2 SBNR1 SBNR2 SBLDG' TAIL"},
    {"PV2 · LO", "the list of row 11"},
    {"LO · STREET · [STREET text = \"道\"]",
     "HEAD3 DLO DDLO BLDG BLDG2 BLDG3 BLDG4 BLDG5 SBLDG SBLDG2 SBNR1 SBNR2 SBLDG' dup(0) into(0) "
     "LO>LO STREET HNO TAIL into(1) LO>STREET STREET HNO TAIL"},
    {"STREET · STREET",
     "HEAD DLO DDLO HNO BLDG BLDG2 BLDG3 BLDG4 BLDG5 SBLDG SBLDG2 SBNR1 SBNR2 SBLDG' TAIL dup(0) "
     "dup(0) into(0) STREET>STREET STREET'>TRASH into(1) STREET'>STREET STREET>TRASH into(2) "
     "STREET>STREET STREET'>STREET"},
    {"BLDG · ((PV or STREET) or HNO) · BLDG",
     "HEAD DLO DDLO STREET dup(0) into(0) HNO BLDG>BLDG BLDG'>BLDG2 SBLDG' TAIL into(1) HNO "
     "BLDG>LO BLDG'>BLDG TAIL"},
    {"empty(PV2) · LO",
     "HEAD3 DLO DDLO STREET HNO BLDG BLDG2 BLDG3 BLDG4 BLDG5 SBLDG SBLDG' SBLDG2 SBNR1 SBNR2 TAIL "
     "dup(0) into(0) LO>LO into(1) LO>PV2"},
    {"not(REST)",
     "HEAD DLO DDLO STREET HNO BLDG BLDG2 BLDG3 BLDG4 BLDG5 SBLDG SBLDG' SBLDG2 SBNR1 SBNR2 TAIL"},
};

}  // namespace

const RuleTable& HongKongRuleTable() {
  static const RuleTable table(kRows, std::size(kRows), kSubLists, std::size(kSubLists));
  return table;
}

void RunEvaluationRulesHKG(EvaluationContext& context, CheckHandler& handler) {
  if (context.item == nullptr || context.tokens == nullptr) return;
  RunRuleTable(HongKongRuleTable(), context.allocator, &handler, *context.item, *context.tokens,
               nullptr, 0, false);
}

}  // namespace QV

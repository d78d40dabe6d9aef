// CheckHandlerHKG: the check handler of Hong Kong. The postal-code,
// delivery-service, company and contact checks and the evaluation pre-step
// are the Chinese ones; the province and locality checks are small rule
// tables that take a province or locality written twice as one (the
// repetition goes to the trash); the double dependent locality is never
// accepted. The street check sorts out street, department-street, double
// dependent locality and house-number readings by the order of the tokens;
// the building check renumbers the building levels BLDG to BLDG5 by the
// order in which they occur; the sub-building check settles the
// sub-building and the building in front of it. EVALUATE_TOKENS_CMD runs the
// Chinese finishing steps with the Hong Kong street check and then the Hong
// Kong rule table.
//
// Most checks look at the tokens at or after the start position of the
// active list (a referenced list's start position, else 0).
//
//     CheckHandlerHKG handler(allocator);
//     handler.Bind(&results, &mainList);
//     record.commandId = 39;      // CHECK_PV_CMD on [PV, LO, PV, LO]
//     handler.Dispatch(record);   // the first PV gets PV, the second TRASH
//
// Thread-safety: a member of one processor's parse context.

#ifndef QV_CJK_CHECKS_CHECKHANDLERHKG_H
#define QV_CJK_CHECKS_CHECKHANDLERHKG_H

#include "cjk/checks/CheckHandlerCHN.h"

namespace QV {

class CheckHandlerHKG final : public CheckHandlerCHN {
 public:
  using CheckHandlerCHN::CheckHandlerCHN;

  // 37-50 and 78 run their checks; every other id (40 too) answers true and
  // leaves the event alone.
  bool Dispatch(MachineRecord& record) override;

  bool CheckCountry(MachineRecord& record);
  bool CheckProvince(MachineRecord& record);
  bool CheckLocality(MachineRecord& record);
  bool CheckDependentLocality(MachineRecord& record);
  // Always TOKEN_ERROR; the position moves to the last DDLO token.
  bool CheckDoubleDependentLocality(MachineRecord& record);
  // `evaluation`: run from the evaluation command (a street without
  // extracted characters is then accepted).
  bool CheckStreet(MachineRecord& record, bool evaluation);
  bool CheckHouseNumber(MachineRecord& record);
  bool CheckBuilding(MachineRecord& record);
  bool CheckSubBuilding(MachineRecord& record);

 protected:
  bool StreetStep(MachineRecord& record, bool evaluation) override {
    return CheckStreet(record, evaluation);
  }
  bool ConvertRestStep(MachineRecord& record) override {
    return CheckHandler::ConvertRestToStreet(record);
  }
  void RunRules(EvaluationContext& context) override;
};

}  // namespace QV

#endif  // QV_CJK_CHECKS_CHECKHANDLERHKG_H

// CheckHandlerKOR: the check handler of Korea. The checks judge the token
// combination for one element, give the accepted tokens the class they are
// stored under (several store them at once), repair tokens (a trailing REST
// merged into a building or sub-building, duplicates dropped) and answer
// TOKEN_OK or TOKEN_ERROR; a rejected check often moves the record's
// position back to the token that failed. EVALUATE_TOKENS_CMD runs the
// Korean pre-step, the finishing steps (its own REST merge in the
// sub-building slot) and the Korean rule table.
//
//     CheckHandlerKOR handler(allocator);
//     handler.Bind(&results, &mainList);
//     record.commandId = 37;
//     handler.Dispatch(record);   // TOKEN_OK or TOKEN_ERROR in nextEvent
//
// Thread-safety: a member of one processor's parse context.

#ifndef QV_CJK_CHECKS_CHECKHANDLERKOR_H
#define QV_CJK_CHECKS_CHECKHANDLERKOR_H

#include "cjk/checks/CheckHandlers.h"

namespace QV {

class CheckHandlerKOR : public CheckHandler {
 public:
  using CheckHandler::CheckHandler;

  // 37-50 and 78; every other id (40 too) answers true, nothing changed.
  bool Dispatch(MachineRecord& record) override;
  // A trailing REST joins the sub-building (digits, after a blank) or the
  // building before it, or becomes a building of its own.
  bool AttachRestToSubBuilding(MachineRecord& record) override;

  bool CheckCountry(MachineRecord& record);
  bool CheckPostalCode(MachineRecord& record);
  bool CheckProvince(MachineRecord& record);
  bool CheckLocality(MachineRecord& record);
  bool CheckDependentLocality(MachineRecord& record);
  bool CheckDoubleDependentLocality(MachineRecord& record);
  bool CheckStreet(MachineRecord& record, bool evaluation);
  bool CheckHouseNumber(MachineRecord& record);
  bool CheckBuilding(MachineRecord& record);
  bool CheckSubBuilding(MachineRecord& record);
  bool CheckDeliveryService(MachineRecord& record);
  bool CheckCompany(MachineRecord& record);
  bool CheckContact(MachineRecord& record);
  // Drops a trailing REST that repeats the postal code, the house number,
  // the street's end or the country; cuts a repeated postal code off it.
  bool DropTrailingDuplicates(MachineRecord& record);
  // Always true; the record's event ends as END_PARSING.
  bool EvaluateTokens(MachineRecord& record);
};

}  // namespace QV

#endif  // QV_CJK_CHECKS_CHECKHANDLERKOR_H

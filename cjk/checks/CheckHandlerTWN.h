// CheckHandlerTWN: the check handler of Taiwan. Each check picks the token
// of its element among the ones the Taiwanese grammars found (villages and
// neighbourhoods, lanes and alleys, road sections, numbers, buildings,
// floors), stores an accepted token's text in the current result's element
// slot, moves the record's position back over a rejected token, and leaves
// TOKEN_OK (5) with true or TOKEN_ERROR (6) with false. EVALUATE_TOKENS_CMD
// settles the trailing REST token, runs the finishing steps every CJK
// handler shares and adds alternative results that move the district,
// street and building parts; it always ends in END_PARSING (7).
//
//     CheckHandlerTWN handler(allocator);
//     handler.Bind(&results, &tokens);
//     record.commandId = 45;      // CHECK_HNO_CMD
//     handler.Dispatch(record);   // the last HNO token stored as HNO
//
// Thread-safety: a member of one processor's parse context.

#ifndef QV_CJK_CHECKS_CHECKHANDLERTWN_H
#define QV_CJK_CHECKS_CHECKHANDLERTWN_H

#include "cjk/checks/CheckHandlers.h"

namespace QV {

class CheckHandlerTWN final : public CheckHandler {
 public:
  using CheckHandler::CheckHandler;

  // 37-39, 41-50 and 78 run their checks; every other id (40 too) answers
  // true and changes nothing.
  bool Dispatch(MachineRecord& record) override;

  bool CheckCountry(MachineRecord& record);
  bool CheckPostalCode(MachineRecord& record);
  bool CheckProvince(MachineRecord& record);
  bool CheckLocality(MachineRecord& record);
  bool CheckDependentLocality(MachineRecord& record);
  bool CheckDoubleDependentLocality(MachineRecord& record);
  // `evaluating` keeps a street without matched length from failing.
  bool CheckStreet(MachineRecord& record, bool evaluating);
  bool CheckHouseNumber(MachineRecord& record);
  bool CheckBuilding(MachineRecord& record);
  bool CheckSubBuilding(MachineRecord& record);
  // A delivery descriptor has no slot, so this check always fails.
  bool CheckDeliveryService(MachineRecord& record);
  bool CheckCompany(MachineRecord& record);
  bool CheckContact(MachineRecord& record);
  // Always true; the record's event ends as END_PARSING.
  bool EvaluateTokens(MachineRecord& record);
  // Drops a trailing REST that repeats the postal code, the house number or
  // the dependent street; stores what is left of it as the street, the
  // house number or the building. Always true, event TOKEN_OK.
  bool PrepareEvaluation(MachineRecord& record);
  // Copies of the first result with the district, the block or the street
  // head moved; a lone weak building joins the district of the first.
  bool AddAlternatives(MachineRecord& record);
};

}  // namespace QV

#endif  // QV_CJK_CHECKS_CHECKHANDLERTWN_H

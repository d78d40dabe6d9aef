// CheckHandlerCHN: the check handler of mainland China. Each check decides
// which token of the combination is the element in question, gives tokens
// their assigned class (the class the evaluation stores them under), may
// remove, add or re-class tokens, and answers TOKEN_OK or TOKEN_ERROR; a
// failing check often moves the record's position to the token that failed.
// EVALUATE_TOKENS_CMD tidies the combination and the current result, runs
// the finishing steps and then the Chinese rule table.
//
// The Macanese and Hong Kong handlers run several of these checks as they
// stand (postal code, house number, sub-building, delivery service,
// company, contact and the evaluation pre-step).
//
//     CheckHandlerCHN handler(allocator);
//     handler.Bind(&results, &mainList);
//     record.commandId = 78;
//     handler.Dispatch(record);   // record.nextEvent == 7
//
// Thread-safety: a member of one processor's parse context.

#ifndef QV_CJK_CHECKS_CHECKHANDLERCHN_H
#define QV_CJK_CHECKS_CHECKHANDLERCHN_H

#include "cjk/checks/CheckHandlers.h"

namespace QV {

struct EvaluationContext;

class CheckHandlerCHN : public CheckHandler {
 public:
  using CheckHandler::CheckHandler;

  // 37-50 and 78 run their checks; every other id (40 too) answers true and
  // leaves the event alone.
  bool Dispatch(MachineRecord& record) override;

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
  // Always true; the record's event ends as END_PARSING.
  bool EvaluateTokens(MachineRecord& record);
  // Drops a trailing REST that repeats the postal code, the house number or
  // the street's end; stores one holding 收 as CONTACT, 已核对 as TRASH.
  bool PrepareEvaluation(MachineRecord& record);
  // A trailing REST becomes the street (a number ending in 号 split off as
  // the house number), or is appended to the DDLO before it.
  bool ConvertRestToStreet(MachineRecord& record);

 protected:
  // The steps the Macanese handler runs in its own way.
  virtual bool StreetStep(MachineRecord& record, bool evaluation) {
    return CheckStreetWith(record, evaluation, true);
  }
  virtual bool AttachRestToStreetStep(MachineRecord& record) { return AttachRestToStreet(record); }
  virtual bool ConvertRestStep(MachineRecord& record) { return ConvertRestToStreetWith(record, true); }
  virtual void RunRules(EvaluationContext& context);
  // The street check; `firstBuilding`: an accepted street without the
  // building and sub-building pair gives a lone first BLDG its class.
  bool CheckStreetWith(MachineRecord& record, bool evaluation, bool firstBuilding);
  // `chinese`: the street goes in before the buildings and a number ending
  // in 号 is split off; otherwise it is appended and nothing is split.
  bool ConvertRestToStreetWith(MachineRecord& record, bool chinese);
  // The house-number check; `lastOfClass`: the last HNO token is the last
  // entry of the class (the Hong Kong form), else the last item when it is
  // an HNO token.
  bool CheckHouseNumberWith(MachineRecord& record, bool lastOfClass);
  // The readings of a street S, the last DEPST token D1, an earlier street
  // S2, an earlier DEPST token D0 and a DDLO token DD before the street:
  // the first that fits gives the classes and TOKEN_OK (true); false, nothing
  // changed, when none fits (no DEPST token).
  bool AssignStreetReadings(MachineRecord& record, CjkToken& s, CjkToken& d1, CjkToken& s2,
                            CjkToken& d0, const CjkToken& dd);
  // A street text ending with the input's Building element (trimmed; no
  // digit) brings a new marked BLDG token of empty text at the list's end.
  void AppendBuildingOfInput(MachineRecord& record, const CjkToken& street);
};

}  // namespace QV

#endif  // QV_CJK_CHECKS_CHECKHANDLERCHN_H

// CheckHandlerMAC: the check handler of Macau. It runs the Chinese
// postal-code, house-number, sub-building, company and contact checks and
// the Chinese evaluation pre-step as they stand; the province, locality,
// dependent-locality and building checks are small rule tables; the country
// check moves the position for a weak "MACAU", the double dependent
// locality is never accepted, the delivery service takes a second pattern,
// and the evaluation attaches a trailing REST in its own way before the
// Macanese rule table runs.
//
//     CheckHandlerMAC handler(allocator);
//     handler.Bind(&results, &mainList);
//     record.commandId = 78;
//     handler.Dispatch(record);   // record.nextEvent == 7
//
// Thread-safety: a member of one processor's parse context.

#ifndef QV_CJK_CHECKS_CHECKHANDLERMAC_H
#define QV_CJK_CHECKS_CHECKHANDLERMAC_H

#include "cjk/checks/CheckHandlerCHN.h"

namespace QV {

class CheckHandlerMAC final : public CheckHandlerCHN {
 public:
  using CheckHandlerCHN::CheckHandlerCHN;

  bool Dispatch(MachineRecord& record) override;
  // A trailing REST with a digit or a leading "/" joins the sub-building
  // token before it, or comes back at the end as a sub-building.
  bool AttachRestToSubBuilding(MachineRecord& record) override;

  bool CheckCountry(MachineRecord& record);
  bool CheckProvince(MachineRecord& record);
  bool CheckLocality(MachineRecord& record);
  bool CheckDependentLocality(MachineRecord& record);
  bool CheckDoubleDependentLocality(MachineRecord& record);
  bool CheckBuilding(MachineRecord& record);
  bool CheckDeliveryService(MachineRecord& record);
  bool AttachRestToStreetMAC(MachineRecord& record);

 protected:
  bool StreetStep(MachineRecord& record, bool evaluation) override {
    return CheckStreetWith(record, evaluation, false);
  }
  bool AttachRestToStreetStep(MachineRecord& record) override { return AttachRestToStreetMAC(record); }
  bool ConvertRestStep(MachineRecord& record) override { return ConvertRestToStreetWith(record, false); }
  void RunRules(EvaluationContext& context) override;
};

}  // namespace QV

#endif  // QV_CJK_CHECKS_CHECKHANDLERMAC_H

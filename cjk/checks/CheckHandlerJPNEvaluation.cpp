// The Japanese evaluation command: its reference pre-step, the finishing
// steps in the Japanese order and the rule table.

#include "cjk/checks/CheckHandlerJPN.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/evaluation/EvaluationRules.h"
#include "cjk/machine/MachineRecord.h"

namespace QV {

bool CheckHandlerJPN::PrepareEvaluation(MachineRecord& record) {
  if (record.callData == nullptr) return false;
  // Stand-in: the reference checker (postal code, municipality and district
  // readers, the combination checks and their re-cutting) replaces this;
  // until then nothing is confirmed and no check runs.
  return false;
}

bool CheckHandlerJPN::EvaluateTokens(MachineRecord& record) {
  PrepareEvaluation(record);
  DropTrailingRest(record);
  RunFinishingSteps(record, [&] { CheckStreet(record, true); });
  StoreLastRestAsContact(record);

  // Stand-in: the building-ending and locality-text steps of the CJK
  // handlers come here, before and after the ward step, once they are built.
  PromoteWardToLocality(record);
  {
    EvaluationContext context(m_work, record);
    EvaluateTokensJPN(context, *this);
  }
  record.nextEvent = kEndParsing;
  return true;
}

}  // namespace QV

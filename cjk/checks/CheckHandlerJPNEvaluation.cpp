// The Japanese evaluation command: its reference pre-step, the finishing
// steps in the Japanese order and the rule table.

#include "cjk/checks/CheckHandlerJPN.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/checks/PredicateExpr.h"
#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/evaluation/EvaluationRules.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/TokenPredicates.h"

namespace QV {

bool CheckHandlerJPN::PrepareEvaluation(MachineRecord& record) {
  if (record.callData == nullptr) return false;
  // Stand-in: the reference checker (postal code, municipality and district
  // readers, the combination checks and their re-cutting) replaces this;
  // until then nothing is confirmed and no check runs.
  return false;
}

bool CheckHandlerJPN::EvaluateTokens(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  PrepareEvaluation(record);
  DropTrailingRest(record);
  ResolveBuildingOverlap(record);
  AttachRestToNumbers(record);
  CheckStreet(record, true);
  AttachRestToCompany(record);
  AttachRestToContact(record);
  AttachRestToSubBuilding(record);
  AttachRestToBuildings(record);
  AttachRestToStreet(record);
  ConvertRestToStreet(record);

  // A last REST token that no street covers: the contact when no building
  // was stored, else the trash.
 
  const ClassPredicate isRest(TOKEN_CLASS_REST);
  const CjkToken& q = GetLastTokenIf(isRest, record);
  const CjkToken& t = FindTokenFromEnd((Expr(a, ClassPredicate(TOKEN_CLASS_STREET)) &&
                                        (Expr(a, SameOffsetPredicate(&q)) &&
                                         Expr(a, SameLengthPredicate(&q))))
                                           .Node(),
                                       record, 1);
  if (q.HasClass() && !t.HasClass() && IsSlotEmpty(TOKEN_CLASS_BLDG) &&
      StoreToken(q, TOKEN_CLASS_CONTACT)) {
    RemoveLastTokenIf(isRest, record);
    record.nextEvent = kTokenOk;
  } else if (!t.HasClass()) {
    StoreToken(q, TOKEN_CLASS_TRASH);
  }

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

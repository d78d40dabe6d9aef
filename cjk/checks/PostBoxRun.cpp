// AcceptPostBoxRun.

#include "cjk/checks/PostBoxRun.h"

#include "cjk/checks/CheckHandlers.h"
#include "cjk/checks/PredicateExpr.h"
#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {

// Accepts a post-box line in two steps. A pattern of three token classes must occur in the record
// first; only then are the three tokens fetched one by one and the descriptor's weight tested. No
// class is assigned until both tests have passed, so a failed call leaves the assigned classes as
// they were.
bool AcceptPostBoxRun(MachineRecord& record, ZBRL::Allocator* allocator,
                      std::int32_t successEvent) {
  auto fail = [&record] {
    record.nextEvent = CheckHandler::kTokenError;
    return false;
  };
  auto M = [allocator](std::int32_t c) { return Expr(allocator, TokenClassPredicate(c)); };
  if (!CheckHandler::PatternOccurs(
          (M(TOKEN_CLASS_DEL_SERVICE) && M(TOKEN_CLASS_POBOX_DESC) && M(TOKEN_CLASS_POBOX_NO)).Node(),
          record, allocator)) {
    return fail();
  }
  ParseItemList* list = CheckHandler::TokensOf(record);
  CjkToken* d = CheckHandler::MutableTokenAt(*list, list->IndexAt(TOKEN_CLASS_DEL_SERVICE, 0));
  CjkToken* n = CheckHandler::MutableTokenAt(*list, list->IndexAt(TOKEN_CLASS_POBOX_NO, 0));
  CjkToken& p = const_cast<CjkToken&>(
      CheckHandler::FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_POBOX_DESC), record, 0));
  // The search hands back a reference, so there is no null to test as for the other two tokens;
  // HasClass rules out the empty token before the weight counts.
  if (p.HasClass() && p.GetMatchInfo().GetMatchingWeight() >= 3) {
    if (d != nullptr) d->SetAssignedClass(TOKEN_CLASS_DEL_SERVICE);
    p.SetAssignedClass(TOKEN_CLASS_POBOX_DESC);
    if (n != nullptr) n->SetAssignedClass(TOKEN_CLASS_POBOX_NO);
    record.nextEvent = successEvent;
    return true;
  }
  CheckHandler::SetPositionFromToken(p, record, false);
  return fail();
}

}  // namespace QV

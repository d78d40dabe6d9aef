// The Hong Kong check handler: dispatch, the country, province, locality,
// dependent-locality and double-dependent-locality checks, and the rule
// table of its evaluation command. The street and house-number checks are
// in CheckHandlerHKGStreet.cpp, the building checks in
// CheckHandlerHKGBuilding.cpp.

#include "cjk/checks/CheckHandlerHKG.h"

#include "cjk/checks/CheckRuleTable.h"
#include "cjk/checks/CheckTextHelpers.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/checks/HongKongTokens.h"
#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/evaluation/EvaluationRules.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {

using CheckText::Outcome;
using namespace HongKongTokens;

// Checks one parse command at a time: the command id selects a check, and ids not listed here go
// to the inherited Chinese dispatcher without being counted here. A check picks its candidate
// tokens from the record's active list, then either assigns a class directly or builds a rule
// table whose rows pair a token pattern with actions on those tokens. The actions are bound to the
// tokens picked beforehand, so the lookups have to come before the rows. When no row applies, the
// check moves the record's position to the start of the token it could not place, if there is one,
// and reports failure.
bool CheckHandlerHKG::Dispatch(MachineRecord& record) {
  switch (record.commandId) {
    case 37: CountDispatch(); return CheckCountry(record);
    case 39: CountDispatch(); return CheckProvince(record);
    case 41: CountDispatch(); return CheckLocality(record);
    case 42: CountDispatch(); return CheckDependentLocality(record);
    case 43: CountDispatch(); return CheckDoubleDependentLocality(record);
    case 44: CountDispatch(); return CheckStreet(record, false);
    case 45: CountDispatch(); return CheckHouseNumber(record);
    case 46: CountDispatch(); return CheckBuilding(record);
    case 47: CountDispatch(); return CheckSubBuilding(record);
    default: return CheckHandlerCHN::Dispatch(record);  // 38, 48, 49, 50, 78
  }
}

bool CheckHandlerHKG::CheckCountry(MachineRecord& record) {
  const ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  // Takes the last CNTR entry of the whole list, with no regard to the start position. Without
  // such an entry the position asked for is -1, and the HasClass test below turns that into a
  // failure.
  CjkToken& c = TokenOf(*list, EntryIndex(*list, TOKEN_CLASS_CNTR, list->IndexCount(TOKEN_CLASS_CNTR) - 1));
  if (!c.HasClass()) return Outcome(record, false);
  c.SetAssignedClass(TOKEN_CLASS_CNTR);
  return Outcome(record, true);
}

bool CheckHandlerHKG::CheckDoubleDependentLocality(MachineRecord& record) {
  const ParseItemList* list = TokensOf(record);
  if (list != nullptr) {
    const CjkToken& d = LastFrom(*list, TOKEN_CLASS_DDLO, 0);
    if (d.HasClass()) SetPosition(d.GetMatchInfo().GetBegin(), record);
  }
  return Outcome(record, false);
}

bool CheckHandlerHKG::CheckDependentLocality(MachineRecord& record) {
  const ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  ZBRL::Allocator* a = GetAllocator();
  // The search starts at item 0, not at StartOf as in the province and locality checks, so a DLO
  // in front of the start position counts too.
  CjkToken& d = LastFrom(*list, TOKEN_CLASS_DLO, 0);
  CheckRuleTable table(a, this, record);
  table.Row(Expr(a, TokenClassPredicate(TOKEN_CLASS_DLO)))
      .Add(AssignClassAction(&d, TOKEN_CLASS_DLO))
      .Add(SetStatusAction(kTokenOk));
  if (table.Evaluate()) return true;
  if (d.HasClass()) SetPosition(d.GetMatchInfo().GetBegin(), record);
  return Outcome(record, false);
}

bool CheckHandlerHKG::CheckProvince(MachineRecord& record) {
  const ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  ZBRL::Allocator* a = GetAllocator();
  auto M = [a](std::int32_t c) { return Expr(a, TokenClassPredicate(c)); };
  auto Holds = [a](bool b) { return Expr(a, ConstantPredicate(b)); };
  const std::int32_t s = StartOf(*list);
  const std::int32_t last = LastIndexFrom(*list, TOKEN_CLASS_PV, s);
  // With no PV both indexes are -1. One PV at item 3 gives first = last = 3, so single holds; PVs
  // at items 0 and 2 make two hold. Single is also true when both are missing, which is why the
  // rows ask for a PV as well.
  const std::int32_t first = last < 0 ? -1 : FirstIndexFrom(*list, TOKEN_CLASS_PV, s);
  CjkToken& pvFirst = TokenOf(*list, first);
  CjkToken& pvLast = TokenOf(*list, last);
  CjkToken& pv2Last = LastFrom(*list, TOKEN_CLASS_PV2, s);
  const bool single = first == last;
  const bool two = first >= 0 && first < last;
  // With a single PV this compares a token with itself, so the result means a repetition only
  // together with two.
  const bool same = SameTokenText(pvFirst, pvLast);
  CheckRuleTable table(a, this, record);
  table.Row(M(TOKEN_CLASS_PV) && M(TOKEN_CLASS_LO) && M(TOKEN_CLASS_PV) && M(TOKEN_CLASS_LO) &&
            Holds(two) && Holds(same))
      .Add(AssignClassAction(&pvFirst, TOKEN_CLASS_PV))
      .Add(AssignClassAction(&pvLast, TOKEN_CLASS_TRASH))
      .Add(SetStatusAction(kTokenOk));
  // One province and no PV2 text. Two PVs with different, non-empty texts do not pass here, and
  // without a PV2 they end in the failure below.
  table.Row(M(TOKEN_CLASS_PV) && Expr(a, TokenAbsentOrEmptyPredicate(&pv2Last)) &&
            (Holds(single) || Expr(a, TokenAbsentOrEmptyPredicate(&pvFirst))))
      .Add(AssignClassAction(&pvLast, TOKEN_CLASS_PV))
      .Add(SetStatusAction(kTokenOk));
  table.Row(M(TOKEN_CLASS_PV) && M(TOKEN_CLASS_PV2))
      .Add(AssignClassAction(&pvLast, TOKEN_CLASS_PV))
      .Add(AssignClassAction(&pv2Last, TOKEN_CLASS_PV2))
      .Add(SetStatusAction(kTokenOk));
  if (table.Evaluate()) return true;
  if (pvLast.HasClass()) SetPosition(pvLast.GetMatchInfo().GetBegin(), record);
  return Outcome(record, false);
}

bool CheckHandlerHKG::CheckLocality(MachineRecord& record) {
  const ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  ZBRL::Allocator* a = GetAllocator();
  auto M = [a](std::int32_t c) { return Expr(a, TokenClassPredicate(c)); };
  auto Holds = [a](bool b) { return Expr(a, ConstantPredicate(b)); };
  const std::int32_t s = StartOf(*list);
  const std::int32_t n = list->IndexCount(TOKEN_CLASS_LO);
  const std::int32_t d = LastIndexFrom(*list, TOKEN_CLASS_LO, s);
  std::int32_t c = -1;
  // The entry before the last is counted over the whole list, so it must also be checked against
  // s. With LO at items 1 and 4 and s = 2, d is 4 but c stays -1, and the line counts as having
  // one locality. With LO at 1, 3 and 5 and s = 0, c is 3: the nearest pair is compared, not the
  // first and last as for provinces.
  if (d >= 0 && n >= 2) {
    const std::int32_t before = EntryIndex(*list, TOKEN_CLASS_LO, n - 2);
    if (before >= s) c = before;
  }
  CjkToken& loLast = TokenOf(*list, d);
  CjkToken& loPrev = TokenOf(*list, c);
  CjkToken& pv2Last = LastFrom(*list, TOKEN_CLASS_PV2, s);
  const bool two = c >= 0 && c < d;
  const bool same = SameTokenText(loPrev, loLast);
  CheckRuleTable table(a, this, record);
  const Expr twice = Holds(two) && Holds(same);
  // Shared by the three repetition rows: the earlier LO keeps its class and the later one goes to
  // the trash. It returns the row so that each caller can add its own closing actions.
  auto keepFirst = [&](TokenActionList& row) -> TokenActionList& {
    return row.Add(AssignClassAction(&loPrev, TOKEN_CLASS_LO))
        .Add(AssignClassAction(&loLast, TOKEN_CLASS_TRASH));
  };
  keepFirst(table.Row(M(TOKEN_CLASS_PV) && M(TOKEN_CLASS_LO) && M(TOKEN_CLASS_PV) &&
                      M(TOKEN_CLASS_LO) && twice))
      .Add(SetStatusAction(kTokenOk));
  // Two equal localities side by side. Only this repetition row also takes a position, that of the
  // trashed token.
  keepFirst(table.Row(M(TOKEN_CLASS_LO) && M(TOKEN_CLASS_LO) && twice))
      .Add(TakePositionAction(&loLast))
      .Add(SetStatusAction(kTokenOk));
  keepFirst(table.Row(M(TOKEN_CLASS_LO) && M(TOKEN_CLASS_PV) && M(TOKEN_CLASS_LO) && twice))
      .Add(SetStatusAction(kTokenOk));
  // Both missing is the only way the two indexes agree.
  table.Row(M(TOKEN_CLASS_LO) && (Holds(c == d) || Expr(a, TokenAbsentOrEmptyPredicate(&loPrev))))
      .Add(AssignClassAction(&loLast, TOKEN_CLASS_LO))
      .Add(SetStatusAction(kTokenOk));
  // Fallback without any LO text: the last PV2 is read as the locality, so its class changes from
  // PV2 to LO.
  table.Row(M(TOKEN_CLASS_PV2) && Expr(a, TokenAbsentOrEmptyPredicate(&loLast)))
      .Add(AssignClassAction(&pv2Last, TOKEN_CLASS_LO))
      .Add(SetStatusAction(kTokenOk));
  if (table.Evaluate()) return true;
  if (loLast.HasClass()) SetPosition(loLast.GetMatchInfo().GetBegin(), record);
  return Outcome(record, false);
}

void CheckHandlerHKG::RunRules(EvaluationContext& context) { RunEvaluationRulesHKG(context, *this); }

}  // namespace QV

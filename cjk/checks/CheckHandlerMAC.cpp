// The Macanese check handler: its own checks (some as small rule tables),
// the REST steps of its evaluation, and the Chinese checks it shares.

#include "cjk/checks/CheckHandlerMAC.h"

#include "cjk/checks/CheckRuleTable.h"
#include "cjk/checks/CheckTextHelpers.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/checks/EvaluationRule.h"
#include "cjk/checks/EvaluationRuleList.h"
#include "cjk/checks/PredicateExpr.h"
#include "cjk/checks/TokenActions.h"
#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/evaluation/EvaluationRules.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {
namespace {

using CheckText::Outcome;

// The finders return const references, while the checks have to store an assigned class in the
// token found. The cast gives back the same token, not a copy, so a write through it changes the
// token itself. A search without a hit also yields a reference, which is why callers test
// HasClass() before they trust it.
CjkToken& Writable(const CjkToken& t) { return const_cast<CjkToken&>(t); }

}  // namespace

// Each id handled here calls CountDispatch itself, so a new case must do the same. Other ids go to
// the Chinese dispatch uncounted by this switch.
bool CheckHandlerMAC::Dispatch(MachineRecord& record) {
  switch (record.commandId) {
    case 37: CountDispatch(); return CheckCountry(record);
    case 39: CountDispatch(); return CheckProvince(record);
    case 41: CountDispatch(); return CheckLocality(record);
    case 42: CountDispatch(); return CheckDependentLocality(record);
    case 43: CountDispatch(); return CheckDoubleDependentLocality(record);
    case 46: CountDispatch(); return CheckBuilding(record);
    case 48: CountDispatch(); return CheckDeliveryService(record);
    default: return CheckHandlerCHN::Dispatch(record);  // 38, 44, 45, 47, 49, 50, 78
  }
}

// The country is accepted only as the last token of the list. A list of CNTR followed by REST
// passes the first test, because it contains the class, but is refused by the second.
bool CheckHandlerMAC::CheckCountry(MachineRecord& record) {
  ParseItemList* list = TokensOf(record);
  // The null test has to come first because the other operands use the list. The count test keeps
  // Count() - 1 from becoming -1.
  if (list == nullptr || !list->HasClass(TOKEN_CLASS_CNTR) || list->Count() == 0) {
    return Outcome(record, false);
  }
  CjkToken* c = MutableTokenAt(*list, list->Count() - 1);
  if (c == nullptr || !c->IsClass(TOKEN_CLASS_CNTR)) return Outcome(record, false);
  // The token is accepted either way; only the position differs. "MACAU" with weight 2 sets it to
  // 0, while weight 3 or any other spelling leaves it alone.
  if (c->GetMatchInfo().GetMatchingWeight() != 3 && c->GetText().EqualsAscii("MACAU")) {
    SetPosition(0, record);
  }
  c->SetAssignedClass(TOKEN_CLASS_CNTR);
  return Outcome(record, true);
}

// Both rows need a PV token, so PV2 alone is refused. In that case p has no class and the position
// stays where it was; with a PV present, a refusal moves it back to where that token begins.
bool CheckHandlerMAC::CheckProvince(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  auto M = [a](std::int32_t c) { return Expr(a, TokenClassPredicate(c)); };
  CjkToken& p = Writable(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_PV), record, 0));
  CjkToken& q = Writable(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_PV2), record, 0));
  CheckRuleTable table(a, this, record);
  // The condition on q sends a PV with a non-empty PV2 to the second row, which assigns both
  // classes. Without it, this row would also fit that pair and assign only the first.
  table.Row(M(TOKEN_CLASS_PV) && Expr(a, TokenAbsentOrEmptyPredicate(&q)))
      .Add(AssignClassAction(&p, TOKEN_CLASS_PV))
      .Add(SetStatusAction(kTokenOk));
  table.Row(M(TOKEN_CLASS_PV) && M(TOKEN_CLASS_PV2))
      .Add(AssignClassAction(&p, TOKEN_CLASS_PV))
      .Add(AssignClassAction(&q, TOKEN_CLASS_PV2))
      .Add(SetStatusAction(kTokenOk));
  // A matching row has already set the status through its own action, so Outcome is needed only
  // for the refusal.
  if (table.Evaluate()) return true;
  if (p.HasClass()) SetPosition(p.GetMatchInfo().GetBegin(), record);
  return Outcome(record, false);
}

bool CheckHandlerMAC::CheckLocality(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  auto M = [a](std::int32_t c) { return Expr(a, TokenClassPredicate(c)); };
  CjkToken& l = Writable(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_LO), record, 0));
  // True when the locality reaches the end of the line. In a line of 10 characters, a token from 6
  // to 10 is accepted and the position goes to 6; one ending at 8 is accepted by the second row
  // with the position untouched.
  const bool tail =
      l.GetMatchInfo().GetEnd() >= static_cast<std::int32_t>(record.lineText.GetCharLength());
  CheckRuleTable table(a, this, record);
  // This narrower row stands before the general one, which also fits a locality at the line's end
  // but does not move the position.
  table.Row(M(TOKEN_CLASS_LO) && Expr(a, ConstantPredicate(tail)))
      .Add(AssignClassAction(&l, TOKEN_CLASS_LO))
      .Add(SetPositionAction(l.GetMatchInfo().GetBegin()))
      .Add(SetStatusAction(kTokenOk));
  table.Row(M(TOKEN_CLASS_LO)).Add(AssignClassAction(&l, TOKEN_CLASS_LO)).Add(SetStatusAction(kTokenOk));
  if (table.Evaluate()) return true;
  if (l.HasClass()) SetPosition(l.GetMatchInfo().GetBegin(), record);
  return Outcome(record, false);
}

bool CheckHandlerMAC::CheckDependentLocality(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  CjkToken& d = Writable(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_DLO), record, 0));
  CheckRuleTable table(a, this, record);
  table.Row(Expr(a, TokenClassPredicate(TOKEN_CLASS_DLO)))
      .Add(AssignClassAction(&d, TOKEN_CLASS_DLO))
      .Add(SetStatusAction(kTokenOk));
  if (table.Evaluate()) return true;
  if (d.HasClass()) SetPosition(d.GetMatchInfo().GetBegin(), record);
  return Outcome(record, false);
}

// The result is a refusal in every case; the only effect on the position is a move back to the
// start of a DDLO token, if one is found.
bool CheckHandlerMAC::CheckDoubleDependentLocality(MachineRecord& record) {
  const CjkToken& d = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_DDLO), record, 0);
  if (d.HasClass()) SetPosition(d.GetMatchInfo().GetBegin(), record);
  return Outcome(record, false);
}

// The three rows cover BLDG alone, BLDG2 alone and both together. Unlike PV2 in the province
// check, the second class is enough by itself. A refusal leaves the position unchanged.
bool CheckHandlerMAC::CheckBuilding(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  auto M = [a](std::int32_t c) { return Expr(a, TokenClassPredicate(c)); };
  CjkToken& b = Writable(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_BLDG), record, 0));
  CjkToken& b2 = Writable(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_BLDG2), record, 0));
  CheckRuleTable table(a, this, record);
  table.Row(M(TOKEN_CLASS_BLDG) && Expr(a, TokenAbsentOrEmptyPredicate(&b2)))
      .Add(AssignClassAction(&b, TOKEN_CLASS_BLDG))
      .Add(SetStatusAction(kTokenOk));
  table.Row(Expr(a, TokenAbsentOrEmptyPredicate(&b)) && M(TOKEN_CLASS_BLDG2))
      .Add(AssignClassAction(&b2, TOKEN_CLASS_BLDG2))
      .Add(SetStatusAction(kTokenOk));
  table.Row(M(TOKEN_CLASS_BLDG) && M(TOKEN_CLASS_BLDG2))
      .Add(AssignClassAction(&b, TOKEN_CLASS_BLDG))
      .Add(AssignClassAction(&b2, TOKEN_CLASS_BLDG2))
      .Add(SetStatusAction(kTokenOk));
  if (table.Evaluate()) return true;
  return Outcome(record, false);
}

bool CheckHandlerMAC::CheckDeliveryService(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  auto M = [a](std::int32_t c) { return Expr(a, TokenClassPredicate(c)); };
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  CjkToken& d = Writable(list->FirstOfClass(TOKEN_CLASS_DEL_SERVICE));
  CjkToken& n = Writable(list->FirstOfClass(TOKEN_CLASS_POBOX_NO));
  CjkToken& p = Writable(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_POBOX_DESC), record, 0));
  // The three-token pattern is judged by the weight of the description, the two-token pattern
  // below by that of the service. If the description weighs 2, this branch fails, and the pair can
  // still be accepted with a service of weight 3; the description then gets no assigned class
  // here.
  if (PatternOccurs((M(TOKEN_CLASS_DEL_SERVICE) && M(TOKEN_CLASS_POBOX_DESC) && M(TOKEN_CLASS_POBOX_NO))
                        .Node(),
                    record, a) &&
      p.HasClass() && p.GetMatchInfo().GetMatchingWeight() >= 3) {
    d.SetAssignedClass(TOKEN_CLASS_DEL_SERVICE);
    p.SetAssignedClass(TOKEN_CLASS_POBOX_DESC);
    n.SetAssignedClass(TOKEN_CLASS_POBOX_NO);
    return Outcome(record, true);
  }
  if (PatternOccurs((M(TOKEN_CLASS_DEL_SERVICE) && M(TOKEN_CLASS_POBOX_NO)).Node(), record, a) &&
      d.HasClass() && d.GetMatchInfo().GetMatchingWeight() >= 3) {
    d.SetAssignedClass(TOKEN_CLASS_DEL_SERVICE);
    n.SetAssignedClass(TOKEN_CLASS_POBOX_NO);
    return Outcome(record, true);
  }
  return Outcome(record, false);
}

bool CheckHandlerMAC::AttachRestToSubBuilding(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  const ClassPredicate isRest(TOKEN_CLASS_REST);
  CjkToken& r = Writable(FindTokenFromEnd(isRest, record, 0));
  CjkToken& sb = Writable(FindTokenFromEnd(
      (Expr(a, ClassPredicate(TOKEN_CLASS_SBLDG)) && Expr(a, EndsBeforeTokenPredicate(&r, 1))).Node(),
      record, 1));
  const UniString& text = r.GetText();
  // Only a REST with a digit or a leading "/" qualifies: "12" and "/A" go on, "AB" is refused
  // before anything is changed.
  if (!r.HasClass() || text.IsEmpty() ||
      ((text.GetClassFlags() & CC_DIGIT) == 0 && !text.StartsWithAscii("/"))) {
    return Outcome(record, false);
  }
  ParseItemList* list = TokensOf(record);
  if (sb.HasClass()) {
    // The content must move before the removal, because r refers to the token that is about to
    // leave the list.
    r.MoveAllTo(sb);
    RemoveLastTokenIf(isRest, record);
    return Outcome(record, true);
  }
  const std::int32_t n = list->IndexCount(TOKEN_CLASS_REST);
  // With no indexed REST the index is -1, and the HasClass() test below then decides whether there
  // is a token to convert.
  CjkTokenHandle held = list->GetHandle(n > 0 ? list->IndexAt(TOKEN_CLASS_REST, n - 1) : -1);
  if (held.token->HasClass()) {
    // Held while it leaves the list and comes back as a sub-building.
    RemoveLastTokenIf(isRest, record);
    // Both classes change while the token is outside the list, so Append already receives it as a
    // sub-building. The handle is given up once on either path, to Append here or by Release
    // below.
    held.token->SetTokenClass(TOKEN_CLASS_SBLDG);
    held.token->SetAssignedClass(TOKEN_CLASS_SBLDG);
    TokensOf(record)->Append(held);
  } else {
    held.Release();
  }
  return Outcome(record, true);
}

// Three steps are tried in order: join the REST to a DEPST token, join it to a STREET token, or
// drop it when it stands in a prefix relation to the street. Records without native script are
// refused at once.
bool CheckHandlerMAC::AttachRestToStreetMAC(MachineRecord& record) {
  if (record.nativeScript == 0) return Outcome(record, false);
  ZBRL::Allocator* a = GetAllocator();
  const std::int32_t line = static_cast<std::int32_t>(record.lineText.GetCharLength());
  const ClassPredicate isRest(TOKEN_CLASS_REST);
  const CjkToken& r = FindTokenFromEnd(isRest, record, 0);
  // The limits scale with the line. For a line length of 25, a street candidate must stay below 9
  // (0.36) and the REST below 5 (0.2).
  const Expr near = Expr(a, LengthRatioBelowPredicate(line, 0.36)) && Expr(a, EndsBeforeTokenPredicate(&r, 1));
  const CjkToken& d =
      FindTokenFromEnd((Expr(a, ClassPredicate(TOKEN_CLASS_DEPST)) && near).Node(), record, 1);
  const CjkToken& s =
      FindTokenFromEnd((Expr(a, ClassPredicate(TOKEN_CLASS_STREET)) && near).Node(), record, 1);
  const bool shortRest = LengthRatioBelowPredicate(line, 0.2).Test(r);
  // The append comes last in the condition, so it runs only when the other tests hold. If it
  // fails, the REST stays and the STREET step gets its turn.
  if (d.HasClass() && shortRest && AppendTokenToTokenSlot(d, r)) {
    RemoveLastTokenIf(isRest, record);
    return Outcome(record, true);
  }
  ParseItemList* list = TokensOf(record);
  // Without a list, r stands in for the locality. Its start is not less than itself, so a REST
  // that has a class fails the order test below.
  const CjkToken& lo1 = list != nullptr ? list->FirstOfClass(TOKEN_CLASS_LO) : r;
  // A locality, if present, must start before the REST. With the REST at 12, a first locality at 3
  // allows the join and one at 15 prevents it.
  if (s.HasClass() && shortRest &&
      (!lo1.HasClass() || lo1.GetMatchInfo().GetStart() < r.GetMatchInfo().GetStart())) {
    AppendTokenToTokenSlot(s, r);
    RemoveLastTokenIf(isRest, record);
    return Outcome(record, true);
  }
  // This search drops the length and nearness limits, since the last step appends nothing and only
  // removes REST from the list.
  const CjkToken& st = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_STREET), record, 1);
  const CjkToken& t = FindTokenFromEnd(
      (Expr(a, ClassPredicate(TOKEN_CLASS_REST)) && Expr(a, PrefixRelationPredicate(GetTokenList(), &st)))
          .Node(),
      record, 0);
  if (t.HasClass() && list != nullptr) {
    list->RemoveClass(TOKEN_CLASS_REST);
    return Outcome(record, true);
  }
  return Outcome(record, false);
}

// Passing the handler along gives the Macanese rules access to the checks and steps of this class.
void CheckHandlerMAC::RunRules(EvaluationContext& context) { RunEvaluationRulesMAC(context, *this); }

}  // namespace QV

// The Hong Kong street and house-number checks: which of the street-like
// tokens (STREET, DEPST, DDLO, HNO and the buildings around the street) are
// read as what, by the order of the tokens in the line.

#include "cjk/checks/CheckHandlerHKG.h"

#include <initializer_list>

#include "cjk/checks/CheckTextHelpers.h"
#include "cjk/checks/HongKongTokens.h"
#include "cjk/checks/PredicateExpr.h"
#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {
namespace {

using CheckText::Outcome;
using namespace HongKongTokens;

// Whether the class pattern occurs in the record's list from item index s
// (position and start position), at most 100 starts tried.
bool PatternFrom(const TokenPredicate& pattern, const MachineRecord& record,
                 ZBRL::Allocator* allocator, std::int32_t s) {
  const ParseItemList* list = CheckHandler::TokensOf(record);
  if (list == nullptr) return false;
  EvaluationState state(list, allocator);
  state.wantedGroup = record.lineIndex;
  state.position = s;
  state.startPosition = s;
  return PredicateRunner(list, state).Run(pattern);
}

}  // namespace

bool CheckHandlerHKG::CheckStreet(MachineRecord& record, bool evaluation) {
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  ZBRL::Allocator* a = GetAllocator();
  auto C = [a](std::int32_t c) { return Expr(a, ClassPredicate(c)); };
  auto M = [a](std::int32_t c) { return Expr(a, TokenClassPredicate(c)); };
  auto Before = [a](const CjkToken& t) { return Expr(a, EndsBeforeTokenPredicate(&t, 1)); };
  auto Writable = [](const CjkToken& t) -> CjkToken& { return const_cast<CjkToken&>(t); };
  const std::int32_t s = StartOf(*list);
  CjkToken& st = Writable(FindToken(ClassPredicate(TOKEN_CLASS_STREET), record, s));
  CjkToken& dep = Writable(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_DEPST), record, 0));
  CjkToken& st0 = Writable(FindTokenFromEndKeeping((C(TOKEN_CLASS_STREET) && Before(st)).Node(), record, 1, s));
  CjkToken& dep0 = Writable(FindTokenFromEndKeeping((C(TOKEN_CLASS_DEPST) && Before(dep)).Node(), record, 1, s));
  const CjkToken& dd = FindTokenFromEndKeeping((C(TOKEN_CLASS_DDLO) && Before(st)).Node(), record, 1, s);
  CjkToken& sb = Writable(FindTokenFromEndKeeping((C(TOKEN_CLASS_SBLDG) && Before(st)).Node(), record, 1, s));
  CjkToken& bl = Writable(FindTokenFromEndKeeping((C(TOKEN_CLASS_BLDG) && Before(sb)).Node(), record, 1, s));
  // The house-number check below may remove a DEPST item.
  HeldTokens held(*list);
  for (const CjkToken* t : std::initializer_list<const CjkToken*>{&st, &dep, &st0, &dep0, &dd, &sb, &bl}) {
    held.Hold(*t);
  }

  if (PatternFrom((M(TOKEN_CLASS_HNO) && M(TOKEN_CLASS_STREET)).Node(), record, a, s)) {
    CheckHouseNumber(record);
  }
  if (AssignStreetReadings(record, st, dep, st0, dep0, dd)) return true;
  // Two streets in a row: the first two of the list.
  if (PatternFrom((M(TOKEN_CLASS_STREET) && M(TOKEN_CLASS_STREET)).Node(), record, a, s)) {
    CjkToken& s1 = TokenOf(*list, EntryIndex(*list, TOKEN_CLASS_STREET, 0));
    CjkToken& s2 = TokenOf(*list, EntryIndex(*list, TOKEN_CLASS_STREET, 1));
    if (s1.HasClass() && s2.HasClass()) {
      s1.SetAssignedClass(TOKEN_CLASS_STREET);
      s2.SetAssignedClass(TOKEN_CLASS_STREET);
    }
    return Outcome(record, true);
  }
  if (st.HasClass() && !evaluation && st.GetMatchInfo().GetMatchedLength() == 0) {
    RestorePosition(record);
  } else if (st.HasClass() && st.GetMatchInfo().GetMatchingWeight() >= 2) {
    st.SetAssignedClass(TOKEN_CLASS_STREET);
    if (bl.HasClass() && sb.HasClass()) {
      bl.SetAssignedClass(TOKEN_CLASS_BLDG);
      sb.SetAssignedClass(TOKEN_CLASS_SBLDG);
    } else if (FirstIndexFrom(*list, TOKEN_CLASS_BLDG, s) < 0 &&
               FirstIndexFrom(*list, TOKEN_CLASS_SBLDG, s) < 0) {
      AppendBuildingOfInput(record, st);
    }
    return Outcome(record, true);
  }
  if (st.HasClass()) SetPosition(st.GetMatchInfo().GetBegin(), record);
  return Outcome(record, false);
}

bool CheckHandlerHKG::CheckHouseNumber(MachineRecord& record) {
  return CheckHouseNumberWith(record, true);
}

}  // namespace QV

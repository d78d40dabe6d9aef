// The romanised house-number check: which of the last STREET, NR1, NR2 and
// NR3 tokens are the street, the dependent street and the house number.

#include "cjk/checks/CheckHandlerRomanised.h"
#include "cjk/checks/PredicateExpr.h"
#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "text/CharClass.h"

namespace QV {
namespace {

bool Has(const CjkToken& t) { return t.HasClass(); }

}  // namespace

bool CheckHandlerRomanised::CheckHouseNumber(MachineRecord& record) {
  ZBRL::Allocator* a = m_pStringAllocator;
  auto occurs = [&](const Expr& run) { return PatternOccurs(run.Node(), record, a); };
  auto sameSpan = [a](const CjkToken& u) {
    return Expr(a, SameStartPredicate(&u)) && Expr(a, SameLengthPredicate(&u));
  };
  const Expr onLine(a, GroupPredicate(record.lineIndex));
  const Expr nr2or3 = Run(TOKEN_CLASS_NR2) || Run(TOKEN_CLASS_NR3);

  CjkToken& S = FindFromEnd(IsClass(TOKEN_CLASS_STREET), record, 0);
  CjkToken& A = FindFromEnd(IsClass(TOKEN_CLASS_NR1), record, 0);
  CjkToken& X = FindFromEnd(IsClass(TOKEN_CLASS_NR2) && (sameSpan(A) || sameSpan(S)), record, 0);
  CjkToken& B = FindFromEnd(IsClass(TOKEN_CLASS_NR2), record, 0);
  CjkToken& Sb = FindFromEnd(IsClass(TOKEN_CLASS_STREET) && EndsBefore(B), record, 1);
  CjkToken& Ab = FindFromEnd(IsClass(TOKEN_CLASS_NR1) && EndsBefore(B), record, 0);
  CjkToken& Sc = FindFromEnd(IsClass(TOKEN_CLASS_STREET) && EndsBefore(S), record, 2);
  CjkToken& Ac = FindFromEnd(IsClass(TOKEN_CLASS_NR1) && EndsBefore(A), record, 2);
  CjkToken& C = FindFromEnd(IsClass(TOKEN_CLASS_NR3), record, 0);

  auto thenC = [&C] {
    if (Has(C)) C.SetAssignedClass(TOKEN_CLASS_HNO);
  };
  auto assignIfHas = [](CjkToken& t, std::int32_t c) {
    if (Has(t)) t.SetAssignedClass(c);
  };
  auto fail = [&] {
    SetPositionFromToken(B, record, false);
    return Verdict(record, false);
  };

  // Rule 1: NR1 NR2 NR3 STREET NR1; the event is left alone.
  if (occurs(Run(TOKEN_CLASS_NR1) && Run(TOKEN_CLASS_NR2) && Run(TOKEN_CLASS_NR3) &&
             Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_NR1)) &&
      Has(A) && Has(Ac) && Has(B) && Ac.SetAssignedClass(TOKEN_CLASS_DEPST) &&
      B.SetAssignedClass(TOKEN_CLASS_HNO)) {
    if (A.GetAssignedClass() == 0) A.SetAssignedClass(TOKEN_CLASS_STREET);
    thenC();
    return true;
  }
  // Rule 2: LO STREET NR1 (NR2 or NR3); the event is left alone.
  if (occurs(Run(TOKEN_CLASS_LO) && Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_NR1) && nr2or3) &&
      Has(A) && Has(B) && A.SetAssignedClass(TOKEN_CLASS_STREET) &&
      B.SetAssignedClass(TOKEN_CLASS_DEPST)) {
    thenC();
    return true;
  }
  // Rule 3: a street before the NR2.
  if (!Has(X) && Has(Sb) && Sb.SetAssignedClass(TOKEN_CLASS_STREET) &&
      B.SetAssignedClass(TOKEN_CLASS_DEPST)) {
    assignIfHas(A, TOKEN_CLASS_DEPST);
    thenC();
    return Settle(record);
  }
  // Rule 4: two streets (the streets keep their class when B fails).
  if (Has(Sc) && Sc.SetAssignedClass(TOKEN_CLASS_STREET) && S.SetAssignedClass(TOKEN_CLASS_STREET) &&
      B.SetAssignedClass(TOKEN_CLASS_DEPST)) {
    assignIfHas(A, TOKEN_CLASS_DEPST);
    thenC();
    return Settle(record);
  }
  CjkToken& Ao = FindFromEnd(IsClass(TOKEN_CLASS_NR1) && !onLine, record, 1);
  // Rule 5: an NR1 of another line after a building; the event is left alone.
  if (Has(Ao) && (Ao.GetText().GetClassFlags() & CC_DIGIT) != 0 &&
      occurs(Run(TOKEN_CLASS_SBLDG) && Run(TOKEN_CLASS_BLDG) && Run(TOKEN_CLASS_NR1)) && Has(A) &&
      A.SetAssignedClass(TOKEN_CLASS_BLDG)) {
    return true;
  }
  if (!Has(Ao)) {
    // Rule 6.
    if (Has(Ac) && Has(S) && Has(A)) {
      Ac.SetAssignedClass(TOKEN_CLASS_DEPST);
      A.SetAssignedClass(TOKEN_CLASS_STREET);
      assignIfHas(B, TOKEN_CLASS_HNO);
      thenC();
      return Settle(record);
    }
    CjkToken& Dx = FindFromEnd(IsClass(TOKEN_CLASS_DDLO), record, 3);
    if (Has(S) && Has(A) && Has(B)) {
      if (!Has(Dx)) {  // Rule 7: no block area near the end.
        S.SetAssignedClass(TOKEN_CLASS_DDLO);
        A.SetAssignedClass(TOKEN_CLASS_STREET);
        B.SetAssignedClass(TOKEN_CLASS_DEPST);
      } else {  // Rule 8.
        S.SetAssignedClass(TOKEN_CLASS_STREET);
        A.SetAssignedClass(TOKEN_CLASS_DEPST);
        B.SetAssignedClass(TOKEN_CLASS_HNO);
      }
      thenC();
      return Settle(record);
    }
    // Rule 9.
    if (Has(S) && B.SetAssignedClass(TOKEN_CLASS_DEPST)) {
      thenC();
      return Settle(record);
    }
    // Rule 10: a street mostly not read by extraction rules.
    if (KeywordCoverageBelowPredicate(0.2).Test(S) && S.GetMatchInfo().GetMatchingWeight() < 3) {
      SetPositionFromToken(S, record, false);
      return Settle(record);
    }
  }
  // Rule 11: an NR2 that repeats a street or NR1 span.
  if (Has(S) && Has(X)) {
    S.SetAssignedClass(TOKEN_CLASS_STREET);
    assignIfHas(A, TOKEN_CLASS_DEPST);
    thenC();
    return Settle(record);
  }
  // Rule 12: a chome ending on another line.
  if (Has(Ao) && Has(A) && EndsWithChomeWord(Ao.GetText())) {
    Ao.SetAssignedClass(TOKEN_CLASS_STREET);
    A.SetAssignedClass(TOKEN_CLASS_DEPST);
    assignIfHas(B, TOKEN_CLASS_HNO);
    thenC();
    return Settle(record);
  }
  // Rule 13: a chome ending on the last NR1.
  if (Has(A) && Has(Ac) && EndsWithChomeWord(A.GetText()) && A.SetAssignedClass(TOKEN_CLASS_STREET) &&
      Ac.SetAssignedClass(TOKEN_CLASS_DEPST)) {
    assignIfHas(B, TOKEN_CLASS_HNO);
    thenC();
    return Settle(record);
  }
  const Expr ddloTwoNr1 = Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_NR1) && Run(TOKEN_CLASS_NR1) && nr2or3;
  // Rule 14.
  if (!occurs(Run(TOKEN_CLASS_BLDG) && Run(TOKEN_CLASS_NR1) && nr2or3) && Has(Ao) && Has(Ac) && Has(B) &&
      Has(A) && Ao.GetMatchInfo().GetStart() != Ac.GetMatchInfo().GetStart() &&
      A.SetAssignedClass(TOKEN_CLASS_DEPST) && B.SetAssignedClass(TOKEN_CLASS_DEPST)) {
    if (!occurs(ddloTwoNr1)) RemoveTokenFromEnd((IsClass(TOKEN_CLASS_NR1) && onLine).Node(), record);
    thenC();
    return Settle(record);
  }
  // Rule 15: an NR1 of a late line.
  if (Has(Ao) && Ao.GetMatchInfo().GetGroup() > 5 && Has(A)) {
    A.SetAssignedClass(TOKEN_CLASS_STREET);
    StoreToken(Ao, TOKEN_CLASS_TRASH);
    assignIfHas(B, TOKEN_CLASS_DEPST);
    assignIfHas(C, TOKEN_CLASS_HNO);
    ParseItemList* list = TokensOf(record);
    if (list != nullptr && list->IndexCount(TOKEN_CLASS_NR1) > 0) {
      list->RemoveAt(list->IndexAt(TOKEN_CLASS_NR1, 0));
    }
    return Settle(record);
  }
  CjkToken& Bo = FindFromEnd(IsClass(TOKEN_CLASS_NR2) && !onLine, record, 1);
  CjkToken& G = FindFromEnd(IsClass(TOKEN_CLASS_SBLDG), record, 0);
  const bool u2 = Has(Bo) && !Has(G);
  const bool u3 = Has(Ao) && Has(G);
  const std::uint32_t gFlags = G.GetText().GetClassFlags();
  const bool c = Has(G) && Has(A) && G.GetText().FindDigit(0) == 0 &&
                 G.GetText().FindFirstSeparator() >= 1 && (gFlags & (CC_UPPER | CC_LOWER)) == 0 &&
                 (A.GetText().GetClassFlags() & CC_DIGIT) != 0 && A.GetText().IsAllDigits();
  // Rule 16.
  if (!u2 && !u3 && Has(Ac) && Has(A) && Has(B) && occurs(ddloTwoNr1)) {
    Ac.SetAssignedClass(TOKEN_CLASS_STREET);
    A.SetAssignedClass(TOKEN_CLASS_DEPST);
    B.SetAssignedClass(TOKEN_CLASS_HNO);
    thenC();
    return Settle(record);
  }
  if (c || u3 || u2) {
    // Rule 17.
    PredicateHandle ddlo = PredicateHandle::MakeFrom(a, TokenClassPredicate(TOKEN_CLASS_DDLO));
    const Expr optionalDdlo(MakeOptional(ddlo));
    ddlo.Release();
    if (u2 && !u3 && record.lineIndex == 0 && Has(Ao) && Has(Bo) && Has(A) && Has(B) && Has(C) &&
        occurs(Run(TOKEN_CLASS_DLO) && optionalDdlo && Run(TOKEN_CLASS_NR1) && Run(TOKEN_CLASS_NR2) &&
               Run(TOKEN_CLASS_NR3))) {
      Ao.SetAssignedClass(TOKEN_CLASS_SBLDG);
      Bo.SetAssignedClass(TOKEN_CLASS_SBLDG);
      A.SetAssignedClass(TOKEN_CLASS_STREET);
      B.SetAssignedClass(TOKEN_CLASS_DEPST);
      C.SetAssignedClass(TOKEN_CLASS_HNO);
      return Settle(record);
    }
    if (u2) return fail();
  } else {
    // Rule 18.
    const bool first = Has(Ab) && Has(B) && Ab.SetAssignedClass(TOKEN_CLASS_STREET) &&
                       B.SetAssignedClass(TOKEN_CLASS_DEPST);
    if (first || (Has(A) && A.SetAssignedClass(TOKEN_CLASS_STREET))) {
      if (Has(A) && A.GetText().EqualsAscii("0") &&
          A.GetMatchInfo().GetGroup() + 1 == record.lineCount) {
        A.SetAssignedClass(TOKEN_CLASS_TRASH);
      }
      if (Has(Ab) && Has(B) && Has(C)) {
        C.SetAssignedClass(TOKEN_CLASS_HNO);
      } else if (Has(A) && Has(B)) {
        B.SetAssignedClass(TOKEN_CLASS_DEPST);
        thenC();
      } else {
        thenC();
      }
      return Settle(record);
    }
  }
  // Rule 19: a fully matched NR2.
  if (Has(B) && B.GetMatchInfo().GetMatchingWeight() >= 3 &&
      B.SetAssignedClass(TOKEN_CLASS_DEPST)) {
    return Settle(record);
  }
  return fail();
}

}  // namespace QV

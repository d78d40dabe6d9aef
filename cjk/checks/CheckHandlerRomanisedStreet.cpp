// The romanised street check: the classes of the last STREET and NR1
// tokens by the runs of token classes around them.

#include "cjk/checks/CheckHandlerRomanised.h"
#include "cjk/checks/PredicateExpr.h"
#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/TokenPredicates.h"
#include "text/CharClass.h"

namespace QV {
namespace {

bool AllDigits(const UniString& text) {
  return (text.GetClassFlags() & CC_DIGIT) != 0 && text.IsAllDigits();
}

}  // namespace

bool CheckHandlerRomanised::Holds(const MachineRecord& record, const TokenPredicate& pattern,
                                  std::int32_t group) const {
  const ParseItemList* list = TokensOf(record);
  if (list == nullptr) return false;
  EvaluationState state(list, m_pStringAllocator);
  state.wantedGroup = group;
  return PredicateRunner(list, state).Run(pattern);
}

bool CheckHandlerRomanised::CheckStreet(MachineRecord& record) {
  ZBRL::Allocator* a = m_pStringAllocator;
  const std::int32_t g = record.lineIndex;
  const Expr anyNumber = Run(TOKEN_CLASS_NR1) || Run(TOKEN_CLASS_NR2) || Run(TOKEN_CLASS_NR3);
  const Expr nr2or3 = Run(TOKEN_CLASS_NR2) || Run(TOKEN_CLASS_NR3);
  const Expr notRest = !Run(TOKEN_CLASS_REST);
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) {
    return Verdict(record, false);
  }

  CjkToken& S = FindFromEnd(IsClass(TOKEN_CLASS_STREET), record, 0);
  CjkToken& N = FindFromEnd(IsClass(TOKEN_CLASS_NR1) && OnLine(g), record, 0);
  CjkToken& S2 = FindFromEnd(IsClass(TOKEN_CLASS_STREET) && EndsBefore(S), record, 1);
  CjkToken& N2 = FindFromEnd(IsClass(TOKEN_CLASS_NR1) && EndsBefore(N), record, 1);
  CjkToken& D = FindFromEnd(IsClass(TOKEN_CLASS_DDLO) && EndsBefore(S), record, 1);
  CjkToken& Lx = FindFromEnd(IsClass(TOKEN_CLASS_LO), record, 1);
  CjkToken& Dl = FindFromEnd(IsClass(TOKEN_CLASS_DDLO) && EndsBefore(Lx), record, 2);
  CjkToken& Px = FindFromEnd(IsClass(TOKEN_CLASS_PV), record, 1);
  CjkToken& Gx = FindFromEnd(IsClass(TOKEN_CLASS_DLO), record, 1);
  CjkToken& Dx = FindFromEnd(IsClass(TOKEN_CLASS_DDLO), record, 0);

  // 1: NR1 (NR2 or NR3) (STREET or DDLO or NR1) SBLDG.
  if (Holds(record,
            Run(TOKEN_CLASS_NR1) && nr2or3 &&
                (Run(TOKEN_CLASS_STREET) || Run(TOKEN_CLASS_DDLO) || Run(TOKEN_CLASS_NR1)) &&
                Run(TOKEN_CLASS_SBLDG),
            g)) {
    if (!D.HasClass()) {
      S.SetAssignedClass(TOKEN_CLASS_DDLO);
      N.SetAssignedClass(TOKEN_CLASS_STREET);
    } else {
      S.SetAssignedClass(TOKEN_CLASS_STREET);
      N.SetAssignedClass(TOKEN_CLASS_DEPST);
    }
    return Settle(record);
  }
  // 2: NR1 (NR2 or NR3) NR1 DDLO.
  if (N2.HasClass() && N.HasClass() &&
      Holds(record, Run(TOKEN_CLASS_NR1) && nr2or3 && Run(TOKEN_CLASS_NR1) && Run(TOKEN_CLASS_DDLO), g)) {
    N.SetAssignedClass(TOKEN_CLASS_STREET);
    return Settle(record);
  }
  PredicateHandle numberPart = PredicateHandle::MakeFrom(a, TokenClassPredicate(TOKEN_CLASS_NR2));
  PredicateHandle numberPart3 = PredicateHandle::MakeFrom(a, TokenClassPredicate(TOKEN_CLASS_NR3));
  PredicateHandle either = MakeOr(numberPart, numberPart3);
  const Expr optionalNumber(MakeOptional(either));
  either.Release();
  numberPart.Release();
  numberPart3.Release();
  const bool B =
      Holds(record, Run(TOKEN_CLASS_NR1) && optionalNumber && Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_NR1),
            g) ||
      Holds(record, anyNumber && Run(TOKEN_CLASS_NR1), g);
  // 4: two NR1 tokens after a street without a block area before it.
  if (!D.HasClass() && N2.HasClass() && N.HasClass() && S.HasClass()) {
    S.SetAssignedClass(TOKEN_CLASS_DDLO);
    if (!B) N2.SetAssignedClass(TOKEN_CLASS_STREET);
    const UniString& t = N2.GetText();
    N.SetAssignedClass(t.GetCharLength() == 1 || AllDigits(t) ? TOKEN_CLASS_STREET : TOKEN_CLASS_DEPST);
    if (!B) {
      const Expr ownNr1 = IsClass(TOKEN_CLASS_NR1) && OnLine(g);
      RemoveTokenFromEnd(ownNr1.Node(), record);
      RemoveTokenFromEnd(ownNr1.Node(), record);
    }
    return Settle(record);
  }
  // 5: STREET STREET DDLO DDLO with AZA second: AZA goes in front.
  if (Holds(record,
            Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_DDLO) &&
                Run(TOKEN_CLASS_DDLO),
            g)) {
    CjkToken& s1 = IndexedToken(*list, TOKEN_CLASS_STREET, 0);
    CjkToken& s3 = IndexedToken(*list, TOKEN_CLASS_STREET, 1);
    if (s1.HasClass() && s3.HasClass() && s3.GetText().EqualsAscii("AZA")) {
      s1.SetAssignedClass(TOKEN_CLASS_DDLO);
      JoinTexts(s3, s1, true);
      return Settle(record);
    }
  }
  // 6: runs of the second line.
  const bool u3 = Holds(record, anyNumber && (Run(TOKEN_CLASS_DDLO) || Run(TOKEN_CLASS_DLO)) && notRest, 1);
  const bool c2 = Holds(record, anyNumber && Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_DLO) && notRest, 1);
  const bool c4 = Holds(record,
                        Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_NR1) && Run(TOKEN_CLASS_BLDG) &&
                            Run(TOKEN_CLASS_SBLDG) && notRest,
                        1);
  const Expr buildingBeforeStreet = Run(TOKEN_CLASS_SBLDG) && Run(TOKEN_CLASS_BLDG) && Run(TOKEN_CLASS_STREET);
  const CjkToken& b1 = IndexedToken(*list, TOKEN_CLASS_BLDG, 0);
  const bool adjoiningBuilding = c4 && S.GetMatchInfo().GetEnd() == N.GetMatchInfo().GetBegin() &&
                                 N.GetMatchInfo().GetEnd() == b1.GetMatchInfo().GetBegin();
  const bool sInOwn = S.HasClass() && S.GetMatchInfo().GetGroup() == g;
  bool confirmed = false;
  if (!adjoiningBuilding && !B &&
      (Px.HasClass() || Dx.HasClass() || Gx.HasClass() || Lx.HasClass())) {
    confirmed = (S2.HasClass() && N.HasClass() && S2.SetAssignedClass(TOKEN_CLASS_STREET) && sInOwn &&
                 S.SetAssignedClass(TOKEN_CLASS_STREET)) ||
                (N2.HasClass() && N.HasClass() && S.HasClass() && N2.SetAssignedClass(TOKEN_CLASS_DEPST) &&
                 N.SetAssignedClass(TOKEN_CLASS_DEPST) && S.SetAssignedClass(TOKEN_CLASS_STREET)) ||
                (!c2 && N.HasClass() && sInOwn && S.SetAssignedClass(TOKEN_CLASS_STREET)) || !S.HasClass() ||
                (!Holds(record, buildingBeforeStreet, g) && !(u3 && g == 0) && sInOwn &&
                 S.SetAssignedClass(TOKEN_CLASS_STREET));
  }
  // 9: the street confirmed.
  if (confirmed) {
    if (S.HasClass() && Dl.HasClass()) Dl.SetAssignedClass(TOKEN_CLASS_STREET);
    if (N.HasClass() && N.GetAssignedClass() == 0) N.SetAssignedClass(TOKEN_CLASS_DEPST);
    if (S.HasClass() && EndsWithChomeWord(S.GetText())) S.SetChomeSeen(true);
    return Settle(record);
  }
  // 10: the street read as a building.
  const CjkToken& Sn = FindTokenFromEnd((IsClass(TOKEN_CLASS_STREET) && OnLine(g + 1)).Node(), record, 1);
  if (Sn.HasClass() && Holds(record, buildingBeforeStreet, g) && S.SetAssignedClass(TOKEN_CLASS_BLDG)) {
    return Settle(record);
  }
  if (g == 0 && u3 && Holds(record, buildingBeforeStreet, g) && S.GetMatchInfo().GetMatchedLength() == 0 &&
      S.SetAssignedClass(TOKEN_CLASS_BLDG)) {
    return Settle(record);
  }
  if (g == 1 && Holds(record, Run(TOKEN_CLASS_PC) && Run(TOKEN_CLASS_STREET) && notRest, -1) &&
      S.HasClass() && S.GetMatchInfo().GetMatchingWeight() == 3) {
    return Settle(record);
  }
  // 11: a post-box word read as a street.
  CjkToken& Pb = IndexedToken(*list, TOKEN_CLASS_POBOX_DESC, 0);
  if (S.HasClass() && Pb.HasClass()) {
    S.SetAssignedClass(TOKEN_CLASS_STREET);
    Pb.SetAssignedClass(TOKEN_CLASS_POBOX_DESC);
    return Settle(record);
  }
  // 12, 13.
  if (S.HasClass() && !N.HasClass() && S.GetMatchInfo().GetMatchedLength() == 0) {
    RestorePosition(record);
  }
  const CjkToken& Bn = FindTokenFromEnd((IsClass(TOKEN_CLASS_BLDG) && EndsBefore(S)).Node(), record, 1);
  if (Bn.HasClass() && S.SetAssignedClass(TOKEN_CLASS_STREET)) return Settle(record);
  return Verdict(record, false);
}

}  // namespace QV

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

// `from`'s text goes in front of `to`'s; `from` is emptied.
void PrependTextTo(CjkToken& from, CjkToken& to) {
  UniString joined = UniString::ConstructConcat(from.GetText(), to.GetText());
  to.SetText(joined);
  to.GetMatchInfo().length = static_cast<std::int32_t>(joined.GetCharLength());
  from.SetText(UniString(from.GetText().GetAllocator()));
  from.GetMatchInfo().length = 0;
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
  auto find = [&](const Expr& test, std::int32_t n) -> CjkToken& {
    return const_cast<CjkToken&>(FindTokenFromEnd(test.Node(), record, n));
  };
  auto holds = [&](const Expr& run, std::int32_t group) { return Holds(record, run.Node(), group); };
  auto settle = [&record] {
    record.nextEvent = kNextLine;
    return true;
  };
  const Expr anyNumber = Run(TOKEN_CLASS_NR1) || Run(TOKEN_CLASS_NR2) || Run(TOKEN_CLASS_NR3);
  const Expr nr2or3 = Run(TOKEN_CLASS_NR2) || Run(TOKEN_CLASS_NR3);
  const Expr notRest = !Run(TOKEN_CLASS_REST);
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) {
    record.nextEvent = kTokenError;
    return false;
  }
  auto firstOf = [list](std::int32_t c, std::int32_t k) -> CjkToken& {
    CjkToken* t = k < list->IndexCount(c) ? MutableTokenAt(*list, list->IndexAt(c, k)) : nullptr;
    return t != nullptr ? *t : const_cast<CjkToken&>(list->TokenAt(-1));
  };

  CjkToken& S = find(IsClass(TOKEN_CLASS_STREET), 0);
  CjkToken& N = find(IsClass(TOKEN_CLASS_NR1) && OnLine(g), 0);
  CjkToken& S2 = find(IsClass(TOKEN_CLASS_STREET) && EndsBefore(S), 1);
  CjkToken& N2 = find(IsClass(TOKEN_CLASS_NR1) && EndsBefore(N), 1);
  CjkToken& D = find(IsClass(TOKEN_CLASS_DDLO) && EndsBefore(S), 1);
  CjkToken& Lx = find(IsClass(TOKEN_CLASS_LO), 1);
  CjkToken& Dl = find(IsClass(TOKEN_CLASS_DDLO) && EndsBefore(Lx), 2);
  CjkToken& Px = find(IsClass(TOKEN_CLASS_PV), 1);
  CjkToken& Gx = find(IsClass(TOKEN_CLASS_DLO), 1);
  CjkToken& Dx = find(IsClass(TOKEN_CLASS_DDLO), 0);

  // 1: NR1 (NR2 or NR3) (STREET or DDLO or NR1) SBLDG.
  if (holds(Run(TOKEN_CLASS_NR1) && nr2or3 &&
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
    return settle();
  }
  // 2: NR1 (NR2 or NR3) NR1 DDLO.
  if (N2.HasClass() && N.HasClass() &&
      holds(Run(TOKEN_CLASS_NR1) && nr2or3 && Run(TOKEN_CLASS_NR1) && Run(TOKEN_CLASS_DDLO), g)) {
    N.SetAssignedClass(TOKEN_CLASS_STREET);
    return settle();
  }
  PredicateHandle numberPart = PredicateHandle::MakeFrom(a, TokenClassPredicate(TOKEN_CLASS_NR2));
  PredicateHandle numberPart3 = PredicateHandle::MakeFrom(a, TokenClassPredicate(TOKEN_CLASS_NR3));
  PredicateHandle either = MakeOr(numberPart, numberPart3);
  const Expr optionalNumber(MakeOptional(either));
  either.Release();
  numberPart.Release();
  numberPart3.Release();
  const bool B =
      holds(Run(TOKEN_CLASS_NR1) && optionalNumber && Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_NR1), g) ||
      holds(anyNumber && Run(TOKEN_CLASS_NR1), g);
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
    return settle();
  }
  // 5: STREET STREET DDLO DDLO with AZA second: AZA goes in front.
  if (holds(Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_DDLO) &&
                Run(TOKEN_CLASS_DDLO),
            g)) {
    CjkToken& s1 = firstOf(TOKEN_CLASS_STREET, 0);
    CjkToken& s3 = firstOf(TOKEN_CLASS_STREET, 1);
    if (s1.HasClass() && s3.HasClass() && s3.GetText().EqualsAscii("AZA")) {
      s1.SetAssignedClass(TOKEN_CLASS_DDLO);
      PrependTextTo(s3, s1);
      return settle();
    }
  }
  // 6: runs of the second line.
  const bool u3 = holds(anyNumber && (Run(TOKEN_CLASS_DDLO) || Run(TOKEN_CLASS_DLO)) && notRest, 1);
  const bool c2 = holds(anyNumber && Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_DLO) && notRest, 1);
  const bool c4 = holds(Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_NR1) && Run(TOKEN_CLASS_BLDG) &&
                            Run(TOKEN_CLASS_SBLDG) && notRest,
                        1);
  const Expr buildingBeforeStreet = Run(TOKEN_CLASS_SBLDG) && Run(TOKEN_CLASS_BLDG) && Run(TOKEN_CLASS_STREET);
  const CjkToken& b1 = firstOf(TOKEN_CLASS_BLDG, 0);
  const bool adjoiningBuilding = c4 && S.GetMatchInfo().GetEnd() == N.GetMatchInfo().GetBegin() &&
                                 N.GetMatchInfo().GetEnd() == b1.GetMatchInfo().GetBegin();
  const bool sInOwn = S.HasClass() && S.GetMatchInfo().GetGroup() == g;
  bool confirmed = false;
  if (!adjoiningBuilding && !B &&
      (Px.HasClass() || Dx.HasClass() || Gx.HasClass() || Lx.HasClass())) {
    confirmed =
        (S2.HasClass() && N.HasClass() && S2.SetAssignedClass(TOKEN_CLASS_STREET) && sInOwn &&
         S.SetAssignedClass(TOKEN_CLASS_STREET)) ||
        (N2.HasClass() && N.HasClass() && S.HasClass() && N2.SetAssignedClass(TOKEN_CLASS_DEPST) &&
         N.SetAssignedClass(TOKEN_CLASS_DEPST) && S.SetAssignedClass(TOKEN_CLASS_STREET)) ||
        (!c2 && N.HasClass() && sInOwn && S.SetAssignedClass(TOKEN_CLASS_STREET)) ||
        !S.HasClass() ||
        (!holds(buildingBeforeStreet, g) && !(u3 && g == 0) && sInOwn &&
         S.SetAssignedClass(TOKEN_CLASS_STREET));
  }
  // 9: the street confirmed.
  if (confirmed) {
    if (S.HasClass() && Dl.HasClass()) Dl.SetAssignedClass(TOKEN_CLASS_STREET);
    if (N.HasClass() && N.GetAssignedClass() == 0) N.SetAssignedClass(TOKEN_CLASS_DEPST);
    if (S.HasClass() && EndsWithChomeWord(S.GetText())) S.SetChomeSeen(true);
    return settle();
  }
  // 10: the street read as a building.
  const CjkToken& Sn = FindTokenFromEnd((IsClass(TOKEN_CLASS_STREET) && OnLine(g + 1)).Node(), record, 1);
  if (Sn.HasClass() && holds(buildingBeforeStreet, g) && S.SetAssignedClass(TOKEN_CLASS_BLDG)) {
    return settle();
  }
  if (g == 0 && u3 && holds(buildingBeforeStreet, g) && S.GetMatchInfo().GetMatchedLength() == 0 &&
      S.SetAssignedClass(TOKEN_CLASS_BLDG)) {
    return settle();
  }
  if (g == 1 && holds(Run(TOKEN_CLASS_PC) && Run(TOKEN_CLASS_STREET) && notRest, -1) &&
      S.HasClass() && S.GetMatchInfo().GetMatchingWeight() == 3) {
    return settle();
  }
  // 11: a post-box word read as a street.
  CjkToken& Pb = firstOf(TOKEN_CLASS_POBOX_DESC, 0);
  if (S.HasClass() && Pb.HasClass()) {
    S.SetAssignedClass(TOKEN_CLASS_STREET);
    Pb.SetAssignedClass(TOKEN_CLASS_POBOX_DESC);
    return settle();
  }
  // 12, 13.
  if (S.HasClass() && !N.HasClass() && S.GetMatchInfo().GetMatchedLength() == 0) {
    RestorePosition(record);
  }
  const CjkToken& Bn = FindTokenFromEnd((IsClass(TOKEN_CLASS_BLDG) && EndsBefore(S)).Node(), record, 1);
  if (Bn.HasClass() && S.SetAssignedClass(TOKEN_CLASS_STREET)) return settle();
  record.nextEvent = kTokenError;
  return false;
}

}  // namespace QV

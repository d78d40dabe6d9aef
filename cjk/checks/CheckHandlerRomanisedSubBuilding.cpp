// The romanised sub-building check: the room or unit token, with the
// building tokens around it repaired.

#include "cjk/checks/CheckHandlerRomanised.h"
#include "cjk/checks/PredicateExpr.h"
#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "text/CharClass.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

// The tested token and the bound one both have a class and a text, and the
// longer text ends with the shorter.
class SuffixPairPredicate final : public TokenLeaf {
 public:
  explicit SuffixPairPredicate(const CjkToken* b) : m_b(b) {}
  std::uint64_t GetSize() const override { return sizeof(SuffixPairPredicate); }
  void* CloneInto(void* storage) const override {
    // The copy borrows the same token pointer, so the bound token must outlive every clone; with
    // null storage nothing is built and null goes back.
    if (storage != nullptr) new (storage) SuffixPairPredicate(*this);
    return storage;
  }
  bool CanMatch(EvaluationState&) const override { return true; }
  bool Test(const CjkToken& t) const override {
    // A bound token without a class makes the test false, so the negated use in CheckSubBuilding
    // then excludes nothing.
    if (!t.HasClass() || m_b == nullptr || !m_b->HasClass()) return false;
    const UniString& x = t.GetText();
    const UniString& y = m_b->GetText();
    if (x.IsEmpty() || y.IsEmpty()) return false;
    // Texts of equal length must be identical. "A101" and "101" pair up whichever of the two is
    // bound.
    return x.GetCharLength() >= y.GetCharLength() ? x.EndsWith(y) : y.EndsWith(x);
  }

 private:
  const CjkToken* m_b;
};

// The bound token's start lies inside the tested token.
class ContainsStartPredicate final : public TokenLeaf {
 public:
  explicit ContainsStartPredicate(const CjkToken* b) : m_b(b) {}
  std::uint64_t GetSize() const override { return sizeof(ContainsStartPredicate); }
  void* CloneInto(void* storage) const override {
    if (storage != nullptr) new (storage) ContainsStartPredicate(*this);
    return storage;
  }
  bool CanMatch(EvaluationState&) const override { return true; }
  bool Test(const CjkToken& t) const override {
    if (!t.HasClass() || m_b == nullptr || !m_b->HasClass()) return false;
    const std::int32_t s = m_b->GetMatchInfo().GetBegin();
    // The range is half-open: a token spanning 4 to 9 contains a start of 4 or 8 but not 9.
    return t.GetMatchInfo().GetBegin() <= s && s < t.GetMatchInfo().GetEnd();
  }

 private:
  const CjkToken* m_b;
};

// Writes each UTF-16 unit as two bytes, low byte first, with nothing between tokens, so equal
// results mean equal text however it is cut: "12" and "3" join like "1" and "23".
std::string JoinedText(std::initializer_list<const CjkToken*> tokens) {
  std::string out;
  for (const CjkToken* t : tokens) {
    const UniString& s = t->GetText();
    for (std::uint32_t i = 0; i < s.GetUnitLength(); ++i) {
      const char16_t u = s.GetUnits()[i];
      out.push_back(static_cast<char>(u & 0xFF));
      out.push_back(static_cast<char>(u >> 8));
    }
  }
  return out;
}

}  // namespace

// Tries the numbered steps in order and leaves through Settle at the first one that fits, so a
// later step may rely on the earlier ones having declined. The searches yield references to list
// tokens, which is why a step that removes tokens does so last and returns at once. With no list,
// or when no step fits, the verdict is false.
bool CheckHandlerRomanised::CheckSubBuilding(MachineRecord& record) {
  ZBRL::Allocator* a = m_pStringAllocator;
  const std::int32_t g = record.lineIndex;
  ParseItemList* list = TokensOf(record);
  const Expr inOwn(a, GroupPredicate(g));
  const Expr nrGroup = Run(TOKEN_CLASS_NR1) || Run(TOKEN_CLASS_NR2) || Run(TOKEN_CLASS_NR3);
  const Expr nr2or3 = Run(TOKEN_CLASS_NR2) || Run(TOKEN_CLASS_NR3);
  const Expr notRest = !Run(TOKEN_CLASS_REST);
  if (list == nullptr) {
    return Verdict(record, false);
  }

  // 1: the tokens.
  const CjkToken& P = FindFromEnd(IsClass(TOKEN_CLASS_PC), record, 1);
  // The sub-building search passes over a token whose text is a suffix of the PC token's text, or
  // the other way round.
  CjkToken& S = FindFromEnd(IsClass(TOKEN_CLASS_SBLDG) && !Expr(a, SuffixPairPredicate(&P)), record, 0);
  // The building may start where S does, when one stretch of text was read as both, or end before
  // it.
  CjkToken& B =
      FindFromEnd(IsClass(TOKEN_CLASS_BLDG) && (Expr(a, SameStartPredicate(&S)) || EndsBefore(S)), record, 1);
  CjkToken& B2 = FindFromEnd(IsClass(TOKEN_CLASS_BLDG) && EndsBefore(B), record, 2);

  // 2: the same building read twice.
  if (Holds(record,
            Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_NR1) && Run(TOKEN_CLASS_NR2) && Run(TOKEN_CLASS_NR3) &&
                Run(TOKEN_CLASS_SBLDG),
            1) &&
      Holds(record, Run(TOKEN_CLASS_BLDG) && Run(TOKEN_CLASS_SBLDG), 0)) {
    const CjkToken& dd = list->LastOfClass(TOKEN_CLASS_DDLO);
    const CjkToken& n1 = list->LastOfClass(TOKEN_CLASS_NR1);
    const CjkToken& n2 = list->LastOfClass(TOKEN_CLASS_NR2);
    const CjkToken& n3 = list->LastOfClass(TOKEN_CLASS_NR3);
    const CjkToken& bl = list->LastOfClass(TOKEN_CLASS_BLDG);
    const CjkToken& f = list->FirstOfClass(TOKEN_CLASS_SBLDG);
    const CjkToken& l = list->LastOfClass(TOKEN_CLASS_SBLDG);
    // The two readings must end at the same place and spell the same text: "KITA", "1", "2", "3",
    // "101" equals "KITA123", "101". The class tests come first because a lookup can come back
    // with an empty token.
    if (dd.HasClass() && n1.HasClass() && n2.HasClass() && n3.HasClass() && bl.HasClass() &&
        f.HasClass() && l.HasClass() && f.GetMatchInfo().GetEnd() == l.GetMatchInfo().GetEnd() &&
        JoinedText({&dd, &n1, &n2, &n3, &f}) == JoinedText({&bl, &l})) {
      // The later reading goes, and the first SBLDG token stays with the DDLO and number tokens.
      list->RemoveLastOfClass(TOKEN_CLASS_SBLDG);
      list->RemoveLastOfClass(TOKEN_CLASS_BLDG);
      return Settle(record);
    }
  }
  const Expr repeatedPair = Run(TOKEN_CLASS_BLDG) && Run(TOKEN_CLASS_SBLDG) && Run(TOKEN_CLASS_STREET) &&
                            Run(TOKEN_CLASS_BLDG) && Run(TOKEN_CLASS_SBLDG);
  // 3: building pairs.
  if (B.HasClass()) {
    // Two buildings with one sub-building are taken as parts of a single name: "NORTH" and "TOWER"
    // become "NORTH TOWER" in the token of B2.
    if (B2.HasClass() && S.HasClass()) {
      B2.SetAssignedClass(TOKEN_CLASS_BLDG);
      S.SetAssignedClass(TOKEN_CLASS_SBLDG);
      UniString joined(a, B2.GetText());
      joined.AppendAscii(" ");
      joined.Append(B.GetText());
      // The search repeats the conditions and start position that found B2. A building token is
      // removed only once the joined text is stored, so a failed store loses no text.
      if (SetTokenTextFromEnd((IsClass(TOKEN_CLASS_BLDG) && EndsBefore(B)).Node(), record, joined, 2)) {
        RemoveTokenFromEnd((IsClass(TOKEN_CLASS_BLDG) && inOwn).Node(), record);
      }
      return Settle(record);
    }
    const bool pairRun = Holds(record, repeatedPair, -1);
    if (g != 0 || !pairRun) {
      if (S.HasClass()) {
        B.SetAssignedClass(TOKEN_CLASS_BLDG);
        S.SetAssignedClass(TOKEN_CLASS_SBLDG);
        return Settle(record);
      }
    } else if (S.HasClass() && B.GetText().StartsWithAscii("B") && B.GetText().FindDigit(0) == 1) {
      B.SetAssignedClass(TOKEN_CLASS_BLDG2);
      S.SetAssignedClass(TOKEN_CLASS_SBLDG2);
      JoinTexts(B, S, true);
      RemoveTokenFromEnd((IsClass(TOKEN_CLASS_BLDG) && inOwn).Node(), record);
      return Settle(record);
    }
  }
  // 4-5: numbers around the sub-building.
  const CjkToken& P3 = FindFromEnd(IsClass(TOKEN_CLASS_BLDG) && EndsBefore(S), record, 1);
  // St is found only if the very last token is a street; S2 is then a sub-building that ends
  // before it.
  const CjkToken& St = GetLastTokenIf(IsClass(TOKEN_CLASS_STREET).Node(), record);
  const CjkToken& S2 = FindFromEnd(IsClass(TOKEN_CLASS_SBLDG) && EndsBefore(St), record, 1);
  const Expr nr3or2 = IsClass(TOKEN_CLASS_NR3) || IsClass(TOKEN_CLASS_NR2);
  const CjkToken& N1 = FindFromEnd(nr3or2 && EndsBefore(S), record, 0);
  const CjkToken& N2 = FindFromEnd(nr3or2, record, 0);
  UniString w(a);
  if (S.HasClass()) {
    w.Assign(S.GetText());
    TrimWhenSpaced(w);
  }
  const bool wDigits = (w.GetClassFlags() & CC_DIGIT) != 0 && w.IsAllDigits();
  bool toStep6 = false;
  if (P3.HasClass() || S2.HasClass() || N1.HasClass()) {
    const UniString& n2 = N2.GetText();
    // With no building before S, two plain numbers such as "12" and "101" do not settle the
    // sub-building here; step 6 looks for further support.
    if (!P3.HasClass() && N2.HasClass() && (n2.GetClassFlags() & CC_DIGIT) != 0 && n2.IsAllDigits() &&
        S.HasClass() && wDigits) {
      toStep6 = true;
    } else {
      S.SetAssignedClass(TOKEN_CLASS_SBLDG);
      if (!S.HasClass()) {
        toStep6 = true;
      } else {
        CjkToken& St2 = FindFromEnd(IsClass(TOKEN_CLASS_STREET), record, 0);
        // A number on one line and CHOME on the next belong together: "3" and "CHOME" give the
        // street "3CHOME", and S gives up its class so that the number is not used twice.
        if (St2.HasClass() && St2.GetMatchInfo().GetGroup() == S.GetMatchInfo().GetGroup() + 1 &&
            St2.GetText().EqualsAscii("CHOME") && wDigits) {
          SetTextAndLength(St2, UniString::ConstructConcat(S.GetText(), St2.GetText()));
          St2.SetAssignedClass(TOKEN_CLASS_STREET);
          S.SetAssignedClass(0);
        }
        return Settle(record);
      }
    }
  } else {
    toStep6 = true;
  }
  // 6: a building number before the sub-building.
  if (toStep6) {
    const CjkToken& X =
        FindNewFromEnd(IsClass(TOKEN_CLASS_BLDG) && Expr(a, ContainsStartPredicate(&S)), record, 1);
    if (X.HasClass() && StoreTokenBefore(X, S, TOKEN_CLASS_BLDG) &&
        S.SetAssignedClass(TOKEN_CLASS_SBLDG)) {
      return Settle(record);
    }
    CjkToken& R = FindNewFromEnd(IsClass(TOKEN_CLASS_REST) && EndsBefore(S), record, 1);
    const CjkToken& Bb = FindNewFromEnd(IsClass(TOKEN_CLASS_BLDG) && EndsBefore(R), record, 1);
    CjkToken& R2 = FindFromEnd(
        IsClass(TOKEN_CLASS_REST) && Expr(a, GroupPredicate(S.GetMatchInfo().GetGroup() + 1)), record, 0);
    // A REST token counts as building text only beside a sub-building of matching weight 2 or
    // more. R, before S, takes precedence over R2 on the following line.
    if (S.HasClass() && S.GetMatchInfo().GetMatchingWeight() >= 2 &&
        (R.HasClass() || R2.HasClass())) {
      S.SetAssignedClass(TOKEN_CLASS_SBLDG);
      if (R.HasClass()) {
        const UniString joined = UniString::ConstructConcat(Bb.GetText(), R.GetText());
        if (SetTokenTextFromEnd((IsClass(TOKEN_CLASS_BLDG) && EndsBefore(R)).Node(), record, joined, 1)) {
          RemoveTokenFromEnd(IsClass(TOKEN_CLASS_BLDG).Node(), record);
        } else {
          R.SetAssignedClass(TOKEN_CLASS_BLDG);
        }
      } else {
        R2.SetAssignedClass(TOKEN_CLASS_BLDG);
      }
      return Settle(record);
    }
  }
  // Placed last in the conditions of steps 7 and 9, so S is classed only after its run has
  // matched; in step 7 a false result lets the next alternative be tried.
  auto assignS = [&] { return S.SetAssignedClass(TOKEN_CLASS_SBLDG); };
  // 7: runs of the command's line 0.
  if (g == 0) {
    if ((Holds(record, Run(TOKEN_CLASS_SBLDG) && Run(TOKEN_CLASS_BLDG) && notRest, g) && assignS()) ||
        (Holds(record, Run(TOKEN_CLASS_NR1) && Run(TOKEN_CLASS_SBLDG), g) && assignS()) ||
        (Holds(record, Run(TOKEN_CLASS_NR1) && Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_SBLDG), g) &&
         assignS()) ||
        (S.HasClass() && Holds(record, Run(TOKEN_CLASS_NR1) && nr2or3 && notRest, 1) && assignS()) ||
        (record.lineCount < 5 &&
         Holds(record,
               Run(TOKEN_CLASS_SBLDG) && Run(TOKEN_CLASS_NR1) && nr2or3 && Run(TOKEN_CLASS_DDLO) &&
                   Run(TOKEN_CLASS_DLO) && notRest,
               g) &&
         assignS()) ||
        (record.lineCount < 6 &&
         Holds(record,
               Run(TOKEN_CLASS_SBLDG) && Run(TOKEN_CLASS_NR1) && nr2or3 && Run(TOKEN_CLASS_DDLO) && notRest,
               g) &&
         assignS())) {
      return Settle(record);
    }
  }
  // 8: runs over all lines.
  if (Holds(record, Run(TOKEN_CLASS_REST) && Run(TOKEN_CLASS_SBLDG), -1) ||
      Holds(record, nrGroup && Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_SBLDG),
            -1) ||
      Holds(record, nrGroup && Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_SBLDG),
            -1)) {
    // The result is ignored: these runs settle the check even if S cannot be classed.
    assignS();
    return Settle(record);
  }
  if (Holds(record,
            nrGroup && Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_DLO) && Run(TOKEN_CLASS_BLDG) &&
                Run(TOKEN_CLASS_SBLDG),
            -1)) {
    // Both tokens are searched anew, without the suffix test against P, so s1 can be a token that
    // S passed over. They are classed as a pair or not at all.
    CjkToken& s1 = FindFromEnd(IsClass(TOKEN_CLASS_SBLDG), record, 0);
    CjkToken& b1 = FindFromEnd(IsClass(TOKEN_CLASS_BLDG) && EndsBefore(s1), record, 1);
    if (s1.HasClass() && b1.HasClass()) {
      b1.SetAssignedClass(TOKEN_CLASS_BLDG);
      s1.SetAssignedClass(TOKEN_CLASS_SBLDG);
    }
    return Settle(record);
  }
  // 9: the second line.
  if (g == 1) {
    if ((Holds(record, Run(TOKEN_CLASS_SBLDG) && nrGroup && Run(TOKEN_CLASS_DDLO), g) ||
         Holds(record, Run(TOKEN_CLASS_DLO) && Run(TOKEN_CLASS_SBLDG), g)) &&
        assignS()) {
      return Settle(record);
    }
    // With exactly seven lines, a sub-building token on this line is enough without a run around
    // it.
    if (record.lineCount == 7 && FindFromEnd(IsClass(TOKEN_CLASS_SBLDG) && inOwn, record, 0).HasClass() &&
        assignS()) {
      return Settle(record);
    }
  }
  // 10: failure.
  SetPositionFromToken(S, record, false);
  return Verdict(record, false);
}

}  // namespace QV

// The romanised block-area (DDLO) check: thirty readings of the last DDLO
// token; the first eight join or repair tokens, the others classify it.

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

// Decides what the last DDLO token stands for by trying rules from top to bottom; the first that
// fits writes its classes, sets the event and returns. Tokens found near the top, such as D, D2
// and H, are references shared by the later rules, so a rule that removes a token returns at once.
// Several rules are wider than the ones above them and rely on those having failed, which makes
// their order part of the logic. Rules 10 and 15 can write a class and still let the search go on.
constexpr const char* kChoMachiWords[] = {"CHO", "CHOU", "CH\xC5\x8C", "CYO", "CYOU", "MACHI", "MATI"};

// Gives the index of the first word that fits, or -1 for none and for an empty text; the caller
// only asks whether it is negative. The loop bound must match the number of words.
std::int32_t ChoMachiEnding(const UniString& w) {
  if (w.IsEmpty()) return -1;
  for (std::int32_t i = 0; i < 7; ++i) {
    // One of the words holds UTF-8 bytes, so the conversion has to name that charset.
    if (w.EndsWith(UniString::ConstructFromText(kChoMachiWords[i], kCharsetUtf8))) return i;
  }
  return -1;
}

bool HasDigit(const UniString& text) { return (text.GetClassFlags() & CC_DIGIT) != 0; }

}  // namespace

bool CheckHandlerRomanised::CheckDoubleDependentLocality(MachineRecord& record) {
  ZBRL::Allocator* al = m_pStringAllocator;
  const std::int32_t g = record.lineIndex;
  ParseItemList* list = TokensOf(record);
  const std::int32_t any = -1;
  const std::int32_t next = g + 1;
  const Expr nrs = Run(TOKEN_CLASS_NR1) || Run(TOKEN_CLASS_NR2) || Run(TOKEN_CLASS_NR3);
  const Expr notRest = !Run(TOKEN_CLASS_REST);
  // Without a list there is no token to look at, so the check fails before the first access.
  if (list == nullptr) {
    return Verdict(record, false);
  }

  // With no DDLO in the record D is the list's empty token, which is why the rules ask
  // D.HasClass() before they use its text.
  const std::int32_t d = FindTokenIndexFromEnd(ClassPredicate(TOKEN_CLASS_DDLO), record, 0);
  CjkToken& D = Writable(list->TokenAt(d));
  // Positions count from 0 at the end, so position 1 is the second number token back from D. A
  // single number before the block leaves H without a class.
  const CjkToken& H =
      FindFromEnd((IsClass(TOKEN_CLASS_NR2) || IsClass(TOKEN_CLASS_NR1)) && EndsBefore(D), record, 1);
  CjkToken& D2 = FindFromEnd(IsClass(TOKEN_CLASS_DDLO) && EndsBefore(D), record, 0);

  // Rule 1: a GUN locality around the block.
  if (Holds(record, Run(TOKEN_CLASS_LO) && nrs && Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_LO), any)) {
    const CjkToken& lo = FindToken(ClassPredicate(TOKEN_CLASS_LO), record, 0);
    // The assignment is part of the condition: if the token refuses the class, the later rules
    // still get their turn.
    if (lo.HasClass() && lo.GetText().EndsWithAscii("GUN") && D.SetAssignedClass(TOKEN_CLASS_DLO)) {
      return Settle(record);
    }
  }
  // Rules 2 and 3: OAZA as a token of its own; two blocks after a street.
  CjkToken& X0 = IndexedToken(*list, TOKEN_CLASS_DDLO, 0);
  CjkToken& Y0 = IndexedToken(*list, TOKEN_CLASS_DDLO, 1);
  // This must stand before the next rule, whose shorter run of street and two blocks also occurs
  // inside this one. OAZA goes in front of the first block: "NAKA" and "OAZA" become "OAZANAKA",
  // and the second token is left empty.
  if (Holds(record,
            Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_DDLO) &&
                Run(TOKEN_CLASS_DDLO),
            any) &&
      X0.HasClass() && Y0.HasClass() &&
      (Y0.GetText().EqualsAscii("OOAZA") || Y0.GetText().EqualsAscii("OUAZA") ||
       Y0.GetText().EqualsAscii("OAZA"))) {
    X0.SetAssignedClass(TOKEN_CLASS_DDLO);
    JoinTexts(Y0, X0, true);
    return Settle(record);
  }
  if (Holds(record, Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_DDLO), any) &&
      X0.HasClass() && Y0.HasClass()) {
    // Of two plain blocks the first is taken as the dependent locality and the second as the block
    // area.
    X0.SetAssignedClass(TOKEN_CLASS_DLO);
    Y0.SetAssignedClass(TOKEN_CLASS_DDLO);
    return Settle(record);
  }
  // Rule 4: a KU split off a ward name.
  if (D.HasClass() && D2.HasClass() && D2.GetText().EqualsAscii("KU") &&
      Holds(record,
            Run(TOKEN_CLASS_DDLO) && Optional(TOKEN_CLASS_LO) && nrs && Optional(TOKEN_CLASS_NR1) &&
                Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_DLO),
            any)) {
    CjkToken& V = FindFromEnd(IsClass(TOKEN_CLASS_DLO), record, 0);
    // The KU must stand on the line right after the DLO token. "KITA" at the end of one line and
    // "KU" on the next become "KITAKU".
    if (D2.GetMatchInfo().GetGroup() == V.GetMatchInfo().GetGroup() + 1 && V.HasClass()) {
      JoinTexts(D2, V, false);
      D.SetAssignedClass(TOKEN_CLASS_DDLO);
      // Removal comes last, once D and V are written, because item indexes found earlier need not
      // fit the list afterwards.
      if (list->IndexCount(TOKEN_CLASS_DDLO) > 0) list->RemoveAt(list->IndexAt(TOKEN_CLASS_DDLO, 0));
      return Settle(record);
    }
  }
  // w is a trimmed working copy, so the comparisons below do not alter D. It stays empty when
  // there is no block.
  UniString w(al);
  if (D.HasClass()) {
    w.Assign(D.GetText());
    TrimWhenSpaced(w);
  }
  const CjkToken L1(list->FirstOfClass(TOKEN_CLASS_LO));
  // Rule 5: five lines or more.
  if (record.lineCount > 4 && H.HasClass() && (IsKind3LexiconWord(w) || L1.HasClass()) &&
      D.SetAssignedClass(TOKEN_CLASS_DDLO)) {
    // Replaces the class just set in the condition above: "JAN" after a number token with a digit
    // ends as DEPST with "-1" as its second text.
    if (w.EqualsAscii("JAN") && HasDigit(H.GetText())) {
      D.SetAssignedClass(TOKEN_CLASS_DEPST);
      D.SetSecondText(UniString::ConstructFromText("-1", kCharsetLatin1));
    }
    CjkToken& x = IndexedToken(*list, TOKEN_CLASS_DDLO, 0);
    const CjkToken& p = list->FirstOfClass(TOKEN_CLASS_PV);
    // A first block that merely repeats the prefecture is dropped, for example "OSAKA" followed by
    // "OSAKA" and a locality. If the list has one block, x is D and TRASH replaces the class given
    // above. The item in the handler's own list is marked as well, using the index found in the
    // record's list, so both lists must number their items alike.
    if (x.HasClass() && p.HasClass() &&
        Holds(record, Run(TOKEN_CLASS_PV) && Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_LO), any) &&
        SameText(p.GetText(), x.GetText())) {
      x.SetAssignedClass(TOKEN_CLASS_TRASH);
      ParseItemList* machine = GetTokenList();
      const std::int32_t at = list->IndexCount(TOKEN_CLASS_DDLO) > 0 ? list->IndexAt(TOKEN_CLASS_DDLO, 0) : -1;
      if (machine != nullptr && at >= 0) machine->SetItemClass(at, TOKEN_CLASS_TRASH);
    }
    return Settle(record);
  }
  // Rule 6: a KU at the head of the next line.
  const Expr nextDdlo = IsClass(TOKEN_CLASS_DDLO) && OnLine(next);
  auto nextIndex = [&] { return FindTokenIndex(nextDdlo.Node(), record, 0); };
  // Joins a ward suffix cut off by the line break: D must reach the end of this line and the KU
  // must begin at position 0 of the next. The text is joined as it stands, so "KITA" and "-KU"
  // give "KITA-KU".
  if (D.HasClass() && !record.lineText.IsEmpty() &&
      D.GetMatchInfo().GetEnd() >= static_cast<std::int32_t>(record.lineText.GetCharLength())) {
    const std::int32_t n = nextIndex();
    CjkToken& N = Writable(list->TokenAt(n));
    if (N.HasClass() && N.GetMatchInfo().GetBegin() == 0 &&
        (N.GetText().EqualsAscii("-KU") || N.GetText().EqualsAscii("KU"))) {
      JoinTexts(N, D, false);
      list->RemoveAt(n);
      return Settle(record);
    }
  }
  const std::int32_t n = nextIndex();
  CjkToken& N = Writable(list->TokenAt(n));
  const std::int32_t e = ChoMachiEnding(w);
  // Rule 7: the next line is a building.
  if (N.HasClass() && !Holds(record, Run(TOKEN_CLASS_DLO) && Run(TOKEN_CLASS_DDLO), g) &&
      !Holds(record, Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_STREET) && !Run(TOKEN_CLASS_NR1), any) &&
      !Holds(record, Run(TOKEN_CLASS_DDLO) && !Run(TOKEN_CLASS_NR1), any) &&
      (IsKind3LexiconWord(w) || e >= 0) && !IsKind3LexiconWord(N.GetText()) &&
      Holds(record, Run(TOKEN_CLASS_DDLO) && nrs, next)) {
    list->SetItemClass(n, TOKEN_CLASS_BLDG);
    N.SetAssignedClass(TOKEN_CLASS_BLDG);
    // Moves at most one token of each number class, the first on the next line; a class that is
    // absent there is skipped.
    for (std::int32_t c : {TOKEN_CLASS_NR1, TOKEN_CLASS_NR2, TOKEN_CLASS_NR3}) {
      const std::int32_t i = FindTokenIndex((IsClass(c) && OnLine(next)).Node(), record, 0);
      if (i < 0) continue;
      list->SetItemClass(i, TOKEN_CLASS_SBLDG);
      Writable(list->TokenAt(i)).SetAssignedClass(TOKEN_CLASS_SBLDG);
    }
    D.SetAssignedClass(TOKEN_CLASS_DDLO);
    return Settle(record);
  }
  // Rule 8: a CHO on the wrong token.
  if (D.HasClass() && Holds(record, Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_STREET) && nrs, any)) {
    ParseItemList* machine = GetTokenList();
    CjkToken* s = nullptr;
    if (machine != nullptr && machine->IndexCount(TOKEN_CLASS_STREET) > 0) {
      s = MutableTokenAt(*machine, machine->IndexAt(TOKEN_CLASS_STREET, machine->IndexCount(TOKEN_CLASS_STREET) - 1));
    }
    // The street must be longer than CHO so that something remains of it. With block "NAKA" and
    // street "CHOSAKURA" the second texts become "NAKACHO" and "SAKURA", the last 9 - 3 = 6
    // characters. The first texts of both tokens stay as read.
    if (s != nullptr && s->GetText().GetCharLength() > 3 && !D.GetText().EndsWithAscii("CHO") &&
        s->GetText().StartsWithAscii("CHO")) {
      UniString second(al, D.GetText());
      second.AppendAscii("CHO");
      D.SetSecondText(second);
      s->SetSecondText(UniString::ConstructRight(s->GetText(),
                                                 static_cast<std::int32_t>(s->GetText().GetCharLength()) - 3));
      D.SetAssignedClass(TOKEN_CLASS_DDLO);
      return Settle(record);
    }
  }

  // ---- Classification ----
  const bool sFlag = record.lineCount == 5 && Holds(record,
                                                    Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_DDLO) && nrs &&
                                                        Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_SBLDG),
                                                    any);
  const bool kFlag = Holds(record,
                           Run(TOKEN_CLASS_DDLO) && (Run(TOKEN_CLASS_NR2) || Run(TOKEN_CLASS_NR3)) &&
                               Run(TOKEN_CLASS_NR1) && Run(TOKEN_CLASS_STREET),
                           any) &&
                     w.EqualsAscii("KITA");
  auto assignD = [&](std::int32_t c) { return D.SetAssignedClass(c); };
  // Rule 9: SAIBA in a known area name.
  if (!sFlag && !kFlag && IsKind3LexiconWord(w) && D.HasClass()) {
    D.SetAssignedClass(TOKEN_CLASS_DDLO);
    if (D.GetText().GetCharLength() > 2 && D.GetText().StartsWithAscii("SAIBA")) {
      UniString second(al, D.GetText());
      // "SAIBACHO" gets the second text "NISHIBACHO", and its own text is kept.
      second.ReplaceAllFast(UniString::ConstructFromText("SAIBA", kCharsetLatin1),
                            UniString::ConstructFromText("NISHIBA", kCharsetLatin1));
      D.SetSecondText(second);
    }
    return Settle(record);
  }
  // Rule 10: a block before the dependent locality.
  const CjkToken& Mt = FindFromEnd(IsClass(TOKEN_CLASS_DLO), record, 0);
  CjkToken& X = FindFromEnd(IsClass(TOKEN_CLASS_DDLO) && EndsBefore(Mt), record, 0);
  if (X.HasClass()) {
    // Written even when the dependent locality stands on another line; in that case the rules
    // below still run to settle this line.
    X.SetAssignedClass(TOKEN_CLASS_DDLO);
    if (Mt.GetMatchInfo().GetGroup() == g) {
      // Only the endings are compared, not the names: with a locality such as "OSAKASHI", a block
      // such as "OSAKA CITY" is taken as the city said twice and thrown away.
      if (L1.HasClass() && L1.GetText().EndsWithAscii("SHI") && X.GetText().EndsWithAscii("CITY") &&
          list->IndexCount(TOKEN_CLASS_DDLO) > 0) {
        X.SetAssignedClass(TOKEN_CLASS_TRASH);
        const std::int32_t last = list->IndexAt(TOKEN_CLASS_DDLO, list->IndexCount(TOKEN_CLASS_DDLO) - 1);
        if (last >= 0) list->SetItemClass(last, TOKEN_CLASS_TRASH);
      }
      return Settle(record);
    }
  }
  const Expr ddloNrs = Run(TOKEN_CLASS_DDLO) && nrs;
  // Rules 11, 12.
  if (D.HasClass() && Holds(record, Run(TOKEN_CLASS_DLO) && Run(TOKEN_CLASS_DDLO), g) &&
      Holds(record, ddloNrs, next)) {
    assignD(TOKEN_CLASS_DDLO);
    return Settle(record);
  }
  // Applies to the first line only, where a block stands without a number, dependent locality or
  // street behind it and the next line has a block with its number.
  if (D.HasClass() && g == 0 &&
      Holds(
          record,
          Run(TOKEN_CLASS_DDLO) && !(Run(TOKEN_CLASS_NR1) || Run(TOKEN_CLASS_DLO) || Run(TOKEN_CLASS_STREET)),
          g) &&
      Holds(record, ddloNrs, next)) {
    assignD(TOKEN_CLASS_DDLO);
    return Settle(record);
  }
  CjkToken& S2 = FindFromEnd(IsClass(TOKEN_CLASS_STREET) && EndsBefore(D), record, 0);
  // Rule 13: a street that is the first half of a ward name.
  if (g >= 2 && Holds(record, Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_DDLO), g) && D.HasClass() &&
      S2.HasClass() && IsWardName(UniString::ConstructConcat(S2.GetText(), w)) &&
      S2.SetAssignedClass(TOKEN_CLASS_DLO)) {
    assignD(TOKEN_CLASS_DLO);
    return Settle(record);
  }
  // Rule 14: no house number.
  const CjkToken& P1 = list->FirstOfClass(TOKEN_CLASS_PV);
  // A street that opens the locality or prefecture name is refused, since "OSAKA" before a
  // locality "OSAKASHI" may be the city and not a street.
  if (!H.HasClass() && S2.HasClass() && (!L1.HasClass() || !L1.GetText().StartsWith(S2.GetText())) &&
      (!P1.HasClass() || !P1.GetText().StartsWith(S2.GetText())) && assignD(TOKEN_CLASS_DDLO)) {
    return Settle(record);
  }
  // Rule 15: a block before NR1 NR2.
  const CjkToken& N2 = FindFromEnd(IsClass(TOKEN_CLASS_NR2), record, 0);
  const CjkToken& N1 = FindFromEnd(IsClass(TOKEN_CLASS_NR1) && EndsBefore(N2), record, 1);
  CjkToken& Y = FindFromEnd(IsClass(TOKEN_CLASS_DDLO) && EndsBefore(N1), record, 2);
  if (Y.HasClass()) {
    // As in rule 10, the class is written before the line is compared, and a block on another line
    // does not end the search.
    Y.SetAssignedClass(TOKEN_CLASS_DDLO);
    if (Y.GetMatchInfo().GetGroup() == g) return Settle(record);
  }
  // Rules 16, 17.
  const CjkToken& M2 = FindFromEnd(IsClass(TOKEN_CLASS_DLO) && OnLine(next), record, 0);
  if (!kFlag && M2.HasClass() && D.HasClass() &&
      !Holds(record, Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_NR1) && Run(TOKEN_CLASS_SBLDG), any)) {
    assignD(TOKEN_CLASS_DDLO);
    return Settle(record);
  }
  // By this point a CHO or MACHI ending is enough on its own, whatever stands around the block.
  if (D.HasClass() && e >= 0) {
    assignD(TOKEN_CLASS_DDLO);
    return Settle(record);
  }
  // Rules 18, 19.
  if (D.HasClass() && Holds(record, !nrs && Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_LO), g)) {
    assignD(TOKEN_CLASS_DDLO);
    return Settle(record);
  }
  if (D.HasClass() && Holds(record, Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_LO), g)) {
    const UniString& t = D.GetText();
    // TECHNO and PARK make 10 letters, so the limit of 12 allows two characters between them, as
    // in "TECHNO-PARK" with 11.
    if (t.GetCharLength() <= 12 && t.StartsWithAscii("TECHNO") && t.EndsWithAscii("PARK")) {
      D.SetSecondText(UniString::ConstructFromText("TEKUNOPAKU", kCharsetLatin1));
    }
    assignD(TOKEN_CLASS_DDLO);
    return Settle(record);
  }
  // Rule 20: a KO prefix.
  PredicateHandle bl = PredicateHandle::MakeFrom(al, TokenClassPredicate(TOKEN_CLASS_BLDG));
  const Expr optionalBuilding(MakeOptional(bl));
  bl.Release();
  if (!sFlag && !kFlag && D.HasClass() && Holds(record, nrs && notRest, g) &&
      !Holds(record,
             Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_NR1) && optionalBuilding && Run(TOKEN_CLASS_SBLDG),
             any)) {
    assignD(TOKEN_CLASS_DDLO);
    // Only the first letter is dropped: "KOAZA" gets the second text "OAZA".
    if (D.GetText().GetCharLength() > 2 && D.GetText().StartsWithAscii("KO")) {
      D.SetSecondText(UniString::ConstructRight(D.GetText(),
                                                static_cast<std::int32_t>(D.GetText().GetCharLength()) - 1));
    }
    return Settle(record);
  }
  // Rule 21: the block repeats prefecture and locality.
  if (D.HasClass() &&
      Holds(record, Run(TOKEN_CLASS_LO) && Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_PV) && notRest, g)) {
    const CjkToken& l0 = list->FirstOfClass(TOKEN_CLASS_LO);
    const CjkToken& p0 = list->FirstOfClass(TOKEN_CLASS_PV);
    // With prefecture "OSAKA" and locality "SAKAISHI", a block "OSAKASAKAISHI" says nothing new.
    // Only its beginning and end are compared. The class is written first, then the line's first
    // DDLO is removed from the list.
    if (l0.HasClass() && p0.HasClass() && D.GetText().StartsWith(p0.GetText()) &&
        D.GetText().EndsWith(l0.GetText())) {
      assignD(TOKEN_CLASS_TRASH);
      RemoveFirstToken((IsClass(TOKEN_CLASS_DDLO) && OnLine(g)).Node(), record);
      return Settle(record);
    }
  }
  // Rules 22-24.
  if (D.HasClass() &&
      Holds(record, Run(TOKEN_CLASS_PV) && Run(TOKEN_CLASS_LO) && Run(TOKEN_CLASS_DDLO) && notRest, g) &&
      list->FirstOfClass(TOKEN_CLASS_LO).HasClass() && list->FirstOfClass(TOKEN_CLASS_PV).HasClass() &&
      Holds(record, ddloNrs, next)) {
    assignD(TOKEN_CLASS_DDLO);
    return Settle(record);
  }
  // On the first line a street after the dependent locality and block counts as block area too, so
  // both tokens end as DDLO.
  if (g == 0 && D.HasClass() &&
      Holds(record, Run(TOKEN_CLASS_DLO) && Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_STREET) && notRest, g)) {
    const CjkToken& m3 = FindFromEnd(IsClass(TOKEN_CLASS_DLO), record, 0);
    CjkToken& t3 = FindFromEnd(IsClass(TOKEN_CLASS_STREET), record, 0);
    if (m3.HasClass() && t3.HasClass()) {
      t3.SetAssignedClass(TOKEN_CLASS_DDLO);
      assignD(TOKEN_CLASS_DDLO);
      return Settle(record);
    }
  }
  if (D.HasClass() && Holds(record, Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_PV) && notRest, g)) {
    assignD(TOKEN_CLASS_DDLO);
    return Settle(record);
  }
  // Rules 25-27, without a second block after a house number.
  const Expr codeOrProvince = Run(TOKEN_CLASS_PC) || Run(TOKEN_CLASS_PV);
  if (!sFlag && record.lineCount > 4 && D.HasClass()) {
    if (Holds(record, codeOrProvince && Run(TOKEN_CLASS_DDLO) && notRest, any)) {
      assignD(TOKEN_CLASS_DDLO);
      return Settle(record);
    }
    // Must come before the rule with a single block: there the second DDLO would pass as the token
    // that is not REST, and D2 would never be classed.
    if (D2.HasClass() && Holds(record,
                               codeOrProvince && Run(TOKEN_CLASS_LO) && Run(TOKEN_CLASS_DDLO) &&
                                   Run(TOKEN_CLASS_DDLO) && notRest,
                               any)) {
      // When the second block is a ward it becomes the dependent locality, and the second DDLO
      // item of the handler's own list is changed to match. The count test makes sure that item
      // exists. The first block stays the block area either way.
      if (IsWardName(D.GetText())) {
        assignD(TOKEN_CLASS_DLO);
        ParseItemList* machine = GetTokenList();
        if (machine != nullptr && machine->IndexCount(TOKEN_CLASS_DDLO) > 1) {
          machine->SetItemClass(machine->IndexAt(TOKEN_CLASS_DDLO, 1), TOKEN_CLASS_DLO);
        }
      } else {
        assignD(TOKEN_CLASS_DDLO);
      }
      D2.SetAssignedClass(TOKEN_CLASS_DDLO);
      return Settle(record);
    }
    if (Holds(record, codeOrProvince && Run(TOKEN_CLASS_LO) && Run(TOKEN_CLASS_DDLO) && notRest, any)) {
      assignD(TOKEN_CLASS_DDLO);
      return Settle(record);
    }
  }
  // Rules 28-30.
  const Expr ddloStreet = Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_STREET) && notRest;
  // The line count picks the reading: up to three lines, a block before a street; exactly five,
  // the same but only without a dependent locality; five or more, a block after a dependent
  // locality with the municipality on the next line. Four lines fit none of these and fall through
  // to the failure.
  if (D.HasClass() &&
      ((record.lineCount < 4 && Holds(record, ddloStreet, g)) ||
       (record.lineCount == 5 && list->IndexCount(TOKEN_CLASS_DLO) == 0 && Holds(record, ddloStreet, g)) ||
       (record.lineCount > 4 && Holds(record, Run(TOKEN_CLASS_DLO) && Run(TOKEN_CLASS_DDLO) && notRest, g) &&
        Holds(record, Run(TOKEN_CLASS_LO), next)))) {
    assignD(TOKEN_CLASS_DDLO);
    return Settle(record);
  }
  // Classes written on other lines by rules 10 and 15 remain even though the check fails.
  return Verdict(record, false);
}

}  // namespace QV

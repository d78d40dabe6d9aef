// The romanised locality check: which LO token names the municipality,
// with its romaji form repaired (GUN, SHI, KU, CITY) and the readings next
// to a Tokyo prefecture, a Kyoto or Hiroshima district, a repeated
// locality and a REST token.

#include "cjk/checks/CheckHandlerRomanised.h"
#include "cjk/checks/PredicateExpr.h"
#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "text/CharClass.h"
#include "text/UniStringClassTests.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

UniString Latin(const char* text) { return UniString::ConstructFromText(text, kCharsetLatin1); }

}  // namespace

bool CheckHandlerRomanised::CheckLocality(MachineRecord& record, bool removeOnFailure) {
  ZBRL::Allocator* a = m_pStringAllocator;
  const std::int32_t g = record.lineIndex;
  const bool rewrite = record.severalResults != 0;
  ParseItemList* list = TokensOf(record);
  const Expr inOwn(a, GroupPredicate(g));
  const Expr lo = IsClass(TOKEN_CLASS_LO);
  const Expr anyNumber = Run(TOKEN_CLASS_NR1) || Run(TOKEN_CLASS_NR2) || Run(TOKEN_CLASS_NR3);
  if (list == nullptr) {
    return Verdict(record, false);
  }

  CjkToken& L = FindFromEnd(lo, record, 0);
  const CjkToken& P = FindTokenFromEnd(IsClass(TOKEN_CLASS_PV).Node(), record, 0);
  CjkToken& R = Writable(GetLastTokenIf(IsClass(TOKEN_CLASS_REST).Node(), record));
  const CjkToken& D = FindTokenFromEnd((IsClass(TOKEN_CLASS_DDLO) && EndsBefore(L)).Node(), record, 1);
  const CjkToken& LR = FindTokenFromEnd((lo && EndsBefore(R)).Node(), record, 0);
  const CjkToken& LP = FindTokenFromEnd((lo && EndsBefore(P)).Node(), record, 0);
  CjkToken& L2 = FindFromEnd(lo && EndsBefore(L), record, 1);
  CjkToken& F1 = IndexedToken(*list, TOKEN_CLASS_LO, 0);
  CjkToken& F2 = IndexedToken(*list, TOKEN_CLASS_LO, 1);
  const bool has1 = F1.HasClass();
  const bool has2 = F2.HasClass();
  const bool tokyoPv = P.HasClass() && P.GetText().StartsWithAscii("TOKYO");

  UniString w(a);
  if (L.HasClass()) {
    w.Assign(L.GetText());
    TrimWhenSpaced(w);
  }
  const bool k = L2.HasClass() &&
                 (L2.GetText().EqualsAscii("KYOTO") || L2.GetText().StartsWithAscii("HIROSHIMA")) &&
                 w.EndsWithAscii("GUN");

  if (!k && L.HasClass() && !LR.HasClass() &&
      (!tokyoPv || w.EndsWithAscii("SHI") || w.EndsWithAscii("CITY") || w.EndsWithAscii("CIT"))) {
    // 4: the second LO repeats the first.
    bool x = false;
    if (has1 && has2) {
      UniString s(a, F2.GetText());
      if (s.EndsWithAscii("SHI")) {
        CutEnding(s, "SHI");
      } else {
        CutEnding(s, "CITY");
      }
      TrimWhenSpaced(s);
      x = F1.GetText().StartsWith(s);
    }
    const bool n = FindMunicipalityForm(L.GetText(), w);
    const bool e = has1 && F1.GetText().EndsWithAscii("SHI");
    bool toLocality = false;  // 6a
    if (x) {
      if (FindMunicipalityForm(L.GetText(), w)) {
        if (rewrite) SetTextAndLength(F2, w);
        F2.SetAssignedClass(TOKEN_CLASS_LO);
        F1.SetAssignedClass(TOKEN_CLASS_TRASH);
        return Settle(record);
      }
    } else if (has1 && F1.GetAssignedClass() == TOKEN_CLASS_LO && !e && w.EndsWithAscii("GUN")) {
      F1.SetAssignedClass(TOKEN_CLASS_TRASH);
      toLocality = n;
    } else {
      toLocality = n && !e;
    }
    if (toLocality) {
      if (rewrite && !SameText(w, L.GetText())) SetTextAndLength(L, w);
      L.SetAssignedClass(TOKEN_CLASS_LO);
      record.nextEvent = kNextLine;
      CjkToken& d1 = IndexedToken(*list, TOKEN_CLASS_DDLO, 0);
      if (d1.HasClass() && d1.GetMatchInfo().GetGroup() == g + 1) {
        if (w.EndsWithAscii("SHI") && d1.GetText().EqualsAscii("SHI")) {
          list->RemoveAt(list->IndexAt(TOKEN_CLASS_DDLO, 0));
        }
      } else if (L.GetText().Find(Latin("KORAI"), 1) > 0) {
        w.ReplaceAll(Latin("KORAI"), Latin("TAKAKI"));
        L.SetSecondText(w);
      }
      return true;
    }
    // 7: a block area written before the locality.
    if (!LP.HasClass() && D.HasClass() && !w.EqualsAscii("CITY")) {
      const UniString joined = UniString::ConstructConcat(D.GetText(), L.GetText());
      w = UniString(a);
      if (FindMunicipalityForm(joined, w)) {
        if (rewrite) SetTextAndLength(L, w);
      } else {
        SetTextAndLength(L, joined);
      }
      L.SetAssignedClass(TOKEN_CLASS_LO);
      return Settle(record);
    }
    // 8a-8c.
    if (!e && LP.HasClass()) {
      w = UniString(a);
      if (FindMunicipalityForm(L.GetText(), w)) {
        if (rewrite) SetTextAndLength(L, w);
        L.SetAssignedClass(TOKEN_CLASS_LO);
        return Settle(record);
      }
    }
    w.Assign(L.GetText());
    TrimWhenSpaced(w);
    RemoveAllAscii(w, " ");
    if (w.StartsWithAscii("TOKYO")) {
      UniString t(a, L.GetText());
      TrimWhenSpaced(t);
      if (rewrite && !w.EndsWithAscii("TO")) t.AppendAscii("-TO");
      SetTextAndLength(L, t);
      L.SetAssignedClass(TOKEN_CLASS_PV);
      return Settle(record);
    }
    if (tokyoPv && !L.GetText().EndsWithAscii("CITY")) {
      L.SetAssignedClass(TOKEN_CLASS_LO);
      return Settle(record);
    }
    // 8d-8f: a name written with CITY.
    const CjkToken& F = FindToken((lo && !inOwn).Node(), record, 0);
    w.Assign(L.GetText());
    TrimWhenSpaced(w);
    const bool si = (!LP.HasClass() && w.EndsWithAscii("-SHI")) || (g <= 1 && w.EndsWithAscii("SI"));
    const bool notCity = !w.EndsWithAscii("CITY") || F.HasClass() || (g == 0 && tokyoPv) ||
                         w.EqualsAscii("CITY");
    if (!notCity || si) {
      if (!notCity && rewrite) {
        CutEnding(w, "CITY");
        CutEnding(w, "-");
        AttachAsSuffix(Latin("SHI"), w);
      }
      if (!Holds(record,
                 Run(TOKEN_CLASS_LO) && anyNumber && Run(TOKEN_CLASS_LO) && Run(TOKEN_CLASS_NR1) &&
                     Run(TOKEN_CLASS_DLO),
                 -1)) {
        SetTextAndLength(L, w);
        L.SetAssignedClass(TOKEN_CLASS_LO);
      }
      return Settle(record);
    }
  }

  // 9-10: a GUN locality after a Kyoto or Hiroshima token.
  w = UniString(a);
  if (k && L2.HasClass() && L.HasClass() && !P.HasClass() && g == 0 &&
      FindMunicipalityForm(L.GetText(), w)) {
    L.SetAssignedClass(TOKEN_CLASS_LO);
    if (L2.GetText().EndsWithAscii("SHI")) {
      UniString t(a, L2.GetText());
      CutEnding(t, "SHI");
      t.AppendAscii("KEN");
      SetTextAndLength(L2, t);
    }
    L2.SetAssignedClass(TOKEN_CLASS_PV);
    return Settle(record);
  }
  // 11: the ward form under a Tokyo prefecture.
  if (L.HasClass() && tokyoPv) {
    w.Assign(L.GetText());
    if (!w.EndsWithAscii("KU")) {
      w.AppendAscii("KU");
      if (IsLexiconWord(w, 1)) {
        UniString t(a, L.GetText());
        t.AppendAscii("KU");
        SetTextAndLength(L, t);
        L.SetAssignedClass(TOKEN_CLASS_LO);
        return Settle(record);
      }
    }
  }
  // 12.
  if (L.HasClass() && (L.GetText().StartsWithAscii("SAPPOLO") || L.GetText().StartsWithAscii("SAPOLO"))) {
    L.SetAssignedClass(TOKEN_CLASS_LO);
    return Settle(record);
  }
  // 13: REST as the locality.
  if (R.HasClass()) {
    w = UniString(a);
    if (!L.HasClass() && FindMunicipalityForm(R.GetText(), w)) {
      if (rewrite) SetTextAndLength(R, w);
      R.SetAssignedClass(TOKEN_CLASS_LO);
      ParseItemList* machine = GetTokenList();
      if (machine != nullptr && machine->IndexCount(TOKEN_CLASS_REST) > 0) {
        const std::int32_t last =
            machine->IndexAt(TOKEN_CLASS_REST, machine->IndexCount(TOKEN_CLASS_REST) - 1);
        if (last >= 0) machine->SetItemClass(last, TOKEN_CLASS_LO);
      }
      return Settle(record);
    }
  }
  // 14: a country or postal code present.
  if (!R.HasClass() && L.HasClass() && Holds(record, Run(TOKEN_CLASS_CNTR) || Run(TOKEN_CLASS_PC), -1)) {
    if (L2.HasClass() &&
        Holds(record, Run(TOKEN_CLASS_LO) && Run(TOKEN_CLASS_LO) && Run(TOKEN_CLASS_PV), g) &&
        FindMunicipalityForm(L2.GetText(), w) && SameText(L.GetText(), P.GetText())) {
      L2.SetAssignedClass(TOKEN_CLASS_LO);
      SetTextAndLength(L2, w);
      L.SetAssignedClass(TOKEN_CLASS_TRASH);
      return Settle(record);
    }
    if (Holds(record, Run(TOKEN_CLASS_LO) && Run(TOKEN_CLASS_PV), g)) {
      L.SetAssignedClass(TOKEN_CLASS_LO);
      return Settle(record);
    }
  }
  // 15-16: MITA read as SANDA.
  w = UniString(a);
  if (L.HasClass()) {
    w.Assign(L.GetText());
    TrimWhenSpaced(w);
  }
  if (!tokyoPv && w.Find(Latin("MITA"), 0) >= 0) {
    w.ReplaceAll(Latin("MITA"), Latin("SANDA"));
    UniString form(a);
    if (L.HasClass() && FindMunicipalityForm(w, form)) {
      CutEnding(form, "GUN");
      AttachAsSuffix(Latin("SHI"), form);
      L.SetSecondText(form);
      L.SetAssignedClass(TOKEN_CLASS_LO);
      return Settle(record);
    }
  }
  // 17: two prefecture and two locality tokens in the machine's list.
  ParseItemList* machine = GetTokenList();
  if (machine != nullptr && L.HasClass() &&
      Holds(record, Run(TOKEN_CLASS_PV) && Run(TOKEN_CLASS_LO) && !Run(TOKEN_CLASS_REST), 0)) {
    const CjkToken& t = machine->TokenAt(machine->Count() - 2);
    if (machine->IndexCount(TOKEN_CLASS_LO) == 2 && machine->IndexCount(TOKEN_CLASS_PV) == 2 &&
        t.IsClass(TOKEN_CLASS_PV) && t.GetMatchInfo().GetEnd() == L.GetMatchInfo().GetBegin()) {
      CjkToken& p1 = IndexedToken(*machine, TOKEN_CLASS_PV, 0);
      CjkToken& p2 = IndexedToken(*machine, TOKEN_CLASS_PV, 1);
      const std::int32_t p2Index = machine->IndexAt(TOKEN_CLASS_PV, 1);
      const UniString& t1 = p1.GetText();
      const UniString& t2 = p2.GetText();
      const bool repeats = (t1.GetCharLength() < t2.GetCharLength() && t2.StartsWith(t1)) ||
                           t1.StartsWith(t2);
      const std::int32_t p2Class = repeats ? TOKEN_CLASS_TRASH : TOKEN_CLASS_BLDG;
      p2.SetAssignedClass(p2Class);
      machine->SetItemClass(p2Index, p2Class);
      CjkToken& l1 = IndexedToken(*machine, TOKEN_CLASS_LO, 0);
      const std::int32_t l3Index = machine->IndexAt(TOKEN_CLASS_LO, 1);
      CjkToken& l3 = IndexedToken(*machine, TOKEN_CLASS_LO, 1);
      UniString u(a, l1.GetText());
      RemoveAllAscii(u, "-");
      if (machine->IndexCount(TOKEN_CLASS_DDLO) == 0 && l3.GetText().GetCharLength() > u.GetCharLength() &&
          l3.GetText().StartsWith(u)) {
        UniString head(a);
        l3.SplitHead(static_cast<std::int32_t>(u.GetCharLength()), head);
        CjkToken piece = CjkToken::CopyWithClass(l3, TOKEN_CLASS_TRASH);
        SetTextAndLength(piece, head);
        piece.SetAssignedClass(TOKEN_CLASS_TRASH);
        l3.SetAssignedClass(TOKEN_CLASS_DDLO);
        machine->SetItemClass(l3Index, TOKEN_CLASS_DDLO);
        machine->AppendCopy(piece);
        return Settle(record);
      }
    }
  }
  // 18: failure.
  if (removeOnFailure) {
    SetPosition(L.GetMatchInfo().GetBegin(), record);
    RemoveTokenFromEnd((lo && inOwn).Node(), record);
  }
  if (R.HasClass()) RemoveTokenFromEnd((IsClass(TOKEN_CLASS_REST) && inOwn).Node(), record);
  return Verdict(record, false);
}

}  // namespace QV

// The romanised dependent-locality check: which DLO token is the ward or
// town, with the romaji ward and town endings repaired before the lexicon
// is asked.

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

UniString Trimmed(const CjkToken& t) {
  UniString w(t.GetText());
  if ((w.GetClassFlags() & CC_SPACE) != 0) w.TrimIfSpaced();
  return w;
}

// Blanks inside the name go too, so CHUO KU and CHUOKU meet the ending tests and the lexicon in
// one form.
UniString TrimmedCompact(const CjkToken& t) {
  UniString w = Trimmed(t);
  RemoveAllAscii(w, " ");
  return w;
}

// The town ending MACHI put on a working text.
void AddTownEnding(UniString& w, bool dropWardEnding) {
  // ASAHI-MACHI becomes ASAHIMACHI, a text already ending in MACHI stays, and ASAHI-KU becomes
  // ASAHIMACHI if the ward ending may be dropped. RemoveAllAscii works on the whole text, so other
  // hyphens go as well.
  if (w.EndsWithAscii("-MACHI")) {
    RemoveAllAscii(w, "-");
  } else if (!w.EndsWithAscii("MACHI")) {
    if (dropWardEnding && w.EndsWithAscii("-KU")) RemoveAllAscii(w, "-KU");
    w.AppendAscii("MACHI");
  }
}

}  // namespace

// The numbered steps run in order and most return as soon as they assign a class, so moving one
// changes which reading wins. D is a digit-free DLO token ending before the locality; X is the
// last digit-free one on the line, wherever the locality stands.
bool CheckHandlerRomanised::CheckDependentLocality(MachineRecord& record) {
  ZBRL::Allocator* a = m_pStringAllocator;
  const std::int32_t g = record.lineIndex;
  const ParseItemList* list = TokensOf(record);
  const Expr inOwn(a, GroupPredicate(g));
  const Expr digit(a, HasDigitPredicate(list));
  const Expr dlo = IsClass(TOKEN_CLASS_DLO);
  const Expr anyNumber = Run(TOKEN_CLASS_NR1) || Run(TOKEN_CLASS_NR2) || Run(TOKEN_CLASS_NR3);

  CjkToken& L = FindFromEnd(IsClass(TOKEN_CLASS_LO), record, 0);
  CjkToken& D = FindFromEnd(dlo && inOwn && !digit && EndsBefore(L), record, 0);
  CjkToken& R = FindNewFromEnd(IsClass(TOKEN_CLASS_REST) && inOwn, record, 0);

  // 1: a city with a town reading of its dependent locality.
  if (!R.HasClass() && L.HasClass() && L.GetMatchInfo().GetCityFound() &&
      D.GetMatchInfo().GetMachiFound()) {
    RemoveTokenFromEnd((dlo && inOwn).Node(), record);
    return Verdict(record, false);
  }
  // 2: a dependent locality of Tokyo is its locality.
  const UniString wl = L.HasClass() ? TrimmedCompact(L) : UniString(a);
  if (wl.StartsWithAscii("TOKYO") && D.HasClass()) {
    D.SetAssignedClass(TOKEN_CLASS_LO);
    return Settle(record);
  }
  CjkToken& X = FindFromEnd(dlo && inOwn && !digit, record, 0);
  UniString w = X.HasClass() ? TrimmedCompact(X) : UniString(a);
  // 4: the ward ending.
  const bool c = w.EndsWithAscii("CHO") && wl.EndsWithAscii("GUN");
  // c marks a CHO name under a locality ending in GUN; its text goes to the lookup unchanged and
  // step 5 is skipped. u notes that the token itself was written as a ward.
  bool u = false;
  if (!c && !w.IsEmpty()) {
    // CHUO-KU, CHUO-K and CHUO all become CHUOKU. Only the working text changes; X keeps its own
    // spelling.
    if (w.EndsWithAscii("-KU")) {
      RemoveAllAscii(w, "-");
    } else if (w.EndsWithAscii("-K")) {
      RemoveAllAscii(w, "-");
      w.AppendAscii("U");
    } else if (w.EndsWithAscii("KU")) {
      u = true;
    } else {
      w.AppendAscii("KU");
    }
  }
  bool v = IsWardName(w);
  bool q = false;
  // 5: the town ending.
  if (!v && !c) {
    // The working text starts again from the token, because step 4 has altered it. REST is tried
    // only when X has no text, and its result goes to q, which is not used until step 11.
    if (X.HasClass() && !X.GetText().IsEmpty()) {
      w.Assign(X.GetText());
      AddTownEnding(w, true);
      v = IsWardName(w);
    } else {
      v = false;
      if (R.HasClass() && !R.GetText().IsEmpty()) {
        w.Assign(R.GetText());
        AddTownEnding(w, false);
        q = IsWardName(w);
      }
    }
  }
  // 6: wards written WARD or KW.
  if (X.HasClass()) {
    w = Trimmed(X);
    if (w.EndsWithAscii("-KU")) {
      u = true;
    } else if (w.EndsWithAscii("WARD")) {
      u = true;
      if (record.severalResults != 0 && !X.GetText().IsEmpty()) {
        UniString rewritten(X.GetText());
        rewritten.ReplaceAll(UniString::ConstructFromText("WARD", kCharsetLatin1),
                             UniString::ConstructFromText("KU", kCharsetLatin1));
        X.SetText(rewritten);
      }
    } else if (w.EndsWithAscii("-KW") || w.EndsWithAscii("KW")) {
      u = true;
    }
  }
  // 7: a Tokyo ward standing as the locality.
  const CjkToken& P = FindTokenFromEnd(IsClass(TOKEN_CLASS_PV).Node(), record, 0);
  CjkToken* first = list == nullptr ? nullptr : MutableTokenAt(*list, list->IndexAt(TOKEN_CLASS_DLO, 0));
  const std::int32_t gAssigned = first != nullptr ? first->GetAssignedClass() : 0;
  CjkToken& K = Writable(FindToken((dlo && EndsBefore(X)).Node(), record, 0));
  // Tokyo must be named by the province or by the locality, but not by both tokens. For CHUO-KU
  // with the province TOKYO and no locality, X takes the locality class, unless the first DLO
  // token already has it. Of two wards, the hyphenated X becomes the locality and K the dependent
  // locality.
  if (u && ((P.HasClass() && !L.HasClass() && P.GetText().StartsWithAscii("TOKYO")) ||
            (!P.HasClass() && L.HasClass() && L.GetText().StartsWithAscii("TOKYO")))) {
    if ((!L.HasClass() || L.GetAssignedClass() != TOKEN_CLASS_LO) && gAssigned != TOKEN_CLASS_LO) {
      X.SetAssignedClass(TOKEN_CLASS_LO);
      return Settle(record);
    }
    if (K.HasClass() && K.GetText().EndsWithAscii("KU") && X.GetText().EndsWithAscii("-KU")) {
      X.SetAssignedClass(TOKEN_CLASS_LO);
      K.SetAssignedClass(TOKEN_CLASS_DLO);
      return Settle(record);
    }
    if (Holds(record, anyNumber && Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_DLO) && Run(TOKEN_CLASS_NR1),
              g) ||
        X.HasClass()) {
      X.SetAssignedClass(TOKEN_CLASS_DLO);
      return Settle(record);
    }
  }
  // 8: the DLO token confirmed by the runs.
  const CjkToken& F = FindToken(dlo.Node(), record, 0);
  // o says that the record's first DLO token stands on another line. That rules out step 8, whose
  // assignment is meant for a line holding the first one.
  const bool o = F.HasClass() && F.GetMatchInfo().GetGroup() != g;
  const bool to8a = !o && (!R.HasClass() || Holds(record, Run(TOKEN_CLASS_DLO) && Run(TOKEN_CLASS_REST), g) ||
                           P.HasClass());
  // D is tried first. X gets its turn only when D is missing and the lexicon, a ward ending or the
  // CHO under GUN reading speaks for it. The assignments are part of the condition, so their order
  // matters.
  if (to8a && (D.SetAssignedClass(TOKEN_CLASS_DLO) ||
               (!D.HasClass() && (v || u || c) && X.SetAssignedClass(TOKEN_CLASS_DLO)))) {
    bool b = Holds(record,
                   Run(TOKEN_CLASS_LO) && anyNumber && Run(TOKEN_CLASS_LO) && Run(TOKEN_CLASS_NR1) &&
                       Run(TOKEN_CLASS_DLO),
                   -1);
    if (!b && !Holds(record, anyNumber && Run(TOKEN_CLASS_NR1), -1)) {
      b = Holds(record,
                anyNumber && Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_DLO) && Optional(TOKEN_CLASS_LO) &&
                    !Run(TOKEN_CLASS_DDLO),
                -1);
    }
    if (b) ClearSlot(TOKEN_CLASS_DLO);
    return Settle(record);
  }
  // 9: a DLO token followed by numbers.
  if (X.HasClass() &&
      Holds(record, Run(TOKEN_CLASS_DLO) && anyNumber && Optional(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_DLO),
            -1)) {
    // A known ward keeps the dependent-locality class, and the first DLO token fills the locality
    // if there is none. An unknown name needs a written ward ending and a first DLO token on
    // another line.
    if (IsWardName(TrimmedCompact(X))) {
      if (X.SetAssignedClass(TOKEN_CLASS_DLO)) {
        if (F.HasClass() && !L.HasClass()) StoreToken(F, TOKEN_CLASS_LO);
        return Settle(record);
      }
    } else if (u && o && F.HasClass() && !L.HasClass()) {
      StoreToken(F, TOKEN_CLASS_LO);
      X.SetAssignedClass(TOKEN_CLASS_DLO);
      return Settle(record);
    }
  }
  // 10: further readings.
  auto dropHyphens = [&]() {
    UniString t = Trimmed(X);
    RemoveAllAscii(t, "-");
    X.SetText(t);
    X.SetAssignedClass(TOKEN_CLASS_DLO);
    return Settle(record);
  };
  if (X.HasClass() && X.GetText().EndsWithAscii("CHO") &&
      (Holds(record, anyNumber && Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_STREET) && Run(TOKEN_CLASS_DLO),
             g) ||
       Holds(record, Run(TOKEN_CLASS_DLO) && anyNumber, g))) {
    return dropHyphens();
  }
  if (L.HasClass() &&
      Holds(record, Run(TOKEN_CLASS_LO) && !(Run(TOKEN_CLASS_DLO) || Run(TOKEN_CLASS_REST)), g) &&
      IsWardName(Trimmed(L)) && L.SetAssignedClass(TOKEN_CLASS_DLO)) {
    return Settle(record);
  }
  if (X.HasClass() && X.GetText().EndsWithAscii("-TU")) {
    X.SetAssignedClass(TOKEN_CLASS_DLO);
    return Settle(record);
  }
  // 11: REST as the dependent locality, or the failure.
  if (D.HasClass()) {
    SetPosition(D.GetMatchInfo().GetBegin(), record);
  } else {
    SetPosition(0, record);
  }
  // Outer blanks are trimmed first, so only a blank inside counts. Next to a locality, REST text
  // GINZA can be taken, while GINZA EAST fails unless q confirmed it as a town.
  const UniString t = R.HasClass() ? Trimmed(R) : UniString(a);
  const bool restFails = (!q && (!L.HasClass() || t.FindChar(' ', 0) >= 0)) ||
                         !R.SetAssignedClass(TOKEN_CLASS_DLO);
  RemoveTokenFromEnd((IsClass(TOKEN_CLASS_REST) && inOwn).Node(), record);
  return Verdict(record, !restFails);
}

}  // namespace QV

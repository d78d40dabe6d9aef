// The romanised country, postal-code, province, building and
// delivery-service checks.

#include "cjk/checks/CheckHandlerJPN.h"
#include "cjk/checks/CheckHandlerRomanised.h"
#include "cjk/checks/JapanNames.h"
#include "cjk/checks/PostBoxRun.h"
#include "cjk/checks/PredicateExpr.h"
#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/TokenPredicates.h"
#include "text/CharClass.h"
#include "text/charset/CharsetCodes.h"
#include "text/japanese/AdministrativeSuffixes.h"
#include "text/passes/JapaneseNormalizerHelpers.h"

namespace QV {
namespace {

// The prefectures by their code 1..47, as the province check stores them.
constexpr const char* kPrefectureNamesByCode[47] = {
    "HOKKAIDO", "AOMORI",   "IWATE",    "MIYAGI",    "AKITA",     "YAMAGATA",  "FUKUSHIMA",
    "IBARAKI",  "TOCHIGI",  "GUNMA",    "SAITAMA",   "CHIBA",     "TOKYO",     "KANAGAWA",
    "NIIGATA",  "TOYAMA",   "ISHIKAWA", "FUKUI",     "YAMANASHI", "NAGANO",    "GIFU",
    "SHIZUOKA", "AICHI",    "MIE",      "SHIGA",     "KYOTO",     "OSAKA",     "HYOGO",
    "NARA",     "WAKAYAMA", "TOTTORI",  "SHIMANE",   "OKAYAMA",   "HIROSHIMA", "YAMAGUCHI",
    "TOKUSHIMA", "KAGAWA",  "EHIME",    "KOCHI",     "FUKUOKA",   "SAGA",      "NAGASAKI",
    "KUMAMOTO", "OITA",     "MIYAZAKI", "KAGOSHIMA", "OKINAWA"};

bool TextIs(const UniString& text, const char* ascii) { return text.EqualsAscii(ascii); }

}  // namespace

// ---- Country and postal code ----

bool CheckHandlerRomanised::CheckPostalCode(MachineRecord& record) {
  // At most one of the line's postal codes is stored. A is the last one and B another with a
  // different start. A lone code behind other text, a lone code on a line without leftovers, and a
  // B that outweighs A are tried in that order, and each refusal puts the position back to 0.
  ZBRL::Allocator* a = m_pStringAllocator;
  const Expr pc(a, ClassPredicate(TOKEN_CLASS_PC));
  const Expr onLine(a, GroupPredicate(record.lineIndex));
  CjkToken& A = FindFromEnd(pc && onLine, record, 0);
  CjkToken& B = Writable(
      FindTokenFromEnd((pc && onLine && !Expr(a, SameStartPredicate(&A))).Node(), record, 1));
  // Both candidates are rewritten before the tests, because StoreToken takes the token as it then
  // stands. The two helpers work on the copy itself, so the token changes only with SetText.
  for (CjkToken* t : {&B, &A}) {
    if (!t->HasClass()) continue;
    UniString text = Copy(t->GetText());
    CheckHandlerJPN::FullWidthDigitsToAscii(CheckHandlerJPN::HyphenatePostalCode(text));
    t->SetText(text);
  }
  const CjkToken& F = FindToken(pc.Node(), record, 0);
  // A lone code that does not begin the line needs a parsed element ending before it, or it is
  // removed. F is the first postal code of the whole record; it must be at most 3 characters long
  // or not on a later line than A.
  if (A.HasClass() && !B.HasClass() && A.GetMatchInfo().GetBegin() > 0 &&
      (F.GetText().GetCharLength() <= 3 || F.GetMatchInfo().GetGroup() <= A.GetMatchInfo().GetGroup())) {
    const CjkToken& P = FindTokenBeforeMatch(pc.Node(), record, 0);
    const CjkToken& Q = FindTokenFromEnd(
        (Expr(a, ClassPredicate(P.GetTokenClass())) && onLine &&
         Expr(a, EndsBeforeTokenPredicate(&A, 0)))
            .Node(),
        record, 0);
    if (Q.HasClass() && StoreToken(A, 0)) return Verdict(record, true);
    SetPosition(0, record);
    if (GetLastTokenIf((pc && onLine).Node(), record).HasClass()) {
      RemoveTokenFromEnd((pc && onLine).Node(), record);
    }
    return Verdict(record, false);
  }
  const Expr rest(a, ClassPredicate(TOKEN_CLASS_REST));
  const CjkToken& R = FindTokenFromEnd((rest && onLine).Node(), record, 0);
  if (A.HasClass() && !R.HasClass() && !B.HasClass() &&
      (!F.HasClass() || F.GetMatchInfo().GetGroup() == A.GetMatchInfo().GetGroup()) &&
      StoreToken(A, 0)) {
    return Verdict(record, true);
  }
  // B wins only with a strictly greater weight. With equal weights, say 3 and 3, neither is stored
  // and the check ends in the refusal below.
  if (B.HasClass() && B.GetMatchInfo().GetMatchingWeight() > A.GetMatchInfo().GetMatchingWeight() &&
      StoreToken(B, 0)) {
    return Verdict(record, true);
  }
  if (A.HasClass() && R.HasClass()) RemoveTokenFromEnd((pc && onLine).Node(), record);
  RemoveTokenFromEnd((rest && onLine).Node(), record);
  SetPosition(0, record);
  return Verdict(record, false);
}

// The name of Japan is accepted alone or in front of a postal code. In the second case
// CheckPostalCode runs first and both parts must hold, so a good postal code does not rescue an
// unknown country name.
bool CheckHandlerRomanised::CheckCountry(MachineRecord& record) {
  ZBRL::Allocator* a = m_pStringAllocator;
  const Expr cntr(a, ClassPredicate(TOKEN_CLASS_CNTR));
  const Expr onLine(a, GroupPredicate(record.lineIndex));
  bool ok = false;
  if (PatternOccurs((Run(TOKEN_CLASS_CNTR) && Run(TOKEN_CLASS_PC)).Node(), record, a)) {
    const bool postalCode = CheckPostalCode(record);
    const CjkToken& C = FindTokenFromEnd(cntr.Node(), record, 0);
    ok = postalCode && C.HasClass() && JapanNames::IsNameOfJapan(C.GetText()) && StoreToken(C, 0);
  } else {
    const CjkToken& C = FindTokenFromEnd(cntr.Node(), record, 0);
    if (C.HasClass() && JapanNames::IsNameOfJapan(C.GetText())) {
      // A filled slot keeps its first country. The repeated name is added to the trash slot behind
      // a blank, and the check still succeeds.
      if (IsSlotEmpty(TOKEN_CLASS_CNTR)) {
        StoreToken(C, 0);
      } else {
        AppendTokenWithSeparator(C, TOKEN_CLASS_TRASH, UniString::ConstructFromText(" ", kCharsetLatin1));
      }
      ok = true;
    }
  }
  if (ok) return Verdict(record, true);
  const Expr pc(a, ClassPredicate(TOKEN_CLASS_PC));
  // CheckPostalCode may have filled its slot before the country name failed, so that slot is
  // emptied too. Each slot is cleared only if a token of its class was removed from this line.
  if (RemoveTokenFromEnd((pc && onLine).Node(), record)) ClearSlot(TOKEN_CLASS_PC);
  if (RemoveTokenFromEnd((cntr && onLine).Node(), record)) ClearSlot(TOKEN_CLASS_CNTR);
  SetPosition(0, record);
  return Verdict(record, false);
}

// ---- Province ----

bool CheckHandlerRomanised::CheckProvince(MachineRecord& record) {
  // Readings of the last province token R are tried one after another, and the first that holds
  // ends the check. U is a working copy for lookups and repairs. R keeps its own text until
  // setText writes a new one, and store takes R, not U.
  ZBRL::Allocator* a = m_pStringAllocator;
  const Expr pv(a, ClassPredicate(TOKEN_CLASS_PV));
  const Expr onLine(a, GroupPredicate(record.lineIndex));
  auto occurs = [&](const Expr& run) { return PatternOccurs(run.Node(), record, a); };
  const Expr notRest = !Run(TOKEN_CLASS_REST);
  const Expr dloOrDdlo = Run(TOKEN_CLASS_DLO) || Run(TOKEN_CLASS_DDLO);
  CjkToken& R = FindFromEnd(pv, record, 0);
  ParseItemList* list = TokensOf(record);

  // The position returns to where R begins, so that its text can be read again. R's begin is read
  // before a province token is removed, because R may be the one that goes.
  auto fail = [&]() {
    if (R.HasClass()) {
      SetPosition(R.GetMatchInfo().GetBegin(), record);
      RemoveTokenFromEnd((pv && onLine).Node(), record);
    } else {
      SetPosition(0, record);
    }
    RemoveTokenFromEnd((Expr(a, ClassPredicate(TOKEN_CLASS_REST)) && onLine).Node(), record);
    return Verdict(record, false);
  };
  auto success = [&]() { return Verdict(record, true); };
  auto store = [&]() { return StoreToken(R, 0); };
  auto setText = [&](const UniString& text) { SetTokenTextFromEnd(pv.Node(), record, text, 0); };

  if (list == nullptr || !R.HasClass() || !occurs(Run(TOKEN_CLASS_PV) && notRest)) return fail();

  std::uint16_t matched = 0;
  if (MatchPrefectureName(R.GetText(), 0, matched) != 0 && matched > 0 && store()) return success();

  auto cleaned = [&]() {
    UniString u = Copy(R.GetText());
    TrimWhenSpaced(u);
    for (const char* p : {".", ",", ";"}) u.TrimAnyOf(UniString::ConstructFromText(p, kCharsetLatin1));
    return u;
  };
  UniString U = cleaned();
  // A marked text carries one of these endings or begins with HOKKAIDO or HOKAIDO. It skips the
  // suffix normalisation, and further down it can be accepted even when the lexicon does not know
  // it.
  bool marker = false;
  for (const char* e : {"-FU", "-KEN", "-DO", "-TO", "VPN", "PVN", "PREFECTURE", "PREF.", "PREF"}) {
    marker = marker || U.EndsWithAscii(e);
  }
  marker = marker || U.StartsWithAscii("HOKKAIDO") || U.StartsWithAscii("HOKAIDO");
  if (!marker) JapaneseNormalizer::NormalizeAdministrativeSuffixes(U, true, true);

  if ((U.GetClassFlags() & CC_DIGIT) != 0) {
    UniString digits(a);
    if (U.SplitOffTrailingNumber(digits)) {
      bool number = false;
      const std::uint32_t n = digits.ToUnsigned(&number);
      // The range test guards the table index n - 1: 13 reads entry 12, TOKYO, while 0 would wrap
      // round as an unsigned value. The name replaces the token's whole text, including anything
      // before the number.
      if (number && n >= 1 && n <= 47) {
        setText(UniString::ConstructFromText(kPrefectureNamesByCode[n - 1], kCharsetLatin1));
        if (store()) return success();
      }
    }
  }

  // f1 is the first province entry and f2 the next one with a greater item index. Without a second
  // entry f2 stays -1, which leaves F2 null and has2 false.
  const std::int32_t f1 = list->IndexAt(TOKEN_CLASS_PV, 0);
  std::int32_t f2 = -1;
  for (std::int32_t k = 0; k < list->IndexCount(TOKEN_CLASS_PV); ++k) {
    if (list->IndexAt(TOKEN_CLASS_PV, k) > f1) {
      f2 = list->IndexAt(TOKEN_CLASS_PV, k);
      break;
    }
  }
  CjkToken* F1 = MutableTokenAt(*list, f1);
  CjkToken* F2 = f2 >= 0 ? MutableTokenAt(*list, f2) : nullptr;
  const bool has1 = F1 != nullptr && F1->HasClass();
  const bool has2 = F2 != nullptr && F2->HasClass();
  const bool sameStart = has1 && has2 && F2->GetText().StartsWith(F1->GetText());

  auto withKen = [&]() {
    // The lexicon is asked for the name with -KEN, so NARA is looked up as NARA-KEN, while store
    // still takes R's own text. OITA passes even if that lookup fails. U keeps the ending after a
    // failed call, so later steps see it.
    if (sameStart || U.EndsWithAscii("KEN")) return false;
    U.AppendAscii("-KEN");
    return (IsPrefectureName(U) && store()) || (TextIs(R.GetText(), "OITA") && store());
  };

  bool area = false;
  const Expr areaBefore = dloOrDdlo && Run(TOKEN_CLASS_PV) && notRest;
  if (record.lineIndex == 0) {
    if (occurs(Run(TOKEN_CLASS_PV) && Run(TOKEN_CLASS_LO) && Run(TOKEN_CLASS_DDLO) && notRest)) {
      const std::int32_t line = record.lineIndex;
      // The run is looked for on the line given by record.lineIndex, so the second line is tested
      // by setting it to 1 for a moment. It must be put back before other steps use the record.
      record.lineIndex = 1;
      const bool blockRun = occurs(Run(TOKEN_CLASS_DDLO) &&
                                   (Run(TOKEN_CLASS_NR1) || Run(TOKEN_CLASS_NR2) || Run(TOKEN_CLASS_NR3)) &&
                                   notRest);
      record.lineIndex = line;
      if (has1 && f2 > 0 && blockRun) {
        setText(U);
        if (IsPrefectureName(U)) {
          F2->SetAssignedClass(TOKEN_CLASS_TRASH);
          return success();
        }
      }
    }
    area = occurs(Run(TOKEN_CLASS_PV) && Run(TOKEN_CLASS_LO) && notRest) || occurs(areaBefore);
  } else {
    area = occurs(areaBefore);
  }
  if (area) {
    if (has2 && IsPrefectureName(U)) {
      // Of OSAKA and OSAKA-FU the first stays the province and the second becomes trash. With two
      // unlike names the second is the province. This path calls no StoreToken: the slot is
      // emptied and the assigned classes carry the result.
      if (sameStart && has1) {
        F1->SetAssignedClass(TOKEN_CLASS_PV);
        F2->SetAssignedClass(TOKEN_CLASS_TRASH);
      } else {
        F2->SetAssignedClass(TOKEN_CLASS_PV);
      }
      ClearSlot(TOKEN_CLASS_PV);
      return success();
    }
    if (withKen()) return success();
  }

  if (!marker && occurs(areaBefore)) {
    // The same run has already set area, so this point is reached only after the area readings
    // have failed. OSAKA and KYOTO are also city names, so behind a smaller area they are not
    // taken as prefectures.
    if (R.GetText().StartsWithAscii("OSAKA") || R.GetText().StartsWithAscii("KYOTO")) return fail();
    if (has1 && U.StartsWith(F1->GetText())) return fail();
  }
  setText(U);
  if (!sameStart) {
    if ((IsPrefectureName(U) || marker) && store()) {
      // Other names also get a second text with the city ending, so NARA is given NARASHI.
      if (!R.GetText().StartsWithAscii("TOKYO") && !R.GetText().StartsWithAscii("OSAKA")) {
        UniString second = Copy(R.GetText());
        second.AppendAscii("SHI");
        R.SetSecondText(second);
      }
      return success();
    }
  } else if (occurs(Run(TOKEN_CLASS_DDLO) && Run(TOKEN_CLASS_LO) && Run(TOKEN_CLASS_PV) && notRest) &&
             IsPrefectureName(U) && has1 && has2) {
    F2->SetAssignedClass(TOKEN_CLASS_TRASH);
    list->SetItemClass(f2, TOKEN_CLASS_TRASH);
    return success();
  }

  // Misspelt names.
  if (TextIs(U, "TOYKO") || TextIs(U, "HORISHIMA")) {
    if (store()) return success();
  }
  // The search starts at character 1, so an SI at the very front does not set off the replacement.
  // HIROSIMA becomes HIROSHIMA for the lookup, while the stored text keeps the spelling that
  // setText gave R.
  if (U.FindAscii("SI", 1) > 0) {
    U.ReplaceAllFast(UniString::ConstructFromText("SI", kCharsetLatin1),
                     UniString::ConstructFromText("SHI", kCharsetLatin1));
    if (IsPrefectureName(U) && store()) return success();
  }
  // In the same way AYCHI is looked up as AICHI. If that fails, U is rebuilt from R, which undoes
  // both spelling changes for the last tests.
  if (U.FindAscii("Y", 1) > 0) {
    U.ReplaceAllFast(UniString::ConstructFromText("Y", kCharsetLatin1),
                     UniString::ConstructFromText("I", kCharsetLatin1));
    if (IsPrefectureName(U) && store()) return success();
    U = cleaned();
  }
  if (TextIs(U, "FU")) {
    store();
    return success();
  }
  if (withKen()) return success();
  return fail();
}

// ---- Building ----

bool CheckHandlerRomanised::CheckBuilding(MachineRecord& record) {
  // The last SBLDG token S is paired with a building that ends before it. When the pair is
  // repeated, B and S go to the second building classes; a single pair keeps the first ones. A
  // building without such a partner is accepted alone.
  ZBRL::Allocator* a = m_pStringAllocator;
  CjkToken& S = Writable(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_SBLDG), record, 0));
  const Expr bldg(a, ClassPredicate(TOKEN_CLASS_BLDG));
  const Expr beforeS(a, EndsBeforeTokenPredicate(&S, 0));
  CjkToken& B = FindFromEnd(bldg && beforeS, record, 1);
  // The repeated pair is looked for on every line.
  if (Holds(record,
            (Run(TOKEN_CLASS_BLDG) && Run(TOKEN_CLASS_SBLDG) && Run(TOKEN_CLASS_STREET) &&
             Run(TOKEN_CLASS_BLDG) && Run(TOKEN_CLASS_SBLDG))
                .Node(),
            -1)) {
    B.SetAssignedClass(TOKEN_CLASS_BLDG2);
    S.SetAssignedClass(TOKEN_CLASS_SBLDG2);
    return Verdict(record, true);
  }
  if (B.HasClass() && S.HasClass()) {
    B.SetAssignedClass(TOKEN_CLASS_BLDG);
    S.SetAssignedClass(TOKEN_CLASS_SBLDG);
    return Verdict(record, true);
  }
  CjkToken& B2 = FindFromEnd(bldg && !beforeS, record, 0);
  const CjkToken& N = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_NR2), record, 1);
  if (!B2.HasClass()) return Verdict(record, false);
  const std::int32_t d = record.lineText.FindDigit(B2.GetMatchInfo().GetBegin());
  B2.SetAssignedClass(TOKEN_CLASS_BLDG);
  // This sets where reading goes on after a lone building. With the building at 0 to 10 and the
  // first digit at 12, the position becomes 10, in front of the number. With the digit at 4 inside
  // an NR2 token from 3 to 6, it becomes 6, behind that number. Without a digit the position stays
  // as it is.
  if (d >= 0) {
    if (B2.GetMatchInfo().GetEnd() < d) {
      SetPosition(B2.GetMatchInfo().GetEnd(), record);
    } else if (N.HasClass() && N.GetMatchInfo().GetStart() <= d && d < N.GetMatchInfo().GetEnd()) {
      SetPosition(N.GetMatchInfo().GetEnd(), record);
    }
  }
  return Verdict(record, true);
}

// ---- Company and contact ----

namespace {

bool RatioBelow(const CjkToken& t, double x) { return KeywordCoverageBelowPredicate(x).Test(t); }

}  // namespace

bool CheckHandlerRomanised::CheckContact(MachineRecord& record) {
  CjkToken& c = Writable(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_CONTACT), record, 0));
  if (c.HasClass() && c.GetMatchInfo().GetMatchingWeight() > 1) {
    c.SetAssignedClass(TOKEN_CLASS_CONTACT);
    return Verdict(record, true);
  }
  // SetAssignedClass stands last because it changes the token, which must not happen when the
  // coverage test fails.
  if (RatioBelow(c, 0.4) && c.SetAssignedClass(TOKEN_CLASS_CONTACT)) return Verdict(record, true);
  SetPositionFromToken(c, record, false);
  return Verdict(record, false);
}

bool CheckHandlerRomanised::CheckCompany(MachineRecord& record) {
  const ClassPredicate cmp(TOKEN_CLASS_CMP);
  CjkToken& c1 = Writable(FindTokenFromEnd(cmp, record, 0));
  CjkToken& c2 = Writable(FindTokenFromEnd(cmp, record, 1));
  const auto pieces = [](const CjkToken& t) { return t.GetMatchInfo().GetPieceCount(); };
  if (&c1 != &c2 && c1.HasClass() && c2.HasClass() && (RatioBelow(c2, 0.34) || pieces(c2) > 1) &&
      (RatioBelow(c1, 0.34) || pieces(c1) > 0)) {
    UniString joined = Copy(c1.GetText());
    // The blank goes onto c1 before c2's text is moved over. The first company entry leaves the
    // list last, because the removal may disturb the references c1 and c2.
    joined.AppendAscii(" ");
    SetTextAndLength(c1, joined);
    c2.MoveTailTo(c1, 0, false);
    c1.SetAssignedClass(TOKEN_CLASS_CMP);
    ParseItemList* list = TokensOf(record);
    list->RemoveAt(list->IndexAt(TOKEN_CLASS_CMP, 0));
    return Verdict(record, true);
  }
  if (c1.HasClass() && c1.GetMatchInfo().GetGroup() == 0 && !RatioBelow(c1, 0.2)) {
    if (Holds(record, Run(TOKEN_CLASS_DDLO) && (Run(TOKEN_CLASS_BLDG) || Run(TOKEN_CLASS_NR1)), -1) ||
        Holds(record, Run(TOKEN_CLASS_BLDG) && Run(TOKEN_CLASS_NR1), -1) ||
        Holds(record, Run(TOKEN_CLASS_NR1) && Run(TOKEN_CLASS_BLDG), -1)) {
      c1.SetAssignedClass(TOKEN_CLASS_CMP);
      return Verdict(record, true);
    }
  }
  // A one-piece token with matched length 4 and coverage 0.95 passes; with length 5 and the same
  // coverage it does not.
  if ((RatioBelow(c1, 0.34) || pieces(c1) >= 2 ||
       (c1.GetMatchInfo().GetMatchedLength() < 5 && !RatioBelow(c1, 0.9))) &&
      c1.SetAssignedClass(TOKEN_CLASS_CMP)) {
    return Verdict(record, true);
  }
  SetPositionFromToken(c1, record, false);
  return Verdict(record, false);
}

// ---- Delivery service ----

bool CheckHandlerRomanised::CheckDeliveryService(MachineRecord& record) {
  return AcceptPostBoxRun(record, m_pStringAllocator, kNextLine);
}

}  // namespace QV

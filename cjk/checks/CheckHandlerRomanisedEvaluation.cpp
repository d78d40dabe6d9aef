// The romanised evaluation command: the area tokens checked against the
// Japanese reference records, duplicate REST tokens dropped, the shared
// finishing steps, a prefecture that is also a city, the trailing REST,
// and the romanised rule table over what the checks made of the tokens.

#include "cjk/checks/CheckHandlerRomanised.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/checks/PredicateExpr.h"
#include "cjk/checks/RomanisedReferenceLookup.h"
#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/evaluation/EvaluationRules.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "text/CharClass.h"
#include "text/NumeralHelpers.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

using Result = RomanisedReferenceLookup::LookupResult;

constexpr std::int32_t kJapan = 110;
// This is the score asked of names looked up as written. Names given a -KU or GUN ending by
// guesswork ask for 800000, and the number checked under a street asks for 900000.
constexpr std::int32_t kNameThreshold = 750000;

UniString Latin(ZBRL::Allocator* allocator, const char* text) {
  return UniString::ConstructFromTextWithAllocator(allocator, text, kCharsetLatin1);
}

Result LevelResult(std::int32_t level) {
  Result r;
  r.tokenClass = level;
  return r;
}

// A number written with digits only once a leading hyphen is gone.
bool DigitsAfterDash(const UniString& text, UniString& out) {
  // out is overwritten even when the answer is false. -12 gives 12, and the digit flag makes sure
  // that at least one digit is left once the hyphen is gone.
  out.Assign(text);
  out.DropLeadingDash();
  return (out.GetClassFlags() & CC_DIGIT) != 0 && out.IsAllDigits();
}

}  // namespace

// The variants come in a fixed order: KITA5 is tried as KITA5JO, then as written, then as
// OAZAKITA5. False means that variant j does not exist for this text, as with JO after a letter,
// and the callers go on to the next one.
bool CheckHandlerRomanised::BuildMatchVariant(std::uint32_t j, const UniString& text, UniString& out) {
  switch (j) {
    case 0: {
      const auto n = static_cast<std::int32_t>(text.GetCharLength());
      if (n == 0 || !IsNumeralDigit(text.CodePointAt(n - 1))) return false;
      out.Assign(text);
      out.AppendAscii("JO");
      return true;
    }
    case 1: out.Assign(text); return true;
    case 2:
      out.Assign(text);
      if (!text.StartsWithAscii("OAZA")) out.PrependAsciiN("OAZA", 4);
      return true;
    default: return false;
  }
}

bool CheckHandlerRomanised::MatchWithVariants(RomanisedReferenceLookup& lookup, const UniString& text,
                                              bool firstStage, Result& result, const UniString& extra) {
  // The first variant that matches wins, and out of the loop there is no match. The flags are
  // cleared before each try so that a failed variant leaves nothing for the next. With firstStage
  // set, LookupArea is asked before the scored search.
  UniString variant(m_pStringAllocator);
  for (std::uint32_t j = 0; j < m_nMatchVariants; ++j) {
    if (!BuildMatchVariant(j, text, variant)) continue;
    result.ClearMatchFlags();
    if (firstStage && lookup.LookupArea(variant, TOKEN_CLASS_DDLO, result)) return true;
    lookup.LookupAndScoreArea(variant, TOKEN_CLASS_DDLO, kNameThreshold, result, extra);
    if (result.matched) return true;
  }
  result.ClearMatchFlags();
  if (firstStage) result.exact = false;
  return false;
}

bool CheckHandlerRomanised::MatchInCandidateSet(RomanisedReferenceLookup& lookup, const UniString& text,
                                                Result& result, const UniString& extra) {
  // The same variants are scored against records that result has already been narrowed to. In
  // MatchReference the calls that lead here therefore come after RestrictByArea or
  // RestrictByFoundIds.
  UniString variant(m_pStringAllocator);
  for (std::uint32_t j = 0; j < m_nMatchVariants; ++j) {
    if (!BuildMatchVariant(j, text, variant)) continue;
    result.ClearMatchFlags();
    if (lookup.ScoreRestrictedAreaRecords(variant, TOKEN_CLASS_DDLO, kNameThreshold, result, extra)) {
      return true;
    }
  }
  result.ClearMatchFlags();
  return false;
}

bool CheckHandlerRomanised::MatchLastDdlo(RomanisedReferenceLookup& lookup, bool firstStage,
                                          Result& result) {
  const CjkToken& d = GetTokenList()->LastOfClass(TOKEN_CLASS_DDLO);
  return d.HasClass() && MatchWithVariants(lookup, d.GetText(), firstStage, result, UniString(m_pStringAllocator));
}

bool CheckHandlerRomanised::RematchLastDdlo(RomanisedReferenceLookup& lookup, Result& result) {
  result.ClearMatchFlags();
  const CjkToken& d = GetTokenList()->LastOfClass(TOKEN_CLASS_DDLO);
  return d.HasClass() && MatchInCandidateSet(lookup, d.GetText(), result, UniString(m_pStringAllocator));
}

// District KITA and number -5 are joined to KITA5, which the first variant then tries as KITA5JO.
// A number that is not all digits after its hyphen ends the attempt.
bool CheckHandlerRomanised::MatchDdloWithNumber(RomanisedReferenceLookup& lookup, Result& result) {
  const ParseItemList& list = *GetTokenList();
  const CjkToken& d = list.LastOfClass(TOKEN_CLASS_DDLO);
  const CjkToken& n = list.LastOfClass(TOKEN_CLASS_NR1);
  result.ClearMatchFlags();
  UniString t(m_pStringAllocator);
  if (!d.HasClass() || !n.HasClass() || !DigitsAfterDash(n.GetText(), t)) return false;
  return MatchInCandidateSet(lookup, UniString::ConstructConcat(d.GetText(), t), result,
                             Latin(m_pStringAllocator, "JO"));
}

// This looks for a district whose name includes the block number. Names that already end in a JO
// spelling are refused when there is a street token, since they need no number. The result also
// records how the match came about, in streetFirst and throughStreet, for MatchReference to act
// on.
bool CheckHandlerRomanised::MatchDdloCombination(RomanisedReferenceLookup& lookup, bool firstStage,
                                                 Result& result) {
  const ParseItemList& list = *GetTokenList();
  const CjkToken& d = list.LastOfClass(TOKEN_CLASS_DDLO);
  const CjkToken& n = list.FirstOfClass(TOKEN_CLASS_NR1);
  const CjkToken& s = list.LastOfClass(TOKEN_CLASS_STREET);
  const UniString none(m_pStringAllocator);
  if (!d.HasClass() || !n.HasClass()) return false;
  auto endsInJo = [](const UniString& t) {
    for (const char* e : {"JYOU", "JOU", "JYO", "JO"}) {
      if (t.EndsWithAscii(e)) return true;
    }
    return false;
  };
  if (s.HasClass() && (endsInJo(s.GetText()) || endsInJo(d.GetText()))) return false;
  const bool sameLine = s.HasClass() && s.GetMatchInfo().GetGroup() == d.GetMatchInfo().GetGroup();
  // A match here counts against the combination: the street text completes the district name, so
  // no number may be joined to it. In the reverse order the match is kept, and streetFirst later
  // stops the number from being moved.
  if (sameLine && d.GetMatchInfo().GetEnd() == s.GetMatchInfo().GetBegin() &&
      MatchWithVariants(lookup, UniString::ConstructConcat(d.GetText(), s.GetText()), firstStage, result,
                        none)) {
    result.ClearMatchFlags();
    return false;
  }
  if (sameLine && s.GetMatchInfo().GetEnd() == d.GetMatchInfo().GetBegin() &&
      MatchWithVariants(lookup, UniString::ConstructConcat(s.GetText(), d.GetText()), firstStage, result,
                        none)) {
    result.streetFirst = true;
    return true;
  }
  UniString t(m_pStringAllocator);
  if (!DigitsAfterDash(n.GetText(), t)) return false;
  const UniString jo = UniString::ConstructFromTextWithAllocator(m_pStringAllocator, "\xE6\x9D\xA1", kCharsetUtf8);
  if (MatchWithVariants(lookup, UniString::ConstructConcat(d.GetText(), t), firstStage, result, jo)) return true;
  // A street with the number is weaker evidence, so the second number must also be found,
  // perfectly and with a score above 999999. Without that the whole result is cleared, not just
  // its flags, because the street match must not be used.
  if (s.HasClass() &&
      MatchWithVariants(lookup, UniString::ConstructConcat(s.GetText(), t), firstStage, result, jo)) {
    const CjkToken& n2 = list.FirstOfClass(TOKEN_CLASS_NR2);
    if (n2.HasClass()) {
      Result number = LevelResult(TOKEN_CLASS_STREET);
      number.idSetIndex = result.idSetIndex;
      lookup.LookupAndScoreStreet(n2.GetText(), TOKEN_CLASS_STREET, 900000, number);
      if (number.perfect && number.score > 999999) {
        result.throughStreet = true;
        return true;
      }
    }
    result.Clear();
    return false;
  }
  return false;
}

// Lookups for the postal code, locality and district are compared, and tokens are changed where
// they support each other. A false return does not mean that nothing changed: a street may already
// have become a ward by then.
bool CheckHandlerRomanised::MatchReference(MachineRecord& record) {
  if (record.callData == nullptr || GetTokenList() == nullptr) return false;
  ParseItemList& list = *GetTokenList();
  RomanisedReferenceLookup lookup(m_pStringAllocator, static_cast<const LookupTextTables*>(record.callData),
                                  kJapan);
  const UniString none(m_pStringAllocator);
  Result pc = LevelResult(TOKEN_CLASS_PC), lo = LevelResult(TOKEN_CLASS_LO);
  Result dlo = LevelResult(TOKEN_CLASS_DLO), ddlo = LevelResult(TOKEN_CLASS_DDLO);
  Result ddlo2 = LevelResult(TOKEN_CLASS_DDLO);

  // ddlo is the district read together with a number or street, ddlo2 the district alone. Both are
  // kept because the number joins its area only if the combined reading holds up against the plain
  // one.
  MatchDdloCombination(lookup, false, ddlo);
  MatchLastDdlo(lookup, false, ddlo2);
  const CjkToken& lastPc = list.LastOfClass(TOKEN_CLASS_PC);
  if (lastPc.HasClass()) lookup.LookupExact(lastPc.GetText(), pc);
  CjkToken* firstLo = MutableTokenAt(list, list.IndexAt(TOKEN_CLASS_LO, 0));
  if (firstLo != nullptr && firstLo->HasClass()) {
    lookup.LookupAndScoreArea(firstLo->GetText(), TOKEN_CLASS_LO, kNameThreshold, lo, none);
  }

  // A street that is a ward.
  if (!list.LastOfClass(TOKEN_CLASS_DLO).HasClass()) {
    const std::int32_t si = list.IndexCount(TOKEN_CLASS_STREET) > 0
                                ? list.IndexAt(TOKEN_CLASS_STREET, list.IndexCount(TOKEN_CLASS_STREET) - 1)
                                : -1;
    CjkToken* s = MutableTokenAt(list, si);
    if (s != nullptr && s->HasClass() && (s->GetText().GetClassFlags() & CC_DIGIT) == 0) {
      UniString w = Copy(s->GetText());
      if (!w.EndsWithAscii("-KU")) w.AppendAscii("-KU");
      lookup.LookupAndScoreArea(w, TOKEN_CLASS_DLO, 800000, dlo, none);
    }
    // The ward reading needs support from another element: a perfect match sharing a record with
    // the postal code, or common ground with the locality or with one of the district readings.
    if (s != nullptr && s->HasClass() &&
        ((dlo.matched && dlo.perfect && lookup.SharesFoundId(dlo, pc)) ||
         lookup.KindListsIntersect(dlo, lo) || lookup.KindListsIntersect(ddlo2, dlo) ||
         lookup.KindListsIntersect(ddlo, dlo))) {
      s->SetAssignedClass(TOKEN_CLASS_DLO);
      UniString t = Copy(s->GetText());
      t.AppendAscii("-KU");
      SetTextAndLength(*s, t);
      list.SetItemClass(si, TOKEN_CLASS_DLO);
    }
  }
  // Area consistency.
  const bool h = ddlo.matched && pc.exact && lookup.SharesFoundId(ddlo, pc);
  const bool f = ddlo.matched && lo.matched && lookup.KindListsIntersect(ddlo, lo);
  const bool p = lo.matched && pc.matched && lookup.SharesFoundId(lo, pc);
  // joinBlock only closes the city-to-district trial below. Whether the number is joined is
  // decided by the score tests after it.
  bool joinBlock = false;
  if (f) {
    const bool l = lookup.RestrictByArea(ddlo, lo);
    lookup.RestrictByArea(ddlo2, lo);
    if (l) {
      joinBlock = true;
    } else if ((h || !lastPc.HasClass()) && lookup.RestrictByFoundIds(pc, ddlo)) {
      MatchDdloWithNumber(lookup, ddlo);
      RematchLastDdlo(lookup, ddlo2);
    }
  }
  // A city name that is a district name.
  if (!joinBlock && lo.matched && firstLo != nullptr && firstLo->GetText().EndsWithAscii("SHI")) {
    // ABASHIRI-SHI loses three characters and then its hyphen, and is looked up as ABASHIRIGUN.
    UniString g = Copy(firstLo->GetText());
    g.Truncate(static_cast<std::int32_t>(g.GetCharLength()) - 3);
    if (g.EndsWithAscii("-")) g.Truncate(static_cast<std::int32_t>(g.GetCharLength()) - 1);
    g.AppendAscii("GUN");
    Result district = LevelResult(TOKEN_CLASS_LO);
    lookup.LookupAndScoreArea(g, TOKEN_CLASS_LO, 800000, district, none);
    if (district.perfect) {
      if (lookup.RestrictByArea(ddlo, district)) {
        MatchDdloWithNumber(lookup, ddlo);
      } else {
        // The combined reading did not fit this GUN area, so the district alone is looked up again
        // in a fresh result. Only if it is found there does the locality token take the new name,
        // and the method returns without joining a number.
        const CjkToken& d = list.LastOfClass(TOKEN_CLASS_DDLO);
        Result m = LevelResult(TOKEN_CLASS_DDLO);
        if (d.HasClass() && MatchWithVariants(lookup, d.GetText(), true, m, none) &&
            lookup.RestrictByArea(m, district) &&
            MatchInCandidateSet(lookup, d.GetText(), m, none)) {
          SetTextAndLength(*firstLo, g);
          return true;
        }
      }
    }
  }
  // The block number joins its area.
  CjkToken& u = Writable(ddlo.throughStreet ? list.LastOfClass(TOKEN_CLASS_STREET)
                                            : list.LastOfClass(TOKEN_CLASS_DDLO));
  CjkToken& w = Writable(list.LastOfClass(TOKEN_CLASS_NR1));
  // A combined score of 760000 passes against 750000 for the plain district, unless only the plain
  // one is exact. A score of 800000 passes even against 900000 if both readings are perfect or
  // neither is.
  const bool scoresAgree =
      (ddlo.score >= ddlo2.score && ddlo.score > kNameThreshold && (!ddlo2.exact || ddlo.exact)) ||
      (ddlo.score > 799999 && ddlo.perfect == ddlo2.perfect);
  // When the locality and the postal code agree, the combined district has to agree with that
  // postal code as well.
  if (!ddlo.matched || (p && !h) || !scoresAgree || !u.HasClass() || !w.HasClass()) return false;
  // A postal code that matched no record leaves the texts alone; the two tokens are only marked.
  if (!pc.matched && list.IndexCount(TOKEN_CLASS_PC) > 0) {
    u.SetMarked(true);
    w.SetMarked(true);
    return true;
  }
  // The name is replaced before the number is moved in, because the comparison needs the bare
  // text.
  if (u.GetText().EqualsAscii("SHINKOMAI")) {
    SetTextAndLength(u, Latin(m_pStringAllocator, "SHINKOTONI"));
  }
  if (!ddlo.streetFirst) {
    w.MoveAllTo(u);
    CjkToken& fTok = Writable(list.LastOfClass(TOKEN_CLASS_NR2));
    CjkToken& gTok = Writable(list.LastOfClass(TOKEN_CLASS_NR3));
    // NR1 has gone into the area, so the numbers behind it move up: NR2 supplies NR1, NR3 supplies
    // NR2, and SBLDG supplies NR3. The order runs from the front because each step makes room for
    // the next. An NR3 left empty is removed.
    if (fTok.HasClass() && gTok.HasClass()) {
      SplitTokenAtSeparator(fTok, w);
      SplitTokenAtSeparator(gTok, fTok);
      CjkToken& hTok = Writable(list.LastOfClass(TOKEN_CLASS_SBLDG));
      if (hTok.HasClass()) SplitTokenAtSeparator(hTok, gTok);
      if (gTok.GetText().IsEmpty()) list.RemoveLastOfClass(TOKEN_CLASS_NR3);
    }
  }
  return true;
}

bool CheckHandlerRomanised::DropDuplicateRest(MachineRecord& record) {
  ZBRL::Allocator* a = m_pStringAllocator;
  const CjkToken& pc = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_PC), record, 1);
  const CjkToken& n2 = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_NR2), record, 1);
  auto span = [a](const CjkToken& t) {
    return Expr(a, SameStartPredicate(&t)) && Expr(a, SameLengthPredicate(&t));
  };
  const Expr rest(a, ClassPredicate(TOKEN_CLASS_REST));
  // A REST token that starts where the postal code or second number starts and has the same length
  // is a second reading of that text.
  RemoveLastTokenIf((rest && (span(pc) || span(n2))).Node(), record);
  const CjkToken& d = GetLastTokenIf(rest.Node(), record);
  // The empty texts are ruled out first, because an empty text is the end of any other and would
  // count as a repeat. Otherwise a REST such as TOKYO 100-0001 is dropped beside the postal code
  // 100-0001.
  if (d.HasClass() && pc.HasClass() && !d.GetText().IsEmpty() && !pc.GetText().IsEmpty()) {
    const UniString& x = d.GetText();
    const UniString& y = pc.GetText();
    if (x.GetCharLength() >= y.GetCharLength() ? x.EndsWith(y) : y.EndsWith(x)) {
      RemoveTokenFromEnd(rest.Node(), record);
    }
  }
  DropRestOverParsedText(record);
  return Settle(record);
}

// An address written over several lines (or pieces between commas) is read
// by the one-line patterns from its first line, which takes every element;
// the later lines then find only a REST token over that same text. Such a
// REST token holds no leftover: it repeats what the elements hold, and left
// in the list it became a building of the whole address.
void CheckHandlerRomanised::DropRestOverParsedText(MachineRecord& record) {
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return;
  auto covers = [](const CjkToken& outer, const CjkToken& inner) {
    const MatchInfo& o = outer.GetMatchInfo();
    const MatchInfo& i = inner.GetMatchInfo();
    return o.GetBegin() <= i.GetBegin() && i.GetEnd() <= o.GetEnd() && i.GetEnd() > i.GetBegin();
  };
  // The walk goes backwards because RemoveAt shifts the later entries, while those still to be
  // visited keep their places.
  for (std::int32_t k = list->IndexCount(TOKEN_CLASS_REST); k > 0; --k) {
    const std::int32_t r = list->IndexAt(TOKEN_CLASS_REST, k - 1);
    if (r < 0) continue;
    const CjkToken& rest = list->TokenAt(r);
    bool repeats = false;
    for (std::int32_t t = 0; t < list->Count() && !repeats; ++t) {
      const CjkToken& other = list->TokenAt(t);
      const std::int32_t c = other.GetTokenClass();
      if (t == r || c == TOKEN_CLASS_REST || c == TOKEN_CLASS_NONE || c == TOKEN_CLASS_TRASH ||
          c == TOKEN_CLASS_LINE) {
        continue;
      }
      // A REST from 0 to 40 repeats a street from 5 to 12 only if they belong to different groups.
      // Within one group both may stand. Elements of zero length do not count as covered.
      repeats = other.GetMatchInfo().GetGroup() != rest.GetMatchInfo().GetGroup() && covers(rest, other);
    }
    if (repeats) list->RemoveAt(r);
  }
}

// MatchReference goes first because it can change classes and move text between number tokens, and
// the following steps must work on what it leaves. Its result is not used: without reference data
// the evaluation simply goes on.
bool CheckHandlerRomanised::Evaluate(MachineRecord& record) {
  ZBRL::Allocator* a = m_pStringAllocator;
  MatchReference(record);
  DropDuplicateRest(record);
  RunFinishingSteps(record, nullptr);

  // A prefecture that is also a city.
  record.nextEvent = kTokenError;
  ParseItemList* list = TokensOf(record);
  if (record.nativeScript == 0 && list != nullptr) {
    CjkToken& v = Writable(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_PV), record, 0));
    bool anyLocality = false;
    for (std::int32_t k = 0; k < list->IndexCount(TOKEN_CLASS_LO); ++k) {
      anyLocality = anyLocality || list->TokenAt(list->IndexAt(TOKEN_CLASS_LO, k)).HasClass();
    }
    const UniString& t = v.GetText();
    // Without any locality, the province OSAKA becomes the locality OSAKASHI. The token, the list
    // entry and the slot are changed together, so that the name does not also remain as the
    // province.
    if (v.HasClass() && !anyLocality &&
        (t.EqualsAscii("OSAKA") || t.EqualsAscii("KYOTO") || t.EqualsAscii("NIIGATA"))) {
      v.SetAssignedClass(TOKEN_CLASS_LO);
      UniString city = Copy(t);
      city.AppendAscii("SHI");
      SetTextAndLength(v, city);
      ParseItemList* machine = GetTokenList();
      if (machine != nullptr && machine->IndexCount(TOKEN_CLASS_PV) > 0) {
        machine->SetItemClass(machine->IndexAt(TOKEN_CLASS_PV, machine->IndexCount(TOKEN_CLASS_PV) - 1),
                              TOKEN_CLASS_LO);
      }
      ClearSlot(TOKEN_CLASS_PV);
      record.nextEvent = kTokenOk;
    }
  }
  // The trailing REST: a contact, or else trash.
  const CjkToken& q = GetLastTokenIf(ClassPredicate(TOKEN_CLASS_REST), record);
  const CjkToken& s = FindTokenFromEnd(
      (Expr(a, ClassPredicate(TOKEN_CLASS_STREET)) && Expr(a, SameStartPredicate(&q)) &&
       Expr(a, SameLengthPredicate(&q)))
          .Node(),
      record, 1);
  const bool building = list != nullptr && list->FirstOfClass(TOKEN_CLASS_BLDG).HasClass();
  // The leftover becomes a contact only if no building is known, in the slot or in the list, and
  // no street covers the same text. With a building, or if storing fails, it goes to trash. A REST
  // that repeats a street is left alone here.
  if (q.HasClass() && !s.HasClass() && IsSlotEmpty(TOKEN_CLASS_BLDG) && !building &&
      StoreToken(q, TOKEN_CLASS_CONTACT)) {
    RemoveLastTokenIf(ClassPredicate(TOKEN_CLASS_REST), record);
    record.nextEvent = kNextLine;
  } else if (!s.HasClass() && q.HasClass()) {
    StoreToken(q, TOKEN_CLASS_TRASH);
  }
  // The building separator is put in before the rules run, so that they judge the finished token.
  AddNumberSeparator(record, TOKEN_CLASS_BLDG, false);
  {
    EvaluationContext context(m_pStringAllocator, record);
    EvaluateTokensRomanised(context, *this);
  }
  // This replaces the events set above; only the steps in between can see those through the
  // record.
  record.nextEvent = kEndParsing;
  return true;
}

}  // namespace QV

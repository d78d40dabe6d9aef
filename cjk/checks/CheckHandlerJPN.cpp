// The Japanese check commands: dispatch, and the country, postal-code,
// locality, delivery, company and contact checks.

#include "cjk/checks/CheckHandlerJPN.h"

#include <algorithm>
#include <cmath>

#include "cjk/checks/EvaluationRule.h"
#include "cjk/checks/EvaluationRuleList.h"
#include "cjk/checks/JapanNames.h"
#include "cjk/checks/PredicateExpr.h"
#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/checks/TokenActions.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/jpn/hints/JapaneseBlockKeywords.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/TokenPredicates.h"
#include "lexicon/JapaneseKeyword.h"
#include "text/CharClass.h"
#include "text/UniStringClassTests.h"
#include "text/charset/CharsetCodes.h"
#include "text/passes/JapaneseNormalizerHelpers.h"

namespace QV {
namespace {

// Sets the record's next event and the return value from the same flag, so the two cannot
// disagree; a check ends with one return of this call.
bool Outcome(MachineRecord& record, bool ok) {
  record.nextEvent = ok ? CheckHandler::kTokenOk : CheckHandler::kTokenError;
  return ok;
}

// A token with a class whose coverage lies below x (beyond rounding).
bool CoverageBelow(const CjkToken& t, double x) {
  // A token without a class counts as not below. The company and contact checks rely on this to
  // turn down a token that was not found.
  if (!t.HasClass()) return false;
  const double coverage = t.GetMatchInfo().GetCoverage();
  // The tolerance scales with the larger magnitude, so a coverage that differs from x by rounding
  // alone counts as equal and gives false.
  return x - coverage > 1e-9 * std::max(std::fabs(x), std::fabs(coverage));
}

// Besides ASCII and full-width digits, the Roman numeral characters U+2160 to U+217F count as
// digits here. FullWidthDigitsToAscii does not convert those.
bool IsDigitForPostalCode(std::uint32_t cp) {
  return (cp >= 0x30 && cp <= 0x39) || (cp >= 0x2160 && cp <= 0x217F) ||
         (cp >= 0xFF10 && cp <= 0xFF19);
}

// U+30FC and its half-width form U+FF70 are the Katakana long-vowel mark, which looks like a dash
// in Japanese text. U+2212 is the minus sign and U+00AD the soft hyphen.
bool IsHyphenLike(std::uint32_t cp) {
  return cp == 0x2D || cp == 0xAD || (cp >= 0x2010 && cp <= 0x2015) || cp == 0x2043 ||
         cp == 0x2212 || cp == 0xFF0D || cp == 0xFF70 || cp == 0x30FC;
}

// Compares positions, not texts. Both tokens need a class, so two tokens that were not found do
// not pass as the same span.
bool SameSpan(const CjkToken& t, const CjkToken& ref) {
  return t.HasClass() && ref.HasClass() &&
         t.GetMatchInfo().GetBegin() == ref.GetMatchInfo().GetBegin() &&
         t.GetMatchInfo().GetLength() == ref.GetMatchInfo().GetLength();
}

// t's text is a suffix of ref's (both non-empty, ref at least as long).
bool IsSuffixOf(const CjkToken& t, const CjkToken& ref) {
  if (!t.HasClass() || !ref.HasClass()) return false;
  const UniString& a = t.GetText();
  const UniString& b = ref.GetText();
  return a.GetUnitLength() > 0 && b.GetUnitLength() >= a.GetUnitLength() && b.EndsWith(a);
}

// Looks at the last token alone and removes at most one; an empty list stays as it is.
void RemoveLastIf(ParseItemList& list, const CheckHandler::TokenTest& test) {
  if (list.Count() > 0 && test(list.TokenAt(list.Count() - 1))) list.RemoveAt(list.Count() - 1);
}

// The text of `rest` without the characters of `pc`'s span, when the span
// lies inside the rest's and the rest's text maps one character to one
// position of it; false, `out` untouched, otherwise. A blank on each side of
// the cut leaves one blank; the result is trimmed.
bool RestWithoutSpan(const CjkToken& rest, const CjkToken& pc, UniString& out) {
  const MatchInfo& r = rest.GetMatchInfo();
  const MatchInfo& p = pc.GetMatchInfo();
  const UniString& text = rest.GetText();
  const std::int64_t n = text.GetCharLength();
  if (r.GetStart() < 0 || p.GetStart() < 0 || n == 0) return false;
  // Offsets in the line serve as offsets in the text only when the span is as long as the text. A
  // text changed in length since it was read fails here. The subtraction is done in 64 bits so
  // that it cannot overflow.
  if (std::int64_t{r.GetEnd()} - r.GetStart() != n) return false;
  if (p.GetStart() < r.GetStart() || p.GetEnd() > r.GetEnd() || p.GetEnd() <= p.GetStart()) {
    return false;
  }
  // With the rest at 10 to 20 and the code at 13 to 20, from is 3 and to is 10: the first three
  // characters stay and nothing follows them.
  const std::int32_t from = p.GetStart() - r.GetStart();
  const std::int32_t to = p.GetEnd() - r.GetStart();
  UniString before = UniString::ConstructSubstring(text, 0, from);
  UniString after = UniString::ConstructSubstring(text, to, -1);
  // The blank after the cut goes only when one already stands before it: "A 123 B" becomes "A B".
  // In "A123 B" the blank after the cut is the sole separator and has to stay.
  const bool blankBefore = from > 0 && IsWhiteSpaceCodePoint(text.CodePointAt(from - 1));
  if (blankBefore) after.TrimLeading();
  out.Assign(before);
  out.Append(after);
  out.TrimLeading();
  out.TrimTrailing();
  return true;
}

// Gives the place in the whole list of the last token of class c, or -1 when there is none.
// Callers pass that -1 on and then test for a null or classless token.
std::int32_t LastIndexOfClass(const ParseItemList& list, std::int32_t c) {
  const std::int32_t n = list.IndexCount(c);
  return n > 0 ? list.IndexAt(c, n - 1) : -1;
}

}  // namespace

bool CheckHandlerJPN::Dispatch(MachineRecord& record) {
  // The count is taken inside the cases and not ahead of the switch, so a command that falls to
  // the default is not counted and leaves the next event untouched.
  switch (record.commandId) {
    case 37: CountDispatch(); return CheckCountry(record);
    case 38: CountDispatch(); return CheckPostalCode(record);
    case 41: CountDispatch(); return CheckLocality(record);
    case 48: CountDispatch(); return CheckDeliveryService(record);
    case 49: CountDispatch(); return CheckCompany(record);
    case 50: CountDispatch(); return CheckContact(record);
    case 42: CountDispatch(); return CheckDependentLocality(record);
    case 43: CountDispatch(); return CheckDoubleDependentLocality(record);
    case 39: CountDispatch(); return CheckPrefecture(record);
    case 44: CountDispatch(); return CheckStreet(record, false);
    case 45: CountDispatch(); return CheckHouseNumber(record);
    case 46: CountDispatch(); return CheckBuilding(record);
    case 47: CountDispatch(); return CheckSubBuilding(record);
    case 78: CountDispatch(); return EvaluateTokens(record);
    default:
      return true;
  }
}

bool CheckHandlerJPN::CheckCountry(MachineRecord& record) {
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  const CjkToken& t = list->FirstOfClass(TOKEN_CLASS_CNTR);
  // The class alone is not enough: the token's text must also be a name of Japan. A rejection here
  // leaves the line position where it was.
  if (!t.HasClass() || !JapanNames::IsNameOfJapan(t.GetText())) return Outcome(record, false);
  StoreToken(t, TOKEN_CLASS_CNTR);
  return Outcome(record, true);
}

UniString& CheckHandlerJPN::HyphenatePostalCode(UniString& text) {
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  // The mark 〒 shifts the digit positions by one. For "〒1234567" n is 8 and a is 1, the loop stops
  // at i = 4, and the result is "〒123-4567".
  const std::int32_t a = n > 0 && text.CodePointAt(0) == 0x3012 ? 1 : 0;  // 〒
  if (n == 0 || n <= 3 + a) return text;
  std::int32_t i = a;
  while (i != a + 3 && IsDigitForPostalCode(text.CodePointAt(i))) {
    if (++i == n) break;
  }
  // Stops a second hyphen from going in. "123-456" also has seven characters and would otherwise
  // pass the length test below.
  if (i < n && IsHyphenLike(text.CodePointAt(i))) return text;
  if (n - a == 7) text.InsertAsciiN("-", i, 1);
  return text;
}

UniString& CheckHandlerJPN::FullWidthDigitsToAscii(UniString& text) {
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint32_t cp = text.CodePointAt(i);
    // The two digit ranges lie 0xFEE0 apart: U+FF11 becomes 0x31, the ASCII "1". One code point
    // replaces one, so n stays valid through the loop.
    if (cp >= 0xFF10 && cp <= 0xFF19) text.SetCodePointAt(i, cp - 0xFEE0);
  }
  return text;
}

bool CheckHandlerJPN::CheckPostalCode(MachineRecord& record) {
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  // The last postal-code token is the one judged. With none in the list, the line position goes
  // back to 0 and the check fails.
  CjkToken* pc = MutableTokenAt(*list, LastIndexOfClass(*list, TOKEN_CLASS_PC));
  if (pc == nullptr || !pc->HasClass()) {
    SetPosition(0, record);
    return Outcome(record, false);
  }
  const std::int32_t pcBegin = pc->GetMatchInfo().GetBegin();
  // Looks for a country token that ends at or before the start of the postal code. Whether one
  // exists decides below what counts as standing at the start of the line.
  const CjkToken& prev = FindTokenFromEnd(
      *list,
      [pcBegin](const CjkToken& t) {
        return t.IsClass(TOKEN_CLASS_CNTR) && t.GetMatchInfo().GetEnd() <= pcBegin;
      },
      1);
  UniString text(m_work);
  text.Assign(pc->GetText());
  // The hyphen goes in first; the digit test there knows full-width digits, so the order of the
  // two steps does not matter to it. The token gets the new text before it is judged, so a
  // rejected token keeps it too.
  FullWidthDigitsToAscii(HyphenatePostalCode(text));
  pc->SetText(text);

  // A weight of 3 or more is accepted wherever the code stands. If text precedes the country, or
  // the code when there is no country, the position also returns to 0. A failed store falls
  // through to the line-start test.
  if (pc->GetMatchInfo().GetMatchingWeight() >= 3 && StoreToken(*pc, 0)) {
    if ((prev.HasClass() && prev.GetMatchInfo().GetBegin() > 0) ||
        (!prev.HasClass() && pc->GetMatchInfo().GetStart() > 0)) {
      SetPosition(0, record);
    }
    return Outcome(record, true);
  }
  // A weaker match has to open the line, alone or behind a country that starts at 0. Without a
  // country, the end equals the length just when the span starts at 0: end 7 with length 7 passes,
  // end 10 with length 7 does not.
  const bool atLineStart =
      prev.HasClass() ? prev.GetMatchInfo().GetBegin() == 0
                      : pc->GetMatchInfo().GetEnd() == pc->GetMatchInfo().GetLength();
  if (atLineStart && StoreToken(*pc, 0)) return Outcome(record, true);
  SetPosition(0, record);
  return Outcome(record, false);
}

namespace {

// Romanised prefecture names the lookup does not know but that stand for
// prefectures: two common misspellings and Oita without its suffix.
const UniString& ToykoText() {
  // A function-local static is built on the first call and then shared by all handlers, so it must
  // not use a handler's work allocator.
  static const UniString text = UniString::ConstructFromText("TOYKO", kCharsetUtf8);
  return text;
}
const UniString& HorishimaText() {
  static const UniString text = UniString::ConstructFromText("HORISHIMA", kCharsetUtf8);
  return text;
}
const UniString& OitaText() {
  static const UniString text = UniString::ConstructFromText("OITA", kCharsetUtf8);
  return text;
}

UniString Ascii(ZBRL::Allocator* allocator, const char* text) {
  return UniString::ConstructFromTextWithAllocator(allocator, text, kCharsetUtf8);
}

}  // namespace

bool CheckHandlerJPN::IsRomanisedPrefecture(const UniString& text) const {
  // Works on a copy, so the caller's text keeps its suffix and can still be stored as it was
  // written.
  UniString s(m_work);
  s.Assign(text);
  if ((s.GetClassFlags() & CC_SPACE) != 0) s.TrimIfSpaced();
  const auto length = [&s] { return static_cast<std::int32_t>(s.GetCharLength()); };
  // Records that a suffix is gone so that the name itself is not cut as well. "KYOTOFU" becomes
  // "KYOTO"; without the flag the TO test below would shorten it to "KYO".
  bool suffixDropped = false;
  if (length() > 3) {
    if (s.EndsWithAscii("FU")) {
      s.Truncate(length() - 2);
      suffixDropped = true;
    } else if (s.EndsWithAscii("KEN")) {
      s.Truncate(length() - 3);
      suffixDropped = true;
    }
  }
  // The spelling with one K is cut to "HOKAI" before the lookup, while "HOKKAIDO" is kept whole.
  if (!suffixDropped && !s.StartsWithAscii("HOKKAIDO") && s.StartsWithAscii("HOKAIDO") &&
      length() > 2 && s.EndsWithAscii("DO")) {
    s.Truncate(length() - 2);
    suffixDropped = true;
  }
  if (!suffixDropped && length() > 2) {
    if (s.EndsWithAscii("TO")) {
      s.Truncate(length() - 2);
    } else if (length() > 10 && s.EndsWithAscii("PREFECTURE")) {
      s.Truncate(length() - 10);
      // Cutting PREFECTURE can leave the blank that stood before it, which would spoil the lookup.
      if ((s.GetClassFlags() & CC_SPACE) != 0) s.TrimIfSpaced();
    }
  }
  // Runs after the suffix is cut, since that is what exposes the hyphen: "OSAKA-FU" becomes
  // "OSAKA-" and then "OSAKA". A lone "-" is kept.
  if (length() > 1 && s.EndsWithAscii("-")) s.Truncate(length() - 1);
  // The prefecture keywords are held in capitals.
  s.ToUpper();
  return JapaneseNormalizer::IsJapaneseKeyword(s);
}

bool CheckHandlerJPN::CheckPrefecture(MachineRecord& record) {
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  const CjkToken& t = list->LastOfClass(TOKEN_CLASS_PV);
  if (!t.HasClass()) return Outcome(record, false);
  const UniString& text = t.GetText();

  // A prefecture name in kanji from the token's start. A name the city
  // suffix 市 follows is the city's (京都 of 京都市: its 都 is no suffix).
  std::uint16_t matched = 0;
  MatchPrefectureName(text, 0, matched);
  const std::int32_t end = t.GetMatchInfo().GetEnd();
  const auto lineLength = static_cast<std::int32_t>(record.lineText.GetCharLength());
  // The token's end is the offset of the character after it. In 京都市 the token 京都 ends at 2 in a
  // line of 3, and 市 stands at 2. A token that closes the line has no next character, hence the
  // bounds test before the read.
  const bool cityName =
      end > 0 && end < lineLength && record.lineText.CodePointAt(end) == 0x5E02;  // 市
  if (cityName) {
    // The start is copied before the removal because t refers to a token in the list and may not
    // outlive it.
    const std::int32_t begin = t.GetMatchInfo().GetBegin();
    list->RemoveLastOfClass(TOKEN_CLASS_PV);
    SetPosition(begin, record);
    return Outcome(record, false);
  }
  // Comes after the city test; the other way round, the 京都 of 京都市 would be stored as a prefecture.
  if (matched > 0 && StoreToken(t, 0)) return Outcome(record, true);
  // A short name in kana or full-width forms ending in 県.
  static const UniString kKen = UniString::ConstructFromText("県", kCharsetUtf8);
  // The limit of four characters includes 県, so the name itself has at most three: なら県 passes.
  if (text.EndsWith(kKen) && text.GetCharLength() <= 4 &&
      (text.GetClassFlags() & CC_KANA) != 0 && StoreToken(t, 0)) {
    return Outcome(record, true);
  }

  // A romanised name, with the usual spelling variants tried.
  UniString s(m_work);
  s.Assign(text);
  if ((s.HasSameUnits(ToykoText()) || s.HasSameUnits(HorishimaText())) && StoreToken(t, 0)) {
    return Outcome(record, true);
  }
  const UniString si = Ascii(m_work, "SI");
  // Turns "HIROSIMA" into "HIROSHIMA" for the lookup. The token's original text is what gets
  // stored. If the lookup fails, s keeps the SHI spelling for the steps below.
  if (s.Find(si, 1) >= 0) {
    s.ReplaceAll(si, Ascii(m_work, "SHI"));
    if (IsRomanisedPrefecture(s) && StoreToken(t, 0)) return Outcome(record, true);
  }
  const UniString y = Ascii(m_work, "Y");
  if (s.Find(y, 1) >= 0) {
    s.ReplaceAll(y, Ascii(m_work, "I"));
    if (IsRomanisedPrefecture(s) && StoreToken(t, 0)) return Outcome(record, true);
    s.Assign(text);
    s.TrimIfSpaced();
    s.TrimAnyOf(Ascii(m_work, "."));
    s.TrimAnyOf(Ascii(m_work, ","));
    s.TrimAnyOf(Ascii(m_work, ";"));
  }
  // A bare "FU" is accepted whatever the store returns.
  if (s.EqualsAscii("FU")) {
    StoreToken(t, 0);
    return Outcome(record, true);
  }
  if (!s.EndsWithAscii("KEN")) {
    // Added so that IsRomanisedPrefecture has a suffix to drop and then leaves the name alone.
    // "KYOTO" becomes "KYOTO-KEN", then "KYOTO-", then "KYOTO"; passed in without it, the name
    // would lose its own TO and be looked up as "KYO".
    s.AppendAscii("-KEN");
    if (IsRomanisedPrefecture(s) && StoreToken(t, 0)) return Outcome(record, true);
    // Compares the token's text and not s, which ends in "-KEN" by now.
    if (text.HasSameUnits(OitaText()) && StoreToken(t, 0)) return Outcome(record, true);
  }
  SetPosition(t.GetMatchInfo().GetBegin(), record);
  return Outcome(record, false);
}

bool CheckHandlerJPN::CheckLocality(MachineRecord& record) {
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  const CjkToken& last = list->TokenAt(list->Count() - 1);
  // A locality at the end of the list is taken at once, without the prefecture comparison below.
  // Its text goes straight into the slot, and the result is true even when there is no output
  // record.
  if (last.IsClass(TOKEN_CLASS_LO)) {
    if (CjkElementBlock* output = OutputRecord()) {
      output->SlotForClass(TOKEN_CLASS_LO).text.Assign(last.GetText());
    }
    return Outcome(record, true);
  }
  const CjkToken& pv = list->FirstOfClass(TOKEN_CLASS_PV);
  const CjkToken& lo = list->FirstOfClass(TOKEN_CLASS_LO);
  // With both tokens past the start of the line, a locality that begins with the prefecture's text
  // is refused, such as 奈良市 beside 奈良. The line position is not moved.
  if (pv.HasClass() && lo.HasClass() && pv.GetMatchInfo().GetBegin() != 0 &&
      lo.GetMatchInfo().GetBegin() != 0 && lo.GetText().StartsWith(pv.GetText())) {
    return Outcome(record, false);
  }
  if (!lo.HasClass()) return Outcome(record, false);
  StoreToken(lo, 0);
  return Outcome(record, true);
}

namespace {

// The first `i` characters are repeated right after themselves.
bool RepeatsPrefix(const UniString& text, std::int32_t i) {
  // Reads up to index 2i - 1, so the caller must make sure that the text has at least 2i
  // characters.
  for (std::int32_t k = 0; k < i; ++k) {
    if (text.CodePointAt(k) != text.CodePointAt(i + k)) return false;
  }
  return true;
}

bool HasDigit(const UniString& text) { return text.FindDigit(0) >= 0; }

}  // namespace

bool CheckHandlerJPN::CheckDependentLocality(MachineRecord& record) {
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  const std::int32_t n = static_cast<std::int32_t>(record.lineText.GetCharLength());
  auto shortAgainstLine = [n](const CjkToken& t) {
    if (n <= 0) return false;
    const double ratio = t.GetMatchInfo().GetLengthRatio(n);
    // The ratio must lie under 0.46 by more than rounding: 0.40 passes, 0.46 does not. An empty
    // line gives no ratio and fails the test above.
    return 0.46 - ratio > 1e-9 * std::max(0.46, std::fabs(ratio));
  };
  const std::int32_t k = IndexFromEnd(
      *list,
      [&](const CjkToken& t) {
        // Coverage has to be at least 0.2 while the share of the line stays small. The search runs
        // from the end, so the last token that meets all four conditions wins.
        return t.IsClass(TOKEN_CLASS_DLO) && !HasDigit(t.GetText()) && !CoverageBelow(t, 0.2) &&
               shortAgainstLine(t);
      },
      0);
  CjkToken* d = MutableTokenAt(*list, k);
  const bool hasD = d != nullptr && d->HasClass();
  const CjkToken& lo = list->LastOfClass(TOKEN_CLASS_LO);
  if (hasD && lo.HasClass() && lo.GetMatchInfo().GetCityFound() &&
      d->GetMatchInfo().GetMachiFound()) {
    // Drops the last token of the list whatever its class. The tokens d and lo must not be used
    // after this.
    if (list->Count() > 0) list->RemoveAt(list->Count() - 1);
    return Outcome(record, false);
  }
  const CjkToken& pv = list->LastOfClass(TOKEN_CLASS_PV);
  static const UniString kKu = UniString::ConstructFromText("区", kCharsetUtf8);
  // With neither locality nor prefecture in the list, a name ending in 区 is accepted without the
  // start-position test below. Accepting here means setting the assigned class; this check stores
  // no text.
  if (hasD && !lo.HasClass() && !pv.HasClass() && d->GetText().EndsWith(kKu)) {
    d->SetAssignedClass(TOKEN_CLASS_DLO);
    return Outcome(record, true);
  }
  // A dependent locality before the current combination's first token (an
  // earlier combination's reading on a referenced list) is not this one's.
  const std::int32_t start = list->IsReferenced() ? list->GetStartPosition() : 0;
  // On a referenced list that starts at 4, a match at index 3 is not accepted and goes on to the
  // rejection steps.
  if (hasD && k >= start) {
    d->SetAssignedClass(TOKEN_CLASS_DLO);
    // A marked token with empty text still counts as accepted, but it is taken off the list so
    // that no empty district remains.
    if (d->IsMarked() && d->GetText().GetCharLength() == 0) {
      list->RemoveLastOfClass(TOKEN_CLASS_DLO);
    }
    return Outcome(record, true);
  }
  const CjkToken& f = FindForward(
      *list,
      [](const CjkToken& t) {
        return t.IsClass(TOKEN_CLASS_DLO) &&
               (HasDigit(t.GetText()) || t.GetMatchInfo().GetMatchingWeight() != 3);
      },
      0);
  const CjkToken& g = FindForward(
      *list, [](const CjkToken& t) { return t.IsClass(TOKEN_CLASS_DLO); }, 0);
  // True when a district holds a digit or has a weight other than 3, or when districts exist but
  // none passed the tests above. The reading is then undone: the last token goes and the line
  // position steps back.
  if (f.HasClass() || (g.HasClass() && !hasD)) {
    if (list->Count() > 0) list->RemoveAt(list->Count() - 1);
    record.Position = record.PreviousPosition;
  }
  // Looked up afresh because the removal above may have taken the token that was last.
  const CjkToken& last = list->LastOfClass(TOKEN_CLASS_DLO);
  if (last.HasClass() && last.GetText().GetCharLength() == 0) ClearSlot(TOKEN_CLASS_DLO);
  return Outcome(record, false);
}

bool CheckHandlerJPN::CheckDoubleDependentLocality(MachineRecord& record) {
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  ZBRL::Allocator* a = m_work;
  // Handles, so that the tokens outlive a removal by the rules' actions.
  const auto held = [&](std::int32_t c) {
    // A missing class gives index -1 here. The code below dereferences the four tokens without a
    // null test, so it relies on the handle carrying a classless token in that case.
    return list->GetHandle(LastIndexOfClass(*list, c));
  };
  CjkTokenHandle hD = held(TOKEN_CLASS_DDLO);
  CjkTokenHandle hN2 = held(TOKEN_CLASS_NR2);
  CjkTokenHandle hN1 = held(TOKEN_CLASS_NR1);
  CjkTokenHandle hS = held(TOKEN_CLASS_STREET);
  // Releases the four handles on every return path. It is declared before the actions and rules
  // that point at the tokens, so those are destroyed first.
  struct Release {
    CjkTokenHandle* h[4];
    ~Release() {
      for (CjkTokenHandle* x : h) x->Release();
    }
  } release{{&hD, &hN2, &hN1, &hS}};
  CjkToken* D = hD.token;
  const CjkToken* N2 = hN2.token;
  const CjkToken* N1 = hN1.token;
  CjkToken* S = hS.token;
  const CjkToken& L = list->FirstOfClass(TOKEN_CLASS_LO);

  const bool c1 =
      L.HasClass() && L.GetText().StartsWith(JapaneseBlockKeywords::g_kusNAGOYA);
  const bool c2 = D->HasClass() && D->GetText().EndsWith(JapaneseBlockKeywords::g_kusBAN);
  // A street made up wholly of digits is more likely a number, so the first action list does not
  // give it the street class.
  const bool streetDigits =
      S->HasClass() && HasDigit(S->GetText()) && IsAllDigitClass(S->GetText());

  // A block text that repeats its start («本町本町一») keeps one copy.
  if (D->HasClass()) {
    const UniString& text = D->GetText();
    const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
    if (n >= 4) {
      // Finds where the first character comes back. In 本町本町一二 n is 6 and i stops at 2; the two
      // characters 本町 match the next two, the text is cut to 本町, and a line position of 10 becomes
      // 6.
      std::int32_t i = 1;
      while (i < n / 2 && text.CodePointAt(i) != text.CodePointAt(0)) ++i;
      // Requiring i to be at least 2 leaves a doubled single character alone, and keeping i below
      // n / 2 keeps RepeatsPrefix inside the text.
      if (i < n / 2 && i >= 2 && RepeatsPrefix(text, i) && D->TruncateText(i)) {
        // The line position moves back by the characters cut off, never
        // before the line's start.
        record.PreviousPosition = record.Position;
        record.Position = record.Position > n - i ? record.Position - (n - i) : 0;
      }
    }
  }

  TokenActionList a1(a);
  a1.Add(AssignClassAction(D, TOKEN_CLASS_DDLO));
  if (!streetDigits && !D->IsMarked()) a1.Add(AssignClassAction(S, TOKEN_CLASS_STREET));
  a1.Add(SetStatusAction(kTokenOk));
  TokenActionList a2(a);
  // The index of the first NR1 token is fixed here, before the rules run. The rule that uses this
  // list also requires an NR1 token, so the -1 is not acted on there.
  a2.Add(AssignClassAction(D, TOKEN_CLASS_DDLO))
      .Add(RemoveTokenAction(list->IndexCount(TOKEN_CLASS_NR1) > 0
                                 ? list->IndexAt(TOKEN_CLASS_NR1, 0)
                                 : -1))
      .Add(SetStatusAction(kTokenOk));
  TokenActionList a3(a);
  a3.Add(AssignClassAction(D, TOKEN_CLASS_DDLO)).Add(SetStatusAction(kTokenOk));

  const Expr ddlo(a, TokenClassPredicate(TOKEN_CLASS_DDLO));
  const Expr nr1(a, TokenClassPredicate(TOKEN_CLASS_NR1));
  const Expr nr2(a, TokenClassPredicate(TOKEN_CLASS_NR2));
  const Expr street(a, TokenClassPredicate(TOKEN_CLASS_STREET));
  const Expr emptyS(a, TokenAbsentOrEmptyPredicate(S));
  const Expr markedN1(a, TokenMarkedPredicate(N1));
  const Expr markedS(a, TokenMarkedPredicate(S));
  // The negated tests are about the held tokens, not about the token at
  // the match position: they are decided once, before the rules run (no
  // action of these rules changes a mark, a class or a span).
  const Expr ddloThenNr2 = ddlo && nr2 && Expr(a, EndsBeforeTokenPredicate(D, N2, 1));
  bool blockBeforeNumber;
  {
    // Uses a state of its own, so that this trial match leaves nothing behind in the evaluation of
    // the rules.
    EvaluationState probe(list, a);
    blockBeforeNumber = ddloThenNr2.Node().Evaluate(probe);
  }
  // Needs an unmarked block that ends in g_kusBAN and a first locality that starts with
  // g_kusNAGOYA.
  const Expr p1 = ddlo && Expr(a, ConstantPredicate(!TokenMarkedPredicate(D).Holds())) &&
                  Expr(a, ConstantPredicate(c2)) && Expr(a, ConstantPredicate(c1));
  // Accepts any block with text unless it stands right before the second number. The neighbour
  // patterns after this serve the blocks that fail here: empty ones, and those before that number.
  const Expr p2 =
      Expr(a, ConstantPredicate(!TokenAbsentOrEmptyPredicate(D).Holds() && !blockBeforeNumber));
  const Expr p3 = ddlo && nr1 && markedN1 && street && markedS;
  const Expr p4 = ddlo && street;
  const Expr after = (((nr1 || Expr(a, TokenClassPredicate(TOKEN_CLASS_BLDG))) ||
                       Expr(a, TokenClassPredicate(TOKEN_CLASS_SBLDG))) ||
                      Expr(a, TokenClassPredicate(TOKEN_CLASS_CMP))) ||
                     Expr(a, TokenClassPredicate(TOKEN_CLASS_CONTACT));
  // Without a street text, the block needs another neighbour to support it: a first number, a
  // building, a sub-building, a company or a contact.
  const Expr p5 = (ddlo && emptyS) && after;
  const EvaluationRule r1(a, p1.Node(), &a1);
  const EvaluationRule r2(a, p2.Node(), &a1);
  const EvaluationRule r3(a, p3.Node(), &a2);
  const EvaluationRule r4(a, p4.Node(), &a3);
  const EvaluationRule r5(a, p5.Node(), &a3);
  EvaluationRuleList rules(a, this, &record, EvaluationRuleList::AnyGroup{true});
  for (const EvaluationRule* r : {&r1, &r2, &r3, &r4, &r5}) rules.Add(r);
  // No Outcome call is needed: the action lists themselves set kTokenOk.
  if (rules.Evaluate()) return true;

  const CjkToken& last = FindTokenFromEnd(
      *list, [](const CjkToken& k) { return k.IsClass(TOKEN_CLASS_DDLO); }, 0);
  if (last.HasClass() && last.GetText().GetCharLength() == 0) ClearSlot(TOKEN_CLASS_DDLO);
  record.nextEvent = kTokenError;
  // If the repeated text was cut above, PreviousPosition holds the position from before the cut,
  // so this also takes back that move.
  record.Position = record.PreviousPosition;
  return false;
}

bool CheckHandlerJPN::CheckDeliveryService(MachineRecord& record) {
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  const CjkToken& t = FindTokenFromEnd(
      *list, [](const CjkToken& k) { return k.IsClass(TOKEN_CLASS_POBOX_DESC); }, 0);
  // POBOX_DESC has no element of its own: the store fails and the token is
  // rejected, whatever its weight.
  if (t.HasClass() && t.GetMatchInfo().GetMatchingWeight() >= 3 && StoreToken(t, 0)) {
    return Outcome(record, true);
  }
  SetPositionFromToken(t, record, false);
  return Outcome(record, false);
}

bool CheckHandlerJPN::CheckCompany(MachineRecord& record) {
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  const CjkToken& t = FindTokenFromEnd(
      *list, [](const CjkToken& k) { return k.IsClass(TOKEN_CLASS_CMP); }, 0);
  // Low coverage speaks for a company here: 0.2 is accepted, and 0.5 is accepted only when the
  // match has two or more pieces. A token that was not found fails both tests.
  if ((CoverageBelow(t, 0.34) || (t.HasClass() && t.GetMatchInfo().GetPieceCount() >= 2)) &&
      StoreToken(t, 0)) {
    return Outcome(record, true);
  }
  SetPositionFromToken(t, record, false);
  return Outcome(record, false);
}

bool CheckHandlerJPN::CheckContact(MachineRecord& record) {
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  const CjkToken& t = FindTokenFromEnd(
      *list, [](const CjkToken& k) { return k.IsClass(TOKEN_CLASS_CONTACT); }, 0);
  // The limit is strict: 0.39 passes and 0.4 does not. The number of pieces plays no part, unlike
  // in the company check.
  if (CoverageBelow(t, 0.4) && StoreToken(t, 0)) return Outcome(record, true);
  SetPositionFromToken(t, record, false);
  return Outcome(record, false);
}

bool CheckHandlerJPN::DropTrailingRest(MachineRecord& record) {
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, true);
  auto ofClass = [](std::int32_t c) {
    return [c](const CjkToken& k) { return k.IsClass(c); };
  };
  // Copies: the removals below may release the items these came from.
  const CjkToken pc(m_work, FindTokenFromEnd(*list, ofClass(TOKEN_CLASS_PC), 1));
  const CjkToken nr2(m_work, FindTokenFromEnd(*list, ofClass(TOKEN_CLASS_NR2), 1));
  const CjkToken dep(m_work, FindTokenFromEnd(*list, ofClass(TOKEN_CLASS_DEPST), 1));
  RemoveLastIf(*list, [&](const CjkToken& k) {
    return k.IsClass(TOKEN_CLASS_REST) &&
           (SameSpan(k, pc) || SameSpan(k, nr2) || IsSuffixOf(k, dep));
  });
  // Read again after the removal, since a different token may now be last.
  const CjkToken& r = list->TokenAt(list->Count() - 1);
  // Either text may be the longer one: a rest "4567" is dropped beside the code "123-4567" because
  // the code ends with it. Empty texts are shut out first, as every text ends with an empty one.
  if (r.IsClass(TOKEN_CLASS_REST) && pc.HasClass() && r.GetText().GetUnitLength() > 0 &&
      pc.GetText().GetUnitLength() > 0 &&
      (r.GetText().GetUnitLength() >= pc.GetText().GetUnitLength()
           ? r.GetText().EndsWith(pc.GetText())
           : pc.GetText().EndsWith(r.GetText()))) {
    RemoveLastIf(*list, ofClass(TOKEN_CLASS_REST));
  }
  // A stored postal code inside the rest (an area line after the street
  // line): its characters are the PostalCode element's, not the rest's.
  const std::int32_t last = list->Count() - 1;
  // The slot test keeps the characters from being lost: with no postal code stored, cutting them
  // from the rest would leave them in no element.
  if (last >= 0 && list->TokenAt(last).IsClass(TOKEN_CLASS_REST) && pc.HasClass() &&
      !IsSlotEmpty(TOKEN_CLASS_PC)) {
    UniString left(m_work);
    if (RestWithoutSpan(list->TokenAt(last), pc, left)) {
      // A rest that held nothing but the code and blanks is removed, so that no empty REST token
      // stays in the list.
      if (left.GetCharLength() == 0) {
        list->RemoveAt(last);
      } else {
        list->HandleAt(last).token->SetText(left);
      }
    }
  }
  return Outcome(record, true);
}

}  // namespace QV

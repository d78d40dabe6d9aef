// JpnReferenceChecker: lookups of one key by token class and the name
// variants tried after the key itself.

#include "cjk/checks/JpnReferenceChecker.h"

#include <utility>

#include "cjk/checks/TextScanCursor.h"
#include "text/CharClass.h"
#include "text/NumeralHelpers.h"
#include "text/UniStringClassTests.h"
#include "text/japanese/JapaneseKeywordConstants.h"

namespace QV {
namespace {

namespace K = JapaneseKeywordConstants;

// Element types of the lookup keys.
constexpr std::int32_t kStreetKeyType = 2;
constexpr std::int32_t kPostalKeyType = 15;
constexpr std::int32_t kAreaKeyType = 16;

// The town and block markers are references to the cursor's own strings, so the variants built
// here and the cuts made by TextScanCursor use the same text.
struct Texts {
  UniString aza = Make(u"\u5B57");                // 字
  UniString koaza = Make(u"\u5C0F\u5B57");        // 小字
  UniString oaza = Make(u"\u5927\u5B57");         // 大字
  const UniString& machi = TextScanCursor::TownMarker();
  UniString ban = Make(u"\u756A");                // 番
  const UniString& chome = TextScanCursor::BlockMarker();
  UniString ku = Make(u"\u533A");                 // 区
  UniString shuri = Make(u"\u9996\u91CC");        // 首里
  UniString dai = Make(u"\u7B2C");                // 第
  UniString smallKe = Make(u"\u30F6");            // ヶ
  UniString space = Make(u" ");
  UniString wideSpace = Make(u"\u3000");

  // The units are counted up to the terminating zero, so a literal may not contain a zero unit of
  // its own.
  static UniString Make(const char16_t* text) {
    std::uint32_t n = 0;
    while (text[n] != 0) ++n;
    return UniString::ConstructFromUnitsCounted(text, n);
  }
};

// A function-local static is built on the first call, so TextScanCursor's markers are not
// requested during static initialisation.
const Texts& T() {
  static const Texts texts;
  return texts;
}

bool EndsWithDigit(const UniString& text) {
  // The length test comes first because an empty text would otherwise be read at index -1.
  const auto n = static_cast<std::int32_t>(text.GetCharLength());
  return n > 0 && IsNumeralDigit(text.CodePointAt(n - 1));
}

bool Contains(const UniString& text, const UniString& pattern, std::int32_t from = 0) {
  return text.Find(pattern, from) >= 0;
}

// `prefix` + `text` on the text's allocator.
UniString Prefixed(ZBRL::Allocator* allocator, const UniString& prefix, const UniString& text) {
  UniString out(allocator, prefix);
  out.Append(text);
  return out;
}

// Exactly two characters of the prefix are used, so a caller must pass a prefix of that length, as
// LookupByClass does with "2_" and "1_".
UniString PrefixedAscii(ZBRL::Allocator* allocator, const char* prefix, const UniString& text) {
  UniString out(allocator, text);
  out.PrependAsciiN(prefix, 2);
  return out;
}

}  // namespace

// ---- Keys ----

namespace {

// Shared by the three key makers below. The normalizer is a member of the checker and keeps its
// country between calls, so the country is set again before each use. The cut to the lookup bound
// comes last and so works on the trimmed and filtered key.
UniString NormalizeKey(ZBRL::Allocator* allocator, ElementNormalizer& normalizer,
                       std::int32_t country, const UniString& text, std::int32_t type) {
  UniString value(allocator, text);
  UniString key(allocator);
  normalizer.SetCountry(country);
  normalizer.Normalize(key, value, type);
  key.TrimIfSpaced();
  if (!key.IsEmpty()) key.ApplyFilterPass(11);
  TextScanCursor::CutToLookupBound(key);
  return key;
}

}  // namespace

// Used for district and sub-district variants alike; a variant needs a key made from its own text,
// since the key the caller passed belongs to the unchanged name.
UniString JpnReferenceChecker::NormalizeAreaKey(const UniString& text) {
  return NormalizeKey(m_allocator, m_normalizer, m_country, text, kAreaKeyType);
}

UniString JpnReferenceChecker::NormalizeStreetKey(const UniString& text) {
  return NormalizeKey(m_allocator, m_normalizer, m_country, text, kStreetKeyType);
}

// Here the element type follows from the token class, whereas the two methods above fix it.
UniString JpnReferenceChecker::NormalizeKeyForClass(const UniString& text, std::int32_t kind) {
  return NormalizeKey(m_allocator, m_normalizer, m_country, text,
                      TextScanCursor::ElementTypeOfKind(kind));
}

// ---- Lookups by class ----

bool JpnReferenceChecker::LookupByClass(std::int32_t kind, const UniString& key,
                                        const UniString& raw) {
  // Without a reference nothing can be confirmed, and the call does not count against the budget.
  if (m_reference == nullptr) return false;
  // The budget counts calls of this method, not the loads behind them: one call for class 9 may
  // try more than a dozen name variants and still counts once. Past the limit each call answers
  // false and is recorded in m_budgetStops.
  if (m_lookupCount >= kMaxLookups) {
    ++m_budgetStops;
    return false;
  }
  ++m_lookupCount;
  switch (kind) {
    case 4: {
      UniString k(m_allocator, key);
      return m_idSet.LoadFromText(k);
    }
    case 7: {
      UniString k(m_allocator, key);
      const bool found = m_idSet.LoadKind(k, 1);
      // The answer is true whether or not the postal code agrees; the agreement is only noted in
      // PostalCodeMatchesLocality, which CheckSubDistrict later reads for one-character names.
      // When nothing is found the flag keeps its earlier value.
      if (found && PostalCodeConfirmed) {
        PostalCodeMatchesLocality = m_idSet.FindFirstInKind(1);
        return true;
      }
      return found;
    }
    case 8:
      if (CheckDistrictVariants(PrefixedAscii(m_allocator, "2_", key), raw)) return true;
      // The fallback key is tried for the name as written only, without the kana variants.
      return CheckDistrict(PrefixedAscii(m_allocator, "1_", key), raw);
    case 9:
      return CheckSubDistrictVariants(key, raw);
    case 10:
    case 11:
    case 15:
      return CheckStreetVariants(key, raw);
    default:
      return false;
  }
}

// Loads the ids of the key into m_idSet and weighs them against what is already confirmed. Each
// load replaces the set that the Find calls read, so they must follow their own load with no other
// lookup in between.
bool JpnReferenceChecker::CheckDistrict(const UniString& key, const UniString& raw) {
  UniString k(m_allocator, key);
  if (!m_idSet.LoadKind(k, 2)) return false;
  if (PostalCodeConfirmed) {
    // Agreement with the postal code is enough here; the record is not compared with the raw text.
    if (m_idSet.FindFirstInKind(3) || m_idSet.FindFirstInKind(2)) return true;
    if (LocalityConfirmed && m_idSet.FindFirstCommon(1, 2)) {
      return m_recordLookup.MatchKind2(raw);
    }
    // A short code names too wide an area to refuse a district outright.
    return ShortPostalCode && !LocalityConfirmed;
  }
  // With neither postal code nor locality confirmed there is nothing to contradict the district,
  // so finding its key suffices.
  if (!LocalityConfirmed) return true;
  if (m_idSet.FindFirstCommon(1, 2)) return m_recordLookup.MatchKind2(raw);
  return false;
}

// Answers whether the name fits the confirmed parts of the address. postalConfirmed is only ever
// set to true, never cleared, so the caller must initialise it.
bool JpnReferenceChecker::CheckSubDistrict(const UniString& key, const UniString& raw,
                                           bool& postalConfirmed) {
  UniString k(m_allocator, key);
  if (!m_idSet.LoadKind(k, 3)) return false;
  if (PostalCodeConfirmed && m_idSet.FindFirstInKind(3)) {
    // Once the postal code points at this sub-district the record's answer is final; a mismatch
    // does not fall through to the area tests below.
    const bool r = m_recordLookup.MatchKind3(raw);
    if (r) postalConfirmed = true;
    return r;
  }
  // Whether the sub-district agrees with the municipality (and district)
  // already established; then its record decides.
  bool underArea = false;
  if (LocalityConfirmed && DloConfirmed) {
    // With both levels confirmed, agreement with the district alone still lets the record decide,
    // while agreement with the municipality alone is refused. Only agreement with both goes on to
    // the one-character rule at the end.
    if (!(m_idSet.FindFirstCommon(1, 3) && m_idSet.FindFirstCommon(2, 3))) {
      return m_idSet.FindFirstCommon(2, 3) && m_recordLookup.MatchKind3(raw);
    }
    underArea = true;
  } else if (LocalityConfirmed && m_idSet.FindFirstCommon(1, 3)) {
    underArea = true;
  }
  if (!underArea) {
    if (!DloConfirmed) {
      // Without a confirmed district or area agreement, only a name of five or more characters is
      // distinctive enough for a record match, and only while no postal code is confirmed: four
      // characters are refused, five go on. This also holds when a confirmed locality shares no
      // entry with the name.
      if (PostalCodeConfirmed || raw.GetCharLength() <= 4) return false;
      return m_recordLookup.MatchKind3(raw);
    }
    return m_idSet.FindFirstCommon(2, 3) && m_recordLookup.MatchKind3(raw);
  }
  if (!m_recordLookup.MatchKind3(raw)) return false;
  if (raw.GetCharLength() > 1) return true;
  // A one-character name stands only where the postal code does not
  // already tie the address to the locality.
  return !PostalCodeMatchesLocality;
}

// Tests a shortened name strictly by postal code. Success leaves TrimNextMatch set, which
// SearchReference uses to move the end of its match back by one character.
bool JpnReferenceChecker::CheckSubDistrictByPostalCode(const UniString& key,
                                                       const UniString& raw) {
  UniString k(m_allocator, key);
  if (!m_idSet.LoadKind(k, 3) || !PostalCodeConfirmed || !m_idSet.FindFirstInKind(3)) {
    return false;
  }
  m_recordLookup.ResetCommon13();
  if (!m_recordLookup.MatchKind3(raw)) return false;
  TrimNextMatch = true;
  return true;
}

// Goes from the narrowest search to the widest, and each load counts only when the record lookup
// also matches the raw text.
bool JpnReferenceChecker::CheckStreet(const UniString& key, const UniString& raw) {
  {
    UniString k(m_allocator, key);
    if (m_idSet.LoadCompound(k, true) && m_recordLookup.MatchSearchList(raw)) return true;
  }
  if (m_idSet.LoadCompoundForKind(key, 3) && m_recordLookup.MatchSearchList(raw)) return true;
  // The last search is tied to level 2 only, so it is allowed just when no postal code, locality
  // or district is confirmed that it could contradict.
  if (PostalCodeConfirmed || LocalityConfirmed || DloConfirmed) return false;
  if (m_idSet.LoadCompoundForKind(key, 2)) return m_recordLookup.MatchSearchList(raw);
  return false;
}

// ---- Name variants ----

bool JpnReferenceChecker::CheckDistrictVariants(const UniString& key, const UniString& raw) {
  if (CheckDistrict(key, raw)) return true;
  {
    UniString w(m_allocator, raw);
    // The kana conversions report whether they changed anything, so an unchanged name is not
    // looked up again.
    if (w.EnlargeSmallKatakana() && CheckDistrict(NormalizeAreaKey(w), w)) return true;
  }
  UniString w(m_allocator, raw);
  if (w.ShrinkKatakana()) return CheckDistrict(NormalizeAreaKey(w), w);
  return false;
}

// Tries the variants in a fixed order and stops at the first hit, so moving a step can change
// which reading wins. Each variant starts from raw unless a step says otherwise, and is compared
// with the record in its changed form.
bool JpnReferenceChecker::CheckSubDistrictVariants(const UniString& key, const UniString& raw) {
  const Texts& t = T();
  ZBRL::Allocator* a = m_allocator;
  bool postal = false;
  auto check = [&](const UniString& w) { return CheckSubDistrict(NormalizeAreaKey(w), w, postal); };

  // 1. The key as given; a name that does not end in a number may also
  // stand for its text minus the last character under the postal code.
  if (CheckSubDistrict(key, raw, postal)) {
    // The full name already matched under the postal code, so no shorter reading is needed.
    if (postal) return true;
    if (raw.GetCharLength() <= 2 || EndsWithDigit(raw)) return true;
    UniString w(a, raw);
    w.Truncate(static_cast<std::int32_t>(raw.GetCharLength()) - 1);
    // The result is deliberately not used, since the name is accepted either way; what counts is
    // the TrimNextMatch flag the call may set. A three-character name is tried here with its first
    // two characters.
    CheckSubDistrictByPostalCode(NormalizeAreaKey(w), w);
    return true;
  }
  // 2, 3. Full-width digits; a number read as a 条.
  {
    bool changed = false;
    UniString w(a, UniString::ConstructFullWidthDigitsReporting(raw, changed));
    if (changed && check(w)) return true;
    // A trailing number gets the 条 at the end, as in 北３ to 北３条.
    if (EndsWithDigit(w)) {
      UniString jo(a, w);
      jo.Append(K::g_kusJO);
      if (check(jo)) return true;
    } else {
      // Otherwise the 条 goes behind the first number inside the name. For 北３西, p is 1; with q at 1
      // the insertion is at index 2 and gives 北３条西. A name that begins with the number is left out
      // by p > 0.
      const std::int32_t p = w.FindDigit(0);
      const std::int32_t q = p > 0 ? w.DigitRunEnd(p) : -1;
      if (p > 0 && q > 0) {
        w.Insert(K::g_kusJO, q + 1, -1);
        if (check(w)) return true;
      }
    }
  }
  // 4. Kanji numerals before 条 and 丁目 as digits.
  {
    UniString w(a, raw);
    ConvertNumeralsBeforeMarkers(9, w);
    // This check does not depend on a change, so a name without such numerals is looked up again
    // here under the key that NormalizeAreaKey makes from it.
    if (check(w)) return true;
  }
  // 5. A number as a 番町.
  if ((raw.GetClassFlags() & CC_DIGIT) != 0) {
    UniString w(a, UniString::ConstructFullWidthDigits(raw));
    // A name that already has 番 or 町 is skipped, because appending 番町 would double the marker; a
    // plain ３ becomes ３番町.
    if (!Contains(w, t.ban) && !Contains(w, t.machi)) {
      w.Append(t.ban);
      w.Append(t.machi);
      if (check(w)) return true;
    }
  }
  // 6, 7. With and without 大字 and 町.
  const std::int32_t oaza = raw.Find(t.oaza, 0);
  // Only a 大字 inside the name is removed; one at index 0 or at the end stays.
  if (oaza > 0 && !raw.EndsWith(t.oaza)) {
    UniString w(a, raw);
    w.RemoveAll(t.oaza);
    if (check(w)) return true;
  }
  if (!raw.EndsWith(t.machi)) {
    const std::int32_t e = raw.Find(t.machi, 0);
    if (e >= 0 && oaza < 0) {
      UniString w(a, raw);
      // The two checks build on the same text: for A町B, e is 1, so the first tries A町大字B and the
      // second, after removing 町, A大字B.
      w.Insert(t.oaza, e + 1, -1);
      if (check(w)) return true;
      w.RemoveAll(t.machi);
      if (check(w)) return true;
    }
  }
  // 8, 9. With a leading 字 or 大字.
  if (check(Prefixed(a, t.aza, raw))) return true;
  if (check(Prefixed(a, t.oaza, raw))) return true;
  // 10, 11. Without 区; with the 首里 of Okinawa's old names.
  if (raw.Find(t.ku, 1) > 0) {
    // The search began at index 1, so a 区 that is only the first character does not lead here, but
    // RemoveAll then takes out every 区 in the name.
    UniString w(a, raw);
    w.RemoveAll(t.ku);
    if (check(w)) return true;
  }
  if (!raw.StartsWith(t.shuri)) {
    if (check(Prefixed(a, t.shuri, raw))) return true;
  }
  // 12, 13. Small and large kana.
  {
    UniString w(a, raw);
    if (w.EnlargeSmallKatakana() && check(w)) return true;
  }
  {
    UniString w(a, raw);
    if (w.ShrinkKatakana() && check(w)) return true;
  }
  // 14. Without inner blanks.
  if (raw.Find(t.space, 1) > 0) {
    UniString w(a, raw);
    w.RemoveAll(t.space);
    if (check(w)) return true;
  } else if (raw.Find(t.space, 0) < 0 && raw.Find(t.wideSpace, 1) > 0) {
    // Wide blanks are removed only when the name has no narrow blank at all; a name with both
    // kinds loses just the narrow ones in the branch above.
    UniString w(a, raw);
    w.RemoveAll(t.wideSpace);
    if (check(w)) return true;
  }
  // 15-18. Common character confusions.
  if (raw.Find(t.smallKe, 1) > 0) {
    UniString w(a, raw);
    w.ReplaceAll(t.smallKe, K::g_kusGA_KANA);
    if (check(w)) return true;
  }
  if (Contains(raw, K::g_kusSEN)) {
    UniString w(a, raw);
    w.ReplaceAll(K::g_kusSEN, K::g_kusHI);
    if (check(w)) return true;
  }
  if (Contains(raw, K::g_kusMichi)) {
    UniString w(a, raw);
    w.ReplaceAll(K::g_kusMichi, K::g_kusDori);
    if (check(w)) return true;
  }
  {
    const bool rai2 = Contains(raw, K::g_kusRAI_2);
    const bool rai3 = Contains(raw, K::g_kusRAI_3);
    // Both replacements work on one copy, so a name with both characters is tried first with one
    // replaced and then with both.
    UniString w(a, raw);
    if (rai2) {
      w.ReplaceAll(K::g_kusRAI_2, K::g_kusRAI);
      if (check(w)) return true;
    }
    if (rai3) {
      w.ReplaceAll(K::g_kusRAI_3, K::g_kusRAI);
      if (check(w)) return true;
    }
  }
  // 19. Without 町.
  if (raw.Find(t.machi, 1) > 0) {
    UniString w(a, raw);
    w.RemoveAll(t.machi);
    // This is the last variant, so its answer is the answer of the whole method.
    return check(w);
  }
  return false;
}

// The street counterpart of the method above: each variant gets a street key from its own text and
// the first hit ends the search.
bool JpnReferenceChecker::CheckStreetVariants(const UniString& key, const UniString& raw) {
  const Texts& t = T();
  ZBRL::Allocator* a = m_allocator;
  auto check = [&](const UniString& w) { return CheckStreet(NormalizeStreetKey(w), w); };

  if (CheckStreet(key, raw)) return true;
  if (check(Prefixed(a, t.aza, raw))) return true;
  {
    UniString w(a, raw);
    if (w.ConvertKanjiNumeralRun(0, true, false) && check(w)) return true;
  }
  if (check(Prefixed(a, t.koaza, raw))) return true;
  if (check(Prefixed(a, t.oaza, raw))) return true;
  // The digit before 条 and 丁目 as a kanji numeral, the earlier first.
  {
    UniString w(a, raw);
    const std::int32_t f = w.Find(K::g_kusJO, 0);
    const std::int32_t e = w.Find(t.chome, 0);
    if (f >= 0 || e >= 0) {
      std::int32_t first = f, second = e;
      // A missing marker is -1 and must end up in second. With only 丁目 at index 1, f is -1 and e
      // is 1, and the swap gives first 1 and second -1.
      if (first < 0 || (second >= 0 && second < first)) std::swap(first, second);
      bool changed = w.DigitToKanji(first == 0 ? 0 : first - 1, first);
      // The conversion stands before the || so that it runs even when the first one changed
      // something. For ３条２丁目, first is 1 and second is 3, so the ranges are 0 to 1 and 2 to 3;
      // second stays valid only because a digit is replaced by a single character.
      if (second >= 0) changed = w.DigitToKanji(second == 0 ? 0 : second - 1, second) || changed;
      if (changed && check(w)) return true;
    }
  }
  if (raw.StartsWith(t.dai)) {
    UniString w(a, raw);
    // The block marker goes before the digits are converted: 第３丁目 becomes 第３ and then 第三.
    if (w.EndsWith(t.chome)) w.RemoveAll(t.chome);
    w.DigitToKanji(1, static_cast<std::int32_t>(w.GetCharLength()));
    if (check(w)) return true;
  }
  {
    UniString w(a, raw);
    if (w.ShrinkKatakana() && check(w)) return true;
  }
  {
    UniString w(a, raw);
    if (w.EnlargeSmallKatakana() && check(w)) return true;
  }
  if (raw.StartsWith(t.machi)) {
    UniString w(a, UniString::ConstructFullWidthDigits(raw));
    w.RemoveAll(t.machi);
    // Zeros can be leading only once the 町 in front is gone, so this step must follow the removal:
    // 町０３ becomes ０３ and then ３.
    w.RemoveLeadingZeros();
    if (check(w)) return true;
  }
  if (raw.EndsWith(K::g_kusCHO)) {
    UniString w(a, UniString::ConstructFullWidthDigits(raw));
    w.ReplaceAll(K::g_kusCHO, t.chome);
    w.RemoveLeadingZeros();
    return check(w);
  }
  return false;
}

void JpnReferenceChecker::ConvertNumeralsBeforeMarkers(std::int32_t kind, UniString& text) {
  // Acts for class 9 only; a text made up of digits alone has no numeral to convert.
  if (kind != 9 || IsAllDigitClass(text)) return;
  const std::int32_t jo = text.Find(K::g_kusJO, 0);
  const std::int32_t chome = text.Find(T().chome, 0);
  // The later marker first, so that the earlier position stays valid.
  const std::int32_t later = jo > chome ? jo : chome;
  // For 三条二丁目, 条 is at 1 and 丁目 at 3, so later is 3 and earlier is 1. A missing marker is -1 and
  // always lands in earlier; with neither present both are -1 and the text stays unchanged.
  const std::int32_t earlier = jo > chome ? chome : jo;
  if (later >= 0) text.ReplaceNumeralWithDigits(0, later, true);
  if (earlier >= 0) text.ReplaceNumeralWithDigits(0, earlier, true);
}

void JpnReferenceChecker::AppendChomeToNumber(std::int32_t kind, UniString& text) {
  TextScanCursor::NormalizeNumberSuffix(kind, text);
}

}  // namespace QV

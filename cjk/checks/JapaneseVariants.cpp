// Japanese variant generation.

#include "cjk/checks/JapaneseVariants.h"

#include <string>

#include "text/CharClass.h"
#include "text/NumeralHelpers.h"
#include "text/japanese/FullWidthKatakana.h"

namespace QV {
namespace {

// Builds two lists joined by bars from one address word: spelling variants, and normalised forms
// for comparison. GenerateVariants normalises the word and sends it through the street or area
// steps by word kind; these derive spellings and pass each to AddVariant, which feeds both lists.
// Leading zeros are dropped in extra entries appended along the way, and the end marks come last,
// once nothing more is added.
constexpr std::int32_t kJapan = 110;
constexpr std::uint32_t kKanjiOrKana = CC_HAN | CC_HAN_GROUP_B | CC_JAPANESE_SPECIFIC | CC_KANA;

UniString Text(ZBRL::Allocator* allocator, const char16_t* units) {
  return UniString::ConstructFromUnitsCountedWithAllocator(
      allocator, units, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(units)));
}

bool Has(const UniString& text, std::uint32_t flags) { return (text.GetClassFlags() & flags) != 0; }
bool HasDigits(const UniString& text) { return Has(text, CC_DIGIT); }
// Searches the whole joined list, so a text inside a longer entry also counts as present: 12 is
// found in 123.
bool Contains(const UniString& list, const UniString& text) { return list.Find(text, 0) >= 0; }

bool IsZero(std::uint32_t cp, bool asciiOnly) { return cp == '0' || (!asciiOnly && cp == 0xFF10); }
bool IsDigitUnit(std::uint32_t cp, bool asciiOnly) {
  return (cp >= '0' && cp <= '9') || (!asciiOnly && cp >= 0xFF10 && cp <= 0xFF19);
}

// The list rebuilt with the leading zeros of each number of two or more
// digits dropped (a number of zeros only stays); `keepWhenEndsInZero` keeps
// a number whose last digit is 0 as it is.
UniString WithoutLeadingZeros(ZBRL::Allocator* allocator, const UniString& list, bool asciiOnly,
                              bool keepWhenEndsInZero) {
  UniString out(allocator);
  const auto n = static_cast<std::int32_t>(list.GetCharLength());
  std::int32_t i = 0;
  while (i < n) {
    const std::uint32_t cp = list.CodePointAt(i);
    if (!IsDigitUnit(cp, asciiOnly)) {
      out.AppendCodePoint(cp);
      ++i;
      continue;
    }
    std::int32_t end = i;
    while (end < n && IsDigitUnit(list.CodePointAt(end), asciiOnly)) ++end;
    std::int32_t from = i;
    // With the flag set, 010 stays 010 while 05 still becomes 5.
    const bool keep = keepWhenEndsInZero && IsZero(list.CodePointAt(end - 1), asciiOnly);
    if (end - i > 1 && !keep) {
      std::int32_t firstOther = i;
      while (firstOther < end && IsZero(list.CodePointAt(firstOther), asciiOnly)) ++firstOther;
      // For 007 the copy starts at the 7; for 000 no other digit is found, so from stays at i and
      // the run is kept whole.
      if (firstOther < end) from = firstOther;
    }
    for (std::int32_t k = from; k < end; ++k) out.AppendCodePoint(list.CodePointAt(k));
    i = end;
  }
  return out;
}

// Appends a zero-free copy of the entire list, not only of the entries that changed: 05|7 becomes
// 05|7|5|7.
void AppendZeroFree(ZBRL::Allocator* allocator, UniString& list, bool asciiOnly,
                    bool keepWhenEndsInZero) {
  const auto n = static_cast<std::int32_t>(list.GetCharLength());
  bool zeroBeforeLast = false;
  // The last character is left out because a zero there cannot lead a longer number; without an
  // earlier zero the rebuild is skipped.
  for (std::int32_t i = 0; i + 1 < n && !zeroBeforeLast; ++i) {
    zeroBeforeLast = IsZero(list.CodePointAt(i), asciiOnly);
  }
  if (!zeroBeforeLast) return;
  UniString rebuilt = WithoutLeadingZeros(allocator, list, asciiOnly, keepWhenEndsInZero);
  // The rebuild only ever drops characters, so a shorter result is the sign that something
  // changed.
  if (rebuilt.GetCharLength() < list.GetCharLength()) list.AppendWithSeparator(rebuilt, u'|');
}

// The kanji numeral run that ends just before `pos` becomes full-width
// digits; false when there is none.
bool NumeralBeforeToDigits(UniString& text, std::int32_t pos) {
  return text.ConvertKanjiNumeralRun(pos, true, true);
}

bool EveryCharIsKanjiNumeral(const UniString& text) {
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(text.GetCharLength()); ++i) {
    if (!IsKanjiNumeral(text.CodePointAt(i))) return false;
  }
  // An empty text passes the loop untested, so it is ruled out here.
  return text.GetCharLength() != 0;
}

bool OnlyAsciiSpaces(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] != u' ') return false;
  }
  return true;
}

// AddVariant filters its argument in place; the copy keeps the caller's text intact for later
// steps.
void AddVariantOfCopy(ZBRL::Allocator* allocator, const UniString& variant, UniString& variants,
                      UniString& compareForms) {
  UniString copy(allocator, variant);
  AddVariant(allocator, copy, variants, compareForms);
}

// Here l collects the compare forms and r the variants, the reverse of the order in which
// AddVariant takes them.
void StreetVariants(ZBRL::Allocator* allocator, UniString& s, UniString& l, UniString& r,
                    std::int32_t level) {
  const UniString chome = Text(allocator, u"\u4E01\u76EE");  // 丁目
  {
    UniString v(allocator, s);
    // Shrinking is tried only when enlarging reports no change, so at most one of the two
    // spellings is added.
    if (v.EnlargeSmallKatakana() || v.ShrinkKatakana()) AddVariant(allocator, v, r, l);
  }
  if (level == 1) {
    UniString w = ChomeForm(allocator, s);
    if (!w.IsEmpty()) {
      AddVariant(allocator, w, r, l);
      AppendZeroFreeForm(allocator, r);
      // A form without digits, such as 三丁目, has its numeral run converted; one with digits is
      // widened instead and added only if the list lacks it.
      if (!HasDigits(w)) {
        w.ConvertKanjiNumeralRun(0, true, false);
        AddVariant(allocator, w, r, l);
        AppendZeroFreeForm(allocator, r);
      } else if (w.ToFullWidthDigits() && !Contains(r, w)) {
        AddVariant(allocator, w, r, l);
        AppendZeroFreeForm(allocator, r);
      }
    } else if (HasDigits(s)) {
      UniString wide(allocator, s);
      if (wide.ToFullWidthDigits() && !Contains(r, wide)) {
        AddVariant(allocator, wide, r, l);
        AppendZeroFreeForm(allocator, r);
      }
      // Reached only when ChomeForm gave nothing and the text has digits, as with 3CHOUME, which
      // becomes 3CHOME.
      if (!Has(s, kKanjiOrKana) && s.EndsWithAscii("CHOUME")) {
        UniString v(allocator, s);
        v.ReplaceAll(Text(allocator, u"CHOUME"), Text(allocator, u"CHOME"));
        AddVariant(allocator, v, r, l);
      }
    }
  }
  // Guarantees an entry when no step above added one. AddVariant filters s itself here, so the
  // steps below work on the filtered text.
  if (r.IsEmpty()) {
    AddVariant(allocator, s, r, l);
    AppendZeroFreeForm(allocator, r);
  }
  if (!s.IsAllDigits()) {
    UniString v(allocator, s);
    // The digits before 番地 are tried first; the search for 番 alone follows when that changes
    // nothing.
    std::int32_t p = v.Find(Text(allocator, u"\u756A\u5730"), 0);  // 番地
    bool changed = p >= 0 && v.DigitToKanji(0, p);
    if (!changed) {
      p = v.Find(Text(allocator, u"\u756A"), 0);  // 番
      changed = p >= 0 && v.DigitToKanji(0, p);
    }
    if (changed && !Contains(r, v)) {
      AddVariant(allocator, v, r, l);
      AppendZeroFreeForm(allocator, r);
    }
  }
  if (level == 1) {
    UniString chiwari = ChiwariForm(allocator, s);
    if (!chiwari.IsEmpty()) AddVariant(allocator, chiwari, r, l);
    if (s.GetCharLength() != 0 && s.FirstCodePoint() == 0x7B2C) {  // 第
      UniString v(allocator, s);
      // Starts at 1 to step over the 第 already checked.
      v.DigitToKanji(1, static_cast<std::int32_t>(v.GetCharLength()));
      AddVariant(allocator, v, r, l);
    }
    // The Han test looks at the variants, not at s, so a form added above can satisfy it: A3 gains
    // A3丁目 and therefore also 字A3.
    if (Has(r, CC_HAN) && !s.IsAllDigits() &&
        !(s.GetCharLength() != 0 && s.FirstCodePoint() == 0x5B57)) {  // 字
      UniString v = UniString::ConstructConcatWithAllocator(allocator, Text(allocator, u"\u5B57"), s);
      AddVariant(allocator, v, r, l);
    }
  }
  {
    UniString wide(allocator, s);
    if (wide.ToFullWidthDigits()) AddVariant(allocator, wide, r, l);
  }
  AddSuffixStrippedVariants(allocator, s, r, l);
  {
    UniString v(allocator, s);
    // Texts with 丁目 are left to the next block, which converts the numeral standing just before
    // that word rather than one at the start.
    if (!v.IsAllDigits() && v.Find(chome, 0) < 0 && v.ConvertKanjiNumeralRun(0, true, false)) {
      AddVariant(allocator, v, r, l);
    }
  }
  {
    UniString d(allocator, s);
    bool changed = false;
    const std::int32_t p = d.Find(chome, 0);
    if (p >= 1) changed = NumeralBeforeToDigits(d, p) || changed;
    // Searched in d after the first conversion, since that may have changed the length and moved
    // the position.
    const std::int32_t q = d.Find(Text(allocator, u"\u6761"), 0);  // 条
    if (q >= 1) changed = NumeralBeforeToDigits(d, q) || changed;
    if (changed) AddVariant(allocator, d, r, l);
  }
}

// Takes its lists in the same order as StreetVariants, compare forms before variants. Texts with
// Han characters leave early, so the romanised endings further down apply only to the rest.
void AreaVariants(ZBRL::Allocator* allocator, UniString& s, UniString& l, UniString& r,
                  std::int32_t level) {
  UniString v(allocator, s);
  const std::int32_t p = v.Find(Text(allocator, u"\u6761"), 0);  // 条
  if (p > 0) {
    NumeralBeforeToDigits(v, p);
    AddVariant(allocator, v, r, l);
  }
  // Measured on v, which may already carry the converted numeral, so the 町 ending is cut from that
  // form and not from s.
  const auto vn = static_cast<std::int32_t>(v.GetCharLength());
  if (vn != 0 && v.CodePointAt(vn - 1) == 0x753A) {  // 町
    v.Truncate(vn - 1);
    AddVariant(allocator, v, r, l);
  }
  // The search begins at 1, so an ideographic space in first place alone does not trigger this;
  // once triggered, every such space is removed.
  if (s.FindChar(0x3000, 1) > 0) {
    UniString t(allocator, s);
    t.RemoveCodePoint(0x3000);
    AddVariant(allocator, t, r, l);
  }
  if (Has(s, CC_HAN)) {
    const UniString mizuhashi = Text(allocator, u"\u6C34\u6A4B");  // 水橋
    if (!s.StartsWith(mizuhashi)) {
      UniString t = UniString::ConstructConcatWithAllocator(allocator, mizuhashi, s);
      AddVariant(allocator, t, r, l);
    }
    return;
  }
  if (level != 1) {
    const auto n = static_cast<std::int32_t>(s.GetCharLength());
    // Swaps the ending, so SAKAEMACHI gives SAKAECHO and the reverse. Both endings are then also
    // appended to the full text, whatever it ends in.
    if (s.EndsWithAscii("MACHI")) {
      UniString t = UniString::ConstructLeft(s, n - 5);
      t.AppendAscii("CHO");
      AddVariant(allocator, t, r, l);
    } else if (s.EndsWithAscii("CHO")) {
      UniString t = UniString::ConstructLeft(s, n - 3);
      t.AppendAscii("MACHI");
      AddVariant(allocator, t, r, l);
    }
    UniString machi(allocator, s);
    machi.AppendAscii("MACHI");
    AddVariant(allocator, machi, r, l);
    UniString cho(allocator, s);
    cho.AppendAscii("CHO");
    AddVariant(allocator, cho, r, l);
    if (level == 3 && s.StartsWithAscii("AZA")) {
      UniString oaza(allocator, s);
      oaza.ReplaceAll(Text(allocator, u"AZA"), Text(allocator, u"OAZA"));
      AddVariant(allocator, oaza, r, l);
    }
  }
  UniString wide(allocator, s);
  if (wide.ToFullWidthDigits() && !Contains(r, wide)) AddVariant(allocator, wide, r, l);
}

}  // namespace

// Filters the variant in place and appends it without a duplicate test, so callers that want none
// check first. The compare form is derived from the filtered text and is listed only when it is
// not empty and not already found.
void AddVariant(ZBRL::Allocator* allocator, UniString& variant, UniString& variants,
                UniString& compareForms) {
  variant.KeepAlphanumeric(true, false);
  variants.AppendWithSeparator(variant, u'|');

  UniString form(allocator, variant);
  form.ApplyConversionPass(10, 0);
  form.ApplyConversionPass(0, kJapan);
  form.RemoveCodePoint('-');
  // Case is folded before the duplicate test, so spellings that differ only in case share one
  // compare form.
  if (Has(form, CC_LOWER)) form.ToUpper();
  form.KeepAlphanumeric(true, true);
  form.NormalizeForCompare(false);
  if (!form.IsEmpty() && !Contains(compareForms, form)) compareForms.AppendWithSeparator(form, u'|');
}

// Counts ASCII and full-width digits alike and also strips numbers that end in 0, so 010 gains 10.
void AppendZeroFreeForm(ZBRL::Allocator* allocator, UniString& variants) {
  AppendZeroFree(allocator, variants, false, false);
}

// Looks at ASCII digits only and leaves numbers ending in 0 alone, unlike the variant list: 05
// gains 5, but 010 gains nothing.
void AppendZeroFreeCompareForm(ZBRL::Allocator* allocator, UniString& compareForms) {
  AppendZeroFree(allocator, compareForms, true, true);
}

// Returns the text with a chome mark, or an empty string when none fits, which StreetVariants
// takes as the signal to try its other spellings. A plain 3 becomes 3丁目, and 5KITA becomes
// 5CHOMEKITA.
UniString ChomeForm(ZBRL::Allocator* allocator, const UniString& text) {
  UniString t(allocator, text);
  t.TrimIfSpaced();
  if (t.IsEmpty()) return UniString(allocator);
  const UniString chome = Text(allocator, u"\u4E01\u76EE");
  const auto n = static_cast<std::int32_t>(text.GetCharLength());
  const bool lastIsDigit = n > 1 && IsNumeralDigit(text.CodePointAt(n - 1));
  if (t.IsAllDigits() || lastIsDigit || EveryCharIsKanjiNumeral(t)) {
    t.Append(chome);
    return t;
  }
  if (HasDigits(t)) {
    static const char* const kDirections[] = {"MINAMI", "KITA", "HIGASHI"};
    for (const char* direction : kDirections) {
      if (!t.EndsWithAscii(direction)) continue;
      UniString from(allocator);
      from.AppendAscii(direction);
      UniString to(allocator);
      to.AppendAscii("CHOME");
      to.AppendAscii(direction);
      t.ReplaceAll(from, to);
      return t;
    }
  }
  return UniString(allocator);
}

// Accepts only a text that is all digits: 12 becomes 第１２地割, and anything else gives an empty
// string.
UniString ChiwariForm(ZBRL::Allocator* allocator, const UniString& text) {
  UniString t(allocator, text);
  t.TrimIfSpaced();
  if (t.IsEmpty() || !t.IsAllDigits()) return UniString(allocator);
  t.ToFullWidthDigits();
  UniString out = Text(allocator, u"\u7B2C");  // 第
  out.Append(t);
  out.Append(Text(allocator, u"\u5730\u5272"));  // 地割
  return out;
}

void AddSuffixStrippedVariants(ZBRL::Allocator* allocator, const UniString& text,
                               UniString& variants, UniString& compareForms) {
  static const char16_t* const kSuffixes[] = {u"\u756A\u5730", u"\u756A", u"\u30D0\u30F3\u30C1",
                                              u"\u30D0\u30F3"};  // 番地 番 バンチ バン
  // None of the suffixes is an ending of another, so at most one can match and the loop returns
  // after handling it.
  for (const char16_t* suffix : kSuffixes) {
    const UniString s = Text(allocator, suffix);
    if (!text.EndsWith(s)) continue;
    UniString v = UniString::ConstructLeft(
        text, static_cast<std::int32_t>(text.GetCharLength() - s.GetCharLength()));
    AddVariant(allocator, v, variants, compareForms);
    // For 12番地 the stripped 12 is already listed, and this adds １２; a number that starts with a
    // full-width digit is skipped.
    if (!v.IsEmpty() && v.IsAllDigits() &&
        !(v.FirstCodePoint() >= 0xFF10 && v.FirstCodePoint() <= 0xFF19)) {
      UniString wide(allocator, v);
      if (wide.ToFullWidthDigits()) AddVariant(allocator, wide, variants, compareForms);
    }
    if (!v.IsAllDigits()) {
      UniString digits(allocator, v);
      if (digits.ConvertKanjiNumeralRun(0, true, false)) {
        AddVariant(allocator, digits, variants, compareForms);
      }
    }
    return;
  }
}

void GenerateVariants(ZBRL::Allocator* allocator, UniString& compareForms, UniString& variants,
                      const UniString& text, std::int32_t wordKind, std::int32_t level) {
  compareForms = UniString(allocator);
  // Blank input leaves both lists empty, without the end mark that every other result carries.
  if (text.IsEmpty() || OnlyAsciiSpaces(text)) {
    variants = UniString(allocator);
    return;
  }
  UniString s(allocator, text);
  if (Has(text, CC_KANA)) {
    s = ConvertToFullWidthKatakana(allocator, text);
    // A full-width hyphen in first place after the conversion is cut off, so no variant starts
    // with it.
    if (s.GetCharLength() != 0 && s.FirstCodePoint() == 0xFF0D) s.KeepRange(1, static_cast<std::int32_t>(s.GetCharLength()) - 1);
  }
  s.NormalizeForCompare(true);

  if (wordKind == 0) {
    StreetVariants(allocator, s, compareForms, variants, level);
  } else {
    // Goes through a copy because AreaVariants still needs s unfiltered.
    AddVariantOfCopy(allocator, s, variants, compareForms);
    AppendZeroFreeForm(allocator, variants);
    if (wordKind == 5) AreaVariants(allocator, s, compareForms, variants, level);
  }

  // Runs after every variant has been added, so that all compare forms are covered, and before the
  // end mark, which must stay last.
  AppendZeroFreeCompareForm(allocator, compareForms);
  compareForms.RemoveCodePoint(' ');
  compareForms.AppendAscii("^^");
  variants.RemoveCodePoint('.');
  variants.RemoveCodePoint(' ');
  variants.AppendAscii("^^");
}

}  // namespace QV

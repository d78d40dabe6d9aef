// The variants under which a Japanese term text may stand in the reference
// data: block forms of numbers, numeral scripts, katakana sizes, area
// suffixes and aza words, as a variant list and a key list.

#include "processors/countries/jpn/CountryProcessorJPN.h"

#include <string>
#include <string_view>

#include "processors/countries/jpn/JapaneseTexts.h"
#include "processors/terms/TermBase.h"
#include "text/NumeralHelpers.h"
#include "text/japanese/FullWidthKatakana.h"
#include "text/passes/JapanesePasses.h"

namespace QV {

using namespace JapaneseTexts;

namespace {

// Expands one term text into two lists of alternatives separated by "|": variants, close to the
// written text, and keys, in look-up form. SplitStreetNameAndType prepares the text, hands it to
// the street rules or the common rules, adds a form with standard characters and has
// CloseVariantLists finish both lists. The rules add their forms mainly through AddTermVariant,
// which cleans a form, derives its key and stops at a size limit. Several rules test what the
// lists hold so far, so their order is part of the result. The search flag selects different rules
// for search terms than for other texts.
constexpr std::int32_t kMaxBars = 10;

std::int32_t CountBars(const UniString& list) {
  std::int32_t n = 0;
  const char16_t* u = list.GetUnits();
  for (std::uint32_t i = 0; i < list.GetUnitLength(); ++i) n += u[i] == u'|' ? 1 : 0;
  return n;
}

// The limit counts bars, not items: a list with 10 bars still takes one more, so this path stops
// at 12 alternatives. One full list closes both.
bool ListsFull(const UniString& keys, const UniString& variants) {
  return CountBars(keys) > kMaxBars || CountBars(variants) > kMaxBars;
}

// U+3005 is the repetition mark 々, which stands for a kanji in names such as 代々木.
bool IsKanji(std::uint32_t cp) { return (cp >= 0x4E00 && cp <= 0x9FFF) || cp == 0x3005; }

// The ga of a place name between two kanji, written ヶ, ケ, ガ or が (自由ヶ丘,
// 自由が丘; kana are already katakana here), as ケ: every spelling of the
// name meets the others. True when a character changed.
bool FoldPlaceNameGa(UniString& text) {
  bool changed = false;
  // The first and last characters are left out because both neighbours are needed. One character
  // replaces one, so i and the length stay valid: 自由ヶ丘 changes at i = 2 and becomes 自由ケ丘.
  for (std::int32_t i = 1; i + 1 < Length(text); ++i) {
    const std::uint32_t cp = text.CodePointAt(i);
    if ((cp != 0x30F6 && cp != 0x30AC) || !IsKanji(text.CodePointAt(i - 1)) ||
        !IsKanji(text.CodePointAt(i + 1))) {
      continue;
    }
    UniString folded = Slice(text, 0, i);
    Append(folded, u"ケ");
    folded.Append(Slice(text, i + 1, Length(text)));
    text = std::move(folded);
    changed = true;
  }
  return changed;
}

// An empty text counts as blank. Only the ASCII blank is accepted, not U+3000.
bool IsBlankText(const UniString& text) {
  for (std::int32_t i = 0; i < Length(text); ++i) {
    if (text.CodePointAt(i) != u' ') return false;
  }
  return true;
}

// Appends `item` to an alternation list, "|" before it unless the list is
// empty.
void AppendAlternative(UniString& list, const UniString& item) {
  if (!list.IsEmpty()) Append(list, u"|");
  list.Append(item);
}

UniString Trimmed(const UniString& text) {
  UniString t(text);
  t.TrimFull();
  return t;
}

// The number of a chome written in kana ("いっちょうめ", "ジュウニチョウメ"),
// read with its small kana enlarged: the ones and tens readings of 1 to 99
// before チョウメ; 0 for any other text.
int KanaChomeNumber(const UniString& text) {
  UniString t = Trimmed(text);
  // With the small kana enlarged, チョウメ and チヨウメ are one spelling, and the tables below can be
  // written in large kana only.
  t.EnlargeSmallKatakana();
  static constexpr std::u16string_view kChome = u"チヨウメ";
  if (!Ends(t, kChome)) return 0;
  // The view points into the units of t, so t must not change while the readings are taken off.
  std::u16string_view rest(reinterpret_cast<const char16_t*>(t.GetUnits()),
                           t.GetUnitLength() - kChome.size());
  struct Reading {
    std::u16string_view kana;
    int value;
  };
  // Longer readings first where one starts another (キユウ before キ...).
  static constexpr Reading kOnes[] = {
      {u"イツ", 1}, {u"イチ", 1}, {u"ニ", 2},   {u"サン", 3}, {u"ヨン", 4},   {u"ゴ", 5},
      {u"ロク", 6}, {u"ナナ", 7}, {u"シチ", 7}, {u"ハツ", 8}, {u"ハチ", 8}, {u"キユウ", 9}};
  // The two forms after ジユウ are the contracted readings, as in ジュッチョウメ and ジッチョウメ.
  static constexpr std::u16string_view kTens[] = {u"ジユウ", u"ジユツ", u"ジツ"};
  const auto takeOnes = [&](std::u16string_view& r) {
    for (const Reading& o : kOnes) {
      if (r.substr(0, o.kana.size()) == o.kana) {
        r.remove_prefix(o.kana.size());
        return o.value;
      }
    }
    return 0;
  };
  const auto takeTen = [&](std::u16string_view& r) {
    for (std::u16string_view ten : kTens) {
      if (r.substr(0, ten.size()) == ten) {
        r.remove_prefix(ten.size());
        return true;
      }
    }
    return false;
  };
  std::u16string_view r = rest;
  int value = 0;
  std::u16string_view before = r;
  // A digit may be the count of tens or the whole number; which one shows only after looking for a
  // ten. ニジユウサン reads 2, then a ten, then 3, giving 23; ジユウニ has no digit in front and gives 10 +
  // 2 = 12.
  const int first = takeOnes(r);
  if (takeTen(r)) {
    if (first == 1) return 0;  // 十 is read ジュウ alone
    value = (first == 0 ? 1 : first) * 10;
    value += takeOnes(r);
  } else {
    // No ten followed, so the digit is read again from the start as the number itself.
    r = before;
    value = takeOnes(r);
  }
  // Kana left over mean that this is a name and not a number. A bare チョウメ also ends with 0.
  return r.empty() ? value : 0;
}

// The numeral tests of the chome and chō forms: all digits, a last digit,
// or numerals only.
bool IsBlockNumber(const UniString& p, const UniString& t) {
  // An empty p would pass the loop below and count as a number, so callers must turn it away
  // first, as MakeChomeForm and MakeChoForm do.
  if (AllDigits(p)) return true;
  // This looks at the untrimmed text, so a name ending in a digit, such as 南3, counts as a block
  // number too.
  if (Length(t) > 1 && IsNumeralDigit(t.CodePointAt(Length(t) - 1))) return true;
  for (std::int32_t i = 0; i < Length(p); ++i) {
    if (!IsKanjiNumeral(p.CodePointAt(i))) return false;
  }
  return true;
}

UniString WithoutFirst(const UniString& text, std::int32_t n) {
  return Slice(text, n, Length(text));
}

// The first run of Kanji numerals in full-width (or ASCII) digits; true
// when there was one.
bool ConvertFirstNumeral(UniString& text, bool fullWidth) {
  return text.ConvertKanjiNumeralRun(0, fullWidth, false);
}

// The numeral run that ends right before the first `word` (standing after
// the first character) in full-width digits.
bool ConvertNumeralBefore(UniString& text, std::u16string_view word) {
  const std::int32_t p = FindIn(text, word);
  if (p < 1) return false;
  return ReplaceNumeralRunBefore(text, p, true);
}

}  // namespace

// Adds one form to variants and, where it has one, its key to keys. The caller's string is
// rewritten on the way, which is why callers that still need their text hand over a copy.
void CountryProcessorJPN::AddTermVariant(UniString& variant, UniString& variants,
                                         UniString& keys) {
  if (ListsFull(keys, variants)) return;
  // The mark has to be read before the text is rewritten; it is set again in front of the finished
  // key.
  const bool doubtful = variant.FirstCodePoint() == u'?';
  variant.KeepAlphanumeric(true, false);
  // An empty variant would only add an empty alternative.
  if (variant.IsEmpty()) return;
  AppendAlternative(variants, variant);
  const std::uint32_t flags = variant.GetClassFlags();
  // A pure number with dashes, such as 3－5, stays in variants but gets no key.
  if ((flags & CC_DIGIT) != 0 && (flags & CC_DASH) != 0) {
    UniString digits(variant);
    digits.RemoveCodePoint(0xFF0D);
    if (AllDigits(digits)) return;
  }
  UniString key = NormalizeForLookup(variant);
  ToUpperIfLower(key);
  key.KeepAlphanumeric(true, true);
  key.NormalizeForCompare(false);
  // Only the beginning of the list is compared: with ABC|DEF in keys, a new ABC or AB is dropped,
  // while a new DEF is appended.
  if (key.IsEmpty() || keys.StartsWith(key)) return;
  if (!keys.IsEmpty()) Append(keys, u"|");
  if (doubtful) Append(keys, u"?");
  keys.Append(key);
}

// The text is taken by value because AddTermVariant rewrites its argument, and callers go on using
// w and ch.
void CountryProcessorJPN::AddAndStrip(UniString c, UniString& variants, UniString& keys) {
  AddTermVariant(c, variants, keys);
  AddVariantWithoutLeadingZerosWide(variants);
}

// Gives the chome form of a number, or an empty text when there is none. 3 becomes 3丁目. In Latin
// letters the word goes between number and direction, so 3KITA becomes 3CHOMEKITA.
UniString CountryProcessorJPN::MakeChomeForm(const UniString& text) {
  UniString p = Trimmed(text);
  if (p.IsEmpty()) return p;
  if (IsBlockNumber(p, text)) {
    Append(p, u"丁目");
    return p;
  }
  UniString none(text.GetAllocator());
  if ((p.GetClassFlags() & CC_DIGIT) == 0) return none;
  if (p.EndsWithAscii("MINAMI")) {
    ReplaceEvery(p, u"MINAMI", u"CHOMEMINAMI");
  } else if (p.EndsWithAscii("KITA")) {
    std::int32_t run = 0;
    while (run < Length(p) && IsNumeralDigit(p.CodePointAt(run))) ++run;
    // After the leading digits only the four letters of KITA may follow: 3KITA leaves 5 - 1 = 4
    // and passes, 3XKITA leaves 5 and has no chome form.
    if (Length(p) - run > 4) return none;
    ReplaceEvery(p, u"KITA", u"CHOMEKITA");
  } else if (p.EndsWithAscii("HIGASHI")) {
    ReplaceEvery(p, u"HIGASHI", u"CHOMEHIGASHI");
  } else {
    return none;
  }
  return p;
}

UniString CountryProcessorJPN::MakeChoForm(const UniString& text) {
  UniString p = Trimmed(text);
  if (p.IsEmpty() || !IsBlockNumber(p, text)) return UniString(text.GetAllocator());
  Append(p, u"丁");
  return p;
}

// Applies to bare numbers only: 5 becomes 第５地割, and MakeChiwariForm gives the same without 第.
UniString CountryProcessorJPN::MakeDaiChiwariForm(const UniString& text) {
  const UniString p = Trimmed(text);
  UniString form(text.GetAllocator());
  if (!AllDigits(p)) return form;
  Append(form, u"第");
  form.Append(UniString::ConstructFullWidthDigits(p));
  Append(form, u"地割");
  return form;
}

UniString CountryProcessorJPN::MakeChiwariForm(const UniString& text) {
  const UniString p = Trimmed(text);
  UniString form(text.GetAllocator());
  if (!AllDigits(p)) return form;
  form.Append(UniString::ConstructFullWidthDigits(p));
  Append(form, u"地割");
  return form;
}

// Cuts off a leading group in parentheses, up to the first closing one. For "(株) ABC" close is 2,
// a blank stands at 3, and rest is ABC with blankAfter set. On failure rest is empty and
// blankAfter false.
bool CountryProcessorJPN::SplitOffLeadingParenthesis(UniString& rest, const UniString& text,
                                                     bool& blankAfter) {
  rest.AssignUnits(nullptr, 0);
  blankAfter = false;
  const std::uint32_t first = text.FirstCodePoint();
  if (first != u'(' && first != 0xFF08) return false;
  const std::int32_t n = Length(text);
  std::int32_t close = -1;
  for (std::int32_t i = 1; i < n; ++i) {
    const std::uint32_t c = text.CodePointAt(i);
    if (c == u')' || c == 0xFF09) {
      close = i;
      break;
    }
  }
  if (close < 0) return false;
  std::int32_t from = close + 1;
  blankAfter = from < n && text.CodePointAt(from) == u' ';
  while (from < n && IsWhiteSpaceCodePoint(text.CodePointAt(from))) ++from;
  // A remainder of fewer than two characters is not taken as a name.
  if (n - from < 2) {
    blankAfter = false;
    return false;
  }
  rest = Slice(text, from, n);
  return true;
}

void CountryProcessorJPN::AddParenthesisVariant(UniString& variants, const UniString& text) {
  UniString rest(text.GetAllocator());
  bool blankAfter = false;
  if (!SplitOffLeadingParenthesis(rest, text, blankAfter)) return;
  // This writes to the list directly, without the limit and the clean-up of AddTermVariant. "(株)
  // ABC" adds |$~ABC, and the same text without the blank adds |ABC.
  Append(variants, blankAfter ? u"|$~" : u"|");
  variants.Append(rest);
}

// Exchanges a final MACHI and CHO, then also puts both words behind the whole text: SAKAEMACHI
// gives SAKAECHO, SAKAEMACHIMACHI and SAKAEMACHICHO. The keys come first in this parameter list,
// unlike in AddTermVariant, and the compiler cannot notice a swap because both have the same type.
void CountryProcessorJPN::AddMachiChoVariants(UniString& keys, UniString& variants,
                                              const UniString& text) {
  if (ListsFull(keys, variants)) return;
  if (text.EndsWithAscii("MACHI")) {
    UniString c = Slice(text, 0, Length(text) - 5);
    c.AppendAscii("CHO");
    AddTermVariant(c, variants, keys);
  } else if (text.EndsWithAscii("CHO")) {
    UniString c = Slice(text, 0, Length(text) - 3);
    c.AppendAscii("MACHI");
    AddTermVariant(c, variants, keys);
  }
  for (const char* suffix : {"MACHI", "CHO"}) {
    UniString c(text);
    c.AppendAscii(suffix);
    c.TrimFull();
    AddTermVariant(c, variants, keys);
  }
}

void CountryProcessorJPN::AddBanSuffixVariants(const UniString& text, UniString& variants,
                                               UniString& keys) {
  // The longer words are tried first and the first hit ends the method, so 5番地 is cut to 5 and is
  // not tested for 番.
  for (const std::u16string_view suffix : {u"番地", u"番", u"バンチ", u"バン"}) {
    if (!Ends(text, suffix)) continue;
    UniString c = Slice(text, 0, Length(text) - static_cast<std::int32_t>(suffix.size()));
    UniString added(c);
    AddTermVariant(added, variants, keys);
    if (AllDigits(c)) {
      const std::uint32_t first = c.FirstCodePoint();
      // A number that already starts with a full-width digit is not converted again.
      if (first < 0xFF10 || first > 0xFF19) {
        bool changed = false;
        UniString f = UniString::ConstructFullWidthDigitsReporting(c, changed);
        if (changed) AddTermVariant(f, variants, keys);
      }
    } else if (ConvertFirstNumeral(c, true)) {
      AddTermVariant(c, variants, keys);
    }
    return;
  }
}

// Here rsName is the key list and rsPattern the variant list. The keys start empty, but
// alternatives already in rsPattern are kept and continued. For an empty or blank text both lists
// are emptied and rsNameCopy is left as it was.
void CountryProcessorJPN::SplitStreetNameAndType(UniString& rsName, UniString& /*rsType*/,
                                                 UniString& rsPattern, UniString& rsNameCopy,
                                                 const UniString& rksText,
                                                 std::int64_t eTermKind, std::int64_t eSubKind,
                                                 bool bSearchTerm) {
  rsName.AssignUnits(nullptr, 0);
  if (rksText.IsEmpty() || IsBlankText(rksText)) {
    rsPattern.AssignUnits(nullptr, 0);
    return;
  }
  // A list closed by an earlier call ends in ^^, which must go before more alternatives can
  // follow.
  if (Ends(rsPattern, u"^^")) rsPattern.Truncate(Length(rsPattern) - 2);
  if (Ends(rsPattern, u"|")) rsPattern.Truncate(Length(rsPattern) - 1);
  UniString w(m_pAllocator, rksText);
  if ((w.GetClassFlags() & CC_KANA) != 0) {
    w = ConvertToFullWidthKatakana(m_pAllocator, rksText);
    if (w.FirstCodePoint() == 0xFF0D) w = WithoutFirst(w, 1);
  }
  w.NormalizeForCompare(true);
  // Organization texts keep their parentheses because AddParenthesisVariant looks for a leading
  // group.
  if (eTermKind != kTermOrganization) {
    w.ReplaceCodePoint(0xFF08, u' ');
    w.ReplaceCodePoint(0xFF09, u' ');
  }
  if (eTermKind == kTermStreet) {
    AddStreetRuleVariants(w, rsPattern, rsName, eSubKind, bSearchTerm);
  } else {
    AddCommonRuleVariants(w, rsPattern, rsName, eTermKind, eSubKind, bSearchTerm);
  }
  // The same name in the other written forms of its characters: a place
  // name's ヶ is also written ケ (茅ヶ崎, 茅ケ崎; the street rules already
  // change the size of every katakana), and an old or variant character
  // has its standard form (髙崎, 高崎; 宮﨑, 宮崎). Input and reference both
  // get the standard form, so that either spelling meets the other.
  UniString standard(w);
  bool other = FoldVariantForms(standard);
  if (eTermKind != kTermStreet && FoldPlaceNameGa(standard)) other = true;
  // FoldPlaceNameGa has dealt with a ヶ between two kanji; this takes those in other places, for
  // instance next to a digit.
  if (eTermKind != kTermStreet && Has(standard, u"ヶ")) {
    ReplaceEvery(standard, u"ヶ", u"ケ");
    other = true;
  }
  if (other) AddTermVariant(standard, rsPattern, rsName);
  CloseVariantLists(rsName, rsPattern, rsNameCopy, eTermKind, bSearchTerm);
}

void CountryProcessorJPN::AddStreetRuleVariants(const UniString& w, UniString& variants,
                                                UniString& keys, std::int64_t level,
                                                bool search) {
  // A chome written in kana has the forms of its number ("1丁目").
  if (const int n = KanaChomeNumber(w); n > 0) {
    UniString number = Make(m_pAllocator, u"");
    number.AppendAscii(std::to_string(n).c_str());
    Append(number, u"丁目");
    // The call cannot repeat itself further: the new text, such as 1丁目, does not end in kana, so
    // KanaChomeNumber answers 0 for it.
    AddStreetRuleVariants(number, variants, keys, level, search);
    return;
  }
  UniString c(w);
  if (c.EnlargeSmallKatakana()) {
    AddTermVariant(c, variants, keys);
  } else {
    // Shrinking is tried only when there was nothing to enlarge, so a text gets one of the two
    // size variants.
    c = w;
    if (c.ShrinkKatakana()) AddTermVariant(c, variants, keys);
  }
  // Search terms leave here; the chome, aza and 地割 forms below are made only for texts that are
  // not search terms.
  if (search) {
    AddCommonRuleVariants(w, variants, keys, kTermStreet, level, search);
    return;
  }
  const bool japanese = HoldsJapanese(w);
  if (level == 1) {
    UniString ch = MakeChomeForm(w);
    if (ch.IsEmpty()) {
      if ((w.GetClassFlags() & CC_DIGIT) != 0) {
        bool changed = false;
        UniString f = UniString::ConstructFullWidthDigitsReporting(w, changed);
        // Find looks through the list as plain text, so a form that is merely part of a longer
        // alternative counts as present.
        if (changed && variants.Find(f, 0) < 0) AddAndStrip(f, variants, keys);
      }
      if (!japanese && w.EndsWithAscii("CHOUME")) {
        UniString f(w);
        ReplaceEvery(f, u"CHOUME", u"CHOME");
        AddTermVariant(f, variants, keys);
      }
      if (!japanese && w.EndsWithAscii("CHOUMEKITA")) {
        UniString f(w);
        ReplaceEvery(f, u"CHOUMEKITA", u"CHOMEKITA");
        AddTermVariant(f, variants, keys);
      }
    } else {
      AddAndStrip(ch, variants, keys);
      // The chome form is also offered in full-width digits, from Kanji numerals (三丁目) or from
      // ASCII digits (3丁目); both give ３丁目.
      if ((ch.GetClassFlags() & CC_DIGIT) == 0) {
        if (ConvertFirstNumeral(ch, true)) AddAndStrip(ch, variants, keys);
      } else {
        bool changed = false;
        UniString f = UniString::ConstructFullWidthDigitsReporting(ch, changed);
        if (changed && variants.Find(f, 0) < 0) AddAndStrip(f, variants, keys);
      }
    }
    UniString cf = MakeChoForm(w);
    if (!cf.IsEmpty()) AddAndStrip(cf, variants, keys);
  }
  // The text itself goes in only when the list is still empty, which also depends on alternatives
  // carried over by the caller.
  if (variants.IsEmpty()) AddAndStrip(w, variants, keys);
  if (!AllDigits(w)) {
    c = w;
    // The digits before the ban word are written as Kanji numerals, 5番地 as 五番地. 番地 is tried before
    // 番, and c is set back to w in between because the first attempt may have changed it.
    std::int32_t p = FindIn(c, u"番地");
    bool changed = p > 0 && c.DigitToKanji(0, p) && !c.HasSameUnits(w);
    if (!changed) {
      c = w;
      p = FindIn(c, u"番");
      changed = p > 0 && c.DigitToKanji(0, p) && !c.HasSameUnits(w);
    }
    if (changed && variants.Find(c, 0) < 0) AddAndStrip(c, variants, keys);
  }
  if (level == 1) {
    UniString dai = MakeDaiChiwariForm(w);
    if (!dai.IsEmpty()) AddTermVariant(dai, variants, keys);
    UniString chiwari = MakeChiwariForm(w);
    if (!chiwari.IsEmpty()) AddTermVariant(chiwari, variants, keys);
    if (Starts(w, u"第")) {
      c = w;
      // Conversion starts behind 第, so 第5地割 gives 第五地割.
      c.DigitToKanji(1, Length(c));
      AddTermVariant(c, variants, keys);
    }
    // The kanji test reads the list built so far and not w, so a 丁目 form added above is enough to
    // pass it. Moving this step up would change which texts get 字.
    if ((variants.GetClassFlags() & CC_HAN) != 0 && !AllDigits(w) && !Starts(w, u"字") &&
        !Starts(w, u"大字")) {
      c = Make(m_pAllocator, u"字");
      c.Append(w);
      AddTermVariant(c, variants, keys);
    }
  }
  bool changed = false;
  UniString f = UniString::ConstructFullWidthDigitsReporting(w, changed);
  if (changed) AddTermVariant(f, variants, keys);
  AddBanSuffixVariants(w, variants, keys);
  AddStreetNumeralVariants(w, variants, keys, search);
}

void CountryProcessorJPN::AddCommonRuleVariants(const UniString& w, UniString& variants,
                                                UniString& keys, std::int64_t kind,
                                                std::int64_t level, bool search) {
  AddAndStrip(w, variants, keys);
  if (kind == kTermLocality && search && Ends(w, u"町")) {
    // At this point keys holds no more than the key of w, so its ending shows how 町 was read, and
    // the other reading is added.
    UniString c(keys);
    if (keys.EndsWithAscii("CHO")) {
      ReplaceEvery(c, u"CHO", u"MACHI");
      AddTermVariant(c, variants, keys);
    } else if (keys.EndsWithAscii("MACHI")) {
      ReplaceEvery(c, u"MACHI", u"CHO");
      AddTermVariant(c, variants, keys);
    }
    if (keys.StartsWithAscii("AOYAGI")) {
      // The rest is taken before the append because both work on keys; 6 is the length of AOYAGI.
      UniString rest = WithoutFirst(keys, 6);
      Append(keys, u"|?AOYANAGI");
      keys.Append(rest);
    }
  }
  if (kind == kTermOrganization && search) AddParenthesisVariant(variants, w);
  if (kind == kTermStreet || (kind == kTermLocality && search)) {
    if (kind == kTermStreet) {
      AddStreetNumeralVariants(w, variants, keys, search);
      return;
    }
    UniString c(w);
    if (!AllDigits(c) && ConvertFirstNumeral(c, false)) {
      AddTermVariant(c, variants, keys);
      // The second form starts again from w, since the numeral in c has already been replaced: 三条
      // gives 3条 and then ３条.
      UniString f(w);
      ConvertFirstNumeral(f, true);
      AddTermVariant(f, variants, keys);
    }
    AddLocalityRuleVariants(w, variants, keys, level, search);
    return;
  }
  if (kind == kTermLocality) AddLocalityRuleVariants(w, variants, keys, level, search);
}

void CountryProcessorJPN::AddStreetNumeralVariants(const UniString& w, UniString& variants,
                                                   UniString& keys, bool search) {
  UniString c(w);
  // Texts with 丁目 are left to the next step, because the first numeral may belong to the name:
  // 三田二丁目 has to become 三田２丁目 with 三 untouched.
  if (!AllDigits(c) && !Has(c, u"丁目") && ConvertFirstNumeral(c, true)) {
    AddTermVariant(c, variants, keys);
  }
  c = w;
  // Both conversions must run, so their results are kept apart and not joined in one short-circuit
  // test: 北三条西二丁目 becomes 北３条西２丁目.
  const bool chome = ConvertNumeralBefore(c, u"丁目");
  const bool jo = ConvertNumeralBefore(c, u"条");
  if (chome || jo) AddTermVariant(c, variants, keys);
  const std::uint32_t flags = w.GetClassFlags();
  if (!search) {
    if ((flags & CC_HAN) == 0 && !AllDigits(w) && (flags & (CC_UPPER | CC_LOWER)) != 0) {
      UniString aza(m_pAllocator);
      aza.AppendAscii("AZA");
      aza.Append(w);
      AddTermVariant(aza, variants, keys);
    }
  } else if ((c.GetClassFlags() & CC_HAN) != 0 && Starts(c, u"字") && Length(c) > 1) {
    UniString rest = WithoutFirst(c, 1);
    AddTermVariant(rest, variants, keys);
  }
}

void CountryProcessorJPN::AddLocalityRuleVariants(const UniString& w, UniString& variants,
                                                  UniString& keys, std::int64_t level,
                                                  bool search) {
  UniString c(w);
  if (!search && FindIn(c, u"条") >= 1) {
    ConvertNumeralBefore(c, u"条");
    // A copy is added because c, with its number converted, goes on to the 町 step and to the
    // search rules at the end.
    UniString added(c);
    AddTermVariant(added, variants, keys);
  }
  if (Ends(c, u"町")) {
    c.Truncate(Length(c) - 1);
    UniString added(c);
    AddTermVariant(added, variants, keys);
  }
  if (!search) {
    if (FindIn(w, u"\u3000") >= 1) {
      UniString t(w);
      t.RemoveCodePoint(0x3000);
      AddTermVariant(t, variants, keys);
    }
    if ((w.GetClassFlags() & CC_HAN) == 0) {
      if (level != 1) AddMachiChoVariants(keys, variants, w);
      // When SHI occurs twice after the first character, the earlier one is taken out: KASHISHIMA
      // has them at 2 and 5 and becomes KA + SHIMA. CloseVariantLists shortens the keys in a
      // similar way.
      const std::int32_t shi = w.FindAscii("SHI", 1);
      if (shi >= 1 && w.FindAscii("SHI", shi + 1) >= 0) {
        UniString t = Slice(w, 0, shi);
        t.Append(Slice(w, shi + 3, Length(w)));
        UniString added(t);
        AddTermVariant(added, variants, keys);
        AddMachiChoVariants(keys, variants, t);
      }
      if (level == 2 && !w.EndsWithAscii("KU")) {
        UniString t(w);
        t.AppendAscii("KU");
        t.TrimFull();
        AddTermVariant(t, variants, keys);
      }
      if (level == 3 && w.StartsWithAscii("AZA")) {
        UniString t(w);
        ReplaceEvery(t, u"AZA", u"OAZA");
        AddTermVariant(t, variants, keys);
      }
      bool changed = false;
      UniString f = UniString::ConstructFullWidthDigitsReporting(w, changed);
      if (changed && variants.Find(f, 0) < 0) {
        UniString added(f);
        AddTermVariant(added, variants, keys);
        if ((f.GetClassFlags() & CC_HAN) != 0 && !Starts(f, u"水橋")) {
          UniString t = Make(m_pAllocator, u"水橋");
          t.Append(f);
          AddTermVariant(t, variants, keys);
        }
      }
    } else {
      // Each form added here counts towards the limit in AddTermVariant, so the level 3 rules
      // below may find the lists full.
      if (!Starts(w, u"水橋")) {
        UniString t = Make(m_pAllocator, u"水橋");
        t.Append(w);
        AddTermVariant(t, variants, keys);
      }
      if (level == 3) {
        if (!Starts(w, u"大字")) {
          UniString t = Make(m_pAllocator, u"大字");
          t.Append(w);
          AddTermVariant(t, variants, keys);
        }
        if (w.HasSameUnits(Make(m_pAllocator, u"蓬來町")) ||
            w.HasSameUnits(Make(m_pAllocator, u"蓬莱町"))) {
          UniString t = Make(m_pAllocator, u"蓬萊町");
          AddTermVariant(t, variants, keys);
        }
        const std::int32_t digit = w.FindDigit(1);
        if (digit >= 1) {
          // DigitRunEnd gives the last digit's position, hence the + 1: in 北24西 the run goes from
          // 1 to 2, and 条 is put in at 3, giving 北24条西.
          const std::int32_t end = w.DigitRunEnd(digit);
          UniString t = Slice(w, 0, end + 1);
          Append(t, u"条");
          t.Append(Slice(w, end + 1, Length(w)));
          AddTermVariant(t, variants, keys);
        }
        // 千 and 干 are easily mistaken for each other, so the exchanged form is added with the
        // doubt mark. Only one direction is taken, even if both characters occur.
        if (Has(w, u"千")) {
          UniString t = Make(m_pAllocator, u"?");
          t.Append(w);
          ReplaceEvery(t, u"千", u"干");
          AddTermVariant(t, variants, keys);
        } else if (Has(w, u"干")) {
          UniString t = Make(m_pAllocator, u"?");
          t.Append(w);
          ReplaceEvery(t, u"干", u"千");
          AddTermVariant(t, variants, keys);
        }
      }
    }
  } else {
    // 字 is also part of 大字, so 大字中 gives 大中 here and 中 in the next step. A text that ends in the
    // word is left alone.
    if (!Ends(c, u"字") && Has(c, u"字")) {
      UniString t = Make(m_pAllocator, u"?");
      t.Append(c);
      RemoveEvery(t, u"字");
      AddTermVariant(t, variants, keys);
    }
    if (!Ends(c, u"大字") && Has(c, u"大字")) {
      UniString t = Make(m_pAllocator, u"?");
      t.Append(c);
      RemoveEvery(t, u"大字");
      AddTermVariant(t, variants, keys);
    }
    if (Starts(w, u"首里")) {
      UniString t(w);
      RemoveEvery(t, u"首里");
      AddTermVariant(t, variants, keys);
    }
  }
}

// Adds the last doubtful spellings for a search term, tidies both lists and closes them with ^^.
// It has to run after all the rules, since the closing mark must stand at the end of the list.
void CountryProcessorJPN::CloseVariantLists(UniString& keys, UniString& variants,
                                            UniString& copy, std::int64_t kind, bool search) {
  if (!keys.IsEmpty() && !IsBlankText(keys)) {
    // The extra spellings are made only while there is a single key. An AOYAGI name already
    // expanded by the 町 rule therefore does not get a second expansion here.
    if (search && keys.FindChar(u'|', 0) < 0) {
      const UniString first(keys);
      if (first.EndsWithAscii("CHOME")) {
        for (const UniString* word : {&CyoumeWord(), &TyoumeWord()}) {
          UniString t(first);
          t.ReplaceAll(ChomeWord(), *word);
          Append(keys, u"|?");
          keys.Append(t);
        }
      } else if (kind == kTermLocality) {
        // The minimum of 10 leaves at least five letters once NISHI is cut: MINAMINISHI has 11 and
        // adds ?MINAMI.
        if (Length(first) >= 10 && first.EndsWithAscii("NISHI")) {
          Append(keys, u"|?");
          keys.Append(Slice(first, 0, Length(first) - 5));
        } else if (first.StartsWithAscii("AOYAGI")) {
          Append(keys, u"|?AOYANAGI");
          keys.Append(WithoutFirst(first, 6));
        }
      }
    }
    AddVariantWithoutLeadingZeros(keys);
    keys.RemoveCodePoint(u' ');
    // An empty key list stays without the closing mark, while the variant list gets it in either
    // case.
    Append(keys, u"^^");
  }
  LimitAlternatives(keys);
  LimitAlternatives(variants);
  ReplaceEvery(keys, u"SHISHI", u"SHI");
  variants.RemoveCodePoint(u'.');
  // The copy is taken after the last change to keys, so both hold the same text.
  copy.Assign(keys);
  variants.RemoveCodePoint(u' ');
  Append(variants, u"^^");
}

}  // namespace QV

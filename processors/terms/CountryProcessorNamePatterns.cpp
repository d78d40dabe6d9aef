// The name-pattern slot of the country processor: a name text becomes a
// pattern built word by word, each word with known variants a group in
// parentheses ("(SANKT^ST.^) PETER", "(HALLE^^HALE)", "LOUIS (XIV|14)"),
// plus a second pattern, a key for non-Latin texts and, for Ukrainian
// reference texts, an alternative key.

#include "processors/base/CountryProcessor.h"

#include <string_view>

#include "processors/base/PatternText.h"
#include "processors/base/ProcessorHelpers.h"
#include "text/constants/CountryIndex.h"
#include "words/ChineseWordVariants.h"
#include "words/KeywordHelpers.h"
#include "words/VariantPatternBuilder.h"

namespace QV {
namespace {

// A longer text gets an empty pattern, though a key built before the word count is kept.
constexpr std::int32_t kMaxPatternWords = 30;
// With more groups than this both patterns fall back to the plain normalised text.
constexpr std::int32_t kMaxGroups = 4;
// Counted in '|' marks over the whole pattern, not per group.
constexpr std::int32_t kMaxAlternatives = 10;

void Append(UniString& s, std::u16string_view text) {
  s.AppendUtf16N(text.data(), static_cast<std::int32_t>(text.size()));
}
bool Is(const UniString& s, std::u16string_view text) { return UnitsOf(s) == text; }
bool HasDigit(const UniString& s) {
  for (char16_t u : UnitsOf(s)) {
    if (u >= u'0' && u <= u'9') return true;
  }
  return false;
}

// The Roman value of a word of ASCII letters, 0 when it is none.
std::uint32_t RomanValue(const UniString& word) {
  // Zero can stand for "no numeral" because no Roman numeral has that value.
  if (word.IsEmpty() || HasDigit(word)) return 0;
  bool ok = false;
  const std::uint32_t value = word.ParseRomanNumeral(&ok);
  return ok ? value : 0;
}

// Acts only if the opening mark is the single '(' of the pattern: "(HALLE^^HALE)" becomes
// "HALLE^^HALE", while "(A^^B) (C^^D)" also starts and ends with parentheses but must keep them.
void StripOuterParentheses(UniString& pattern) {
  const std::u16string_view v = UnitsOf(pattern);
  if (v.size() >= 2 && v.front() == u'(' && v.back() == u')' &&
      v.find(u'(', 1) == std::u16string_view::npos) {
    pattern.KeepRange(1, static_cast<std::int32_t>(pattern.GetCharLength()) - 2);
  }
}

// A group made from a word: '(' word '^^' comparison form ')'.
UniString ComparisonGroup(const UniString& word, const UniString& form) {
  UniString g;
  Append(g, u"(");
  g.Append(word);
  Append(g, u"^^");
  g.Append(form);
  Append(g, u")");
  return g;
}

}  // namespace

// Adds a group after a blank and gives it parentheses only when it contains none: "ROAD^RD" is
// added as "(ROAD^RD)", "(XIV|14)" as it stands. An empty group leaves the pattern unchanged.
void CountryProcessor::AppendPatternGroup(UniString& pattern, const UniString& group) {
  if (group.IsEmpty()) return;
  if (!pattern.IsEmpty()) Append(pattern, u" ");
  if (HasUnit(group, u'(')) {
    pattern.Append(group);
  } else {
    Append(pattern, u"(");
    pattern.Append(group);
    Append(pattern, u")");
  }
}

// Ten '|' marks may stay; the cut is made at the eleventh. Simply truncating there would lose the
// closing marks and the words after the group.
void CountryProcessor::LimitPatternAlternatives(UniString& pattern) {
  const std::u16string_view v = UnitsOf(pattern);
  std::size_t cut = std::u16string_view::npos;
  std::int32_t bars = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] == u'|' && ++bars == kMaxAlternatives + 1) {
      cut = i;
      break;
    }
  }
  if (cut == std::u16string_view::npos) return;
  // From the tail only the closing marks (stretches from '^' or ')') and
  // what follows them up to the next '|' stay.
  std::u16string kept(v.substr(0, cut));
  // For a tail "|K|L^M) N|O" nothing is kept until '^', then "^M) N" is, and the next '|' stops it
  // again. The result goes into a string of its own because v and tail look into the pattern that
  // is replaced at the end.
  const std::u16string_view tail = v.substr(cut);
  bool keeping = false;
  for (char16_t u : tail) {
    if (u == u'|') keeping = false;
    if (u == u'^' || u == u')') keeping = true;
    if (keeping) kept.push_back(u);
  }
  pattern.AssignUnits(kept.data(), static_cast<std::uint32_t>(kept.size()));
}

// Looks at the last word before the first '|' and, if it is a Roman numeral, adds the same text
// with the number in digits. For "LOUIS XIV" the blank is at 5, the left part is "LOUIS " and the
// value 14, which gives "LOUIS XIV|LOUIS 14".
void CountryProcessor::AddRomanNumeralAlternative(UniString& pattern) {
  const UniString first = UniString::ConstructBeforeFirst(pattern, u'|');
  const std::int32_t blank = first.FindUnitBackward(u' ', static_cast<std::int32_t>(first.GetUnitLength()) - 1);
  const UniString last = blank >= 0 ? UniString::ConstructAfterLast(first, u' ') : first;
  const std::uint32_t value = RomanValue(last);
  if (value == 0) return;
  UniString alternative = blank >= 0 ? UniString::ConstructLeft(first, blank + 1) : UniString();
  UniString digits;
  digits.AssignNumber(value);
  alternative.Append(digits);
  Append(pattern, u"|");
  pattern.Append(alternative);
}

namespace {

// Runs of two or more digits whose last digit is not zero lose their
// leading zeros; `wide` takes the full-width digits too.
void AddZeroStripped(UniString& text, bool wide) {
  auto isDigit = [wide](char16_t u) {
    return (u >= u'0' && u <= u'9') || (wide && u >= 0xFF10 && u <= 0xFF19);
  };
  auto isZero = [wide](char16_t u) { return u == u'0' || (wide && u == 0xFF10); };
  const std::u16string_view v = UnitsOf(text);
  bool zeroBeforeLast = false;
  for (std::size_t i = 0; i + 1 < v.size(); ++i) zeroBeforeLast |= isZero(v[i]);
  // A zero in the last place cannot be a leading zero of a longer run, so without an earlier one
  // there is nothing to strip.
  if (!zeroBeforeLast) return;
  std::u16string copy;
  for (std::size_t i = 0; i < v.size();) {
    if (!isDigit(v[i])) {
      copy.push_back(v[i++]);
      continue;
    }
    std::size_t end = i;
    while (end < v.size() && isDigit(v[end])) ++end;
    std::size_t start = i;
    // The narrow form leaves a run that ends in zero alone: "007" gives "007|7", but "010" stays.
    // The wide form strips that one too, to "010|10", and spares only runs made of nothing but
    // zeros.
    const bool strip = end - i >= 2 && (wide || !isZero(v[end - 1]));
    if (strip) {
      while (start + 1 < end && isZero(v[start])) ++start;
      if (wide && isZero(v[start])) start = i;  // nothing but zeros: kept
    }
    copy.append(v.substr(start, end - start));
    i = end;
  }
  // A copy that is no shorter lost no zeros, and adding it would only repeat the text. The copy
  // must be complete before the appends, since v looks into the text they change.
  if (copy.empty() || copy.size() >= v.size()) return;
  Append(text, u"|");
  Append(text, copy);
}

}  // namespace

void CountryProcessor::AddZeroStrippedAlternative(UniString& text) { AddZeroStripped(text, false); }
void CountryProcessor::AddZeroStrippedAlternativeWide(UniString& text) { AddZeroStripped(text, true); }

// Compares the number of word boundaries, blanks or '~', in the parts between '|' and '^'. "A B|C
// D" has one in each and passes; "A B|C" has one and none and fails. Empty parts are passed over,
// so "A B^^" passes, but a part of boundaries alone fails.
bool HasEqualAlternativeWordCounts(const UniString& pattern) {
  std::int32_t first = -1, boundaries = 0;
  bool nonEmpty = false;
  auto close = [&]() {
    if (!nonEmpty) {
      if (boundaries != 0) return false;
    } else if (first < 0) {
      first = boundaries;
    } else if (boundaries != first) {
      return false;
    }
    boundaries = 0;
    nonEmpty = false;
    return true;
  };
  for (char16_t u : UnitsOf(pattern)) {
    if (u == u'|' || u == u'^') {
      if (!close()) return false;
    } else if (u == u' ' || u == u'~') {
      ++boundaries;
    } else {
      nonEmpty = true;
    }
  }
  return close();
}

// The early returns empty the pattern but leave the other three outputs as they are. Words and
// groups are appended to whatever variantPattern already holds, so it should come in empty. The
// key is built only when it comes in empty.
void CountryProcessor::BuildNamePatterns(UniString& pattern, UniString& altKey, UniString& key,
                                         UniString& variantPattern, const UniString& text,
                                         std::int64_t kind, std::int64_t /*reservedFlag*/,
                                         bool referenceText) {
  const std::int32_t c = m_eCountry;
  if (IsBlankOrEmpty(text) || (m_bLatinOnly != 0 && c != Country::kCHN && text.HasCharAbove(0xFF))) {
    pattern.AssignUnits(nullptr, 0);
    return;
  }
  UniString t(m_pAllocator, text);
  // '^' and '|' are marks of the pattern itself; left in a name they would be read as breaks
  // between alternatives.
  for (char16_t u : {u'_', u'^', u'|'}) t.ReplaceCodePoint(u, u' ');
  t.TrimFull();
  t.CollapseRuns(u' ');
  if (IsBlankOrEmpty(t)) {
    pattern.AssignUnits(nullptr, 0);
    return;
  }
  if (c == Country::kKOR && !t.HasCharAbove(0xFF)) {
    // The hyphens go first, so "SEJONG 1-RO" becomes "SEJONG 1RO", which ends in RO and has a
    // blank and a digit, and then "SEJONG1RO".
    t.RemoveCodePoint(u'-');
    if (HasUnit(t, u' ') && HasDigit(t) && t.EndsWithAscii("RO")) t.RemoveCodePoint(u' ');
  }
  // From here u is the normalised upper-case form that the pattern is made from, while t stays
  // closer to the given spelling for the key and the comparison forms.
  UniString u(m_pAllocator, t);
  if (c == Country::kRUS) {
    // The Russian word kinds choose the conversion: 2 pass 4, else pass 5.
    const std::int32_t wordKind = kind == kTermStreet ? m_i32RussianStreetKind : m_i32RussianOtherKind;
    u.ApplyConversionPass(wordKind == 2 ? 4 : 5, 0);
  } else {
    u.NormalizeForCountry(c);
  }
  u.ToUpper();
  // The capital sharp s is folded to the ordinary one, so later steps meet a single character for
  // it.
  u.ReplaceCodePoint(0x1E9E, 0x00DF);
  if (c == Country::kAUS && kind == 3) {
    SubBuildingWordPattern(pattern, u);
    // A pattern found here is final: no key, variant pattern or closing marks are added. Otherwise
    // the text goes through the general steps.
    if (!pattern.IsEmpty()) return;
  }
  u.NormalizeForCompare(true);
  if (c == Country::kRUS) {
    u.KeepAlphanumeric(true, false);
  } else {
    u.KeepAlphanumeric(true, true);
  }
  if (!u.ContainsAlphanumeric()) {
    pattern.AssignUnits(nullptr, 0);
    return;
  }
  // For Russia the text needs a character above 0x3FF, where the Cyrillic block begins; accented
  // Latin or Greek letters alone give no key.
  if (t.HasCharAbove(0xFF) && key.IsEmpty() && IsNonLatinScriptCountry(c) &&
      (c != Country::kRUS || t.HasCharAbove(0x3FF))) {
    key.Assign(t);
    key.NormalizeForCompare(false);
    key.KeepAlphanumeric(true, false);
    bool chinesePattern = false;
    // For a locality the town pattern is tried on the key first, and the word pattern and numeral
    // step are skipped when it succeeds.
    if (c == Country::kCHN && !(kind == kTermLocality && BuildChineseTownPattern(key))) {
      // The place word's reading with its meanings, and the key with its
      // Chinese numerals in digits.
      chinesePattern = BuildChineseWordPattern(pattern, t, u);
      UniString digits(m_pAllocator, key);
      if (VariantPatternBuilder::ReplaceCjkNumerals(digits) && !SameUnits(digits, key)) {
        Append(key, u"|");
        key.Append(digits);
      }
    }
    if (c == Country::kMAC) {
      if (t.FindChar(u'/', 1) > 0) {
        UniString after = UniString::ConstructAfterLast(t, u'/');
        after.NormalizeForCompare(false);
        after.KeepAlphanumeric(true, false);
        // The part after the last slash becomes an alternative, padded with '~' for the words it
        // lacks. With the key "A B C" and the part "C" two are missing, giving "A B C|~~C": two
        // boundaries on each side, as HasEqualAlternativeWordCounts counts them. The difference
        // must be taken before the key grows.
        const std::int32_t extra = key.CountWords() - after.CountWords();
        Append(key, u"|");
        for (std::int32_t k = 0; k < extra; ++k) Append(key, u"~");
        key.Append(after);
      }
      ApplyChineseCharacterVariants(key);
    }
    Append(key, u"^^");
    // The Chinese word pattern is already complete, so only its closing marks are added and the
    // word loop is skipped.
    if (chinesePattern) {
      Append(pattern, u"^^");
      return;
    }
  }
  if (u.CountWords() > kMaxPatternWords) {
    pattern.AssignUnits(nullptr, 0);
    return;
  }

  // The loop below takes words from t and u side by side, so they must match word for word. A text
  // beyond Latin-1 therefore continues with u for both.
  if (t.HasCharAbove(0xFF)) t.Assign(u);
  t.NormalizeForCompare(true);
  pattern.AssignUnits(nullptr, 0);
  std::int32_t groups = 0;
  std::uint32_t position = kWordFirst;
  bool builderGroupBefore = false;
  UniString restU(m_pAllocator, u), restT(m_pAllocator, t);
  UniString group(m_pAllocator);
  // Searched in the original text, because the hyphen may no longer be in t or u.
  const std::int32_t firstHyphen = text.FindChar(u'-', 0);
  bool firstWord = true;
  // Runs the builder twice on the same words: with number variants for variantPattern, then
  // without them for pattern. The return value speaks for pattern alone and secondPattern for
  // variantPattern, so the caller can add the plain word to just the one that got no group.
  auto tryBuilder = [&](const UniString& words, std::uint32_t code, bool& secondPattern) {
    m_wordContext.SetNumberVariants(true);
    secondPattern = m_wordContext.BuildWordPattern(group, words, static_cast<std::uint32_t>(kind), code);
    if (secondPattern) {
      AppendPatternGroup(variantPattern, group);
      ++groups;
    }
    m_wordContext.SetNumberVariants(false);
    const bool first = m_wordContext.BuildWordPattern(group, words, static_cast<std::uint32_t>(kind), code);
    if (first) AppendPatternGroup(pattern, group);
    return first;
  };
  while (!restU.IsEmpty()) {
    if (c == Country::kBRA && kind == kTermStreet) {
      // A leading Portuguese number phrase is one group.
      UniString rest(m_pAllocator, restU);
      if (BuildPortugueseCompoundNumberPattern(group, rest)) {
        AppendPatternGroup(variantPattern, group);
        ++groups;
        UniString phrase(m_pAllocator);
        // The builder has shortened rest, so the difference in length is the phrase. If "DE MARCO"
        // is left of "VINTE E CINCO DE MARCO", 22 - 8 = 14 characters are taken and trimmed, and
        // the pattern gets "(VINTE E CINCO^^)".
        phrase.AssignSubstring(restU, 0,
                               static_cast<std::int32_t>(restU.GetCharLength() - rest.GetCharLength()));
        phrase.TrimFull();
        Append(phrase, u"^^");
        AppendPatternGroup(pattern, phrase);
        restU.Assign(rest);
        // The words of the phrase must leave both texts, or the next words taken from them would
        // no longer belong together.
        restT.Assign(rest);
        if (restU.IsEmpty()) break;
      }
    }
    UniString d = UniString::TakeFirstWord(restU);
    UniString e = UniString::TakeFirstWord(restT);
    restU.TrimFull();
    restT.TrimFull();
    const bool wasFirst = firstWord;
    firstWord = false;
    bool secondPattern = false;
    // Two words are tried together before the first one alone, so an expression of two words wins
    // over its parts. On success the second word is taken from both texts as well.
    if (!restU.IsEmpty()) {
      UniString pair(m_pAllocator, d);
      Append(pair, u" ");
      pair.Append(UniString::ConstructFirstWord(restU));
      // With one word left after d, the pair reaches the end of the text and is judged as its last
      // or only expression.
      const bool pairEnds = restU.CountWords() == 1;
      const std::uint32_t code = pairEnds ? (pattern.IsEmpty() ? kWordOnly : kWordLast) : position;
      bool pairSecond = false;
      if (tryBuilder(pair, code, pairSecond)) {
        UniString::TakeFirstWord(restU);
        UniString::TakeFirstWord(restT);
        restU.TrimFull();
        restT.TrimFull();
        builderGroupBefore = true;
        continue;
      }
      if (pairSecond) secondPattern = true;
      position = pattern.IsEmpty() ? kWordFirst : kWordBetween;
    } else {
      position = pattern.IsEmpty() ? kWordOnly : kWordLast;
    }
    bool wordSecond = false;
    if (tryBuilder(d, position, wordSecond)) {
      builderGroupBefore = true;
      continue;
    }
    secondPattern = secondPattern || wordSecond;
    // Reached only when the builder gave no group for the word. Both patterns get the same one, so
    // "RG" becomes "(RANGE^RG|RGE)" in each.
    if (c == Country::kCAN && (Is(d, u"RANGE") || Is(d, u"RG") || Is(d, u"RGE") ||
                               Is(d, u"ROAD") || Is(d, u"RD"))) {
      UniString canadian;
      Append(canadian, Is(d, u"ROAD") || Is(d, u"RD") ? u"ROAD^RD" : u"RANGE^RG|RGE");
      AppendPatternGroup(pattern, canadian);
      AppendPatternGroup(variantPattern, canadian);
      builderGroupBefore = true;
      continue;
    }
    // Only a last word with something before it counts as a numeral; a name that consists of a
    // single word such as "VI" is treated as a word.
    const std::uint32_t roman = position == kWordLast ? RomanValue(d) : 0;
    if (roman != 0) {
      // Outside France an earlier group is required, though not directly before this word, since
      // the mark is never reset. A single letter must be worth 49 or less: I, V and X get digits,
      // while L, C, D and M stay letters.
      if ((builderGroupBefore || c == Country::kFRA) && (d.GetCharLength() > 1 || roman <= 49)) {
        UniString digits;
        digits.AssignNumber(roman);
        UniString g;
        Append(g, u"(");
        g.Append(d);
        Append(g, u"|");
        g.Append(digits);
        Append(g, u")");
        d.Assign(g);
        ++groups;
      }
    } else {
      // True for a first word with a hyphen at or near its end. In "KARL-MARX" the hyphen is at 4,
      // within 3 and the word length 4 + 2.
      const bool initial = wasFirst && m_bGermanSpeaking != 0 && referenceText && !HasDigit(d) &&
                           firstHyphen >= 3 &&
                           firstHyphen <= static_cast<std::int32_t>(d.GetCharLength()) + 2;
      if (c != Country::kRUS) {
        UniString form(m_pAllocator, e);
        if (!TransliterateWord(form)) {
          form.ApplyConversionPass(18, 0);
          form.ToUpper();
          form.KeepAlphanumeric(true, true);
        }
        UniString undotted(form);
        undotted.RemoveCodePoint(u'.');
        const bool romanForm = RomanValue(undotted) != 0 && undotted.IsLetterText();
        // A Roman numeral keeps its repeated letters, as "XVIII" would otherwise shrink to "XVI"
        // and change its value.
        if (!romanForm) form.CollapseRepeatedChars();
        UniString probe(m_pAllocator, form);
        if (!form.IsEmpty() && UnitsOf(form) != UnitsOf(d) &&
            (!referenceText || !IsElementKeyword(probe, c, 3, false))) {
          d.Assign(ComparisonGroup(d, form));
          ++groups;
        }
      }
      if (initial) {
        // If the word has already become a group, its first letter stands after the parenthesis.
        const char16_t letter = d.GetUnits()[d.GetUnits()[0] == u'(' ? 1 : 0];
        UniString abbreviation;
        Append(abbreviation, u"?");
        abbreviation.AppendUtf16N(&letter, 1);
        Append(abbreviation, u".");
        // A plain word becomes a new group with its initial: "KARL" gives "(KARL^?K.^)".
        if (!HasUnit(d, u'(')) {
          UniString g;
          Append(g, u"(");
          g.Append(d);
          Append(g, u"^");
          g.Append(abbreviation);
          Append(g, u"^)");
          d.Assign(g);
          ++groups;
        } else {
          // Only a group of a word of three or more letters takes it.
          const std::int32_t caret = d.FindChar(u'^', 0);
          // The caret stands at 4 or later when at least three letters follow the parenthesis. In
          // "(ANNA^^ANA)" it is at 5 and the initial goes in at 6: "(ANNA^?A.^ANA)".
          if (caret >= 4) d.Insert(abbreviation, caret + 1, static_cast<std::int32_t>(abbreviation.GetCharLength()));
        }
      }
    }
    if (!pattern.IsEmpty()) Append(pattern, u" ");
    pattern.Append(d);
    // When the builder has already put a group for this word into variantPattern, adding the word
    // too would double it.
    if (!secondPattern) {
      if (!variantPattern.IsEmpty()) Append(variantPattern, u" ");
      if (c == Country::kRUS) {
        UniString latin(m_pAllocator, d);
        latin.ApplyConversionPass(1, Country::kRUS);
        latin.KeepAlphanumeric(true, true);
        variantPattern.Append(latin);
      } else {
        variantPattern.Append(d);
      }
    }
  }
  StripOuterParentheses(pattern);
  StripOuterParentheses(variantPattern);
  if (groups > kMaxGroups) {
    pattern.Assign(u);
    variantPattern.Assign(u);
  }
  LimitPatternAlternatives(pattern);
  // Only a pattern without alternatives is replaced. Both patterns take the Ukrainian form, and
  // the form normalised as Russian goes to altKey if it differs.
  if (c == Country::kUKR && referenceText && !HasUnit(pattern, u'|') && !HasUnit(pattern, u'(')) {
    UniString b(m_pAllocator, u);
    b.NormalizeForCompare(false);
    UniString a(m_pAllocator, u);
    a.NormalizeForCountry(Country::kRUS);
    a.KeepAlphanumeric(true, true);
    a.NormalizeForCompare(false);
    pattern.Assign(b);
    Append(pattern, u"^^");
    variantPattern.Assign(pattern);
    const std::int32_t n = static_cast<std::int32_t>(a.GetUnitLength());
    // A blank among the last three units means that the last word has at most two letters. Such
    // short ends are joined to the word before until both forms have the same number of words.
    if (n > 3 && (a.GetUnits()[n - 1] == u' ' || a.GetUnits()[n - 2] == u' ' || a.GetUnits()[n - 3] == u' ')) {
      while (a.CountWords() > b.CountWords()) {
        const std::uint32_t before = a.GetUnitLength();
        JoinLastWord(a);
        // Without this stop the loop would never end when joining no longer changes the text.
        if (a.GetUnitLength() == before) break;
      }
    }
    if (UnitsOf(a) != UnitsOf(b)) {
      altKey.Assign(a);
      Append(altKey, u"^^");
    }
    return;
  }
  for (UniString* p : {&pattern, &variantPattern}) {
    // A pattern without any group or caret is closed here, so "PETER" becomes "PETER^^"; one such
    // as "HALLE^^HALE" already has its marks.
    if (!HasUnit(*p, u'(') && !HasUnit(*p, u'^')) Append(*p, u"^^");
  }
}

}  // namespace QV

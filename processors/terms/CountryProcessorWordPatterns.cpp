// The word-pattern slots of the country processor: descriptor words,
// directional words, the term pattern with a short form, the word code keys
// and the alignment of the word counts of two forms.
//
// A variant pattern lists the full forms of a word, '^', its short forms,
// '^' ("ROAD^RD|R^"); '~' marks a word boundary a form may or may not show
// and "~$" an empty word position.

#include "processors/base/CountryProcessor.h"

#include <string_view>

#include "match/tables/StreetWordLookup.h"
#include "processors/base/PatternText.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {


bool Same(const UniString& a, const UniString& b) { return UnitsOf(a) == UnitsOf(b); }

bool Is(const UniString& s, std::u16string_view text) { return UnitsOf(s) == text; }

UniString Text(std::u16string_view text) {
  UniString s;
  s.AssignUnits(text.data(), static_cast<std::uint32_t>(text.size()));
  return s;
}

void Append(UniString& s, std::u16string_view text) {
  s.AppendUtf16N(text.data(), static_cast<std::int32_t>(text.size()));
}


// '~' is a separator but '$' is not, so aligned forms still count correctly: "Z~I" is two words
// and "ROAD~$" is two as well.
bool IsWordSeparator(char16_t c) {
  return c == u' ' || c == u'-' || c == u'.' || c == u'~' || c == 0x00A0 ||
         (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F || c == 0x3000 ||
         c == 0xFEFF;
}

// Words when blanks, '-', '.', '~' and the wide spaces all separate words.
std::int32_t CountSeparatedWords(const UniString& s) {
  // A word is counted where it starts, so runs of separators and separators at either end add
  // nothing: " A - B." gives 2 and an empty text 0.
  std::int32_t words = 0;
  bool inWord = false;
  for (char16_t c : UnitsOf(s)) {
    if (IsWordSeparator(c)) {
      inWord = false;
    } else if (!inWord) {
      inWord = true;
      ++words;
    }
  }
  return words;
}

// Dots to blanks, separators folded, upper case; then letters, digits,
// blank, apostrophe, '.' and '?' kept, other characters above U+00FF kept
// or blanked.
void Reduce(UniString& s, bool blankNonLatin) {
  s.NormalizeForCompare(false);
  s.KeepAlphanumeric(true, blankNonLatin);
}

// The initial abbreviation of a one-word form: initial, '?', '.'; empty
// when the form has fewer than two characters or its initial is no ASCII
// letter or digit.
void InitialAbbreviation(UniString& out, const UniString& longForm) {
  out.AssignUnits(nullptr, 0);
  if (longForm.GetCharLength() < 2) return;
  const char16_t first = longForm.GetUnits()[0];
  const bool alnum = (first >= u'A' && first <= u'Z') || (first >= u'a' && first <= u'z') ||
                     (first >= u'0' && first <= u'9');
  if (!alnum) return;
  out.AssignUnits(&first, 1);
  Append(out, u"?.");
}

// Unused places in `words` stay empty views, which the matching skips.
struct FixedWords {
  std::int32_t country;  // 0: any
  std::int64_t kind;     // -1: any
  std::u16string_view words[5];
  std::u16string_view pattern;
};

// The first matching row wins. Position matters too: StreetDescriptorWords tries the Turkish words
// after index 8, the Italian row, so adding or removing a row above it means changing that index.
constexpr FixedWords kFixedWords[] = {
    {Country::kAUT, 3, {u"ST"}, u"?STIEGE|?STOCK^ST^"},
    {Country::kFRA, -1, {u"CH"}, u"CHAUSSEE|CHEMIN^CH|CHEM^"},
    {Country::kFRA, -1, {u"QU", u"QUAI"}, u"QUARTIER|QUAI^QU^"},
    {Country::kFRA, -1, {u"ROUELLE", u"RUELLE", u"RLLE", u"RLE"}, u"ROUELLE|RUELLE^RLLE|RLE^"},
    {Country::kFRA, -1, {u"MONTEE"}, u"MONTEE^MTE^"},
    {Country::kFRA, -1, {u"BATIMENT"}, u"BATIMENT^BAT^"},
    {Country::kFRA, -1, {u"ZI"}, u"ZONE INDUSTRIELLE^Z~I^"},
    {Country::kHKG, -1, {u"RM", u"ROOM", u"FLAT"}, u"FLAT|ROOM^RM^"},
    {Country::kITA, -1, {u"VILLAGGIO", u"VILL"}, u"VILLAGGIO^VILL^"},
    {Country::kBHR, -1, {u"R", u"RD", u"ROAD"}, u"ROAD^RD|R^"},
    {Country::kBHR, -1, {u"B", u"BL", u"BD", u"BLDG", u"BUILDING"}, u"BUILDING^BLDG|BD|BL|B^"},
    {Country::kBHR, -1, {u"H", u"HSE", u"HOUSE"}, u"HOUSE^HSE|H^"},
    {0, 5, {u"COL", u"COLONIA"}, u"COLONIA^COL^"},
    {Country::kESP, 0, {u"CALLE", u"CL", u"C"}, u"CALLE^CL|C^"},
    {Country::kESP, 0, {u"URBANIZACION", u"URB"}, u"URBANIZACION^URB^"},
};

bool MatchesFixedRow(const FixedWords& row, std::int32_t country, std::int64_t kind,
                     const UniString& word) {
  if ((row.country != 0 && row.country != country) || (row.kind >= 0 && row.kind != kind)) {
    return false;
  }
  for (std::u16string_view w : row.words) {
    if (!w.empty() && Is(word, w)) return true;
  }
  return false;
}

}  // namespace

bool IsCompoundStreetCountry(std::int32_t c) {
  return c == Country::kAUT || c == Country::kBEL || c == Country::kCHE || c == Country::kDEU ||
         c == Country::kLUX || c == Country::kSWE;
}

// Tries the fixed words, then the French route words, then the element normaliser, whose two forms
// are filtered, aligned to equal word counts and joined as "long|other^short^". An empty given
// word leaves both outputs as they were; an exit through a fixed row or the route words sets the
// pattern and does not write the key.
void CountryProcessor::StreetDescriptorWords(UniString& pattern, UniString& key,
                                             const UniString& givenWord, std::int64_t kind,
                                             bool padWordCounts, bool noInitialAbbreviation,
                                             bool keywordsOnly) {
  if (givenWord.IsEmpty()) return;
  UniString word(m_pAllocator, givenWord);
  const std::int32_t c = m_eCountry;
  word.NormalizeForCompare(true);
  if (HasUnit(word, u' ')) word.TrimFull();

  // Fixed words, in table order; the two hooks sit where their countries'
  // rows would be.
  if (c == Country::kAUS && kind == 3) {
    SubBuildingWordPattern(pattern, word);
    if (!pattern.IsEmpty()) return;
  }
  for (const FixedWords& row : kFixedWords) {
    if (MatchesFixedRow(row, c, kind, word)) {
      pattern.Assign(Text(row.pattern));
      return;
    }
    // The Turkish street words come after the Italian row.
    if (&row == &kFixedWords[8] && c == Country::kTUR && kind == 0) {
      TurkishStreetWordPattern(pattern, word);
      if (!pattern.IsEmpty()) return;
    }
  }

  // French route words: GRANDE ROUTE gives GRANDE ROUTE^GRANDE RTE^.
  if (c == Country::kFRA && HasUnit(word, u' ')) {
    // The last blank splits off the final word. ROUTE alone has no blank, so it goes on to the
    // general lookup below.
    const std::int32_t blank = word.FindUnitBackward(u' ', static_cast<std::int32_t>(word.GetUnitLength()) - 1);
    if (blank >= 0 && Is(UniString::ConstructAfterLast(word, u' '), u"ROUTE")) {
      pattern.Assign(word);
      Append(pattern, u"^");
      pattern.Append(UniString::ConstructLeft(word, blank));
      Append(pattern, u" RTE^");
      return;
    }
  }

  // `work` is the country-normalised copy; `word` stays apart because the later comparisons and
  // the non-Latin key still need it.
  UniString work(m_pAllocator, word);
  work.NormalizeForCountry(c);
  UpperCaseIfNeeded(work);
  work.NormalizeForCompare(false);

  UniString shortForm(m_pAllocator), longForm(m_pAllocator);
  // These words get a set pair in place of the normaliser's answer. Without the keyword filter
  // LANDSTR ends as "LANDSTRASSE^LANDSTR^".
  if (kind == 0 && IsCompoundStreetCountry(c) && Is(work, u"LANDSTR")) {
    shortForm.Assign(Text(u"LANDSTR"));
    longForm.Assign(Text(u"LANDSTRASSE"));
  } else if (kind == 0 && IsCompoundStreetCountry(c) &&
             (Is(work, u"SIEDLUNG") || Is(work, u"SDLG") || Is(work, u"SDL"))) {
    shortForm.Assign(Text(u"SDL"));
    longForm.Assign(Text(u"SIEDLUNG"));
  } else {
    UniString value(m_pAllocator, word);
    m_elementNormalizer.AbbreviateField(shortForm, longForm, value, static_cast<std::int32_t>(kind));
  }
  shortForm.NormalizeForCompare(false);
  longForm.NormalizeForCompare(false);
  work.KeepAlphanumeric(true, true);
  shortForm.KeepAlphanumeric(true, true);
  longForm.KeepAlphanumeric(true, true);
  // When the normaliser offers no long form, the word stands in for it, so the pattern still has a
  // full form.
  if (longForm.IsEmpty()) longForm.Assign(work);

  const std::int16_t elementKind = static_cast<std::int16_t>(kind + 1);
  // An unknown long form discards the pair in favour of the word itself. If just the short form is
  // unknown, it is set equal to the long form, which leaves the short slot empty when the pattern
  // is built.
  if (keywordsOnly && !Same(longForm, shortForm)) {
    UniString probe(m_pAllocator, longForm);
    if (!IsElementKeyword(probe, c, elementKind, true)) {
      longForm.Assign(work);
      shortForm.Assign(work);
    } else {
      UniString shortProbe(m_pAllocator, shortForm);
      if (!IsElementKeyword(shortProbe, c, elementKind, true)) shortForm.Assign(longForm);
    }
  }

  // Three equal texts mean that no abbreviation was found, so one is made from the initial: PLAZA
  // gives "P?.". That counts as one word, since '?' is no separator, and alignment leaves it
  // alone.
  if ((kind == 0 || kind == 2) && !noInitialAbbreviation && !keywordsOnly &&
      !HasUnit(longForm, u' ') && !HasUnit(longForm, u'-') && Same(longForm, shortForm) &&
      Same(longForm, work)) {
    InitialAbbreviation(shortForm, longForm);
  }
  AlignVariantWordCounts(longForm, shortForm, work, padWordCounts);
  // Alignment without padding can hand back an empty short form. A one-word long form then gets
  // its initial abbreviation here, whatever the kind.
  if (shortForm.IsEmpty() && CountSeparatedWords(longForm) == 1 && !HasUnit(longForm, u'-')) {
    InitialAbbreviation(shortForm, longForm);
  }

  UniString built(m_pAllocator, longForm);
  // The word joins the full forms only when it is new and has as many words as the long form,
  // which keeps the counts of the variants equal. Without the keyword filter SDLG gives
  // "SIEDLUNG|SDLG^SDL^".
  if (!Same(word, longForm) && !Same(word, shortForm) && !Same(work, longForm) &&
      !Same(work, shortForm) && CountSeparatedWords(work) == CountSeparatedWords(longForm)) {
    Append(built, u"|");
    built.Append(work);
  }
  Append(built, u"^");
  if (!shortForm.IsEmpty() && !Same(shortForm, longForm)) built.Append(shortForm);
  Append(built, u"^");
  // Two characters can only be the two '^', so a pattern without any form becomes empty.
  if (built.GetCharLength() <= 2) built.AssignUnits(nullptr, 0);
  pattern.Assign(built);

  // This key keeps the non-Latin characters that the clean-up of the pattern blanks. The empty
  // short slot is added only when CompleteNonLatinKey returns false.
  if (word.HasCharAbove(0xFF) && IsNonLatinScriptCountry(c)) {
    key.Assign(word);
    Reduce(key, false);
    if (!CompleteNonLatinKey(key)) Append(key, u"^^");
  } else {
    key.Assign(pattern);
  }
}

// Changes both forms in place. The first remedy that fits ends the method: splitting an
// initialism, splitting or joining at a compound's tail, then padding. Equal counts need none of
// them.
void CountryProcessor::AlignVariantWordCounts(UniString& longForm, UniString& shortForm,
                                              const UniString& fallback, bool pad) {
  const std::int32_t i = CountSeparatedWords(longForm);
  const std::int32_t j = CountSeparatedWords(shortForm);
  if (i == j) return;
  // The first i - 1 characters become a word each and the rest goes to the last: against two words
  // "ZI" gives "Z~I" and "ABC" gives "A~BC". The length test ensures a character for each word, so
  // no '~' ends the form.
  if (j == 1 && i >= 2 && shortForm.GetCharLength() >= static_cast<std::uint32_t>(i)) {
    UniString spaced(m_pAllocator);
    const std::u16string_view s = UnitsOf(shortForm);
    for (std::size_t k = 0; k < s.size(); ++k) {
      spaced.AppendUtf16N(&s[k], 1);
      if (k + 1 < static_cast<std::size_t>(i)) Append(spaced, u"~");
    }
    shortForm.Assign(spaced);
    return;
  }
  if (j == 2 && i == 1) {
    // A single long word that ends in the short form's second word is divided there: HAUPTSTRASSE
    // with "H STRASSE" becomes "HAUPT~STRASSE", the '~' going in at 12 - 7 = 5.
    const UniString tail = UniString::ConstructAfterLast(shortForm, u' ');
    if (longForm.EndsWith(tail)) {
      // In Italy an initial and a blank are joined instead: "V LE" beside VIALE becomes "VLE", and
      // both sides count one word.
      if (m_eCountry == Country::kITA && shortForm.GetUnitLength() > 2 &&
          shortForm.GetUnits()[1] == u' ') {
        shortForm.RemoveCodePoint(u' ');
        return;
      }
      longForm.InsertAsciiN("~", static_cast<std::int32_t>(longForm.GetCharLength() - tail.GetCharLength()), 1);
      return;
    }
    // Here the tail did not fit, but a shared last letter is enough: PARKWAY with "PK WY" becomes
    // "PARKWA~Y".
    const std::u16string_view l = UnitsOf(longForm), s = UnitsOf(shortForm);
    if (l.size() > 3 && s.size() > 2 && l.back() == s.back()) {
      longForm.InsertAsciiN("~", static_cast<std::int32_t>(l.size() - 1), 1);
      return;
    }
  }
  // Each "~$" adds one empty word to the side that has fewer: ROAD against three words becomes
  // "ROAD~$~$".
  if (pad) {
    UniString& fewer = i < j ? longForm : shortForm;
    for (std::int32_t k = 0, missing = i < j ? j - i : i - j; k < missing; ++k) Append(fewer, u"~$");
    return;
  }
  // Nothing fits and padding is not wanted, so the short form is given up; StreetDescriptorWords
  // reads its emptiness as leave to make an initial abbreviation.
  longForm.Assign(fallback);
  shortForm.AssignUnits(nullptr, 0);
}

// Works on the caller's word and leaves it changed. The pattern characters are taken out first,
// since a '|' or '^' in the text would read as a divider once the pattern is built.
void CountryProcessor::StreetDirectionalWords(UniString& pattern, UniString& key, UniString& word,
                                              std::int64_t kind, bool pad) {
  if (word.IsEmpty()) return;
  word.RemoveCodePoint(u'|');
  word.RemoveCodePoint(u'^');
  word.RemoveCodePoint(u'_');
  UniString built(m_pAllocator);
  if (kind == 0 || kind == 2) {
    UniString shortForm(m_pAllocator), longForm(m_pAllocator), value(m_pAllocator, word);
    if (!value.IsEmpty()) m_elementNormalizer.AbbreviateDirectional(shortForm, longForm, value, kind == 2);
    Reduce(shortForm, true);
    Reduce(longForm, true);
    AlignVariantWordCounts(longForm, shortForm, word, pad);
    built.Assign(longForm);
    Append(built, u"^");
    if (!shortForm.IsEmpty() && !Same(shortForm, longForm)) built.Append(shortForm);
    Append(built, u"^");
  } else {
    built.Assign(word);
    built.KeepAlphanumeric(true, true);
    Append(built, u"^^");
  }
  pattern.Assign(built);
  if (word.HasCharAbove(0xFF) && IsNonLatinScriptCountry(m_eCountry)) {
    key.Assign(word);
    Reduce(key, false);
    Append(key, u"^^");
  } else {
    key.Assign(pattern);
  }
}

namespace {

// The code key of a descriptor (word class 1) or directional (3) word:
// '@' and the word's index in the Canadian street-word table, else '?', the
// cleaned word and "^^".
void CodeKey(UniString& key, UniString& word, std::int64_t kind, std::int32_t country,
             std::int32_t wordClass) {
  if (word.IsEmpty()) return;
  if (HasUnit(word, u' ')) word.TrimFull();
  UpperCaseIfNeeded(word);
  if (kind == 0) {
    std::int32_t index = -1, found = 0;
    // A word the table knows under another class takes the '?' form below. Index 12 in the wanted
    // class gives "@12".
    if (ClassifyStreetWord(country, word, index, found) && found == wordClass) {
      key.AssignUnits(u"@", 1);
      UniString number;
      number.AssignNumber(static_cast<std::uint64_t>(index));
      key.Append(number);
      return;
    }
  }
  // Dots survive KeepAlphanumeric, hence their separate removal: "ST." becomes "?ST^^".
  UniString cleaned(word);
  cleaned.KeepAlphanumeric(true, true);
  cleaned.RemoveCodePoint(u'.');
  key.AssignUnits(u"?", 1);
  key.Append(cleaned);
  Append(key, u"^^");
}

}  // namespace

void CountryProcessor::DescriptorCodeKey(UniString& key, UniString& word, std::int64_t kind) {
  CodeKey(key, word, kind, m_eCountry, 1);
}

void CountryProcessor::DirectionalCodeKey(UniString& key, UniString& word, std::int64_t kind) {
  CodeKey(key, word, kind, m_eCountry, 3);
}

// The return value is false on every path; the outcome is in the term's name variant and key. When
// both texts hold something, the caller's short form comes back normalised and aligned.
bool CountryProcessor::ProvinceWordPattern(TermBase& term, UniString& shortForm, bool pad) {
  UniString& pattern = term.m_usNameVariant;
  UniString& key = term.m_usKey;
  UniString t(m_pAllocator, term.m_usEntryText);
  // The pattern characters become blanks instead of vanishing, so the words beside them stay
  // apart: "A_B" becomes "A B".
  for (char16_t u : {u'_', u'^', u'|'}) t.ReplaceCodePoint(u, u' ');
  t.TrimFull();
  t.CollapseRuns(u' ');
  if (IsBlankOrEmpty(t)) {
    pattern.AssignUnits(nullptr, 0);
    key.AssignUnits(nullptr, 0);
    return false;
  }
  const std::int32_t c = m_eCountry;
  // A key that is already set is kept. Russia needs a character above U+03FF, where Cyrillic
  // begins, so an accented Latin letter beyond U+00FF does not start a key there.
  if (t.HasCharAbove(0xFF) && key.IsEmpty() && IsNonLatinScriptCountry(c) &&
      (c != Country::kRUS || t.HasCharAbove(0x3FF))) {
    key.Assign(t);
    Reduce(key, false);
    // The key takes the short form as the caller gave it, because its normalisation comes further
    // down.
    if (IsBlankOrEmpty(shortForm)) {
      Append(key, u"^^");
    } else {
      Append(key, u"^");
      key.Append(shortForm);
      Append(key, u"^");
    }
  }
  auto normalise = [c](UniString& s) {
    s.NormalizeForCountry(c);
    Reduce(s, true);
  };
  UniString full(m_pAllocator, term.m_usEntryText);
  normalise(full);
  // Cleaning can leave nothing of the entry text. The short form then takes the long slot if it
  // survives the same cleaning, and working on a copy keeps the caller's text as it was.
  if (IsBlankOrEmpty(full)) {
    pattern.AssignUnits(nullptr, 0);
    if (IsBlankOrEmpty(shortForm)) return false;
    UniString s(m_pAllocator, shortForm);
    normalise(s);
    if (!IsBlankOrEmpty(s)) {
      pattern.Assign(s);
      Append(pattern, u"^^");
    }
    return false;
  }
  if (IsBlankOrEmpty(shortForm)) {
    pattern.Assign(full);
    Append(pattern, u"^^");
    return false;
  }
  normalise(shortForm);
  UniString fallback(m_pAllocator, full);
  // `full` is changed in place, so the fallback has to be a copy made beforehand. If alignment
  // gives up, the short form is empty and the pattern ends in "^^".
  AlignVariantWordCounts(full, shortForm, fallback, pad);
  pattern.Assign(full);
  Append(pattern, u"^");
  pattern.Append(shortForm);
  Append(pattern, u"^");
  return false;
}

}  // namespace QV

// The keys of a term: composition from the five parts, pattern expansion,
// letter and digit counts and the override key.

#include <algorithm>

#include "processors/base/PatternText.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

// Joins the five parts of a term into underscore-separated keys, turns bracketed alternatives into
// plain readings and keeps letter and digit counts. ComposeKeys clears and rebuilds the keys,
// using AddPartCounts for streets and ExpandPattern for the name in the secondary key.
// ExpandKeyPattern applies the same expansion to the middle of a finished key. BuildOverrideKey
// replaces keys that ComposeKeys would clear again, so it has to run after it.
constexpr char16_t kReadingSeparator = u'\u00AC';

bool IsLetter(char16_t u) { return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'); }
bool IsDigit(char16_t u) { return u >= u'0' && u <= u'9'; }

void CountText(const char16_t* units, std::uint32_t n, std::int32_t& letters,
               std::int32_t& digits) {
  letters = 0;
  digits = 0;
  for (std::uint32_t i = 0; i < n; ++i) {
    if (IsLetter(units[i])) ++letters;
    if (IsDigit(units[i])) ++digits;
  }
}

void RemoveUnit(UniString& text, char16_t unit) {
  if (HasUnit(text, unit)) text.RemoveCodePoint(unit);
}

const UniString& Chosen(const UniString& alternate, const UniString& part) {
  return alternate.IsEmpty() ? part : alternate;
}

bool IsActiveOverride(const UniString& text) { return text.FirstCodePoint() == u'@'; }

}  // namespace

void TermBase::ComposeKeys(std::int64_t row, std::int32_t country) {
  // The value 9 stays for a part left out of the key. Below, 0 marks the name, 1 a street's
  // descriptor, 2 a descriptor in another row and 3 a qualifier.
  for (std::int32_t& code : m_ai32PartKinds) code = 9;
  EmptyText(m_usKey);
  EmptyText(m_usSecondaryKey);
  EmptyText(m_usVariantKey);
  EmptyText(m_usVariantKey2);
  EmptyText(m_usAltKey);
  const UniString& A = m_usLeadingQualifier;
  const UniString& B = m_usLeadingDescriptor;
  const UniString& C = m_usNamePart;
  const UniString& D = m_usTrailingDescriptor;
  const UniString& E = m_usTrailingQualifier;
  // A term without parts leaves with empty keys but keeps its earlier counts, which are reset only
  // after this line.
  if (A.IsEmpty() && B.IsEmpty() && C.IsEmpty() && D.IsEmpty() && E.IsEmpty()) return;
  m_i32DigitCount = 0;
  m_i32MinLetterCount = 0;
  m_i32MaxLetterCount = 0;
  const bool street = row == kTermStreet;
  const bool keepE = row != kTermProvince;

  if (!A.IsEmpty() && row != kTermProvince) {
    if (street) AddPartCounts(A);
    m_usKey.Append(A);
    m_ai32PartKinds[0] = 3;
  }
  // The separators are added even for missing parts so that positions stay fixed: a name alone
  // gives "__MAIN__".
  m_usKey.AppendAscii("_");
  if (!B.IsEmpty()) {
    if (street) AddPartCounts(B);
    m_usKey.Append(B);
    m_ai32PartKinds[1] = street ? 1 : 2;
  }
  m_usKey.AppendAscii("_");
  // Must come before the name is appended, while m_usKey holds just the two leading parts.
  if (!m_usNameVariant2.IsEmpty()) {
    m_usVariantKey2 = m_usKey;
    m_usVariantKey2.Append(m_usNameVariant2);
    m_usVariantKey2.AppendAscii("_");
    m_usVariantKey2.Append(D);
    m_usVariantKey2.AppendAscii("_");
    m_usVariantKey2.Append(E);
  }
  m_usVariantKey = m_usKey;
  if (!C.IsEmpty()) {
    if (street) AddPartCounts(C);
    m_usKey.Append(C);
    // Without a name variant the variant key ends up equal to the main key.
    m_usVariantKey.Append(m_usNameVariant.IsEmpty() ? C : m_usNameVariant);
    m_ai32PartKinds[2] = 0;
  }
  // Marks where the name ends, so that the variant key can later take over everything after it.
  const std::int32_t m = static_cast<std::int32_t>(m_usKey.GetCharLength());
  m_usKey.AppendAscii("_");
  // For a kTWN street whose key is Latin-1 so far, the trailing qualifier goes before the trailing
  // descriptor. The part kinds are swapped with them, so they still describe the key's positions.
  if (country == Country::kTWN && street && !D.IsEmpty() && !E.IsEmpty() &&
      (m_usKey.GetClassFlags() & CC_NON_LATIN1) == 0) {
    AddPartCounts(E);
    AddPartCounts(D);
    m_usKey.Append(E);
    m_usKey.AppendAscii("_");
    m_usKey.Append(D);
    m_ai32PartKinds[3] = 3;
    m_ai32PartKinds[4] = 1;
  } else {
    if (!D.IsEmpty()) {
      if (street) AddPartCounts(D);
      m_usKey.Append(D);
      m_ai32PartKinds[3] = street ? 1 : 2;
    }
    m_usKey.AppendAscii("_");
    if (!E.IsEmpty() && keepE) {
      if (street) AddPartCounts(E);
      m_usKey.Append(E);
      m_ai32PartKinds[4] = 3;
    }
  }
  {
    // Copying the tail gives both keys the same trailing parts in the same order: with
    // "__MAIN_ST_N" and m = 6, the variant "__MAYN" receives "_ST_N".
    UniString tail(m_usKey);
    tail.KeepRange(m, -1);
    m_usVariantKey.Append(tail);
  }

  const std::uint32_t keyFlags = m_usKey.GetClassFlags();
  // Only a street or organization key with a blank and no digit gets a secondary key.
  if ((row == kTermStreet || row == kTermOrganization) && (keyFlags & CC_SPACE) != 0 &&
      (keyFlags & CC_DIGIT) == 0) {
    UniString reading(m_pAllocator, C);
    // Asks for the first usable reading only; marked alternatives are passed over and no folded
    // form is added.
    ExpandPattern(reading, UniString(m_pAllocator), UniString(m_pAllocator, C),
                  UniString(m_pAllocator), 0, true, true);
    if (country == Country::kARE && street && B.IsEmpty()) {
      UniString first = UniString::ConstructBeforeFirst(reading, u' ');
      if (IsElementKeyword(first, Country::kARE, 1, false)) {
        EmptyText(m_usSecondaryKey);
        // Leaves the whole method, so the alternate key stays empty as well.
        return;
      }
    }
    // The name comes first here and the leading descriptor precedes the leading qualifier, unlike
    // in the main key.
    m_usSecondaryKey = reading;
    m_usSecondaryKey.AppendAscii("_");
    m_usSecondaryKey.Append(B);
    m_usSecondaryKey.AppendAscii("_");
    m_usSecondaryKey.Append(A);
    m_usSecondaryKey.AppendAscii("_");
    m_usSecondaryKey.Append(D);
    m_usSecondaryKey.AppendAscii("_");
    m_usSecondaryKey.Append(E);
    RemoveUnit(m_usSecondaryKey, u'~');
    RemoveUnit(m_usSecondaryKey, u'!');
    RemoveUnit(m_usSecondaryKey, u'.');
    m_usSecondaryKey.KeepAlphanumeric(false, true);
    // Blanks are removed after KeepAlphanumeric, so none that it leaves can remain.
    RemoveUnit(m_usSecondaryKey, u' ');
    if (SameUnits(m_usSecondaryKey, m_usKey)) EmptyText(m_usSecondaryKey);
    const std::int32_t caret = m_usSecondaryKey.FindChar(u'^', 0);
    const std::int32_t head =
        caret >= 0 ? caret : static_cast<std::int32_t>(m_usSecondaryKey.GetCharLength());
    // Only the part before the first caret counts: 30 characters are kept, 31 clear the key.
    if (head > 30) EmptyText(m_usSecondaryKey);
  }

  if (IsNonLatinScriptCountry(country)) {
    const UniString* alternates[5] = {&m_usLeadingQualifierAlt, &m_usLeadingDescriptorAlt,
                                      &m_usNamePartAlt, &m_usTrailingDescriptorAlt,
                                      &m_usTrailingQualifierAlt};
    bool other = false;
    for (const UniString* alternate : alternates) {
      if ((alternate->GetClassFlags() & CC_NON_LATIN1) != 0) other = true;
    }
    // One alternate with a character beyond Latin-1 is enough to build the key. Parts without an
    // alternate then use their ordinary text, so all five positions are filled in the usual order.
    if (other) {
      const UniString* parts[5] = {&A, &B, &C, &D, &E};
      for (int i = 0; i < 5; ++i) {
        if (i != 0) m_usAltKey.AppendAscii("_");
        m_usAltKey.Append(Chosen(*alternates[i], *parts[i]));
      }
    }
  }
}

void TermBase::ExpandPattern(UniString& output, const UniString& prefix,
                             const UniString& pattern, const UniString& suffix, int depth,
                             bool firstOnly, bool skipMarked) const {
  // Replaces the first bracketed group by one alternative at a time and calls itself for the
  // groups that follow. "ST (A|B) X" leads to "ST A X" and "ST B X". An unclosed group ends the
  // call with the output unchanged.
  const std::int32_t open = pattern.FindChar(u'(', 0);
  if (open >= 0) {
    const std::int32_t close = pattern.FindChar(u')', open + 1);
    if (close < 0) return;
    UniString head(pattern);
    head.Truncate(open);
    UniString tail(pattern);
    tail.KeepRange(close + 1, -1);
    if (close + 1 >= static_cast<std::int32_t>(pattern.GetCharLength())) EmptyText(tail);
    // Limits the growth: the first three groups are tried in full and deeper ones give only their
    // first usable alternative. Four groups of two thus yield 8 readings, not 16.
    const bool stopAfterFirst = firstOnly || depth > 2;
    int carets = 0;
    std::int32_t previous = open;
    for (;;) {
      const std::int32_t at = pattern.FindAnyOf3Units(u'|', u'^', u')', previous + 1);
      if (at < 0) return;
      const char16_t delimiter = static_cast<char16_t>(pattern.CodePointAt(at));
      if (delimiter == u'^') ++carets;
      if (at > previous + 1) {
        // The caret that closes an alternative is counted before the alternative is judged. In
        // "(^B^C)" the second caret closes B with the count at 2, so B is passed over and C is
        // taken.
        if (skipMarked && carets == 2) {
          carets = 0;
        } else {
          UniString alternative(pattern);
          alternative.KeepRange(previous + 1, at - previous - 1);
          UniString next(head);
          next.Append(alternative);
          next.Append(tail);
          ExpandPattern(output, prefix, next, suffix, depth + 1, firstOnly, skipMarked);
          if (stopAfterFirst) return;
        }
      }
      if (delimiter == u')') return;
      previous = at;
    }
  }

  UniString leaf(pattern);
  // Moves a question mark to the end of the leaf, "AB?C" becoming "ABC?"; the search from 1
  // ignores one that stands only at the front.
  const std::int32_t question = leaf.FindChar(u'?', 1);
  if (question > 0) {
    leaf.RemoveCodePoint(u'?');
    leaf.AppendAscii("?");
  }
  // The separator divides the readings in the output, so it must not occur inside one.
  RemoveUnit(leaf, kReadingSeparator);
  UniString reading(prefix);
  reading.Append(leaf);
  reading.Append(suffix);
  // When collecting, readings are appended to the output; with firstOnly the output is overwritten
  // instead.
  if (!firstOnly) {
    output.AppendWithSeparator(reading, kReadingSeparator);
    return;
  }
  output = reading;
  // A reading that already carries a caret is left as it is, without a second "^^".
  if (HasUnit(output, u'^')) return;
  if (skipMarked) {
    output.AppendAscii("^^");
    return;
  }
  UniString folded(reading);
  folded.ApplyConversionPass(18, 0);
  bool roman = false;
  if ((folded.GetClassFlags() & CC_DIGIT) == 0) folded.ParseRomanNumeral(&roman);
  // A Roman numeral is exempt because collapsing its repeated letters would change the number, as
  // with "III".
  if (!roman) folded.CollapseRepeatedChars();
  output.AppendAscii("^^");
  // The "^^" is written in either case, so an empty part after it means that folding changed
  // nothing.
  if (!SameUnits(folded, reading)) output.Append(folded);
}

void TermBase::ExpandKeyPattern(UniString& output, const UniString& key) const {
  EmptyText(output);
  if (key.IsEmpty() || key.EqualsAscii("__^^__") || key.EqualsAscii("____")) return;
  const std::int32_t first = key.FindChar(u'_', 0);
  const std::int32_t second = first >= 0 ? key.FindChar(u'_', first + 1) : -1;
  const std::int32_t length = static_cast<std::int32_t>(key.GetCharLength());
  const std::int32_t third = second >= 0 ? key.FindChar(u'_', second + 1) : -1;
  UniString prefix(key), middle(key), suffix(key);
  // A key with fewer than two underscores has no leading parts, so its middle starts at 0 and the
  // prefix is emptied.
  const std::int32_t middleStart = second >= 0 ? second + 1 : 0;
  const std::int32_t middleEnd = third >= 0 ? third : length;
  prefix.Truncate(middleStart);
  if (middleStart == 0) EmptyText(prefix);
  middle.KeepRange(middleStart, middleEnd - middleStart);
  if (middleEnd <= middleStart) EmptyText(middle);
  if (third >= 0) {
    suffix.KeepRange(third, -1);
  } else {
    EmptyText(suffix);
  }
  // For "_ST_(A|B)_X_" the prefix is "_ST_", the middle "(A|B)" and the suffix "_X_", giving the
  // readings "_ST_A_X_" and "_ST_B_X_".
  ExpandPattern(output, prefix, middle, suffix, 0, false, false);
  const std::int32_t cut = output.FindChar(kReadingSeparator, 0);
  const std::int32_t firstEnd = cut >= 0 ? cut : static_cast<std::int32_t>(output.GetCharLength());
  const std::int32_t paren = output.FindChar(u'(', 0);
  // Expansion leaves no opening bracket in the middle, so one found in the first reading comes
  // from the prefix or suffix. That reading is dropped, and if it was the only one the output is
  // empty.
  if (paren >= 0 && paren < firstEnd) {
    if (cut >= 0) {
      output.KeepRange(cut + 1, -1);
    } else {
      EmptyText(output);
    }
  }
}

// Adds to the running counts, treating brackets as borders between segments and taking extremes
// within each. "NEW(TOWN|VILLE)" adds 3 for "NEW", then 4 to the minimum and 5 to the maximum,
// making 7 and 8.
void TermBase::AddPartCounts(const UniString& part) {
  const char16_t* units = part.GetUnits();
  const std::uint32_t n = part.GetUnitLength();
  std::uint32_t i = 0;
  while (i < n) {
    while (i < n && (units[i] == u'(' || units[i] == u')')) ++i;
    if (i >= n) break;
    std::int32_t maxDigits = 0, maxLetters = 0, minLetters = 0;
    while (i < n && units[i] != u'(' && units[i] != u')') {
      const std::uint32_t start = i;
      while (i < n && units[i] != u'(' && units[i] != u')' && units[i] != u'^' &&
             units[i] != u'|') {
        ++i;
      }
      std::int32_t letters, digits;
      CountText(units + start, i - start, letters, digits);
      maxDigits = std::max(maxDigits, digits);
      maxLetters = std::max(maxLetters, letters);
      // An alternative without letters does not lower the minimum: "(A|12)" still counts 1. Zero
      // here means that no letters have been seen yet.
      if (letters > 0 && (minLetters == 0 || letters < minLetters)) minLetters = letters;
      if (i < n && (units[i] == u'^' || units[i] == u'|')) ++i;
    }
    m_i32DigitCount += maxDigits;
    m_i32MinLetterCount += minLetters;
    m_i32MaxLetterCount += maxLetters;
  }
}

void TermBase::SetCountsFromTexts(const UniString& text, const UniString& second) {
  std::int32_t letters, digits;
  CountText(text.GetUnits(), text.GetUnitLength(), letters, digits);
  // Overwrites the counts, unlike AddPartCounts. "MAIN ST 5" with the second text "MAIN STREET"
  // gives 1 digit, a minimum of 6 letters and a maximum of 10.
  m_i32DigitCount = digits;
  m_i32MinLetterCount = letters;
  m_i32MaxLetterCount = letters;
  // An empty second text would otherwise pull the minimum down to 0.
  if (second.IsEmpty()) return;
  std::int32_t letters2, digits2;
  CountText(second.GetUnits(), second.GetUnitLength(), letters2, digits2);
  m_i32DigitCount = std::max(digits, digits2);
  m_i32MinLetterCount = std::min(letters, letters2);
  m_i32MaxLetterCount = std::max(letters, letters2);
}

void TermBase::BuildOverrideKey() {
  const UniString* overrides[4] = {&m_usLeadingQualifierOverride, &m_usLeadingDescriptorOverride,
                                   &m_usTrailingDescriptorOverride,
                                   &m_usTrailingQualifierOverride};
  bool active = false;
  for (const UniString* text : overrides) active = active || IsActiveOverride(*text);
  // Without an active override the composed keys stay as they are.
  if (!active) return;
  EmptyText(m_usKey);
  // These were composed from the parts being replaced, so they would no longer agree with the new
  // key.
  EmptyText(m_usSecondaryKey);
  EmptyText(m_usVariantKey2);
  auto pick = [](const UniString& override, const UniString& part) -> const UniString& {
    // An active override is used whole, with its leading "@"; any other override text is ignored
    // in favour of the part.
    return IsActiveOverride(override) ? override : part;
  };
  m_usKey.Append(pick(m_usLeadingQualifierOverride, m_usLeadingQualifier));
  m_usKey.AppendAscii("_");
  m_usKey.Append(pick(m_usLeadingDescriptorOverride, m_usLeadingDescriptor));
  m_usKey.AppendAscii("_");
  // The name has no override and is taken over unchanged.
  m_usKey.Append(m_usNamePart);
  m_usKey.AppendAscii("_");
  m_usKey.Append(pick(m_usTrailingDescriptorOverride, m_usTrailingDescriptor));
  m_usKey.AppendAscii("_");
  m_usKey.Append(pick(m_usTrailingQualifierOverride, m_usTrailingQualifier));
}

}  // namespace QV

/*
 * Decides whether a word or a short segment is written as an ordinal number or as a road section.
 * The sign tests share EndsInSignAfterNumber, which differs per caller in the signs it accepts.
 * Ordinal words are settled by their last character first and by the dictionary after that, while
 * section words are looked up in the dictionary and then in a fixed list. IsSectionWordToken
 * passes a text with a digit on to IsRoadSectionToken, which cuts it in two and may ask
 * IsOrdinalWord about the front part. Trimming, case changes and cuts are done on local texts.
 */
#include "parse/grammars/OrdinalSectionWords.h"

#include <string_view>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/RememberedSegmentTest.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "text/CharClass.h"
#include "text/StringList.h"
#include "text/constants/CountryIndex.h"
#include "words/UnitView.h"

namespace QV {

namespace {

// Compared with the value stored under WORD_NUMBER, so a number word with another value is not
// taken for an ordinal.
constexpr std::uint32_t kOrdinalValue = 128;
constexpr std::uint32_t kSectionValue = 4;
// Serves both as the flag bit to test and as the class whose value is fetched from the entry.
constexpr std::uint32_t kDesignatorClass = 0x1000000;

bool HasLetter(const UniString& t) { return (t.GetClassFlags() & (CC_UPPER | CC_LOWER)) != 0; }
bool HasDigit(const UniString& t) { return (t.GetClassFlags() & CC_DIGIT) != 0; }
bool HasBlank(const UniString& t) { return (t.GetClassFlags() & CC_SPACE) != 0; }

// An empty text gives NUL, which equals none of the signs or stops compared here, so callers need
// no separate check for empty.
char16_t LastUnit(const UniString& t) {
  return t.IsEmpty() ? u'\0' : t.GetUnits()[t.GetUnitLength() - 1];
}

bool IsDigitsOnly(const UniString& t) { return HasDigit(t) && IsAllDecimalDigits(t); }

// Step 2 of the sign family on an already copied text.
bool EndsInSignAfterNumber(UniString text, std::u16string_view signs) {
  // The first trim makes the sign the last unit, the second removes blanks between number and
  // sign: "12 º" becomes "12 " and then "12". A blank that is still left, as in "1 2º", fails the
  // test.
  text.TrimIfSpaced();
  if (text.IsEmpty() || signs.find(LastUnit(text)) == std::u16string_view::npos) return false;
  text.TruncateTo(text.GetCharLength() - 1);
  text.TrimIfSpaced();
  return !HasBlank(text) && IsDigitsOnly(text);
}

bool SignWord(const UniString& word, std::u16string_view signs) {
  return !word.IsEmpty() && EndsInSignAfterNumber(UniString(word), signs);
}

bool SignToken(const TextSegment& s, std::u16string_view signs) {
  // Two units are let through because the number and its sign may be separate units.
  if (HasNoCharacters(s) || s.GetUnitCount() > 2) return false;
  return EndsInSignAfterNumber(s.GetText(0), signs);
}

// The dictionary reads the text (not normalised) as class 0x100000 with
// value 128.
bool IsOrdinalDictionaryWord(const UniString& text, std::int32_t country) {
  UniString copy(text);
  std::uint32_t entry = 0;
  const std::uint32_t flags = LookupWordClass(copy, country, false, entry);
  // An entry of 0 means there is no dictionary word, so it is tested before the entry is used to
  // fetch a value. Class and value must both fit.
  return entry != 0 && (flags & WORD_NUMBER) != 0 &&
         GetDictionaryEntryValue(static_cast<std::int32_t>(entry), WORD_NUMBER) == kOrdinalValue;
}

bool IsAsciiAlnum(char16_t u) { return IsAsciiDigit(u) || IsAsciiLetter(u); }

// Two words: a number followed by a word that glues letters and digits
// (12 3B) is no ordinal. False also for more than two words.
bool HasAcceptableWordShape(const UniString& text) {
  // Without a blank the text is at most one word: no list to build.
  if (text.FindChar(u' ', 0) < 0) return true;
  UniString copy(text);
  StringListLease lease(text.GetAllocator());
  StringList& words = *lease;
  const std::uint32_t count = SplitIntoWords(copy, UniString::ConstructFromUnitsCounted(u" ", 1), words);
  // The list has a head and a next node only when the count is 2, so these two returns must stay
  // ahead of the node accesses below.
  if (count > 2) return false;
  if (count != 2) return true;
  const UniString& first = words.GetHead()->text;
  const UniString& second = words.GetHead()->next->text;
  // Just a number followed by something other than a number goes on to the scan. "TWENTY FIRST"
  // and "12 34" are accepted here.
  if (!IsDigitsOnly(first) || IsDigitsOnly(second)) return true;
  bool letters = false;
  bool digits = false;
  for (char16_t u : UnitView(second)) {
    // One unit outside ASCII letters and digits accepts the text at once, even after both kinds
    // were seen: "12 3B-" passes, "12 3B" does not.
    if (!IsAsciiAlnum(u)) return true;
    letters = letters || IsAsciiLetter(u);
    digits = digits || IsAsciiDigit(u);
  }
  return !(letters && digits);
}

bool EndsWithFullStopWithoutComma(const UniString& text) {
  // The comma rule keeps a decimal number at the end of a sentence out: "1." passes, "1,5." fails.
  return LastUnit(text) == u'.' && text.FindChar(',', 0) < 0;
}

constexpr std::u16string_view kSectionWords[] = {u"SECT", u"SEC", u"SECTION",
                                                 u"STE",  u"HSIN", u"SFC"};

// The fixed list is compared exactly and in capitals, so callers convert the word to upper case
// and remove full stops first. The list is a fallback for words the dictionary does not give as a
// designator of value 4.
bool IsSectionWord(const UniString& word, std::int32_t country) {
  if (word.IsEmpty()) return false;
  UniString copy(word);
  std::uint32_t entry = 0;
  const std::uint32_t flags = LookupWordClass(copy, country, true, entry);
  if (entry != 0 && (flags & kDesignatorClass) != 0 &&
      GetDictionaryEntryValue(static_cast<std::int32_t>(entry), kDesignatorClass) == kSectionValue) {
    return true;
  }
  for (std::u16string_view s : kSectionWords) {
    if (UnitView(word) == s) return true;
  }
  return false;
}

// Cuts `text` at its last `cp`: `front` before, `last` after; false (front
// empty, last the whole text) without one.
bool CutAtLast(const UniString& text, char16_t cp, UniString& front, UniString& last) {
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  // A hit at index 0 also leaves `front` empty but returns true. IsRoadSectionToken therefore
  // tests `front` itself to learn whether anything precedes the cut.
  const std::int32_t at = text.FindUnitBackward(cp, length - 1);
  if (at < 0) {
    front.TruncateTo(0);
    last.Assign(text);
    return false;
  }
  front = UniString::ConstructLeft(text, at);
  last = UniString::ConstructSubstring(text, at + 1, -1);
  return true;
}

}  // namespace

bool IsOrdinalWord(const UniString& word, std::int32_t country) {
  if (word.IsEmpty()) return false;
  UniString text(word);
  text.TrimIfSpaced();
  if (!text.IsEmpty()) {
    const char16_t last = LastUnit(text);
    // For these two countries the sign decides alone, before the letter and dictionary tests.
    if ((country == Country::kBRA || country == Country::kPRT) &&
        (last == u'\u00AA' || last == u'\u00BA')) {
      return true;
    }
    // A final full stop settles the answer either way; such a text never reaches the dictionary
    // from here.
    if (last == u'.') return text.FindChar(',', 0) < 0;
  }
  // A text that was nothing but blanks also arrives here and fails for want of a letter.
  if (!HasLetter(text) || !HasAcceptableWordShape(text)) return false;
  return IsOrdinalDictionaryWord(text, country);
}

// Accepts the designator class with any value, whereas IsSectionWord also asks for the section
// value.
bool IsLexiconClass1000000Word(const UniString& word, std::int32_t country) {
  if (word.IsEmpty()) return false;
  UniString copy(word);
  std::uint32_t entry = 0;
  return (LookupWordClass(copy, country, true, entry) & kDesignatorClass) != 0 && entry != 0;
}

bool IsNumberWithMasculineSign(const UniString& word) { return SignWord(word, u"\u00BA\u00B0"); }
bool IsNumberWithLetterO(const UniString& word) { return SignWord(word, u"o"); }
bool IsNumberWithFeminineSign(const UniString& word) { return SignWord(word, u"\u00AA"); }
bool IsNumberWithLetterA(const UniString& word) { return SignWord(word, u"Aa"); }

// The workspace and parser stay unnamed because the segment alone decides; they keep the signature
// in line with the other token tests.
bool IsSpanishOrdinalToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return SignToken(s, u"\u00B0\u00AA\u00BA");
}
bool IsNumberWithMasculineSignToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return SignToken(s, u"\u00BA\u00B0");
}
bool IsNumberWithLetterOToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return SignToken(s, u"o");
}
bool IsNumberWithFeminineSignToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return SignToken(s, u"\u00AA");
}
bool IsNumberWithLetterAToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return SignToken(s, u"Aa");
}

static bool OrdinalNumberTest(const TextSegment& s) {
  if (HasNoCharacters(s) || s.GetUnitCount() > 2) return false;
  // Digits set apart from the first unit by separators are refused before the joined text is
  // looked at, whatever the first unit holds.
  if (s.GetUnitCount() == 2 && s.GetToken(1).digitsOnly != 0 &&
      !s.GetToken(0).trailingSeparators.IsEmpty()) {
    return false;
  }
  UniString text = s.GetText(0);
  text.TrimIfSpaced();
  if (text.IsEmpty()) return false;
  const std::int32_t country = s.GetCountryIndex();
  const char16_t last = LastUnit(text);
  // ESP and PRT are refused here although the sign is present. For ESP, IsOrdinalUnitToken uses
  // IsSpanishOrdinalToken instead, which also checks that a number precedes the sign.
  if (last == u'\u00AA' || last == u'\u00BA') {
    return country != Country::kESP && country != Country::kPRT;
  }
  // Without a letter the dictionary is not asked, and a final full stop is the one form left: "1."
  // is an ordinal, "12" is not.
  if (!HasLetter(text)) return EndsWithFullStopWithoutComma(text);
  if (!HasAcceptableWordShape(text)) return false;
  if (IsOrdinalDictionaryWord(text, country)) return true;
  if (last != u'.') return false;
  // The word is looked up with its stop first and then without it, so "2ND." gets a second chance
  // as "2ND".
  text.TruncateTo(text.GetCharLength() - 1);
  return IsOrdinalDictionaryWord(text, country);
}

bool IsOrdinalNumberToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  // OrdinalNumberTest reads nothing but the segment. Keep it so: an answer remembered for a
  // segment must not depend on the workspace or parser of one call.
  return RememberedSegmentTest(SegmentTest::kOrdinalNumber, s,
                               [&] { return OrdinalNumberTest(s); });
}

bool IsRoadSectionToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  if (HasNoCharacters(s) || s.GetUnitCount() > 2) return false;
  UniString whole = s.GetText(0);
  whole.TrimIfSpaced();
  if ((whole.GetClassFlags() & CC_LOWER) != 0) whole.ToUpper();
  if (!HasDigit(whole)) return false;
  const std::int32_t country = s.GetCountryIndex();
  UniString front(whole.GetAllocator());
  UniString last(whole.GetAllocator());
  // The blank is tried first, then the full stop, then the comma. "SEC. 3" gives "SEC." and "3",
  // and "SEC.3" gives "SEC" and "3". Trying the stop first would leave a blank in front of the 3.
  if (!CutAtLast(whole, u' ', front, last) && !CutAtLast(whole, u'.', front, last)) {
    CutAtLast(whole, u',', front, last);
  }
  bool ordinal = false;
  // In "2ND SECTION" the front is the ordinal, so the section word is the last part. It moves to
  // `front`, and the digit test on `last` is skipped.
  if (HasLetter(front) && HasDigit(front) && IsOrdinalWord(front, country)) {
    if (last.IsEmpty()) return false;
    front.Assign(last);
    ordinal = true;
  } else if (front.IsEmpty()) {
    // No cut: the digits at the end are the number.
    front.Assign(last);
    const std::u16string_view units = UnitView(front);
    // Walks back over the final digits: for "SEC3" `start` stops at 3, giving "3" as the number
    // and "SEC" as the word.
    std::size_t start = units.size();
    while (start > 0 && IsAsciiDigit(units[start - 1])) --start;
    last = UniString::ConstructFromUnitsCounted(units.data() + start,
                                                static_cast<std::uint32_t>(units.size() - start));
    // `units` looks into the buffer of `front`, so the head is copied out before `front` is
    // overwritten.
    const std::u16string head(units.substr(0, start));
    front.AssignUnits(head.data(), static_cast<std::uint32_t>(head.size()));
    front.TrimIfSpaced();
    // A bare number has no section word before it.
    if (front.IsEmpty()) return false;
  }
  if (!ordinal && !IsDigitsOnly(last)) return false;
  // The list has no entry with a full stop, so "SEC." must become "SEC" before the comparison.
  if ((front.GetClassFlags() & CC_NON_ALNUM) != 0) front.RemoveCodePoint('.');
  return IsSectionWord(front, country);
}

bool IsSectionWordToken(const TextSegment& s, const ParseWorkspace* settings,
                        GeneralParser* parser) {
  if (HasNoCharacters(s) || s.GetUnitCount() > 2) return false;
  UniString word = s.GetText(0);
  // One digit anywhere hands over the whole decision, so "SEC 3B" fails there and is not tried
  // again as a plain word.
  if (HasDigit(word)) return IsRoadSectionToken(s, settings, parser);
  word.TrimIfSpaced();
  if ((word.GetClassFlags() & CC_LOWER) != 0) word.ToUpper();
  if ((word.GetClassFlags() & CC_NON_ALNUM) != 0) word.RemoveCodePoint('.');
  return IsSectionWord(word, s.GetCountryIndex());
}

bool IsOrdinalUnitToken(const TextSegment& s, const ParseWorkspace* settings,
                        GeneralParser* parser) {
  if (s.GetCountryIndex() == Country::kESP) return IsSpanishOrdinalToken(s, settings, parser);
  return IsOrdinalNumberToken(s, settings, parser);
}

bool IsLastUnitOrdinalNumber(const TextSegment& s) {
  if (HasNoCharacters(s)) return false;
  // The last unit is tested as a segment of its own, so the rule about two units with separators
  // between them cannot apply. The null arguments are fine because IsOrdinalNumberToken ignores
  // both.
  return IsOrdinalNumberToken(TextSegment::ConstructSub(s, s.GetUnitCount() - 1, 1), nullptr,
                              nullptr);
}

}  // namespace QV

/*
 * Decides whether a segment or token range is a fixed street or number keyword, by exact
 * spellings, per-country cases and word-class lookups. Each predicate stands alone and keeps no
 * state of its own; the unnamed-namespace helpers do the shared upper-casing, trimming and digit
 * checks. IsStreetKeywordToken builds on IsCalleAbbreviationToken, and IsNonKeywordSpanToken on
 * IsStreetKeywordToken, so a change to the abbreviation test reaches all three. Refusals mostly
 * come first and the dictionary test last, which makes the order of the returns part of the rules.
 */
#include "parse/grammars/StreetKeywordPredicates.h"

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/RememberedSegmentTest.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {

// The closing blank is part of each short spelling, because the token's trailing separators are
// appended untrimmed before an exact comparison. "CALLE" has no blank, so it matches here only
// when nothing separates it from the next token; with a blank after it, the dictionary test
// decides.
const char* const CalleAbbreviations[kCalleAbbreviationCount] = {
    "C ", "C. ", "C/ ", "C./ ", "C\\ ", "C.\\ ", "K ", "K. ", "K/ ", "K./ ", "K\\ ", "K.\\ ",
    "CALLE"};

namespace {

constexpr std::uint32_t kMasculineOrdinal = 0xBA;  // º
constexpr std::uint32_t kDegree = 0xB0;            // °
constexpr std::uint32_t kFeminineOrdinal = 0xAA;   // ª

bool StartsWithOrdinalSign(const UniString& text) {
  const std::uint32_t first = text.FirstCodePoint();
  return first == kMasculineOrdinal || first == kDegree || first == kFeminineOrdinal;
}

void UpperAndTrim(UniString& text) {
  if ((text.GetClassFlags() & CC_LOWER) != 0) text.ToUpper();
  text.TrimIfSpaced();
}

// The segment's text as the tokenizer joins it, upper-cased and trimmed.
UniString UpperText(const TextSegment& s) {
  UniString text = s.GetText(0);
  UpperAndTrim(text);
  return text;
}

// With no units this asks for index 0, since a count of zero minus one would not be a usable
// index.
const TokenEntry& LastUnitToken(const TextSegment& s) {
  return s.GetUnitToken(s.GetUnitCount() == 0 ? 0 : s.GetUnitCount() - 1);
}

// Counts code units, so a character outside the basic plane, which takes two units, cannot match.
bool IsOneChar(const UniString& text, char16_t c) {
  return text.GetUnitLength() == 1 && text.GetUnits()[0] == c;
}

// Empty text is refused, so callers that strip a prefix such as "KM" or "#" need no check of their
// own for a bare prefix.
bool IsAllDigits(const UniString& text) {
  if (text.IsEmpty()) return false;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(text.GetCharLength()); ++i) {
    if ((CharClassOf(text.CodePointAt(i)) & CC_DIGIT) == 0) return false;
  }
  return true;
}

// Class 0x4000 words among the segment's or range's word info.
bool HasMarkerClass(const WordInfo& info) { return (info.classBits & WORD_SUB_BUILDING) != 0; }

}  // namespace

// The ordinal signs are refused before any country case or dictionary class can accept them.
// Country spellings then accept at once, without needing the marker class: "F" alone counts in
// Singapore this way. What is left needs the class and more than one character, except in
// Australia, where a single character is enough.
static bool HouseNumberMarkerTest(const TextSegment& s) {
  if (HasNoCharacters(s)) return false;
  const UniString& text = s.GetMatchText();
  if (StartsWithOrdinalSign(text)) return false;
  const std::int32_t country = s.GetCountryIndex();
  switch (country) {
    case Country::kRUS:
      if (IsOneChar(text, u'\u0414')) return true;
      break;
    case Country::kSGP:
      if (IsOneChar(text, u'#') || text.EqualsAscii("F")) return true;
      break;
    case Country::kARE:
    case Country::kCHN:
      if (IsOneChar(text, u'#')) return true;
      break;
    default:
      break;
  }
  if (!HasMarkerClass(s.GetWordInfoAt(0, s.GetUnitCount()))) return false;
  return country == Country::kAUS || text.GetCharLength() > 1;
}

bool IsHouseNumberMarkerToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return RememberedSegmentTest(SegmentTest::kHouseNumberMarker, s,
                               [&] { return HouseNumberMarkerTest(s); });
}

// Without the length condition of the token form, a one-character word of the marker class is
// accepted here in each country, while IsHouseNumberMarkerToken accepts it on class alone only in
// Australia.
bool IsHouseNumberMarkerRange(const TokenRange& range, const ParseWorkspace*, GeneralParser*) {
  if (range.IsEmpty()) return false;
  const UniString& text = range.GetMatchText();
  if (text.IsEmpty() || StartsWithOrdinalSign(text)) return false;
  const std::int32_t country = range.GetCountryIndex();
  if (country == Country::kSGP && (IsOneChar(text, u'#') || text.EqualsAscii("F"))) return true;
  if (country == Country::kARE && IsOneChar(text, u'#')) return true;
  return HasMarkerClass(range.GetWordInfoAt(0, range.GetCount()));
}

// The separators after the last unit decide: "c" followed by "/ " becomes "C/ " and matches,
// whereas "C" with nothing after it stays "C" and matches no spelling. Only then is the
// street-type class asked, with 0x80 as a further condition.
bool IsCalleAbbreviationToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  if (s.HasNoUnits()) return false;
  UniString text = s.GetText(0);
  const UniString& separator = LastUnitToken(s).trailingSeparators;
  if (!separator.IsEmpty()) text.Append(separator);
  if ((text.GetClassFlags() & CC_LOWER) != 0) text.ToUpper();
  for (const char* abbreviation : CalleAbbreviations) {
    if (text.EqualsAscii(abbreviation)) return true;
  }
  return HasSegmentClass(s, WORD_STREET_TYPE, 0x80, true);
}

bool IsStreetKeywordToken(const TextSegment& s, const ParseWorkspace* settings,
                          GeneralParser* parser) {
  if (HasNoCharacters(s)) return false;
  UniString separator = LastUnitToken(s).trailingSeparators;
  separator.TrimIfSpaced();
  // Trimmed first, so " - " counts as "-". A keyword hyphenated to the next token is refused
  // before the abbreviations and the dictionary get a chance to accept it.
  if (separator.EqualsAscii("-") || separator.EqualsAscii(".-")) return false;
  const std::int32_t country = s.GetCountryIndex();
  if (country == Country::kNZL || country == Country::kAUS) {
    const UniString text = UpperText(s);
    // New Zealand refuses both "R D" and "RD S", Australia only "RD S".
    if (country == Country::kNZL && text.EqualsAscii("R D")) return false;
    if (text.EqualsAscii("RD S")) return false;
  }
  // This stands before the glued test on purpose of order: in these four countries an abbreviation
  // is accepted even when it is glued to the token before it.
  if ((country == Country::kARG || country == Country::kBWA || country == Country::kESP ||
       country == Country::kMEX) &&
      IsCalleAbbreviationToken(s, settings, parser)) {
    return true;
  }
  if (country != Country::kKWT && IsGluedToPreviousToken(s)) return false;
  return HasSegmentClass(s, WORD_STREET_TYPE, 0, true);
}

// Stricter than IsStreetKeywordToken: "RD S" is refused in every country, Kuwait has no exception
// for glued tokens, and a dictionary entry with attribute bit 0x01 is refused. The first class
// test comes before the attribute lookup, so that lookup is made only for segments that passed as
// street types.
bool IsStreetTypeToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  if (HasNoCharacters(s)) return false;
  if (UpperText(s).EqualsAscii("RD S")) return false;
  if (IsGluedToPreviousToken(s)) return false;
  if (!HasSegmentClass(s, WORD_STREET_TYPE, 0, false)) return false;
  const std::int32_t entry = s.GetWordInfoAt(0, s.GetUnitCount()).entryNumber;
  if ((GetDictionaryEntryAttribute1(entry, WORD_STREET_TYPE) & 0x01) != 0) return false;
  return HasSegmentClass(s, WORD_STREET_TYPE, 0, true);
}

bool IsStreetTypeTokenAlias(const TextSegment& s, const ParseWorkspace* settings,
                            GeneralParser* parser) {
  return IsStreetTypeToken(s, settings, parser);
}

// A segment that IsStreetKeywordToken refuses for its hyphen or for being glued can still pass
// here, as long as it has the span flag.
bool IsNonKeywordSpanToken(const TextSegment& s, const ParseWorkspace* settings,
                           GeneralParser* parser) {
  if (HasNoCharacters(s) || IsStreetKeywordToken(s, settings, parser)) return false;
  return s.HasSpanFlag4();
}

bool IsRDToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return s.GetMatchText().EqualsAscii("R D");
}

// The ending need not be a separate word: "YENIMAH" passes as "YENI MAH" does. The comparison is
// with upper-case spellings, and no country is checked.
bool IsMahalleWord(const UniString& word) {
  if (word.CountWords() > 4) return false;
  for (const char* ending : {"MAH", "MAHALLE", "MHL", "MH", "MAHALLESY", "MAHALLESI", "MAHALE",
                             "KOEYU", "KOEYUE"}) {
    if (word.EndsWithAscii(ending)) return true;
  }
  return false;
}

bool IsMahalleToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  const UniString& text = s.GetMatchText();
  return !text.IsEmpty() && IsMahalleWord(text);
}

bool IsIndustrialZoneToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  UniString text = s.CopyMatchText();
  if (text.IsEmpty() || text.CountWords() > 2) return false;
  if ((text.GetClassFlags() & CC_LOWER) != 0) text.ToUpper();
  // Points go before the trim, so that a blank left at either end by a removed point goes too. "Z.
  // Ind." becomes "Z IND" and matches.
  text.RemoveCodePoint('.');
  text.TrimIfSpaced();
  return text.EqualsAscii("ZONA INDUSTRIAL") || text.EqualsAscii("Z IND");
}

static bool NumberSignTest(const TextSegment& s) {
  if (HasNoCharacters(s)) return false;
  const WordInfo& info = s.GetWordInfoAt(0, s.GetUnitCount());
  // Entry number -1 is accepted on the class alone and must be tested first, because it keeps -1
  // from being used for the dictionary lookup.
  if ((info.classBits & WORD_NUMBER) != 0 &&
      (info.entryNumber == -1 ||
       (GetDictionaryEntryValue(info.entryNumber, WORD_NUMBER) & 0x400) != 0)) {
    return true;
  }
  UniString text = s.GetText(0);
  text.TrimIfSpaced();
  const std::uint32_t length = text.GetCharLength();
  // The text can be empty after trimming; 0 then stands for the first character and matches none
  // of the signs.
  const std::uint32_t first = text.IsEmpty() ? 0 : text.FirstCodePoint();
  const bool startsWithN = first == 'N' || first == 'n';
  // The text is not upper-cased, hence the test for both "N" and "n". "N°" and "Nº" pass in each
  // country; in Turkey any second character will do, so "No" passes there too.
  if (length == 2) {
    const std::uint32_t last = text.CodePointAt(1);
    if (startsWithN && (last == kDegree || last == kMasculineOrdinal)) return true;
    return startsWithN && s.GetCountryIndex() == Country::kTUR;
  }
  return length == 1 && (first == '#' || first == 0x2116);
}

bool IsNumberSignToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return RememberedSegmentTest(SegmentTest::kNumberSign, s, [&] { return NumberSignTest(s); });
}

bool IsKilometreToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  if (HasNoCharacters(s)) return false;
  const UniString& text = s.GetMatchText();
  const std::uint32_t length = text.GetCharLength();
  // The length counts a blank after "KM": "KM 1234" has 7 characters and passes, "KM 12345" has 8
  // and fails, though "KM12345" passes.
  if (length < 3 || length > 7 || !text.StartsWithAscii("KM")) return false;
  UniString rest = UniString::ConstructSubstring(text, 2, -1);
  rest.TrimIfSpaced();
  return IsAllDigits(rest);
}

// The mark is optional, so "12" passes like "#12" and "NO 12". Only one mark is taken off: "#NO
// 12" leaves "NO 12", which is not all digits.
bool IsMarkedNumberToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  if (HasNoCharacters(s)) return false;
  UniString text = s.CopyMatchText();
  if (text.StartsWithAscii("#")) {
    text = UniString::ConstructSubstring(text, 1, -1);
  } else if (text.StartsWithAscii("NO")) {
    text = UniString::ConstructSubstring(text, 2, -1);
  }
  text.TrimIfSpaced();
  return IsAllDigits(text);
}

bool IsDigitGroupsToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  const std::uint64_t units = s.GetUnitCount();
  for (std::uint64_t i = 0; i < units; ++i) {
    const TokenEntry& token = s.GetUnitToken(i);
    // Only what lies between tokens counts: a slash after the last token or an opening bracket
    // before the first belongs to the surroundings and does not refuse the segment.
    if (i + 1 < units && token.trailingSeparators.FindChar('/', 0) >= 0) return false;
    if (i > 0 && token.leadingSeparators.FindChar('(', 0) >= 0) return false;
  }
  for (std::uint64_t i = 0; i < units; ++i) {
    const TokenEntry& token = s.GetUnitToken(i);
    if (token.digitsOnly == 0) return false;
    if (i + 1 < units) {
      UniString separator = token.trailingSeparators;
      separator.TrimIfSpaced();
      // Groups may be parted by blanks, by one point or by nothing: "12.345 678" passes, "12-34"
      // does not.
      if (!separator.IsEmpty() && !separator.EqualsAscii(".")) return false;
    }
  }
  return true;
}

// Digits and signs both pass: "12" and "#" are accepted, "12A" fails for its letter and "1234" for
// its length.
bool IsShortNonLetterToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  if (s.GetUnitCount() != 1) return false;
  const UniString& text = s.GetMatchText();
  return (text.GetClassFlags() & (CC_UPPER | CC_LOWER)) == 0 && text.GetCharLength() < 4;
}

}  // namespace QV

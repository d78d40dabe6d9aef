/*
 * Answers questions about a range or segment from dictionary classes, the values of number words,
 * fixed word lists and keyword tables. The first three functions only convert between range and
 * segment and hand on to another predicate. The two number-and-suffix tests share their shape
 * check but differ in how they get the word's class and in which fixed suffixes they accept. The
 * Thai table tests all meet in IsThaiKeywordTableRange, which builds the key and looks it up.
 */
#include "parse/grammars/RangePredicates.h"

#include <string_view>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/KeywordTables.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/RangeMatching.h"
#include "parse/grammars/CareOfCompanyPredicates.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/UnitView.h"

namespace QV {

namespace {

constexpr std::uint32_t kSuffixValueBits = 0x480;
constexpr std::int32_t kThaiRomanisationPass = 38;

constexpr std::u16string_view kNameParticles[] = {
    u"DE", u"DE LA", u"LES", u"LOS", u"DO", u"DAS", u"DES", u"LE", u"DOS", u"LA", u"DA",
    u"DEL", u"DU",   u"AM",  u"IN",  u"OF", u"DER", u"DIE", u"THE", u"ET", u"EL"};
constexpr std::u16string_view kAnyCountrySuffixes[] = {u"B", u"BIS",      u"T",     u"TER",
                                                       u"Q", u"QC",       u"QUINQUES", u"QUATER"};
constexpr std::u16string_view kCountrySuffixes[] = {u"B", u"BIS", u"T", u"TER", u"QUATER"};

template <std::size_t N>
bool InList(std::u16string_view text, const std::u16string_view (&list)[N]) {
  for (std::u16string_view word : list) {
    if (text == word) return true;
  }
  return false;
}

// Both bits have to be set, hence the comparison with the mask: 0x580 passes, 0x400 alone does
// not.
bool HasSuffixValue(std::int32_t entry) {
  return (GetDictionaryEntryValue(entry, WORD_NUMBER) & kSuffixValueBits) == kSuffixValueBits;
}

// The count is tested first, which lets callers read token 1 after a true result. Nothing is asked
// of that second token here.
bool IsNumberThenWord(const TokenRange& range) {
  return range.GetCount() == 2 && range.GetToken(0).digitsOnly != 0;
}

bool HasCountrySuffixList(std::int32_t country) {
  switch (country) {
    case Country::kFRA: case Country::kITA: case Country::kESP: case Country::kBEL:
    case Country::kBRA: case Country::kARG: case Country::kCHE: case Country::kPRT:
      return true;
    default:
      return false;
  }
}

constexpr std::uint32_t kStreetWordClasses = WORD_STREET_TYPE | WORD_STREET_SUFFIX;

bool HoldsStreetWord(const TokenRange& range) {
  return range.FindLexiconClass(kStreetWordClasses, 2, false, TokenRange::kWholeRange,
                                TokenRange::kWholeRange);
}

}  // namespace

bool IsLexiconClass2000Range(const TokenRange& range, const ParseWorkspace* settings,
                             GeneralParser* parser) {
  return IsLexiconClass2000Token(TextSegment::ConstructFromRange(range), settings, parser);
}

bool IsStreetKeywordRange(const TokenRange& range, const ParseWorkspace* settings,
                          GeneralParser* parser) {
  return IsStreetKeywordToken(TextSegment::ConstructFromRange(range), settings, parser);
}

bool IsKeywordTable14Segment(const TextSegment& s, const ParseWorkspace* settings,
                             GeneralParser* parser) {
  return IsKeywordTable14Range(TokenRange(s), settings, parser);
}

bool IsNumberAndSuffixRange(const TokenRange& range, const ParseWorkspace*, GeneralParser*) {
  if (!IsNumberThenWord(range)) return false;
  const TokenEntry& second = range.GetToken(1);
  UniString word(second.text.GetAllocator(), second.text);
  std::uint32_t entry = 0;
  const std::uint32_t flags = LookupWordClass(word, range.GetCountryIndex(), false, entry);
  if (entry != 0 && (flags & WORD_NUMBER) != 0 && HasSuffixValue(static_cast<std::int32_t>(entry))) {
    return true;
  }
  // The dictionary was asked about the token's `text`; the fixed list is compared with its
  // `matchText`.
  return InList(UnitView(second.matchText), kAnyCountrySuffixes);
}

// Stricter than the test above: "12 Q" passes only if the word info marks Q as a number word with
// both value bits, as Q, QC and QUINQUES are not in this list.
bool IsNumberAndSuffixRangeByCountry(const TokenRange& range, const ParseWorkspace*,
                                     GeneralParser*) {
  if (!IsNumberThenWord(range)) return false;
  const WordInfo& info = range.GetWordInfoAt(1, 1);
  if ((info.classBits & WORD_NUMBER) != 0 && HasSuffixValue(info.entryNumber)) return true;
  return HasCountrySuffixList(range.GetCountryIndex()) &&
         InList(UnitView(range.GetToken(1).matchText), kCountrySuffixes);
}

bool IsNameParticle(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return InList(UnitView(s.GetMatchText()), kNameParticles);
}

bool IsNoOrNyRange(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  const UniString& text = s.GetMatchText();
  return text.EqualsAscii("NO") || text.EqualsAscii("NY");
}

bool IsStreetSplitAllowed(const RangeSplit& split) {
  const TokenRange& left = split.head;
  const TokenRange& right = split.tail;
  if (left.IsEmpty() || right.IsEmpty()) return false;
  const TokenEntry& last = left.GetLastToken();
  const TokenEntry& first = right.GetFirstToken();
  const bool comma = last.trailingSeparators.FindChar(',', 0) >= 0;
  // A tail that opens with letters and holds no street word reads as a continuation of the head,
  // so only a comma lets it stand alone.
  if (!HoldsStreetWord(right) && first.lettersOnly != 0 && !comma) return false;
  // A tail may not begin with the street word itself, which would part a name from its type.
  if (HoldsStreetWord(TokenRange::ConstructSub(right, 0, 1))) return false;
  if (last.digitsOnly == 0) return true;
  // The head ends in a number here, so the tail must open with a number too and a comma must part
  // them: "MAIN ST 12, 14 OAK AVE" may split between 12 and 14, but not without the comma.
  return comma && first.digitsOnly != 0;
}

bool RangeTextHasClass4000(const TokenRange& range, const ParseWorkspace*, GeneralParser*) {
  return (range.GetText(0).GetClassFlags() & CC_THAI) != 0;
}

UniString BuildThaiKeywordKey(const UniString& text) {
  UniString key(text.GetAllocator(), text);
  key.TrimIfSpaced();
  key.RemoveCodePoint(' ');
  // The order matters: blanks go before the pass, and "THA" is added after it so that the pass
  // sees only the text. A change to these steps changes the key for every Thai table test.
  key.ApplyConversionPass(kThaiRomanisationPass, Country::kTHA);
  key.AppendAscii("THA");
  return key;
}

bool IsThaiKeywordTableRange(const TokenRange& range, std::int32_t table) {
  // Without the empty check, an empty range would be looked up as the bare key "THA".
  if (range.GetCountryIndex() != Country::kTHA || range.IsEmpty()) return false;
  UniString key = BuildThaiKeywordKey(range.GetText(0));
  return LookupKeywordTableLong(key, table, false) != 0;
}

bool IsThaiKeywordTable4Or5Range(const TokenRange& range, std::int32_t type) {
  if (type != 1 && type != 2) return false;
  return IsThaiKeywordTableRange(range, type == 1 ? 4 : 5);
}

bool IsThaiKeywordTable11Range(const TokenRange& range, const ParseWorkspace*, GeneralParser*) {
  return IsThaiKeywordTableRange(range, 11);
}
bool IsThaiKeywordTable15Range(const TokenRange& range, const ParseWorkspace*, GeneralParser*) {
  return IsThaiKeywordTableRange(range, 15);
}
bool IsThaiKeywordTable16Range(const TokenRange& range, const ParseWorkspace*, GeneralParser*) {
  return IsThaiKeywordTableRange(range, 16);
}

namespace {

// Empty text passes, having no digit and length 0, so a caller that needs characters must check
// for them itself. "ABC" passes, "ABCD" does not.
bool IsShortWithoutDigits(const UniString& text) {
  return (text.GetClassFlags() & CC_DIGIT) == 0 && text.GetCharLength() < 4;
}

}  // namespace

bool IsShortWordWithoutDigits(const TextSegment& s) {
  return !HasNoCharacters(s) && s.GetUnitCount() == 1 && IsShortWithoutDigits(s.GetMatchText());
}

// Accepts several units, and does not ask for characters as the one-word test does.
bool IsShortTextWithoutDigits(const TextSegment& s) {
  return s.GetUnitCount() >= 1 && IsShortWithoutDigits(s.GetMatchText());
}

void ToUpperIfLower(UniString& text, std::int32_t start, std::int32_t count) {
  if (text.IsEmpty() || (text.GetClassFlags() & CC_LOWER) == 0) return;
  // ToUpper takes no range, so it serves only the whole text, and only when that is all Latin-1.
  // The flags describe the whole text, so a lower-case letter outside the range also leads here.
  if (start == 0 && count == -1 && (text.GetClassFlags() & CC_NON_LATIN1) == 0) {
    text.ToUpper();
  } else {
    text.ToUpperRange(start, count);
  }
}

}  // namespace QV

/*
 * Answers whether a word or a parser segment belongs to a dictionary class, and whether its entry
 * carries a given value bit. Word tests look up a copy through one shared helper, while token
 * tests read the word information already held for the segment through another. In both, the class
 * bit is checked before the entry's value or attributes are read, because those are fetched per
 * class. The street classifiers and the suffix test read the word information directly. Nothing is
 * kept here between calls.
 */
#include "parse/grammars/LexiconClassPredicates.h"

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr std::uint32_t kSingleWordOnly = 1;  // attribute 2 of a word standing alone

bool HasBlank(const UniString& word) { return (word.GetClassFlags() & CC_SPACE) != 0; }

// Looks a copy of the word up (normalised); 0 when absent.
std::uint32_t LookUp(const UniString& word, std::int32_t country, std::uint32_t& entry,
                     bool normalise = true) {
  entry = 0;
  // The lookup takes its text by non-const reference, so it is given a copy and the caller's word
  // stays as it was.
  UniString copy(word.GetAllocator(), word);
  return LookupWordClass(copy, country, normalise, entry);
}

// The word test of class C: entry found with the class; value written when
// asked; value bit V when not 0; the single-word rule with `oneWord`.
bool WordTest(const UniString& word, std::int32_t country, std::uint32_t classBit,
              std::uint32_t valueBit, bool oneWord, std::uint32_t* value) {
  if (word.IsEmpty()) return false;
  std::uint32_t entry = 0;
  const std::uint32_t flags = LookUp(word, country, entry);
  if (entry == 0 || (flags & classBit) == 0) return false;
  const std::int32_t n = static_cast<std::int32_t>(entry);
  // Written before the two checks below, so a word refused by them has still changed the caller's
  // value. Callers must go by the returned result, not by the value.
  if (value != nullptr) *value = GetDictionaryEntryValue(n, classBit);
  if (valueBit != 0 && (GetDictionaryEntryValue(n, classBit) & valueBit) == 0) return false;
  if (oneWord && GetDictionaryEntryAttribute2(n, classBit) == kSingleWordOnly && HasBlank(word)) {
    return false;
  }
  return true;
}

const WordInfo& WholeInfo(const TextSegment& s) { return s.GetWordInfoAt(0, s.GetUnitCount()); }

}  // namespace

bool HasNoCharacters(const TextSegment& s) { return s.IsEmpty() || s.GetMatchText().IsEmpty(); }

bool HasSegmentClass(const TextSegment& s, std::uint32_t classBit, std::uint32_t valueBit,
                     bool oneWord, bool readEmpty) {
  if (!readEmpty && HasNoCharacters(s)) return false;
  const WordInfo& info = WholeInfo(s);
  if ((info.classBits & classBit) == 0) return false;
  if (valueBit != 0 && (GetDictionaryEntryValue(info.entryNumber, classBit) & valueBit) == 0) {
    return false;
  }
  // Several units here play the part of the blank in the word tests: an entry with attribute 2 of
  // 1 matches a one-unit segment but not one of two units.
  if (oneWord && s.GetUnitCount() > 1 &&
      GetDictionaryEntryAttribute2(info.entryNumber, classBit) == kSingleWordOnly) {
    return false;
  }
  return true;
}

bool IsGluedToPreviousToken(const TextSegment& s) {
  // The origin check comes first, so the token before the segment is read only when it comes from
  // the same input element.
  return s.IsSameOriginAt(-1) && s.GetTokenAt(-1, true).trailingSeparators.IsEmpty();
}

// ---- Word tests -------------------------------------------------------------

bool IsHouseNumberMarkerWord(const UniString& word, std::int32_t country, std::uint32_t& value) {
  if (word.IsEmpty()) return false;
  const std::uint32_t first = word.FirstCodePoint();
  if (first == 0xBA || first == 0xAA) return false;
  // Returns without touching value, so a caller that reads it must set it beforehand. In CAN the
  // sign goes through the dictionary like other words.
  if (country != Country::kCAN && word.EqualsAscii("#")) return true;
  return WordTest(word, country, WORD_SUB_BUILDING, 0, false, &value);
}

bool IsStreetTypeWord(const UniString& word, std::int32_t country, std::uint32_t& value) {
  return WordTest(word, country, WORD_STREET_TYPE, 0, true, &value);
}

bool LookupStreetTypeEntry(const UniString& word, std::int32_t country, std::uint32_t& value,
                           std::uint8_t& code) {
  code = 0;
  // Called without the single-word rule and without a value pointer: the rule is applied further
  // down, and value must stay untouched unless the record is read.
  if (!WordTest(word, country, WORD_STREET_TYPE, 0, false, nullptr)) return false;
  std::uint32_t entry = 0;
  // The test above does not hand back the entry number, so the word is looked up a second time;
  // after that test the entry is known to be non-zero.
  LookUp(word, country, entry);
  const std::int32_t n = static_cast<std::int32_t>(entry);
  const std::uint32_t attribute2 = GetDictionaryEntryAttribute2(n, WORD_STREET_TYPE);
  if (attribute2 == 0) return true;
  if (attribute2 == kSingleWordOnly && HasBlank(word)) return false;
  DictionaryEntry record(word.GetAllocator());
  // A record that cannot be read still counts as a street type; code is then 0 and value is
  // whatever the caller passed in.
  if (ReadDictionaryEntry(record, n, WORD_STREET_TYPE) != 0) return true;
  value = record.m_ui32Value;
  code = record.m_ui8Code;
  return true;
}

bool IsLexiconClass2000Word(const UniString& word, std::int32_t country, std::uint32_t& value) {
  return WordTest(word, country, WORD_BUILDING, 0, true, &value);
}
bool IsLexiconClass400Word(const UniString& word, std::int32_t country) {
  return WordTest(word, country, WORD_POST_BOX, 0, false, nullptr);
}
bool IsLexiconClass100Word(const UniString& word, std::int32_t country) {
  return WordTest(word, country, WORD_ORGANIZATION, 0, false, nullptr);
}
bool IsLexiconClass200Word(const UniString& word, std::int32_t country) {
  return WordTest(word, country, WORD_DEPARTMENT, 0, false, nullptr);
}
bool IsLexiconClass4000Word(const UniString& word, std::int32_t country) {
  return WordTest(word, country, WORD_SUB_BUILDING, 0, false, nullptr);
}
bool IsDeliveryServiceFlagWord(const UniString& word, std::int32_t country) {
  return WordTest(word, country, WORD_POST_BOX, 0x100000, true, nullptr);
}
bool IsLexiconClass200000Word(const UniString& word, std::int32_t country) {
  return WordTest(word, country, WORD_COMPASS, 0, false, nullptr);
}

bool IsPlainLexiconWord(const UniString& word, std::int32_t country) {
  if (word.IsEmpty()) return true;
  std::uint32_t entry = 0;
  const std::uint32_t flags = LookUp(word, country, entry);
  // Either of the two classes is enough to refuse the word, even if its entry has other classes
  // too.
  return entry != 0 && (flags & (WORD_LOCALITY_TYPE | WORD_LOCALITY_NAME)) == 0;
}

// ---- Token tests ------------------------------------------------------------

bool IsLexiconClass2000Token(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  if (HasNoCharacters(s)) return false;
  const UniString& text = s.GetMatchText();
  // A text of letters, digits and spaces holds neither "/" nor ".".
  if (s.GetCountryIndex() != Country::kFRA && (text.GetClassFlags() & CC_NON_ALNUM) != 0) {
    std::int32_t at = text.FindChar('/', 0);
    // The full stop is tried only when there is no slash. "A/B" has its slash at 1 in a length of
    // 3 and is refused; "BLDG." has its stop at 4 in a length of 5, the very end, and goes on to
    // the class test.
    if (at < 0) at = text.FindChar('.', 0);
    const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
    if (at > 0 && at < length - 1) return false;
  }
  return HasSegmentClass(s, WORD_BUILDING, 0, false);
}

bool IsMarkedMarkerToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  if (!HasSegmentClass(s, WORD_SUB_BUILDING, 0, false)) return false;
  return (GetDictionaryEntryAttribute1(WholeInfo(s).entryNumber, WORD_SUB_BUILDING) & 0x08) != 0;
}

#define QV_CLASS_TOKEN(name, classBit, valueBit, oneWord, readEmpty)          \
  bool name(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {    \
    return HasSegmentClass(s, classBit, valueBit, oneWord, readEmpty);        \
  }

// The last two arguments are oneWord and readEmpty. Where readEmpty is true, a segment with an
// empty match text is still judged by its word information. A value bit of 0 tests the class
// alone.
QV_CLASS_TOKEN(IsLexiconClass2000Value800Token, 0x2000, 0x800, false, false)
QV_CLASS_TOKEN(IsLexiconClass400Value10000Token, 0x400, 0x10000, false, false)
QV_CLASS_TOKEN(IsLexiconClass400Value20000Token, 0x400, 0x20000, true, false)
QV_CLASS_TOKEN(IsLexiconClass400Value100000Token, 0x400, 0x100000, true, false)
QV_CLASS_TOKEN(IsLexiconClass800Value800Token, 0x800, 0x800, true, false)
QV_CLASS_TOKEN(IsLexiconClass800Value2000Token, 0x800, 0x2000, true, false)
QV_CLASS_TOKEN(IsLexiconClass800Value200Token, 0x800, 0x200, true, true)
QV_CLASS_TOKEN(IsLexiconClass800Value400Token, 0x800, 0x400, true, true)
QV_CLASS_TOKEN(IsLexiconClass4000Value40000Token, 0x4000, 0x40000, false, true)
QV_CLASS_TOKEN(IsLexiconClass4000Value8000Token, 0x4000, 0x8000, false, false)
QV_CLASS_TOKEN(IsLexiconClass20000Value400Token, 0x20000, 0x400, false, true)
QV_CLASS_TOKEN(IsLexiconClass10Value1Token, 0x10, 0x1, false, false)
QV_CLASS_TOKEN(IsLexiconClass10Value2Token, 0x10, 0x2, false, false)
QV_CLASS_TOKEN(IsLexiconClass10Value4Token, 0x10, 0x4, false, false)
QV_CLASS_TOKEN(IsLexiconClass100000Value8Token, 0x100000, 0x8, false, false)
QV_CLASS_TOKEN(IsLexiconClass100000Value100Token, 0x100000, 0x100, false, false)
QV_CLASS_TOKEN(IsLexiconClass200000Value4Token, 0x200000, 0x4, false, false)
QV_CLASS_TOKEN(IsLexiconClass200000Value2Token, 0x200000, 0x2, false, false)
QV_CLASS_TOKEN(IsLexiconClass10Token, 0x10, 0, false, false)
QV_CLASS_TOKEN(IsLexiconClass20Token, 0x20, 0, false, false)
QV_CLASS_TOKEN(IsLexiconClass100Token, 0x100, 0, false, false)
QV_CLASS_TOKEN(IsLexiconClass200Token, 0x200, 0, false, false)

#undef QV_CLASS_TOKEN

bool IsLexiconClass800ValueMaskToken(const TextSegment& s, std::uint32_t mask) {
  // A mask of 0 has to be refused here, because the shared test reads 0 as no value condition and
  // would accept street types whatever their value.
  return mask != 0 && HasSegmentClass(s, WORD_STREET_TYPE, mask, true);
}

bool IsLexiconClass200000Value1Token(const TextSegment& s, const ParseWorkspace*,
                                     GeneralParser*) {
  if (HasNoCharacters(s) || IsGluedToPreviousToken(s)) return false;
  return HasSegmentClass(s, WORD_COMPASS, 0x1, false);
}

bool AlwaysFalseToken(const TextSegment&, const ParseWorkspace*, GeneralParser*) { return false; }

namespace {

std::uint32_t LowestStreetKind(const WordInfo& info) {
  if ((info.classBits & WORD_STREET_TYPE) == 0) return 0;
  const std::uint32_t value = GetDictionaryEntryValue(info.entryNumber, WORD_STREET_TYPE);
  // Tries six bits from the lowest up: a value of 0x14 gives 0x4, while 0x40 lies above the range
  // and gives 0.
  for (std::uint32_t bit = 0x1; bit <= 0x20; bit <<= 1) {
    if ((value & bit) != 0) return bit;
  }
  return 0;
}

}  // namespace

std::uint32_t ClassifyLexiconWord(const TokenRange& range) {
  if (range.IsEmpty()) return 0;
  return LowestStreetKind(range.GetWordInfoAt(0, range.GetCount()));
}

std::uint32_t ClassifyStreetTypeSegment(const TextSegment& segment) {
  // Only the absence of units is checked, so a segment with units but an empty match text is still
  // classified.
  if (segment.HasNoUnits()) return 0;
  return LowestStreetKind(WholeInfo(segment));
}

bool IsSuffixWordAt(const TokenRange& range, std::uint64_t index) {
  if (index >= range.GetCount()) return false;
  const WordInfo& info = range.GetWordInfoAt(index, 1);
  // Attribute 2 must be exactly 0, so an entry reserved for a word standing alone (1) is refused
  // although a single token is read.
  return info.entryNumber > 0 && (info.classBits & WORD_STREET_SUFFIX) != 0 &&
         GetDictionaryEntryAttribute2(info.entryNumber, WORD_STREET_SUFFIX) == 0;
}

}  // namespace QV

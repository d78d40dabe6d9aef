// Country-word records, the short country words, the auxiliary words, the
// Japan-name lists and the Crown-dependency codes.

#include "lexicon/CountryWordRecords.h"

#include <cstdlib>

#include "lexicon/JapanNameLists.h"
#include "lexicon/LexiconKey.h"

namespace QV {

namespace {

// Decodes country-word records into match results and answers lookups in smaller word lists. An
// entry number found in the recognition dictionary goes to one of the FillCountryWordMatch
// functions, which share the reading of kind, country and parent; the full form also computes a
// score from word counts the caller has already put in the match. The Japan and Crown-dependency
// functions work on text directly, and some of them change the caller's string.
constexpr std::uint32_t kRecordSize = 16;
constexpr std::uint32_t kMaxWord = 28;

// The record of entry e (1..n), or null.
const std::uint8_t* RecordOf(const CountryRecognitionTables& t, std::int32_t entry) {
  // The sign is tested before the cast, since a negative entry would otherwise become a large
  // unsigned number.
  if (entry < 1 || static_cast<std::uint32_t>(entry) > t.dict.n || t.records == nullptr) {
    return nullptr;
  }
  return t.records + std::uint64_t{static_cast<std::uint32_t>(entry) - 1} * kRecordSize;
}

// Steps shared by both decoders: kind, country and parent.
int FillHead(const std::uint8_t* r, CountryNameMatch& match) {
  const std::uint32_t v = (std::uint32_t{r[1]} << 16) | (std::uint32_t{r[2]} << 8) | r[3];
  match.ucKind = r[0];
  match.iCountry = static_cast<std::int32_t>(v / 1000);
  match.iRelatedCountry = static_cast<std::int32_t>(v % 1000);
  // The match has already been overwritten when a country above 250 is reported as bad, so a
  // caller must not rely on its earlier contents after that result.
  return match.iCountry > 250 ? kCountryWordBadCountry : kCountryWordDone;
}

std::uint32_t LookupWord(const PerfectHashDictionary& dict, UniString& word, bool normalize) {
  std::uint32_t n = word.GetCharLength();
  // This first check counts the word as given, spaces included, so a word over 28 characters is
  // refused even if normalising would shorten it.
  if (n < 1 || n > kMaxWord) return 0;
  if (normalize) {
    if (!NormalizeCountryWordShort(word)) return 0;
    n = word.GetCharLength();
    // Normalising can change the length, so the count is taken again before the word goes into the
    // fixed key buffer.
    if (n < 1 || n > kMaxWord) return 0;
  }
  char key[kMaxWord + 1];
  const std::uint32_t length = ExportLexiconKey(word, key, sizeof key);
  return PerfectHashLookup(dict, reinterpret_cast<const std::uint8_t*>(key), length);
}

// The auxiliary words: no caller needs any yet.
constexpr std::uint16_t kNoCheck16[1] = {0};
constexpr PerfectHashDictionary kAuxiliaryWords = {
    PerfectHashForm::kOneLevel, false, PerfectHashSeed(3), 7, 25, 0, 0, 0xFFFFFFFFu,
    nullptr, nullptr, nullptr, nullptr, kNoCheck16, nullptr, nullptr};

bool SameUnits(const UniString& a, const UniString& b) {
  if (a.GetUnitLength() != b.GetUnitLength()) return false;
  for (std::uint32_t i = 0; i < a.GetUnitLength(); ++i) {
    if (a.GetUnits()[i] != b.GetUnits()[i]) return false;
  }
  return true;
}

}  // namespace

int FillCountryWordMatchBasic(const CountryRecognitionTables& t, CountryNameMatch& match,
                              std::int32_t entry) {
  const std::uint8_t* r = RecordOf(t, entry);
  if (r == nullptr) return kCountryWordNoEntry;
  if (FillHead(r, match) != kCountryWordDone) return kCountryWordBadCountry;
  // Only the key length is added here; the score keeps whatever the caller had in it.
  match.usKeyLength = r[7];
  return kCountryWordDone;
}

int FillCountryWordMatchBasic(CountryNameMatch& match, std::int32_t entry) {
  return FillCountryWordMatchBasic(BuiltInCountryRecognitionTables(), match, entry);
}

int FillCountryWordMatch(const CountryRecognitionTables& t, CountryNameMatch& match,
                         std::uint32_t& value, std::uint16_t attempts, const UniString& whole,
                         const UniString& matched, std::int32_t entry) {
  const std::uint8_t* r = RecordOf(t, entry);
  if (r == nullptr) return kCountryWordNoEntry;
  if (FillHead(r, match) != kCountryWordDone) return kCountryWordBadCountry;
  // Bytes 12 to 15 form a big-endian number, written only once the country has passed its check.
  value = (std::uint32_t{r[12]} << 24) | (std::uint32_t{r[13]} << 16) |
          (std::uint32_t{r[14]} << 8) | r[15];
  match.usKeyLength = r[7];
  const std::int64_t reference = r[7];
  // Kinds 0 to 5 start five points higher than the others in both formulas below.
  const bool nameKind = r[0] <= 5;
  std::int64_t score;
  // Both word counts are inputs: the caller must set them before the call, because they choose the
  // formula and the text whose length is compared.
  if (match.usWordsBefore == 0 && match.usWordsAfter == 0) {
    // The halving drops the remainder, so a single attempt costs nothing. Kind 2 with 3 attempts
    // and 10 characters against a key length of 8 scores 100 - 3 - 4 = 93.
    score = (nameKind ? 100 : 95) - 3 * (attempts / 2) -
            2 * std::llabs(std::int64_t{whole.GetCharLength()} - reference);
  } else {
    // With words around the match each attempt costs one point, and the matched part is measured
    // instead of the whole. The same figures give 99 - 3 - 4 = 92.
    score = (nameKind ? 99 : 94) - std::int64_t{attempts} -
            2 * std::llabs(std::int64_t{matched.GetCharLength()} - reference);
  }
  // A score below 0 would wrap past every threshold of the 8-bit field.
  match.ucScore = static_cast<std::uint8_t>(score < 0 ? 0 : (score > 255 ? 255 : score));
  return kCountryWordDone;
}

int FillCountryWordMatch(CountryNameMatch& match, std::uint32_t& value, std::uint16_t attempts,
                         const UniString& whole, const UniString& matched, std::int32_t entry) {
  return FillCountryWordMatch(BuiltInCountryRecognitionTables(), match, value, attempts, whole,
                              matched, entry);
}

std::uint32_t LookupShortCountryWordBytes(const std::uint8_t* key, std::uint32_t length) {
  // The bytes are looked up as they stand, without a length check or normalisation, so the caller
  // must pass a key already in dictionary form.
  return PerfectHashLookup(BuiltInShortCountryWordTables().dict, key, length);
}

std::uint32_t LookupShortCountryWord(UniString& word, bool normalize) {
  return LookupWord(BuiltInShortCountryWordTables().dict, word, normalize);
}

std::int32_t ShortCountryWordCountry(std::uint32_t entry) {
  const ShortCountryWordTables& t = BuiltInShortCountryWordTables();
  if (entry < 1 || entry > t.dict.n) return 0;
  // The array is indexed by the entry itself, not by entry - 1 as the records are, so it must
  // reach index n.
  return t.country[entry];
}

std::uint32_t LookupAuxiliaryWordBytes(const std::uint8_t* key, std::uint32_t length) {
  return PerfectHashLookup(kAuxiliaryWords, key, length);
}

std::uint32_t LookupAuxiliaryWord(UniString& word, bool normalize) {
  return LookupWord(kAuxiliaryWords, word, normalize);
}

// Both lists must end with an empty string, which is where the loops below stop.
const UniString* JapanNames() { return ProgramJapanNameLists().Names(); }
const UniString* JapanPlaces() { return ProgramJapanNameLists().Places(); }

bool HasJapanNameAtEdge(const UniString* word) {
  if (word == nullptr || word->IsEmpty()) return false;
  const std::int32_t length = static_cast<std::int32_t>(word->GetCharLength());
  for (const UniString* w = JapanNames(); !w->IsEmpty(); ++w) {
    if (SameUnits(*word, *w)) return true;
    const std::int32_t at = word->Find(*w, 0);
    if (at == 0) return true;
    const std::int32_t wl = static_cast<std::int32_t>(w->GetCharLength());
    // A name of 4 characters in a word of 10 must start at 6 to count as the ending. The test for
    // at >= 0 keeps a negative search result from matching a negative difference.
    if (length > wl && at >= 0 && at == length - wl) return true;
  }
  return false;
}

bool IsJapanName(const UniString* word) {
  if (word == nullptr || word->IsEmpty()) return false;
  for (const UniString* w = JapanNames(); !w->IsEmpty(); ++w) {
    // The comparison is exact and does not fold case, so the caller must supply the word in the
    // same case as the list.
    if (SameUnits(*word, *w)) return true;
  }
  return false;
}

bool HasJapanPlaceNearEdge(UniString* word) {
  if (word == nullptr || word->IsEmpty()) return false;
  // The caller's string stays upper-cased whatever the result, and the length is taken afterwards
  // so that it fits the text searched.
  UpperCaseLexiconWord(*word);
  const std::int32_t length = static_cast<std::int32_t>(word->GetCharLength());
  for (const UniString* w = JapanPlaces(); !w->IsEmpty(); ++w) {
    const std::int32_t at = word->Find(*w, 0);
    if (at == 0) return true;
    // Up to five characters may follow the place. In a word of 20, a place of 6 characters found
    // at 9 passes, since 9 + 6 + 5 = 20, but one found at 8 does not.
    if (at > 0 && at + static_cast<std::int32_t>(w->GetCharLength()) + 5 >= length) return true;
  }
  return false;
}

std::int32_t GetCrownDependencyIndex(UniString& text) {
  UpperCaseLexiconWord(text);
  if (text.IsEmpty()) return 0;
  // Removing spaces lets "g g y" match as GGY; the caller's text keeps this form even when the
  // result is 0.
  RemoveLexiconSpaces(text);
  if (text.EqualsAscii("GGY")) return 1;
  if (text.EqualsAscii("IMN")) return 2;
  if (text.EqualsAscii("JEY")) return 3;
  return 0;
}

}  // namespace QV

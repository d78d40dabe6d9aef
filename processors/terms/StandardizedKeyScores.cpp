// Standardised-key scores: a search term's keys against the key of another
// term, both read into word positions per country and word type, measured
// by the matching library on the 0..1,000,000 scale. The other term's
// standardised forms are cached per key (one cache per measure and kind
// range), the search term's in the term itself.

#include "processors/base/CountryProcessor.h"

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kExact = 1000000;
// 町 (town): a Japanese entry text ending with it names the town itself.
constexpr char16_t kTownCharacter = 0x753A;

// Being non-empty is the sign that a key has been read, so a key that yields no positions is read
// again at the next use.
bool IsReady(const WordStandardizerOf<std::uint16_t>& words) { return !words.IsEmpty(); }
bool IsReady(const WordStandardizerOf<std::uint32_t>& words) { return !words.IsEmpty(); }

// Comparing the last UTF-16 unit is enough, since the character lies in the basic plane and takes
// a single unit.
bool EndsWithTown(const UniString& text) {
  const std::uint32_t n = text.GetUnitLength();
  return n != 0 && text.GetUnits()[n - 1] == kTownCharacter;
}

std::int32_t NotBelowZero(std::int32_t score) { return score < 0 ? 0 : score; }

// CAN: a general-delivery term ("GD") that resembles the other text at all
// is taken half-way to an exact match.
std::int32_t RaiseGeneralDelivery(std::int32_t country, const SearchTerm& search,
                                  std::int32_t score) {
  // Scores up to 200000 pass unchanged. Above that, 600000 becomes 800000, and an exact 1000000
  // stays as it is.
  if (country != Country::kCAN || search.m_i64Kind != 1 || score <= 200000) return score;
  const UniString& t = search.m_usNormalizedText;
  if (t.GetUnitLength() != 2 || t.GetUnits()[0] != u'G' || t.GetUnits()[1] != u'D') return score;
  return (score + kExact) / 2;
}

// One key read into word positions with the country's languages.
template <typename Unit>
std::int32_t StandardizeKey(WordStandardizerOf<Unit>& words, const UniString& text,
                            std::int32_t country, const std::int32_t* kinds, std::uint64_t option,
                            bool noStreetTypes, bool referenceSide, std::int64_t kind) {
  std::uint32_t positions = 0;
  return words.StandardizeWord(text, positions, country, GetCountryLanguages(country), true, kinds,
                               referenceSide, option, noStreetTypes, static_cast<std::int32_t>(kind));
}

}  // namespace

// The answer selects the reading option for the keys: 1 instead of 0 in the first measure, 4
// instead of 0 in the second.
bool CountryProcessor::HasCyrillicKeyOption() const {
  return GetCountryLanguages(m_eCountry).primaryLanguage == 64;
}

std::int32_t CountryProcessor::StandardizeWordA(WordStandardizerOf<std::uint16_t>& words,
                                                const UniString& text, const std::int32_t* kinds,
                                                std::uint64_t option, bool noStreetTypes,
                                                bool referenceSide, std::int64_t kind) {
  return StandardizeKey(words, text, m_eCountry, kinds, option, noStreetTypes, referenceSide, kind);
}

std::int32_t CountryProcessor::StandardizeWordB(WordStandardizerOf<std::uint32_t>& words,
                                                const UniString& text, const std::int32_t* kinds,
                                                std::uint64_t option, bool noStreetTypes,
                                                bool referenceSide, std::int64_t kind) {
  return StandardizeKey(words, text, m_eCountry, kinds, option, noStreetTypes, referenceSide, kind);
}

bool CountryProcessor::StandardizedWordKind(const UniString& key, std::int64_t row,
                                            InputTerm& term, std::int32_t& kind) {
  constexpr std::uint64_t kWordKindMode = 3;
  bool fresh = false;
  auto& cache = row <= 5 ? m_firstMeasureWords : m_firstMeasureHigherWords;
  auto& entry = cache.FindOrAddEntry(key, fresh);
  // Returns true only for the call that first enters the key; on a later one `kind` is left
  // untouched. ScoreStandardizedKeys uses the same caches, keyed by text alone, so whichever
  // method reads a key first settles the options its stored forms were made with.
  if (!fresh) return false;
  const bool sourceFlag = row == kTermStreet || row == kTermBuilding;
  StandardizeKey(entry.words, key, m_eCountry, term.m_ai32PartKinds, kWordKindMode, false,
                 sourceFlag, row);
  kind = entry.wordKind;
  return true;
}

std::int32_t CountryProcessor::ScoreStandardizedKeys(SearchTerm& search, const TermBase& other,
                                                     std::int64_t kind) {
  // The Thai block starts at U+0E00, just above this limit, so a text in Thai script on either
  // side scores 0 here before any cache entry is made.
  if (m_eCountry == Country::kTHA &&
      (search.m_usWorkingText.HasCharAbove(0xDFF) || other.m_usWorkingText.HasCharAbove(0xDFF))) {
    return 0;
  }
  const std::uint64_t option = HasCyrillicKeyOption() ? 1 : 0;
  const bool building = search.m_i64Kind == 2;
  bool fresh = false;
  auto& cache = kind <= 5 ? m_firstMeasureWords : m_firstMeasureHigherWords;
  WordStandardizerOf<std::uint16_t>& reference = cache.FindOrAdd(other.m_usKey, fresh);
  if (fresh) {
    StandardizeWordA(reference, other.m_usKey, other.m_ai32PartKinds, option, building, false, kind);
  }
  // The search term's own forms, read once per term.
  auto own = [&](int which, const UniString& key) -> WordStandardizerOf<std::uint16_t>& {
    // Slot 0 holds the main key, 1 the secondary key and 2 the variant key. They stay with the
    // search term, so comparing it with many other terms reads each key once; a term given new
    // texts needs these emptied.
    WordStandardizerOf<std::uint16_t>& words = search.m_aWordStandardizers[which];
    if (!IsReady(words)) {
      StandardizeWordA(words, key, search.m_ai32PartKinds, option, building, true, search.m_i64Kind);
    }
    return words;
  };
  auto measure = [&](WordStandardizerOf<std::uint16_t>& words) {
    return NotBelowZero(m_matchingLibrary.CompareTokenLists(reference, words, 1));
  };
  std::int32_t r = measure(own(0, search.m_usKey));
  // The variant key is tried only for a middling score, the secondary key for anything short of
  // exact, and the best result wins. With 700000 from the main key, 820000 from the variant and
  // 760000 from the secondary, the result is 820000.
  if (r >= 500001 && r <= 999998 && !search.m_usVariantKey2.IsEmpty()) {
    const std::int32_t v = measure(own(2, search.m_usVariantKey2));
    if (v > r) r = v;
  }
  if (r <= 999999 && !search.m_usSecondaryKey.IsEmpty()) {
    const std::int32_t v = measure(own(1, search.m_usSecondaryKey));
    if (v > r) r = v;
  }
  // A library result above the scale is not taken as exact but put just below it.
  if (r > kExact) r = 999990;
  return RaiseGeneralDelivery(m_eCountry, search, r);
}

std::int32_t CountryProcessor::ScoreStandardizedAltKeys(SearchTerm& search, const TermBase& other,
                                                        std::int64_t kind) {
  const bool russian = m_eCountry == Country::kRUS;
  const UniString* searchKey = &search.m_usAltKey;
  const UniString* otherKey = &other.m_usAltKey;
  std::uint64_t option = HasCyrillicKeyOption() ? 4 : 0;
  // If either side lacks its alternative key, both switch to the main key, so that like is
  // compared with like. The option then comes from the script option, where 0 and 4 both give 0.
  if (russian && (search.m_usAltKey.IsEmpty() || other.m_usAltKey.IsEmpty())) {
    searchKey = &search.m_usKey;
    otherKey = &other.m_usKey;
    option = m_ui32ScriptOption == 0 || m_ui32ScriptOption == 4 ? 0 : m_ui32ScriptOption;
  }
  bool fresh = false;
  auto& cache = kind <= 5 ? m_secondMeasureWords : m_secondMeasureHigherWords;
  WordStandardizerOf<std::uint32_t>& reference = cache.FindOrAdd(*otherKey, fresh);
  if (fresh) {
    StandardizeWordB(reference, *otherKey, other.m_ai32PartKinds, option, false, false, kind);
  }
  WordStandardizerOf<std::uint32_t>& own = search.m_wordStandardizer32;
  // For Russian the chosen key can change from one other term to the next, so the stored forms may
  // belong to the wrong key. They are dropped and read again unless the script option is 4; other
  // countries keep the first reading.
  const bool reread = IsReady(own) && russian && m_ui32ScriptOption != 4;
  if (reread) own.Reset(false);
  if (!IsReady(own)) {
    StandardizeWordB(own, *searchKey, search.m_ai32PartKinds, option, false, true, search.m_i64Kind);
  }
  std::int32_t d = NotBelowZero(m_matchingLibrary.CompareTokenLists(reference, own, 1));
  d = RaiseGeneralDelivery(m_eCountry, search, d);
  if (m_eCountry == Country::kCHN || m_eCountry == Country::kJPN) {
    const std::uint32_t a = search.m_usEntryText.GetCharLength();
    // Entry texts of equal length with at least three characters move half-way to exact, so 800000
    // becomes 900000. An exact score fails this range and goes on to the Japanese test, where a
    // town character at the end of just one text lowers it to 900000.
    if (a == other.m_usEntryText.GetCharLength() && a > 2 && d >= 600001 && d <= 999999) {
      d = (d + kExact) / 2;
    } else if (m_eCountry == Country::kJPN && d == kExact &&
               EndsWithTown(search.m_usEntryText) != EndsWithTown(other.m_usEntryText)) {
      d = 900000;
    }
  }
  return d;
}

}  // namespace QV

/*
 * Decides whether a word is an element keyword, a compass word or an entry of a country's own
 * lexicon. The keyword test asks a short list of per-country exceptions first, then the class bits
 * from the word-class dictionary. The compass test reads another bit of the same mask, except for
 * IRL, where a fixed list decides. The country lexicon is searched under a key made from the word
 * and the country's code. Fixed words are compared exactly, so callers must pass upper case.
 */
#include "words/KeywordHelpers.h"

#include <string>

#include "lexicon/KeywordTables.h"
#include "lexicon/WordClassDictionary.h"
#include "text/constants/CountryIndex.h"
#include "words/UnitView.h"

namespace QV {
namespace {

constexpr std::uint32_t kCompassClass = 0x200000;

// Kinds without a case of their own, 1 among them, share the bit 0x800.
std::uint32_t KeywordClassOfKind(std::int16_t kind) {
  switch (kind) {
    case 3: return 0x2000;
    case 4: return 0x4000;
    case 5: return 0x100;
    case 6: return 0x20000;
    default: return 0x800;
  }
}

// The exception words that decide before the lexicon: 1 true, 0 false, -1
// no exception.
int KeywordException(const UniString& w, std::int32_t country, std::int16_t kind, bool strict) {
  switch (country) {
    case Country::kAUT:
      if (kind == 4 && UnitView(w) == u"BLOCK") return 1;
      break;
    case Country::kLUX:
      if (UnitView(w) == u"R") return 1;
      break;
    case Country::kFRA:
      // The one exception that depends on `strict`: for a strict caller these words go on to the
      // lexicon.
      if (!strict && (UnitView(w) == u"DE" || UnitView(w) == u"LA" || UnitView(w) == u"DU")) return 1;
      if ((kind == 4 && UnitView(w) == u"CHEZ") || (kind == 1 && UnitView(w) == u"AVE") ||
          (kind == 3 && UnitView(w) == u"CHALET"))
        return 1;
      break;
    case Country::kCAN:
      // The only exception that says no: UNITS is refused whatever class the dictionary gives it.
      if (kind == 4 && UnitView(w) == u"UNITS") return 0;
      break;
    case Country::kPRT:
    case Country::kBRA:
      if (kind == 4 && (UnitView(w) == u"PORTAO" || UnitView(w) == u"LOJA")) return 1;
      break;
    case Country::kGBR:
      if (kind == 3 && (UnitView(w) == u"CENTRE" || UnitView(w) == u"COTTAGES")) return 1;
      break;
    case Country::kSVN:
      if (kind == 1 && UnitView(w) == u"VAS") return 1;
      break;
    default:
      break;
  }
  return -1;
}

// The lookup key of a country's lexicon word, on `allocator`.
UniString CountryLexiconKey(ZBRL::Allocator* allocator, const UniString& word,
                            std::int32_t country) {
  UniString key(allocator, word);
  key.ApplyFilterPass(0);
  key.RemoveCodePoint(u' ');
  key.ToUpper();
  key.ReplaceCodePoint(0x1E9E, 0x00DF);
  const std::uint32_t n = key.GetCharLength();
  // A long word keeps 23 characters and gets the number of those cut: 30 characters become 23 plus
  // "7". The country code is added afterwards, so it is never cut.
  if (n > 25) {
    key.Truncate(23);
    key.AppendAscii(std::to_string(n - 23).c_str());
  }
  const std::string_view iso3 = CountryAlpha3Code(country);
  key.AppendAsciiN(iso3.data(), static_cast<std::int32_t>(iso3.size()));
  return key;
}

// Without normalisation the lookup only reads the key.
bool InKeywordTable(UniString& key, KeywordTableId table) {
  return LookupKeywordTable(key, table, false) != 0;
}

}  // namespace

bool IsCountryLexiconWord(ZBRL::Allocator* allocator, const UniString& word,
                          std::int32_t country, std::uint32_t type) {
  UniString key = CountryLexiconKey(allocator, word, country);
  switch (type) {
    case 1: return InKeywordTable(key, 4);
    case 2: return InKeywordTable(key, 5);
    case 3: return InKeywordTable(key, 6);
    default: return InKeywordTable(key, 4) || InKeywordTable(key, 5) || InKeywordTable(key, 6);
  }
}

bool IsCountrySecondaryLexiconWord(ZBRL::Allocator* allocator, const UniString& word,
                                   std::int32_t country, std::uint32_t type) {
  UniString key = CountryLexiconKey(allocator, word, country);
  // Any type but 1 searches table 10; no value searches both.
  return InKeywordTable(key, type == 1 ? 9 : 10);
}

bool IsElementKeyword(UniString& word, std::int32_t country, std::int16_t kind, bool strict) {
  const int exception = KeywordException(word, country, kind, strict);
  if (exception >= 0) return exception == 1;
  std::uint32_t entry = 0;
  const std::uint32_t mask = LookupWordClass(word, country, false, entry);
  if ((mask & KeywordClassOfKind(kind)) != 0) return true;
  if (kind == 6 && (mask & 0x40000) != 0) return true;
  // A word whose mask is just 0x200000 is a keyword of kind 1 or 3 when not strict, and of no
  // other kind.
  if (kind == 1 || kind == 3) return !strict && (mask & kCompassClass) != 0;
  return false;
}

bool IsCompassWord(UniString& word, std::int32_t country) {
  std::uint32_t entry = 0;
  const std::uint32_t mask = LookupWordClass(word, country, false, entry);
  if (country == Country::kIRL) {
    // For IRL the full words do not count: N is a compass word, NORTH is not.
    for (std::u16string_view w : {u"NE", u"SE", u"SW", u"NW", u"N", u"E", u"S", u"W"})
      if (UnitView(word) == w) return true;
    return false;
  }
  return (mask & kCompassClass) != 0;
}

}  // namespace QV

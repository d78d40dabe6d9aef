// Fuzz target: the lexicon's lookups over arbitrary host text.
//
// The input's first byte chooses a CountryIndex (0..255, so also values
// without a country) and a few flags; the rest is read as UTF-16 units (any
// value, lone surrogates included) and as raw key bytes. Every normalising
// lookup runs on its own copy of the word; the entry found is then read for
// each class. Nothing may crash or read outside a table or a key buffer.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/Allocator.h"
#include "lexicon/CountryNameTables.h"
#include "lexicon/CountryRecognitionDictionary.h"
#include "lexicon/CountryWordRecords.h"
#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/KeywordTables.h"
#include "lexicon/WordClassDictionary.h"
#include "text/UniString.h"

using namespace QV;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::int32_t country = data[0];
  const bool normalise = (data[0] & 1) != 0;
  const std::uint8_t* rest = data + 1;
  const std::size_t n = (size - 1) / 2;
  if (n > 200) return 0;
  char16_t units[200];
  for (std::size_t i = 0; i < n; ++i) {
    units[i] = static_cast<char16_t>(rest[2 * i] | (rest[2 * i + 1] << 8));
    if (units[i] == 0) units[i] = 0x20;  // strings hold no 0 unit
  }
  const UniString word = UniString::ConstructFromUnitsCounted(units, static_cast<std::uint32_t>(n));

  std::uint32_t entry = 0;
  bool own = false;
  {
    UniString w(word);
    LookupWordClass(w, country, normalise, entry);
  }
  {
    UniString w(word);
    LookupWordClassExact(w, country, normalise, entry, own, !normalise);
  }
  {
    UniString w(word);
    HasWordClass(w, country, 0xFFFFFFFFu, normalise);
  }
  {
    UniString w(word);
    LookupDictionaryEntryCode(w, country, 0x800);
  }
  {
    UniString w(word);
    FindDictionaryEntry(w);
    UniString p(word);
    FindDictionaryEntryParent(p);
    UniString e(word);
    const std::uint32_t found = FindCountryRecognitionEntry(e, normalise);
    CountryNameMatch m{};
    std::uint32_t value = 0;
    FillCountryWordMatch(m, value, static_cast<std::uint16_t>(size), word, e,
                         static_cast<std::int32_t>(found));
  }
  for (KeywordTableId k = 0; k < kKeywordTableCount; ++k) {
    UniString a(word);
    LookupKeywordTable(a, k, normalise);
    UniString b(word);
    LookupKeywordTableLong(b, k, normalise);
  }
  {
    UniString w(word);
    LookupShortCountryWord(w, normalise);
    UniString c(word);
    GetCrownDependencyIndex(c);
    UniString j(word);
    HasJapanNameAtEdge(&j);
    IsJapanName(&j);
    HasJapanPlaceNearEdge(&j);
  }

  // Raw keys: the byte lookups only read the caller's key.
  const std::uint32_t keyLength = static_cast<std::uint32_t>(size - 1);
  LookupWordClassBytes(rest, keyLength, entry, true);
  HasWordClassBytes(rest, keyLength, 0x800);
  WordClassHit hit{};
  LookupWordClassEntry(nullptr, rest, keyLength, hit);
  FindCountryRecognitionKeyBounded(rest, keyLength);
  LookupShortCountryWordBytes(rest, keyLength);
  LookupKeywordTableBytes(rest, keyLength, data[0] % 20);

  // Entry numbers from the input, for every class selector.
  std::int32_t number = 0;
  std::memcpy(&number, data + (size >= 5 ? 1 : 0), size >= 5 ? 4 : 0);
  DictionaryEntry e(ZBRL::GetDefaultAllocator());
  for (std::uint32_t bit = 0; bit < 32; ++bit) {
    const std::uint32_t selector = 1u << bit;
    ReadDictionaryEntry(e, number, selector);
    ReadDictionaryEntry(e, static_cast<std::int32_t>(entry), selector);
    GetDictionaryEntryValue(number, selector);
    GetDictionaryEntryAttribute2(number, selector);
  }
  GetCountryName(ZBRL::GetDefaultAllocator(), number, static_cast<std::uint32_t>(country));
  GetCrownDependencyName(ZBRL::GetDefaultAllocator(), number, static_cast<std::uint32_t>(country));
  return 0;
}

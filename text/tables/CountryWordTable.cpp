// The country-word table (see CountryWordTable.h).

#include "text/tables/CountryWordTable.h"

#include "text/constants/CountryIndex.h"
#include "text/tables/UnsplitWordTable.h"
#include "text/tables/WordTableData.h"

namespace QV {

namespace {
// The hash parameters belong to the generated table; a different seed, mask or shift would send
// keys to other slots.
constexpr PerfectHashLayout kCountryLayout = {0x9E3779B9, 0x1FFF, 19};
}  // namespace

std::uint32_t CountryWordCount() { return WordTableData::kCountryWordTableData.hash.size; }

std::uint32_t LookupCountryWordBytes(const std::uint8_t* word, std::uint32_t length) {
  return PerfectHashLookup(WordTableData::kCountryWordTableData.hash, kCountryLayout, word,
                           length, length, false);
}

std::uint32_t LookupCountryWord(const std::uint8_t* word, std::uint32_t length) {
  if (length == 0 || length > kMaxWordTableKey) return 0;
  return LookupCountryWordBytes(word, length);
}

// The 24-bit value is split in decimal: bytes 01 3C 6B give 81,003, thus country 81 and number 3.
// The fields and the found mark are set before the country is judged, so found is 1 even when
// kCountryWordBadCountry is returned.
int DecodeCountryWordRecord(const unsigned char* record, CountryWord& word) {
  const std::uint32_t value = (static_cast<std::uint32_t>(record[1]) << 16) |
                              (static_cast<std::uint32_t>(record[2]) << 8) | record[3];
  word.attribute = record[0];
  word.country = static_cast<std::int32_t>(value / 1000);
  word.number = value % 1000;
  word.found = 1;
  return word.country > kMaxCountryIndex ? kCountryWordBadCountry : 0;
}

int DecodeCountryWord(std::uint32_t id, CountryWord& word) {
  // Ids run from 1 to the count inclusive. A refused id leaves the word untouched, so callers must
  // test the status first.
  if (id == 0 || id > CountryWordCount()) return kCountryWordNotFound;
  // The id itself indexes the 4-byte records, so id 1 starts at byte 4 and record 0 belongs to no
  // id.
  const auto* records =
      reinterpret_cast<const unsigned char*>(WordTableData::kCountryWordTableData.records);
  return DecodeCountryWordRecord(records + 4 * static_cast<std::uint64_t>(id), word);
}

}  // namespace QV

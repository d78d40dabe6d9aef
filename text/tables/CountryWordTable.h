// CountryWordTable: words that name a country (names, codes and their
// translations, upper case, spaces removed: "DEUTSCHLAND", "DEU", "DE"), each
// giving a CountryIndex, a number and an attribute. Country recognition of
// the processor tokenizer looks words up here.
//
//     std::uint32_t id = LookupCountryWord(bytes, n);
//     CountryWord w;
//     if (id != 0 && DecodeCountryWord(id, w) == 0) use(w.country);
//
// Thread-safety: constant tables, no state.

#ifndef QV_TEXT_COUNTRYWORDTABLE_H
#define QV_TEXT_COUNTRYWORDTABLE_H

#include <cstdint>

namespace QV {

// Statuses of DecodeCountryWord.
inline constexpr int kCountryWordNotFound = 252;
inline constexpr int kCountryWordBadCountry = 204;

// A decoded country-word record: byte 0 the attribute, bytes 1-3 the
// big-endian value country x 1,000 + number.
struct CountryWord {
  std::uint8_t attribute;  // 1 alpha-3 code, 2 alpha-2 code, 3 English name,
                           // 4 official name, 5 common name, 6 translation
  std::int32_t country;    // CountryIndex
  std::uint32_t number;    // 0-999, the word's place among its country's words
  std::uint8_t found;      // 1 once decoded
};

// Number of ids of the table.
std::uint32_t CountryWordCount();

// Id of the word's bytes by the 16-bit check, or 0; any length.
std::uint32_t LookupCountryWordBytes(const std::uint8_t* word, std::uint32_t length);
// As LookupCountryWordBytes, but 0 at once for a length outside 1-28.
std::uint32_t LookupCountryWord(const std::uint8_t* word, std::uint32_t length);

// Decodes the record of an id: 0; kCountryWordNotFound for id 0 or an id
// beyond the table; kCountryWordBadCountry when the country is above 250
// (the fields are filled all the same).
int DecodeCountryWord(std::uint32_t id, CountryWord& word);
// Record decoding itself, for a 4-byte record.
int DecodeCountryWordRecord(const unsigned char* record, CountryWord& word);

}  // namespace QV

#endif  // QV_TEXT_COUNTRYWORDTABLE_H

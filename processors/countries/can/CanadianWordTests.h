// The Canadian word tables as the Canadian hooks read them, and the word
// tests built on them. The tables are views of the shared North-American
// word tables (NorthAmericanWordTables.h):
//   street types   the twelve single words, then 56 groups of full word,
//                  abbreviation, second abbreviation and variant pattern;
//   directionals   8 groups of English word, French word, English and
//                  French abbreviation, variant pattern;
//   delivery types the station group ("SUCC", "STN", pattern), then six
//                  classes of two full forms, abbreviation and pattern
//                  (0 post-office box, 1 rural route, 2 suburban service,
//                  3 to 5 general delivery);
//   unit words     59 sub-building designators;
//   provinces      13 groups of English name, French name, code, second
//                  form, abbreviation, variant pattern, French-form pattern.
//
// Every comparison is exact, unit for unit and case-sensitive: callers
// upper-case their texts first. An empty text is in no table. Tables are
// walked in row order and the first hit counts.
//
// Thread-safety: the tables are constant after load; the tests only read.

#ifndef QV_PROCESSORS_COUNTRIES_CAN_CANADIANWORDTESTS_H
#define QV_PROCESSORS_COUNTRIES_CAN_CANADIANWORDTESTS_H

#include <cstdint>
#include <initializer_list>

#include "text/UniString.h"

namespace QV {

// A table of `rows` rows of `columns` Latin-1 cells, stored row by row.
struct CanadianWordTable {
  const char* const* cells;
  std::uint32_t rows;
  std::uint32_t columns;
  const char* At(std::uint32_t row, std::uint32_t column) const {
    return cells[row * columns + column];
  }
};

// The groups of the tables above (the single street words and the station
// group apart).
CanadianWordTable CanadianSingleStreetTypes();  // 12 x 1
CanadianWordTable CanadianStreetTypes();        // 56 x 4
CanadianWordTable CanadianDirectionals();       // 8 x 5
CanadianWordTable CanadianStationWords();       // 1 x 3
CanadianWordTable CanadianDeliveryTypes();      // 6 x 4
CanadianWordTable CanadianUnitWords();          // 59 x 1
CanadianWordTable CanadianProvinces();          // 13 x 7

// A single street word, or a written form (full word, abbreviation, second
// abbreviation) of a street-type group. (Also known as the street-type
// test of the street words.)
bool IsCanadianStreetType(const UniString& text);
// One of the four written forms of a directional group. (Also known as the
// compass-word test.)
bool IsCanadianDirectional(const UniString& text);
// One of the three written forms of delivery classes 0 to 5 (the station
// group does not count).
bool IsCanadianDeliveryWord(const UniString& text);
// The class 0 to 5 of the first group one of whose written forms is the
// text; -1 when none.
std::int32_t ClassifyCanadianDeliveryWord(const UniString& text);
// A unit word; a text of several words is one when one of its words is
// ("PH TH" only as a whole). (Also known as IsUnitWord.)
bool IsCanadianUnitWord(const UniString& text);
// False when b is not empty and no unit word; else whether a is one. (Also
// known as BothUnitWords.)
bool AreCanadianUnitWords(const UniString& a, const UniString& b);
// One of the five written forms of a province group.
bool IsCanadianProvince(const UniString& text);
// True when a equals b, or a is a written form of the first group that has
// b among its written forms. (Also known as SameStreetType and
// SameDirectional.)
bool IsSameCanadianStreetType(const UniString& a, const UniString& b);
bool IsSameCanadianDirectional(const UniString& a, const UniString& b);
bool IsSameCanadianProvince(const UniString& a, const UniString& b);
// True when a, with "STN" and "SUCC" exchanged towards the one that b
// holds, equals b; false when b holds neither, even for equal texts. (Also
// known as SameUpToStation.)
bool IsSameCanadianStation(const UniString& a, const UniString& b);
// 0 when `word` is no written form of a street-type group (the single
// words are not searched); else 1, and when `text` ends with that form,
// `out` receives the text without the form and the one character before it
// (the whole text when the text is the form itself). (Also known as
// StripStreetType.)
std::int32_t StripCanadianStreetType(UniString& out, const UniString& text, const UniString& word);
// A rural postal code: at least two characters, the second "0".
bool IsRuralPostalCode(const UniString& code);
// `text` is exactly one of the ASCII `words`.
bool IsOneOf(const UniString& text, std::initializer_list<const char*> words);

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_CAN_CANADIANWORDTESTS_H

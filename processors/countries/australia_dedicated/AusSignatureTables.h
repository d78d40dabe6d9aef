// Small constant tables of the dedicated Australian processor: the letters of
// its base-36 digits and the letter groups of the street-name signature that
// lookup keys carry, the tags of the field-tag key, and the ordinal word
// pairs with which the parse pass writes ordinals the way the reference data
// does ("1ST" -> "FIRST", "FIRST" -> "1"; "NINETH" is the reference data's
// spelling).
//
// Thread-safety: constant data, read by every thread without locking.

#ifndef QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_AUSSIGNATURETABLES_H
#define QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_AUSSIGNATURETABLES_H

#include "processors/countries/australia_dedicated/AusDeliveryTables.h"

namespace QV {

// Entry k is the digit of the value 10 + k.
inline constexpr const char* s_akusBase36Letters[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
};

// The letter groups of the signature; group 0 enters no signature value and
// group 3 lists T and V twice (only membership counts).
inline constexpr const char* s_akusLetterGroups[] = {"AEIOUYS", "BCDFGHJ", "KLMNPQR", "TVWXZTV"};

// The tags of the field-tag key, by tag number.
inline constexpr const char* s_akusFieldTags[] = {"", "FUT", "FLT", "STT", "STS", "PDT", "STA", "LOC"};

inline constexpr AusTextPair s_akusOrdinalAbbreviations[] = {
    {"1ST", "FIRST"}, {"2ND", "SECOND"}, {"3RD", "THIRD"}, {"4TH", "FOURTH"}, {"", ""},
};

inline constexpr AusTextPair s_akusOrdinalDigits[] = {
    {"FIRST", "1"},   {"SECOND", "2"}, {"THIRD", "3"},  {"FOURTH", "4"}, {"FIFTH", "5"},  {"SIXTH", "6"},
    {"SEVENTH", "7"}, {"EIGHTH", "8"}, {"NINETH", "9"}, {"TENTH", "10"}, {"", ""},
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_AUSSIGNATURETABLES_H

// The English number words and their written forms: 29 ordinal words
// ("FIRST" "1ST" ... "TWENTY NINETH" "29TH") and 20 cardinal words ("ONE"
// "1" ... "TWENTY" "20"). The spellings are data and are matched as they
// stand (NINETH, TWELVETH, TWENTY NINETH); compound ordinals hold one blank.
// The tokenizer, the pattern builder and the grammars read these tables.
//
//     for (const NumberWordPair& p : kOrdinalWords) ... p.word, p.number ...
//     const NumberWordStrings* cardinals = CardinalWordStrings();   // 20 pairs
//
// Thread-safety: constant data; the string tables are built once, on first
// use, on the default allocator, and only read afterwards.

#ifndef QV_REFDATA_NUMBERWORDTABLES_H
#define QV_REFDATA_NUMBERWORDTABLES_H

#include <cstddef>

#include "text/UniString.h"

namespace QV {

// The pair has a namespace of its own: the number-word comparison has a
// NumberWordPair of another layout (match/tables/NumberWordTables.h), and
// one program must not hold two types of one name.
namespace EnglishNumberWords {
struct NumberWordPair {
  const char* word;
  const char* number;
};
}  // namespace EnglishNumberWords
using EnglishNumberWords::NumberWordPair;

inline constexpr NumberWordPair kOrdinalWords[] = {
    {"FIRST", "1ST"},          {"SECOND", "2ND"},         {"THIRD", "3RD"},
    {"FOURTH", "4TH"},         {"FIFTH", "5TH"},          {"SIXTH", "6TH"},
    {"SEVENTH", "7TH"},        {"EIGHTH", "8TH"},         {"NINETH", "9TH"},
    {"TENTH", "10TH"},         {"ELEVENTH", "11TH"},      {"TWELVETH", "12TH"},
    {"THIRTEENTH", "13TH"},    {"FOURTEENTH", "14TH"},    {"FIFTEENTH", "15TH"},
    {"SIXTEENTH", "16TH"},     {"SEVENTEENTH", "17TH"},   {"EIGHTEENTH", "18TH"},
    {"NINETEENTH", "19TH"},    {"TWENTIETH", "20TH"},     {"TWENTY FIRST", "21ST"},
    {"TWENTY SECOND", "22ND"}, {"TWENTY THIRD", "23RD"},  {"TWENTY FOURTH", "24TH"},
    {"TWENTY FIFTH", "25TH"},  {"TWENTY SIXTH", "26TH"},  {"TWENTY SEVENTH", "27TH"},
    {"TWENTY EIGHTH", "28TH"}, {"TWENTY NINETH", "29TH"},
};
inline constexpr NumberWordPair kCardinalWords[] = {
    {"ONE", "1"},        {"TWO", "2"},        {"THREE", "3"},     {"FOUR", "4"},
    {"FIVE", "5"},       {"SIX", "6"},        {"SEVEN", "7"},     {"EIGHT", "8"},
    {"NINE", "9"},       {"TEN", "10"},       {"ELEVEN", "11"},   {"TWELVE", "12"},
    {"THIRTEEN", "13"},  {"FOURTEEN", "14"},  {"FIFTEEN", "15"},  {"SIXTEEN", "16"},
    {"SEVENTEEN", "17"}, {"EIGHTEEN", "18"},  {"NINETEEN", "19"}, {"TWENTY", "20"},
};
inline constexpr std::size_t kOrdinalWordCount = sizeof kOrdinalWords / sizeof kOrdinalWords[0];
inline constexpr std::size_t kCardinalWordCount =
    sizeof kCardinalWords / sizeof kCardinalWords[0];

struct NumberWordStrings {
  UniString word;
  UniString number;
};

// The tables as strings (Latin-1), word first.
const NumberWordStrings* OrdinalWordStrings();
const NumberWordStrings* CardinalWordStrings();

}  // namespace QV

#endif  // QV_REFDATA_NUMBERWORDTABLES_H

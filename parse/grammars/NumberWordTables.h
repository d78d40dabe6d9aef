// NumberWordTables: English number words paired with their digit forms, the
// ordinals from FIRST to TWENTY NINETH and the cardinals from ONE to TWENTY.
// Code that turns number words into digits, or asks whether a text holds a
// number word, walks them pair by pair in the order given.
//
//     for (const NumberWordPair& p : OrdinalWordTable) ...  // {"FIRST", "1ST"}, ...
//
// The table's own spellings are kept: NINETH, TWELVETH and TWENTY NINETH
// (NINTH and TWELFTH are not in it); compound ordinals have one blank.
//
// Thread-safety: constant data.
#ifndef QV_PARSE_GRAMMARS_NUMBERWORDTABLES_H
#define QV_PARSE_GRAMMARS_NUMBERWORDTABLES_H

#include <array>
#include <string_view>

namespace QV {

struct NumberWordPair {
  std::u16string_view word;
  std::u16string_view digits;
};

inline constexpr std::array<NumberWordPair, 29> OrdinalWordTable = {{
    {u"FIRST", u"1ST"},
    {u"SECOND", u"2ND"},
    {u"THIRD", u"3RD"},
    {u"FOURTH", u"4TH"},
    {u"FIFTH", u"5TH"},
    {u"SIXTH", u"6TH"},
    {u"SEVENTH", u"7TH"},
    {u"EIGHTH", u"8TH"},
    {u"NINETH", u"9TH"},
    {u"TENTH", u"10TH"},
    {u"ELEVENTH", u"11TH"},
    {u"TWELVETH", u"12TH"},
    {u"THIRTEENTH", u"13TH"},
    {u"FOURTEENTH", u"14TH"},
    {u"FIFTEENTH", u"15TH"},
    {u"SIXTEENTH", u"16TH"},
    {u"SEVENTEENTH", u"17TH"},
    {u"EIGHTEENTH", u"18TH"},
    {u"NINETEENTH", u"19TH"},
    {u"TWENTIETH", u"20TH"},
    {u"TWENTY FIRST", u"21ST"},
    {u"TWENTY SECOND", u"22ND"},
    {u"TWENTY THIRD", u"23RD"},
    {u"TWENTY FOURTH", u"24TH"},
    {u"TWENTY FIFTH", u"25TH"},
    {u"TWENTY SIXTH", u"26TH"},
    {u"TWENTY SEVENTH", u"27TH"},
    {u"TWENTY EIGHTH", u"28TH"},
    {u"TWENTY NINETH", u"29TH"},
}};

inline constexpr std::array<NumberWordPair, 20> CardinalWordTable = {{
    {u"ONE", u"1"},       {u"TWO", u"2"},        {u"THREE", u"3"},     {u"FOUR", u"4"},
    {u"FIVE", u"5"},      {u"SIX", u"6"},        {u"SEVEN", u"7"},     {u"EIGHT", u"8"},
    {u"NINE", u"9"},      {u"TEN", u"10"},       {u"ELEVEN", u"11"},   {u"TWELVE", u"12"},
    {u"THIRTEEN", u"13"}, {u"FOURTEEN", u"14"},  {u"FIFTEEN", u"15"},  {u"SIXTEEN", u"16"},
    {u"SEVENTEEN", u"17"}, {u"EIGHTEEN", u"18"}, {u"NINETEEN", u"19"}, {u"TWENTY", u"20"},
}};

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_NUMBERWORDTABLES_H

// ValueSelection: choosing among the alternatives of a supplementary value
// by the result's house number (and building or sub-building).
//
// A street's value often holds one alternative per stretch or side of the
// street: "|" between alternatives, "@" between a condition and its data.
// House-number conditions: L "+" U even numbers, L "-" U odd numbers,
// L "~" U all numbers from L to U (U = 0: no upper end), or a plain number.
// A separator counts where noted only when its first occurrence stands at
// the second position or later. Each rule below is a pure function of the
// texts the module reads from the result; an empty result means that no
// alternative fits.
//
// Thread-safety: pure functions.

#ifndef QV_ENRICH_VALUESELECTION_H
#define QV_ENRICH_VALUESELECTION_H

#include <cstdint>
#include <string>
#include <string_view>

namespace QV {

using Text16 = std::u16string;
using View16 = std::u16string_view;

// ---- German street codes: entries "n@code" separated by "|"; the first
// entry with digits < 1000 x (n + 1) gives its code, else the last entry's
// code; digits "-1" give the empty text.
Text16 SelectStreetCodeByNumber(View16 text, View16 digits);

// ---- Number ranges of the South African and Serbian values.
// The digit run of `text` after the characters before its first ASCII
// digit (empty without a digit); `rest` receives what follows the run.
Text16 SplitLeadingNumber(View16 text, Text16* rest = nullptr);
// The number of `houseNumber` against `spec` ("+" even, "-" odd, "~" all,
// around the last separator; a plain number must equal it).
bool MatchNumberRange(View16 houseNumber, View16 spec);
// South Africa: the data of the first entry whose number condition equals the
// (trimmed, upper-cased) house number, is "#", or is a "-" range that holds
// it; "-1" or an empty house number choose nothing.
Text16 SelectByHouseNumberZA(View16 value, View16 houseNumber);
// Serbia: the data (up to a further "@") of the first entry whose condition
// holds the digits `digits` ("-1" is read as 1 like any text).
Text16 SelectByHouseNumberRS(View16 value, View16 digits);

// ---- Korea: entries spec "@" building ";" data; an escaped "\-" in a
// number condition stands for a hyphen of the house number.
Text16 SplitLeadingNumberKR(View16 text, Text16* rest);
bool MatchRangeKR(View16 sub, View16 rest);
bool MatchHouseNumberKR(View16 houseNumber, View16 spec);
Text16 SelectByHouseNumberKR(View16 value, View16 houseNumber, View16 building);

// ---- CAMEO conditions: ";"-items of ranges ("~" all, "-" odd, "+" even,
// bounds included) or plain numbers, tried against the digits `d`.
Text16 FirstNumberPart(View16 digits);
Text16 RemoveAsciiLetters(View16 text);
bool MatchHouseNumberConditions(View16 d, View16 conditions);
// The data after "@" of the first alternative whose condition is "#" or
// holds `digits`; empty when none does.
Text16 SelectCameoAlternative(View16 value, View16 digits);

// ---- House numbers with letter suffixes (France, Austria, Belgium,
// Russia, Czechia).
// A leading "-" and the first digit run make the number; the rest from the
// first other character after the run, upper-cased, is the suffix.
void SplitHouseNumber(View16 text, Text16& number, Text16& suffix);
enum class SuffixRule { kA, kB };
// Rule A accepts a range without suffixes for an input suffix without a
// letter, rule B only for an empty input suffix. A suffixed range (11A-11C)
// that admits the suffix is rewritten without its suffixes (11-11).
bool MatchSuffixRange(Text16& range, View16 inputSuffix, SuffixRule rule);
enum class RangeForm { kFirstRange, kAllRanges };
bool MatchHouseNumberRanges(View16 houseNumber, View16 condition, RangeForm form,
                            SuffixRule rule);

// Austria: condition ranges ";" level-1 sub-building ";" level-2 one.
bool MatchSubBuildings(View16 condition, View16 subBuilding1, View16 subBuilding2);
Text16 SelectATValue(View16 value, View16 houseNumber, View16 subBuilding1,
                     View16 subBuilding2);
// France: every alternative is examined and the last one that fits wins;
// one that holds "#" fits always.
Text16 SelectFRValue(View16 value, View16 houseNumber);
// Belgium: the first alternative whose condition is "#" or whose ranges
// hold the house number.
Text16 SelectBEValue(View16 value, View16 houseNumber);
// Russia: ranges ";" building "~" sub-building.
bool MatchBuildingPair(View16 pair, View16 building, View16 subBuilding);
Text16 SelectRUValue(View16 value, View16 houseNumber, View16 building, View16 subBuilding);
// Czechia: house number ";" building, both compared whole.
Text16 SelectCZValue(View16 value, View16 houseNumber, View16 building);

// ---- Great Britain: entries "#"-separated after the value's first
// character, fields "|"-separated: building, sub-building, organisation,
// department, ..., the house-number list, the output.
struct GbResultTexts {
  View16 building, subBuilding, organization, department;
  View16 status;  // ElementResultStatus (20 characters)
  View16 digits;  // first digit run of the house number, "-1" for none
  View16 number;  // house-number text before its first "-"
};
bool MatchEGBHouseNumber(View16 entry, View16 digits, View16 number, Text16& output);
Text16 SelectEGBEntry(View16 value, const GbResultTexts& r);

// ---- United States: ";"-items of values and ranges ("~" any, "-" odd,
// "+" even number), "#" accepts every subject; subjects with letters are
// split into letters and a number.
bool TakeLeadingDigits(Text16& text, Text16& out);
bool TakeLeadingLetters(Text16& text, Text16& out);
bool TakeEdgeLetters(Text16& text, Text16& out);
bool MatchUSPattern(View16 subject, View16 pattern);
bool MatchUSPatternText(View16 subject, View16 pattern);

}  // namespace QV

#endif  // QV_ENRICH_VALUESELECTION_H

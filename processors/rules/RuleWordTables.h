// The constant word tables of the country and candidate rules: the South
// African delivery words, the Turkish street-type records with their
// spelling patterns, the Russian street word and its abbreviation, and the
// unit and level words of the sub-building rules. Readers look a word up in
// a table in its order and use the code of the pair found.
//
//     const char* code = FindRuleWordCode(kUnitWords, "STE");   // "1"
//     for (const auto& record : kTurkishStreetTypes) ... record.pattern
//
// Thread-safety: constant data.

#ifndef QV_PROCESSORS_RULEWORDTABLES_H
#define QV_PROCESSORS_RULEWORDTABLES_H

#include <cstddef>
#include <string_view>

namespace QV {

// A word and its one-character code text.
struct RuleWordPair {
  const char* word;
  const char* code;
};

// A Turkish street type: the main spelling, three further spellings (one may
// repeat another) and the pattern text "MAIN^OTHER|OTHER^".
struct TurkishStreetTypeRecord {
  const char* spellings[4];
  const char* pattern;
};

inline constexpr const char* kSouthAfricanDeliveryWords[] = {
    "PRIVATE BAG",
    "POSTNET BOX",
    "CLUSTER BOX",
    "POSTNET SUITE",
};

inline constexpr TurkishStreetTypeRecord kTurkishStreetTypes[] = {
    {{"CADDESI", "CD", "CAD", "CAD"}, "CADDESI^CD|CAD^"},
    {{"SOKAK", "SK", "SOK", "SOKAGI"}, "SOKAGI|SOKAK^SK|SOK^"},
    {{"BLOKLARI", "BLK", "BLK", "BLOK"}, "BLOKLARI^BLK|BLOK^"},
};

// The Russian street word and its abbreviation.
inline constexpr std::u16string_view kRussianStreetWord = u"\u0423\u041B\u0418\u0426\u0410";
inline constexpr std::u16string_view kRussianStreetAbbreviation = u"\u0423\u041B";

inline constexpr RuleWordPair kUnitWords[] = {
    {"SE", "1"}, {"STE", "1"}, {"SUITE", "1"}, {"U", "2"}, {"UNIT", "2"},
};

inline constexpr RuleWordPair kLevelWords[] = {
    {"L", "1"}, {"LVL", "1"}, {"LEVEL", "1"}, {"FLOOR", "2"}, {"FL", "2"},
};

// The code of the first pair whose word is `word`, or null.
template <std::size_t N>
const char* FindRuleWordCode(const RuleWordPair (&table)[N], std::string_view word) {
  for (const RuleWordPair& pair : table) {
    if (word == pair.word) return pair.code;
  }
  return nullptr;
}

}  // namespace QV

#endif  // QV_PROCESSORS_RULEWORDTABLES_H

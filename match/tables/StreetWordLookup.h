// Canadian street types and directionals: classification of a word, the
// copy of its WordForm, and the expansion of a street-word key index into the
// forms of its group. Every operation acts for CountryIndex 38 (CAN) only and
// finds nothing for any other country.
//
//     WordForm form;
//     if (LookupStreetWord(Country::kCAN, text, 3, form)) { ... }  // "AVE": group 1, position 3
//
// Words are matched byte for byte against upper-case keys; callers turn
// words to upper case first. No allocation, no exception; constant tables,
// any thread.

#ifndef QV_MATCH_TABLES_STREETWORDLOOKUP_H
#define QV_MATCH_TABLES_STREETWORDLOOKUP_H

#include <cstdint>

#include "match/standardise/WordFormSet.h"
#include "match/tables/StreetWordTable.h"

namespace QV {

class UniString;

inline constexpr std::uint32_t kLongestStreetWordKey = 11;

// True for CountryIndex 38 (CAN).
bool IsCanada(std::int32_t country);

// The street-word key index of `length` bytes of `text`, 0 when it is no key
// (lengths outside 1..11 included).
std::uint32_t FindStreetWordKey(const std::uint8_t* text, std::uint32_t length);

// Found (CAN only): copies the key's row into `out`, true. Otherwise
// EmptyWordForm, false.
bool LookupStreetWord(std::int32_t country, const std::uint8_t* text, std::uint32_t length,
                      WordForm& out);

// As LookupStreetWord for a key index already known (1..161).
bool GetStreetWordByKey(std::int32_t country, std::int32_t keyIndex, WordForm& out);

// Results of ExpandStreetWord.
enum StreetWordExpansion : std::int32_t {
  kStreetWordInvalidKey = 0,  // other country, index outside 1..161: nothing changed
  kStreetWordExpanded = 1,    // forms appended, flags raised
  kStreetWordNoRoom = 6,      // the set cannot take every form: nothing written
};

// Appends to `set` the forms that the key index stands for: every form of
// its group when the key's own form is a standard form (flag 4), else that
// one form; raises seenKind1 for form kinds 1 and 2, seenKind3 for 3 and 4,
// seenKind5 for 5 and 6 (never clears them).
StreetWordExpansion ExpandStreetWord(std::int32_t country, std::int32_t keyIndex,
                                     WordFormSet& set, bool& seenKind1, bool& seenKind3,
                                     bool& seenKind5);

// Classifies `word`: found (CAN): key index 1..161 and word class 1 (street
// type) or 3 (directional), true. Not found: 0 and 0, false. Other country:
// key index -1, false, word class untouched. The word is read as Latin-1
// (characters above U+00FF as '_'), at most 30 characters.
bool ClassifyStreetWord(std::int32_t country, const UniString& word, std::int32_t& keyIndex,
                        std::int32_t& wordClass);

}  // namespace QV

#endif  // QV_MATCH_TABLES_STREETWORDLOOKUP_H

// Word tables: the engine's built-in perfect-hash word lists, in one place.
//
//   UnsplitWordTable.h  words the word splitting keeps whole
//   RegionNameTable.h   province and region names per country, with records
//   CountryWordTable.h  words that name a country
//   EntityNameTable.h   character entity names
//
// LookupDictionaryWord is the name under which the word splitting of string
// lists asks the first of them.
//
// Thread-safety: the tables are constant; a lookup changes only the word it
// is given (and only when asked to normalise it).

#ifndef QV_TEXT_WORDTABLES_H
#define QV_TEXT_WORDTABLES_H

#include <cstdint>

#include "text/tables/CountryWordTable.h"
#include "text/tables/EntityNameTable.h"
#include "text/tables/RegionNameTable.h"
#include "text/tables/UnsplitWordTable.h"

namespace QV {

class UniString;

// Longest word, in characters, that the dictionary can hold.
inline constexpr std::uint32_t kMaxDictionaryWordLength = kMaxWordTableKey;

// Position + 1 of the word in the built-in word dictionary (the unsplit-word
// table), or 0 when it is not there: LookupUnsplitWord(word, normalize).
std::int32_t LookupDictionaryWord(UniString& word, bool normalize);

}  // namespace QV

#endif  // QV_TEXT_WORDTABLES_H

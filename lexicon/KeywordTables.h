// KeywordTables: eighteen fixed word lists, numbered 0 to 17, that answer
// whether a key is in list k and which entry it is.
//
//   0  province names not to be taken as provinces (country recognition)
//   1  texts the country dictionary knows that name no country
//   2  address words of one class (titles, degrees), without country code
//   3  romanised Japanese prefectures without their suffix
//   4, 5, 6  localities of levels 1, 2, 3
//   7, 8  no asker: empty
//   9, 10  building names of the first and second kind
//   11, 12, 13  provinces of levels 1, 2, 3
//   14  a further list of New Zealand names
//   15  organisation names
//   16, 17  street names of the first and second kind
// Name keys (all tables but 1, 2 and 3) are the normalised name without
// spaces, shortened when long (more than 25 characters: the first 23 and the
// count cut off; 57 and 55 for the long lookup), followed by the ISO3 code of
// the name's country.
//
//     UniString w = UniString::ConstructFromText("Queensland", kCharsetLatin1);
//     w.ToUpper(); w.AppendAscii("AUS");
//     if (LookupKeywordTable(w, 11, true) != 0) ...   // a level-1 province
//
// A hit is an entry number 1..n, a miss 0; a table number outside 0..17
// answers 0. Thread-safety: read-only tables; the normalising lookups change
// only the caller's string.

#ifndef QV_LEXICON_KEYWORDTABLES_H
#define QV_LEXICON_KEYWORDTABLES_H

#include <cstdint>

#include "text/PerfectHashDictionary.h"
#include "text/UniString.h"

namespace QV {

using KeywordTableId = std::int32_t;
inline constexpr std::int32_t kKeywordTableCount = 18;

// The built-in tables, in table-number order.
extern const PerfectHashDictionary* const kBuiltInKeywordTables[kKeywordTableCount];

// The lookup function of one table: (key, length) -> entry or 0.
using KeywordTableLookup = std::uint32_t (*)(const std::uint8_t* key, std::uint32_t length);
// The eighteen lookup functions in table-number order.
extern const KeywordTableLookup s_apfnKeywordTables[kKeywordTableCount];

// Key of 1..28 bytes: the entry of table k, or 0 (also for k outside 0..17).
// The key is only read.
std::uint32_t LookupKeywordTableBytes(const std::uint8_t* key, std::uint32_t length,
                                      KeywordTableId k);

// A word of 1..28 characters (as passed in): with `normalise`, conversion
// pass 0 and the spaces removed in place (the word keeps that form whatever
// the result); then its first 28 units are the key.
std::uint32_t LookupKeywordTable(UniString& word, KeywordTableId k, bool normalise);
// As LookupKeywordTable with the bound 60.
std::uint32_t LookupKeywordTableLong(UniString& word, KeywordTableId k, bool normalise);

// The same over a given table (tests build tiny ones).
std::uint32_t LookupKeywordWord(const PerfectHashDictionary& table, UniString& word,
                                std::uint32_t bound, bool normalise);

}  // namespace QV

#endif  // QV_LEXICON_KEYWORDTABLES_H

// ThaiKeywordWords: the designator words of Thai addresses (organisation
// kinds, province, district, village, building and road words, village
// numbers), recognised in the Latin transliteration of conversion pass 38,
// in which they are stored (as Latin-1 units, compared by units).
//
//     std::int32_t code = 0;
//     MatchThaiDistrictPrefix(word("ตำบล..."), Country::kTHA, code);   // true, code 1
//
// Every test answers false for any country but THA. The word is never
// changed; outputs keep their values when nothing matches. The table look-
// ups of whole Thai ranges are IsThaiKeywordTable*Range (RangePredicates.h).
//
// Thread-safety: constant lists only.
#ifndef QV_PARSE_GRAMMARS_THAIKEYWORDWORDS_H
#define QV_PARSE_GRAMMARS_THAIKEYWORDWORDS_H

#include <cstdint>

#include "parse/TextSegment.h"
#include "parse/TokenRange.h"
#include "parse/grammars/TokenPredicate.h"
#include "text/UniString.h"

namespace QV {

// The word begins with a keyword of the list: true, `matched` 1 and `code`
// the code of the longest such keyword.
bool MatchThaiOrganisationPrefix(const UniString& word, std::int32_t country,
                                 std::int32_t& matched, std::int32_t& code);
bool HasThaiProvincePrefix(const UniString& word, std::int32_t country);
bool MatchThaiDistrictPrefix(const UniString& word, std::int32_t country, std::int32_t& code);
bool HasThaiVillagePrefix(const UniString& word, std::int32_t country);
bool MatchThaiBuildingPrefix(const UniString& word, std::int32_t country, std::int32_t& matched,
                             std::int32_t& code);
bool MatchThaiRoadPrefix(const UniString& word, std::int32_t country, std::int32_t& matched,
                         std::int32_t& code);

// One token that is a village-number word ("หมู่", "MOO", "M." ...): Thai
// text transliterated, Latin text upper-cased.
bool IsThaiVillageNumberWord(const TokenRange& range, const ParseWorkspace* settings,
                             GeneralParser* parser);
// The same on a copy of the range.
bool IsThaiVillageNumberRange(const TokenRange& range, const ParseWorkspace* settings,
                              GeneralParser* parser);
// 0, or for a range of Thai text: 2 when keyword table 5 knows it, else 1
// when table 4 does, else the code of its district word (0 without one).
std::int32_t ClassifyThaiAreaRange(const TokenRange& range);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_THAIKEYWORDWORDS_H

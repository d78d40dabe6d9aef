// WordListSplitSearch: where in the words of a line a postal code, a
// locality or a province begins and ends, found by running the real
// sub-grammars on candidate runs of words. Each run is joined with single
// blanks and tokenized in a temporary token store of the parser.
//
//     std::uint64_t count = 0; std::int32_t score = 0;
//     FindPostalCodePrefix(words("75001 PARIS"), parser, count, score, 1);  // count 1
//
// Word positions of the run searches are 1-based (end = start - 1 + the
// run's word count).
//
// Thread-safety: runs on the parser's thread.
#ifndef QV_PARSE_GRAMMARS_WORDLISTSPLITSEARCH_H
#define QV_PARSE_GRAMMARS_WORDLISTSPLITSEARCH_H

#include <cstdint>

#include "parse/GeneralParser.h"
#include "text/StringList.h"
#include "text/UniString.h"

namespace QV {

// Runs of leading words of at most 18 characters that the postal-code
// grammar accepts: the longest with the best score (a later equal score
// wins). `count` and `score` are 0 when none.
bool FindPostalCodePrefix(const StringList& words, GeneralParser& parser, std::uint64_t& count,
                          std::int32_t& score, std::uint32_t passFlags);
// The longest run of leading words that locality rule `type` (1-3) accepts.
bool FindLocalityPrefix(const StringList& words, GeneralParser& parser, std::uint64_t& count,
                        std::int32_t type, bool standardRuleTables = true);
// The longest run of leading words (brackets removed) that a province rule
// of `type` accepts: with pass bit 1 rule type + 3, then (bit 2, or type 1
// with bit 1) rule type.
bool FindProvincePrefix(const StringList& words, GeneralParser& parser, std::uint64_t& count,
                        std::int32_t type, std::uint32_t passFlags,
                        bool standardRuleTables = true);
// The first run (from the left) that the prefix search accepts.
bool FindPostalCodeRun(const StringList& words, GeneralParser& parser, std::uint64_t& start,
                       std::uint64_t& end, std::int32_t& score, std::uint32_t passFlags);
bool FindProvinceRun(const StringList& words, GeneralParser& parser, std::uint64_t& start,
                     std::uint64_t& end, std::uint32_t passFlags, bool standardRuleTables = true);
bool FindLocalityRun(const StringList& words, GeneralParser& parser, std::uint64_t& start,
                     std::uint64_t& end, std::int32_t type, bool standardRuleTables = true);
bool FindCountryNameRun(const StringList& words, std::int32_t country, std::uint64_t& start,
                        std::uint64_t& end);

// The first word is a designator of class 0x20000 with value 256: count 1,
// 2 when a second word is empty or a short word without letters (without
// digits for the digit-free form).
bool MatchClass20000Head(const StringList& words, std::int32_t country, std::uint64_t& count);
bool MatchClass20000HeadDigitFree(const StringList& words, std::int32_t country,
                                  std::uint64_t& count);
// Orders the list's words around `inner` by where they stand in `text`:
// words before it, then `inner`, then words after it.
void ReorderWordsAroundText(const UniString& text, UniString& inner, StringList& words);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_WORDLISTSPLITSEARCH_H

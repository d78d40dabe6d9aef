// CareOfCompanyPredicates: care-of markers ("C/O" and its variants, the
// dictionary's care-of words), company words of two fixed lists, the
// parse's own country name in a segment or at the start of a word list, a
// guard against words that cannot be province names, and a keyword-table
// look-up of a whole range.
//
//     // "C/O MARY SMITH": the first token with its separator
//     IsCareOfToken(first, nullptr, nullptr);   // true
//
// Thread-safety: pure functions over constant lists and tables; country
// recognition works on objects of the call's own.
#ifndef QV_PARSE_GRAMMARS_CARE_OF_COMPANY_PREDICATES_H
#define QV_PARSE_GRAMMARS_CARE_OF_COMPANY_PREDICATES_H

#include <cstdint>
#include <string_view>

#include "parse/TextSegment.h"
#include "parse/grammars/TokenPredicate.h"
#include "text/StringList.h"
#include "text/UniString.h"

namespace QV {

// Compared whole with the joined dictionary texts of a segment's units.
inline constexpr std::u16string_view CareOfAbbreviations[] = {u"CO", u"SA"};
// The spellings the rule sets meet, kept as they are written.
inline constexpr std::u16string_view CompanyWords[] = {
    u"CO",   u"LTD",     u"ESQ",     u"OFFICE", u"BOOKSELLERS", u"SA",    u"FIRM",
    u"GMBH", u"LIBRARY", u"HOSIPITAL", u"SON", u"FINANZEN",    u"KG",    u"PARTNER",
    u"LAW",  u"OFCS",    u"COMPANY", u"FIRMA",  u"ASSOCIATES",  u"CRNTRE", u"INS",
    u"ASSOC", u"PTY",    u"CORP",    u"DEPT",   u"PLC",     u"SL"};

bool IsCareOfToken(const TextSegment& s, const ParseWorkspace* settings, GeneralParser* parser);
bool IsCareOfAbbreviationToken(const TextSegment& s, const ParseWorkspace* settings,
                               GeneralParser* parser);
bool IsCompanyWordToken(const TextSegment& s, const ParseWorkspace* settings,
                        GeneralParser* parser);
// The extra company list is empty: always false.
bool IsExtraCompanyWordToken(const TextSegment& s, const ParseWorkspace* settings,
                             GeneralParser* parser);
// The match text, as a whole, names the parse's country by name (no code
// match), with a score above 94.
bool IsOwnCountryNameToken(const TextSegment& s, const ParseWorkspace* settings,
                           GeneralParser* parser);
// The range's text, keyed as BuildKeywordTable14Key does, is in keyword
// table 14.
bool IsKeywordTable14Range(const TokenRange& range, const ParseWorkspace* settings,
                           GeneralParser* parser);
// The key of a text for keyword table 14: converted to Latin, upper case,
// filtered and without blanks (the converted text when that leaves nothing),
// a text of more than 57 characters as its first 55 and the count of the
// rest, then the country's three-letter code.
UniString BuildKeywordTable14Key(const UniString& text, std::int32_t country);
// BRA: no word beginning with "DO"; SAU: no word of letters and digits and
// none of digits only. Every other word and country: true.
bool IsProvinceWordAllowed(const UniString& word, std::int32_t country);
// The leading words of the list read as the parse's country: `count`
// receives the largest number of leading words that do. False for an empty
// list, when none do, or when the count passes the number of words of the
// country's English name.
bool IsOwnCountryNamePrefix(const StringList& words, std::int32_t country, std::int32_t& count);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_CARE_OF_COMPANY_PREDICATES_H

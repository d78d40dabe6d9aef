// StreetWordTests: the street grammar's test of how strongly the tokens
// next to a street read as a postal code, the search for a street-type word
// glued to the street name ("HAUPTSTR", "BAHNHOFSTRASSE"), and word tests of
// rural and box addresses.
//
//     UniString tail;
//     FindGluedStreetTypeSuffix(allocator, word("HAUPTSTR"), tail, Country::kDEU);
//     // true, tail "STR": the name is "HAUPT"
//
// Thread-safety: constant data only; runs on the caller's thread.
#ifndef QV_PARSE_GRAMMARS_STREETWORDTESTS_H
#define QV_PARSE_GRAMMARS_STREETWORDTESTS_H

#include <cstdint>
#include <string_view>

#include "base/Allocator.h"
#include "parse/TokenRange.h"
#include "text/UniString.h"

namespace QV {

// Applies the postal-code grammar to a range with the pass flags: true when
// a rule matched, the range then carrying the accepting rule's score.
using PostalCodeGrammarMatch = bool (*)(TokenRange& range, std::int32_t passFlags, void* context);

// How strongly `first`, `second` and `third` (adjacent in one tokenizer;
// `first` and `third` may be empty) read as a postal code, 0 to 100: 100 for
// a `second` of digits only; a single range the postal-code grammar scores
// above 95 gives that score; else the score of the adjacent ranges taken
// together (100 when a glued token joins them), 0 when the grammar refuses
// it. A score is lowered by 40 for a match text of at most 4 characters.
std::int32_t ScoreTokenRanges(const TokenRange& first, const TokenRange& second,
                              const TokenRange& third, std::int32_t passFlags,
                              PostalCodeGrammarMatch match, void* context);
// The same with the parse's own postal-code grammar (the tokenizer's
// parser, with the country's enabled rules and the memo); the rule's
// workspace and parser are handed over by the street rules and not used.
std::int32_t ScoreTokenRanges(const TokenRange& first, const TokenRange& second,
                              const TokenRange& third, const ParseWorkspace* data,
                              GeneralParser* parser, std::int32_t passFlags);

// A street-type word (class 0x800 or 0x1000) of more than 3 characters, or
// "STR", at the end of an upper-case word with at least two characters in
// front of it: true with `tail` set to it; otherwise false with `tail`
// cleared. A tail "R" is passed over; any other street word of 1 to 3
// characters ends the search. Words with digits never have one.
bool FindGluedStreetTypeSuffix(ZBRL::Allocator* allocator, const UniString& word,
                               UniString& tail, std::int32_t country);
// A street-type word marked as a rural route (value bit 0x100), or "RR",
// "RURALROUTE", "RURALRTE", "RURALRT".
bool IsRuralRouteWord(const UniString& word, std::int32_t country);
// One of the words of rural and box addresses ("BOX", "LOT", "SITE", "S",
// the empty word, ...).
bool IsRuralAddressWord(const UniString& word, std::int32_t country);
// Some token of the range is letters only.
bool HasLettersOnlyToken(const TokenRange& range);

inline constexpr int kRuralAddressWordCount = 23;
inline constexpr std::u16string_view RuralAddressWordList[kRuralAddressWordCount] = {
    u"BOITE", u"BOX", u"BX", u"", u"COMPARTIMENT", u"COMPARTMENT", u"COMP", u"C",
    u"CONCESSION", u"CON.", u"CONC", u"EMPLACEMENT", u"EMPL", u"GROUP", u"GRP", u"G",
    u"LOT", u"L", u"RANG", u"R", u"SITE", u"STE", u"S"};

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_STREETWORDTESTS_H

// BritishCandidate: the candidate check of British results. A dependent
// locality before the streets named "... MANOR" or "... HOUSE" is a
// building; a forces address ("BFPO 123" or a postal code "BF...") is
// marked 128 in the result flags, its "BFPO n" locality becomes a street
// with house number n, and its organisation lines become sub-buildings or
// buildings or go; of two streets the one with the house number is the
// dependent one.
//
//     RepairBritishLocalitiesAndForcesAddress(result);
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_BRITISHCANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_BRITISHCANDIDATE_H

#include "parse/ParseResult.h"
#include "text/UniString.h"

namespace QV {

// The result flag of a forces address, and the level word of the street a
// "BFPO n" locality becomes.
constexpr std::uint32_t kForcesAddressFlag = 0x80;
constexpr std::uint32_t kForcesStreetLevel = 0x400;

// "BFPO" or "BFP0", upper-cased and without blanks, or such a text
// followed by a number ("B F P O 123", "BFP0 57").
bool IsForcesPostOfficeText(const UniString& text);

// The repairs above. True only when, of exactly two streets, one holds a
// house number.
bool RepairBritishLocalitiesAndForcesAddress(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_BRITISHCANDIDATE_H

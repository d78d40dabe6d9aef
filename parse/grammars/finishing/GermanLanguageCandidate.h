// GermanLanguageCandidate: the candidate check shared by Austria, Switzerland
// and Germany. A numbered building where no street was found is the street
// and its number; a lone street of post-box words ("POSTFACH",
// "PACKSTATION") is a delivery service; a second street ending in "HOF" is
// an organisation.
//
//     CheckGermanLanguageCandidate(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_GERMANLANGUAGECANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_GERMANLANGUAGECANDIDATE_H

#include "parse/ParseResult.h"

namespace QV {

// True when the upper-cased, trimmed street name holds "PACK" or "POST"
// anywhere, or "STATION" or "FACH" first at a position above 2, and none
// of "G", "Z", "R", "HAUSEN", "WAI".
bool IsPostBoxStreetName(const UniString& name);

// The three repairs above, in that order. Returns true.
bool CheckGermanLanguageCandidate(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_GERMANLANGUAGECANDIDATE_H

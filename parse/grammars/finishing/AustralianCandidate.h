// AustralianCandidate: the candidate check of Australian results. Sixteen
// repairs in a fixed order, each on the lists as the ones before left them:
// particle street names ("THE AVENUE"), a second street that is a centre,
// park or place, first and second street levels, a unit number before an
// alphanumeric street number ("5 12A SMITH"), a "/" after the locality,
// sub-building descriptor levels, "ADELAIDE SOUTH" as the state, a
// trailing " Q" as the state, a house number at the head of an
// organisation, "CARE OF" contacts as delivery services, localities and
// buildings ending in " ST" as streets, a one-letter state with its
// postcode, level "L G", unrecognised text on the post-box line, and a
// second street standing where the locality is missing.
//
//     CheckAustralianCandidate(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_AUSTRALIANCANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_AUSTRALIANCANDIDATE_H

#include "parse/ParseResult.h"

namespace QV {

// The sixteen repairs above. Unrecognised texts of several residues on the
// delivery service's input piece are all kept in its add-info, one blank
// apart in list order. Returns true.
bool CheckAustralianCandidate(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_AUSTRALIANCANDIDATE_H

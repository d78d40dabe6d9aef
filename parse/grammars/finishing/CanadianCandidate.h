// CanadianCandidate: the candidate check of Canadian results. English
// street types follow the name ("MAIN ST"), French ones lead it ("RUE
// PRINCIPALE"), and "ST" may be a saint ("ST LAURENT"): street-type words
// move between the name and its descriptors by their lexicon rank. A spare
// second street is the locality, a spare house number a sub-building, and
// of two delivery services a rural route ("RR") comes first.
//
//     CheckCanadianCandidate(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_CANADIANCANDIDATE_H
#define QV_PARSE_GRAMMARS_FINISHING_CANADIANCANDIDATE_H

#include "parse/ParseResult.h"

namespace QV {

// The repairs above. In the pre-descriptor repair the name's last word is
// tested as a street type, then its last two words in name order; the
// street type found is the two-word one when that test succeeds, and the
// best rank of the two tests counts. Returns true.
bool CheckCanadianCandidate(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_CANADIANCANDIDATE_H

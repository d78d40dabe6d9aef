// ListedNameSupport: what the building rules of listed building names
// share: the listed-name tests (keyword tables 9 and 10), the refusal of a
// name written with a trailing hyphen or followed by a street-type word of
// the same input part, and the cut of the marker and number after a name.
//
// Thread-safety: stateless; works on the caller's parse only.
#ifndef QV_PARSE_GRAMMARS_BUILDING_LISTEDNAMESUPPORT_H
#define QV_PARSE_GRAMMARS_BUILDING_LISTEDNAMESUPPORT_H

#include "parse/GeneralParser.h"
#include "parse/TextSegment.h"
#include "parse/TokenRange.h"

namespace QV {

// The text of the range is a listed building name of table 9, of table 10,
// or of either.
bool IsListedName9(const TokenRange& range);
bool IsListedName10(const TokenRange& range);
bool IsListedName(const TokenRange& range);
// Predicate form of IsListedName.
bool IsListedNameSegment(const TextSegment& s, const ParseWorkspace* settings,
                         GeneralParser* parser);
// The segment's last unit is followed by a "-".
bool EndsInHyphen(const TextSegment& segment);
// The first token after the segment, in the same input part, is a
// street-type word (with `lettersOnly`, only when it is letters only).
bool HasPostalWordAfter(const TextSegment& segment, bool lettersOnly);
// The marker tokens at the end of `rest`, cut off it.
TokenRange TakeTrailingNumberMarker(TokenRange& rest, ParseWorkspace* workspace,
                                    GeneralParser& parser);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_BUILDING_LISTEDNAMESUPPORT_H

// StreetTypeEndings: what the street rules around street types share: the
// test that a name ends in a street type written as the ending of its last
// word ("HAUPTSTRASSE", "BAHNHOFSTR.") rather than as a word of its own.
//
//     if (!EndsInStreetTypeEnding(rest)) return false;
//
// Thread-safety: constant data and the dictionary only.
#ifndef QV_PARSE_GRAMMARS_STREET_STREETTYPEENDINGS_H
#define QV_PARSE_GRAMMARS_STREET_STREETTYPEENDINGS_H

#include "parse/TextSegment.h"

namespace QV {

// The last word unit of `name` ends in a street-type word (class 0x800 or
// 0x1000, attribute 2 of class 0x1000 being 0) that the tokenizer found as
// its ending, and the last word is not itself a street-type word standing
// after another word (unless that word is joined to it by "-"). False for
// an empty name. Without `suffixAttributeZero` the attribute is not read.
bool EndsInStreetTypeEnding(const TextSegment& name, bool suffixAttributeZero = true);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_STREET_STREETTYPEENDINGS_H

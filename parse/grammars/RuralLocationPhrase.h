// RuralLocationPhrase: Canadian rural-location phrases ("SITE 5 COMP 12",
// "RR 2", "S5", "LOT 7 CON 3") that follow a street line.
//
//     IsRuralLocationPhrase(segment("SITE 5 COMP 12"), nullptr, nullptr);  // true
//     IsRuralLocationPhrase(segment("PO BOX 12"), nullptr, nullptr);       // false
//
// Thread-safety: a pure function over constant data and the caller's
// segment.
#ifndef QV_PARSE_GRAMMARS_RURALLOCATIONPHRASE_H
#define QV_PARSE_GRAMMARS_RURALLOCATIONPHRASE_H

#include "parse/TextSegment.h"
#include "parse/grammars/TokenPredicate.h"

namespace QV {

// True when the segment's words are a designator (a dictionary word of class
// 0x1000000, a letter B, C, G, L, S or R with a digit, or such a letter, "-"
// and digits) followed by numbers (digits, the letter O read as zero) and
// further designator-number pairs. A "BOX" after "PO", "P.O.", "P O" or
// "POST" (in the segment or in the two tokens before it) is no designator.
bool IsRuralLocationPhrase(const TextSegment& s, const ParseWorkspace* settings,
                           GeneralParser* parser);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_RURALLOCATIONPHRASE_H

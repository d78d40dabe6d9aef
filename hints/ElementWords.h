// Element words: whether a token range is a lexicon word of the word class
// that stands for an address element (a street type, a post-box word, a
// locality type ...), in a country whose addresses have that element.
//
//     if (IsElementWord(window, StreetGrammar)) ...   // "STRASSE", "ROAD"
//
// Grammars are the general parser's sub-grammar numbers 0 to 14; 3 and
// numbers above 13 have no element word. Pure functions of the range's
// cached word information; the range's tokenizer belongs to one thread.
#ifndef QV_HINTS_ELEMENTWORDS_H
#define QV_HINTS_ELEMENTWORDS_H

#include <cstdint>

#include "parse/TokenRange.h"

namespace QV {

// The whole range is a lexicon word of the grammar's class (for streets a
// street type or a street suffix), and the country has the element.
bool IsElementWord(const TokenRange& range, std::int32_t g);

// Some span of the range is such a word; false for a match text of fewer
// than two characters and for grammars without a searched class.
bool ContainsElementWord(const TokenRange& range, std::int32_t g);

}  // namespace QV

#endif  // QV_HINTS_ELEMENTWORDS_H

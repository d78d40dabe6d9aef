// KnownNameTests: is a word or a span of words a place name of the parse's
// country known to keyword table 4 (SplitOnPunctuation) or table 5
// (SplitOnPunctuationSecondary)? A name is accepted as written; without a
// leading or trailing designator word the dictionary marks as droppable;
// with a designator replaced by its dictionary variant; and, when "/", "-",
// ",", "(" or ")" cut the text, with its last part replaced by its
// dictionary variant or left out.
//
//     UniString copy(text);                    // the tests rewrite it
//     SplitOnPunctuation(copy, Country::kDEU);
//
// The rules of a parse ask about the same texts many times, and addresses
// repeat their place names. Both tests remember their answers (and the
// rewritten word) per text, country and table on the calling thread: they
// depend on nothing else but the built-in dictionaries, so an answer serves
// every later parse of the thread. At most 4,096 answers of texts up to 256
// units are kept; a full memo starts again.
//
// Thread-safety: constant data and the keyword tables, and the calling
// thread's own memo.
#ifndef QV_PARSE_GRAMMARS_KNOWNNAMETESTS_H
#define QV_PARSE_GRAMMARS_KNOWNNAMETESTS_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

// Table 4. The word is changed; callers pass a copy.
bool SplitOnPunctuation(UniString& word, std::int32_t country);
// Table 5. The word is changed; callers pass a copy.
bool SplitOnPunctuationSecondary(UniString& word, std::int32_t country);
// A dictionary word of class 0x20000 whose value has bit 0x200: `variant`
// receives its entry's long form (cleared when that is empty). False,
// `variant` untouched, otherwise.
bool LookupDesignatorVariant(ZBRL::Allocator* allocator, const UniString& word,
                             UniString& variant, std::int32_t country);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_KNOWNNAMETESTS_H

// UsKeywordSearch: looking a word up in a keyword set (usa/UsKeywordSets.h).
//
// Both lookups prepare two forms of the word: the word upper-cased (ASCII)
// and trimmed of insignificant characters at both ends (ParseString::Trim;
// the two-character words "C.", "C/" and "C\" stay untrimmed), and the word
// upper-cased with every "." turned into a blank, then trimmed. A key
// matches when it equals either form. Before any key is compared the set's
// screening data must admit the first form's length and the first (and,
// for a longer word, second) character of either form.
//
//     std::int32_t position = FindKeyword(word, UsKeywordSets[56]);   // unit word?
//
// Working copies live on the word's allocator; words under 50 characters
// allocate nothing. OutOfMemoryException may pass for longer words.
//
// Thread-safety: reads constant data only; any thread.

#ifndef QV_USA_USKEYWORDSEARCH_H
#define QV_USA_USKEYWORDSEARCH_H

#include <cstdint>

#include "usa/ParseString.h"
#include "usa/UsKeywordSets.h"

namespace QV {

// The 0-based position of the first key of the set's word list that equals a
// prepared form of `word`, or -1 (also for an empty word).
std::int32_t FindKeyword(const ParseString& word, const UsKeywordSet& set);

}  // namespace QV

#endif  // QV_USA_USKEYWORDSEARCH_H

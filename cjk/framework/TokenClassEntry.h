// TokenClassEntry: one element of a class list, a token class with the two
// flag bytes of the pattern it came from; class lists are PointerLists of
// these 8-byte records.
//
//     TokenClassList entries(allocator, 1);
//     LoadClassEntries(entries, map.GetPattern(i));   // ends with REST
//
// Thread-safety: none; a list belongs to the thread of its owner.

#ifndef QV_CJK_FRAMEWORK_TOKENCLASSENTRY_H
#define QV_CJK_FRAMEWORK_TOKENCLASSENTRY_H

#include <cstdint>

#include "base/PointerList.h"

namespace QV {
class EmptyTokenPattern;
}  // namespace QV

namespace QV::ZBRL {

struct TokenClassEntry {
  std::uint32_t tokenClass;   // a TokenClass value
  std::uint8_t suffixFlag;    // the two flags stand together, suffix first,
  std::uint8_t separateFlag;  // and are copied as one 16-bit value
};
static_assert(sizeof(TokenClassEntry) == 8, "a class entry is one 8-byte element");

using TokenClassList = PointerList<TokenClassEntry>;

// Makes `list` the class sequence of `pattern`, each entry carrying the
// pattern's two flag bytes, and closes it with {TOKEN_CLASS_REST, 0, 0} when
// the last class is not TOKEN_CLASS_REST. A pattern without classes (such as
// NullTokenPattern) leaves the list as it was and answers false; otherwise
// answers true.
bool LoadClassEntries(TokenClassList& list, const EmptyTokenPattern& pattern);

// Makes `list` the single entry {tokenClass, flags[0], flags[1]}; `flags`
// is the address of two flag bytes (null throws AssertException and leaves
// the list alone). Answers true.
bool SetSingleClassEntry(TokenClassList& list, std::int32_t tokenClass,
                         const std::uint8_t* flags);

}  // namespace QV::ZBRL

#endif  // QV_CJK_FRAMEWORK_TOKENCLASSENTRY_H

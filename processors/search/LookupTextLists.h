// LookupTextLists: the two lists of a reference lookup text, "entries¤codes",
// each a '|'-separated list whose items are trimmed; code k belongs to
// entry k.
//
//     StringList entries(allocator), codes(allocator);
//     if (!SplitLookupText(text, entries, codes)) status = 206;   // unequal
//
// Thread-safety: none needed; the lists belong to the caller.

#ifndef QV_PROCESSORS_LOOKUPTEXTLISTS_H
#define QV_PROCESSORS_LOOKUPTEXTLISTS_H

#include "text/StringList.h"
#include "text/UniString.h"

namespace QV {

// Splits `text` at its first U+00A4 into the entries and the codes; false
// when the two lists have different item counts (a text without U+00A4 has
// no codes). Both lists are emptied first.
bool SplitLookupText(const UniString& text, StringList& entries, StringList& codes);

// The character at index `i` of a code, 0 past its end.
inline std::uint32_t CodeChar(const UniString& code, std::int32_t i) {
  return i < static_cast<std::int32_t>(code.GetCharLength()) ? code.CodePointAt(i) : 0;
}

}  // namespace QV

#endif  // QV_PROCESSORS_LOOKUPTEXTLISTS_H

// Class lists built from patterns.

#include "cjk/framework/TokenClassEntry.h"

#include "base/Exceptions.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/TokenPattern.h"

namespace QV::ZBRL {

// Fills a class list from a pattern's classes or with one given class. Both functions check their
// argument before they clear the list, so a refused call leaves the old entries in place.
bool LoadClassEntries(TokenClassList& list, const EmptyTokenPattern& pattern) {
  if (pattern.GetLength() == 0) return false;
  list.Clear();
  pattern.CopyEntriesTo(list);
  // Classes 6, 10 become 6, 10, 31, while 6, 31 stays as it is.
  if (list[list.Count() - 1].tokenClass != static_cast<std::uint32_t>(TOKEN_CLASS_REST)) {
    const TokenClassEntry rest{static_cast<std::uint32_t>(TOKEN_CLASS_REST), 0, 0};
    list.Append(&rest);
  }
  return true;
}

bool SetSingleClassEntry(TokenClassList& list, std::int32_t tokenClass,
                         const std::uint8_t* flags) {
  if (flags == nullptr) throw Exception::AssertException("flags != nullptr");
  list.Clear();
  const TokenClassEntry entry{static_cast<std::uint32_t>(tokenClass), flags[0], flags[1]};
  list.Append(&entry);
  return true;
}

}  // namespace QV::ZBRL

// TokenPatternList: a PointerList of TokenPattern pointers that owns its
// patterns.
//
// Every pattern is allocated (sizeof(TokenPattern) bytes) and constructed on
// the list's allocator; the list destroys each with its destructor and frees
// its storage there. Positions in the list are stable: patterns are only
// appended, and removed from the end by Assign or Clear.
//
//     TokenPatternList patterns(allocator, 1);
//     patterns.AddNew();
//     patterns[patterns.Count() - 1]->SetKey(classes, key);
//
// Thread-safety: none; used by the thread of its owner.

#ifndef QV_CJK_FRAMEWORK_TOKENPATTERNLIST_H
#define QV_CJK_FRAMEWORK_TOKENPATTERNLIST_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/PointerList.h"
#include "cjk/framework/TokenPattern.h"

namespace QV {

class TokenPatternList : public ZBRL::PointerList<TokenPattern*> {
 public:
  // Empty list on `allocator` with the given growth mode.
  TokenPatternList(ZBRL::Allocator* allocator, std::int32_t growthMode)
      : PointerList(allocator, growthMode) {}

  // A deep copy of `other` on `allocator`: other's growth mode, a capacity of
  // exactly other's count (none when 0) and a copy of each pattern, in order.
  // When a copy fails, its storage and every copy made so far are freed
  // before OutOfMemoryException propagates.
  TokenPatternList(ZBRL::Allocator* allocator, const TokenPatternList& other);

  // Clear.
  ~TokenPatternList() { Clear(); }

  // From the last to the first: runs each pattern's destructor and frees its
  // storage through the list's allocator; then frees the pointer array
  // (capacity and count become 0).
  void Clear();

  // Appends a new empty pattern (TokenPattern(allocator)) allocated from the
  // list's allocator, reserving count + 1 first when the list is full.
  // Throws OutOfMemoryException and leaves the list as it was on failure.
  void AddNew();

  // Makes this list a copy of `other`: the positions both lists have are
  // assigned pattern by pattern (TokenPattern::Assign); this list's surplus
  // patterns are destroyed and freed from the end; missing ones are appended
  // as copies on this list's allocator (reserving by the growth rule).
  // Nothing happens when `other` is this list.
  void Assign(const TokenPatternList& other);

 private:
  // Appends a copy of `pattern` made on this list's allocator; room must
  // have been reserved. Frees the storage when the copy fails.
  void AppendCopy(const TokenPattern& pattern);
  // Destroys the pattern and frees its storage through the list's allocator.
  void DestroyPattern(TokenPattern* pattern);
  // Removes and destroys the patterns at positions `count` and above, from
  // the last; the pointer array stays.
  void TruncateTo(std::uint64_t count);
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_TOKENPATTERNLIST_H

// TokenCombinationIterator: the iterator over token combinations that a
// token strategy walks; a key-tree scan state reads its first list.
//
// Stand-in: the CJK parse strategies replace this with their full
// token-combination iterator; only its first list is here.
//
// Thread-safety: none; belongs to one strategy.

#ifndef QV_CJK_FRAMEWORK_TOKENCOMBINATIONITERATOR_H
#define QV_CJK_FRAMEWORK_TOKENCOMBINATIONITERATOR_H

#include "base/Allocator.h"
#include "cjk/framework/IntArray.h"

namespace QV {

struct TokenCombinationIterator {
  explicit TokenCombinationIterator(ZBRL::Allocator* allocator) : list(allocator, 1) {}
  ZBRL::IntArray list;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_TOKENCOMBINATIONITERATOR_H

// The owning list of token patterns.

#include "cjk/framework/TokenPatternList.h"

#include <new>

namespace QV {

// Keeps an array of pointers to patterns that the list allocates, constructs, destroys and frees
// through its own allocator. Removal goes through TruncateTo, which shrinks from the end, and new
// copies go through AppendCopy, which relies on its caller having reserved room. The copy
// constructor and Assign are built on these two.
TokenPatternList::TokenPatternList(ZBRL::Allocator* allocator, const TokenPatternList& other)
    : PointerList(allocator, other.GrowthMode()) {
  if (other.Count() == 0) return;
  try {
    ReserveExactly(other.Count());
    for (std::uint64_t i = 0; i < other.Count(); ++i) AppendCopy(*other[i]);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the copies made so
    // far must be released here.
    Clear();
    throw;
  }
}

void TokenPatternList::DestroyPattern(TokenPattern* pattern) {
  pattern->~TokenPattern();
  GetAllocator()->Free(pattern, sizeof(TokenPattern));
}

void TokenPatternList::TruncateTo(std::uint64_t count) {
  while (Count() > count) {
    TokenPattern* last = (*this)[Count() - 1];
    // Unlinks the pointer before the pattern dies, so the array does not keep a dangling entry.
    RemoveLast();
    DestroyPattern(last);
  }
}

void TokenPatternList::Clear() {
  TruncateTo(0);
  ReleaseStorage();
}

void TokenPatternList::AddNew() {
  if (Count() == Capacity()) Reserve(Count() + 1);
  ZBRL::Allocator* allocator = GetAllocator();
  void* storage = ZBRL::Allocate(allocator, sizeof(TokenPattern));
  TokenPattern* pattern = new (storage) TokenPattern(allocator);
  Append(&pattern);
}

void TokenPatternList::AppendCopy(const TokenPattern& source) {
  ZBRL::Allocator* allocator = GetAllocator();
  void* storage = ZBRL::Allocate(allocator, sizeof(TokenPattern));
  TokenPattern* pattern;
  try {
    pattern = new (storage) TokenPattern(allocator, source);
  } catch (...) {
    allocator->Free(storage, sizeof(TokenPattern));
    throw;
  }
  Append(&pattern);
}

void TokenPatternList::Assign(const TokenPatternList& other) {
  if (&other == this) return;
  const std::uint64_t common = Count() < other.Count() ? Count() : other.Count();
  for (std::uint64_t i = 0; i < common; ++i) (*this)[i]->Assign(*other[i]);
  TruncateTo(other.Count());
  if (Count() < other.Count()) {
    Reserve(other.Count());
    // The start index is read once, while Count() grows with i. With 2 patterns here and 5 in
    // other, positions 2, 3 and 4 are appended.
    for (std::uint64_t i = Count(); i < other.Count(); ++i) AppendCopy(*other[i]);
  }
}

}  // namespace QV

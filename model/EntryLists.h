// EntryLists<N>: the list part with which every entry of an address record
// begins: the allocator of the array that holds the entry, a pointer to the
// entry's own first element list, and N ElementItemLists numbered 0 to N-1.
//
// The lists allocate from the entry's allocator. An entry built empty has N
// lists without items (growth mode 3); a copy builds every list anew on the
// receiving allocator (the allocator of the source plays no part).
//
// Thread-safety: none; an entry belongs to the array that holds it.

#ifndef QV_MODEL_ENTRYLISTS_H
#define QV_MODEL_ENTRYLISTS_H

#include <new>

#include "base/Allocator.h"
#include "model/ElementItemList.h"

namespace QV {

template <int N>
class EntryLists {
  static_assert(N > 0, "an entry has at least one element list");

 public:
  using Allocator = ZBRL::Allocator;
  static constexpr int kListCount = N;

  // N empty lists on `allocator`.
  explicit EntryLists(Allocator* allocator) : m_allocator(allocator), m_first(m_lists) {
    for (int k = 0; k < N; ++k) new (&m_lists[k]) ElementItemList(allocator);
  }

  // CopyConstruct: each list k a deep copy of the source's list k on
  // `allocator`. When a copy fails, the lists already built are destroyed
  // before the exception passes on.
  EntryLists(Allocator* allocator, const EntryLists& source)
      : m_allocator(allocator), m_first(m_lists) {
    int k = 0;
    try {
      for (; k < N; ++k) new (&m_lists[k]) ElementItemList(allocator, source.m_lists[k]);
    } catch (...) {
      while (k > 0) m_lists[--k].~ElementItemList();
      throw;
    }
  }

  // The lists, from the last to the first.
  ~EntryLists() {
    for (int k = N; k > 0; --k) m_lists[k - 1].~ElementItemList();
  }

  EntryLists(const EntryLists&) = delete;
  EntryLists& operator=(const EntryLists&) = delete;

  // Assigns each list from the source's list of the same number (nothing
  // when the source is this entry); allocator and list pointer stay.
  void Assign(const EntryLists& source) {
    if (this == &source) return;
    for (int k = 0; k < N; ++k) m_lists[k].Assign(source.m_lists[k]);
  }

  // List e; e must lie in 0 to N-1.
  ElementItemList& List(int e) { return m_first[e]; }
  const ElementItemList& List(int e) const { return m_first[e]; }
  // The first list (the entry's own list pointer).
  ElementItemList* Lists() { return m_first; }
  Allocator* GetAllocator() const { return m_allocator; }

 private:
  Allocator* m_allocator;
  ElementItemList* m_first;
  // Built and destroyed by hand, in order and in reverse.
  union {
    ElementItemList m_lists[N];
  };
};

}  // namespace QV

#endif  // QV_MODEL_ENTRYLISTS_H

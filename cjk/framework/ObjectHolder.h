// ObjectHolder: the sole owner of one object made on an allocator. Release
// runs the object's destructor (never a deleting one) and frees the
// recorded size through the holder's allocator.
//
//     ObjectHolder<ElementGrammar> holder(allocator);
//     holder.Make<StreetGrammarJPN>(allocator);   // OutOfMemory: stays empty
//     holder.Release();
//
// Thread-safety: none; belongs to its owner.

#ifndef QV_CJK_FRAMEWORK_OBJECTHOLDER_H
#define QV_CJK_FRAMEWORK_OBJECTHOLDER_H

#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "base/Allocator.h"

namespace QV {

template <class T>
class ObjectHolder {
 public:
  explicit ObjectHolder(ZBRL::Allocator* allocator) : m_allocator(allocator) {}
  ~ObjectHolder() { Release(); }
  ObjectHolder(const ObjectHolder&) = delete;
  ObjectHolder& operator=(const ObjectHolder&) = delete;

  // Releases what the holder holds, then makes a D from `args` in storage
  // of sizeof(D) from the holder's allocator. When the allocation or the
  // constructor throws, the storage is freed, the holder stays empty and
  // the exception passes on.
  template <class D, class... Args>
  D* Make(Args&&... args) {
    Release();
    m_size = sizeof(D);
    void* storage;
    try {
      storage = ZBRL::Allocate(m_allocator, sizeof(D));
    } catch (...) {
      m_size = 0;
      throw;
    }
    try {
      D* made = new (storage) D(std::forward<Args>(args)...);
      m_object = made;
      return made;
    } catch (...) {
      m_allocator->Free(storage, sizeof(D));
      m_size = 0;
      throw;
    }
  }

  void Release() {
    if (m_object == nullptr) return;
    T* held = m_object;
    const std::uint64_t size = m_size;
    m_object = nullptr;
    m_size = 0;
    std::destroy_at(held);
    m_allocator->Free(held, size);
  }

  T* Get() const { return m_object; }
  bool IsEmpty() const { return m_object == nullptr; }
  std::uint64_t GetSize() const { return m_size; }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

 private:
  ZBRL::Allocator* m_allocator;
  T* m_object = nullptr;
  std::uint64_t m_size = 0;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_OBJECTHOLDER_H

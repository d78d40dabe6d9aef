// FieldArray<T, N>: N text fields of a US record, each constructed on the
// record's allocator, built in order and destroyed from the last to the
// first (for ByteString and LazyByteString fields, which take their
// allocator at construction).
//
//     FieldArray<ByteString, 10> lines(allocator);
//     lines[3].AssignCString("123 MAIN ST");
//
// Thread-safety: none; the fields belong to one request.

#ifndef QV_USA_FIELDARRAY_H
#define QV_USA_FIELDARRAY_H

#include <cstddef>
#include <new>

#include "base/Allocator.h"

namespace QV {

template <class T, std::size_t N>
class FieldArray {
 public:
  explicit FieldArray(ZBRL::Allocator* allocator) {
    for (std::size_t i = 0; i < N; ++i) new (Items() + i) T(allocator);
  }
  ~FieldArray() {
    for (std::size_t i = N; i > 0; --i) Items()[i - 1].~T();
  }
  FieldArray(const FieldArray&) = delete;
  FieldArray& operator=(const FieldArray&) = delete;

  T& operator[](std::size_t i) { return Items()[i]; }
  const T& operator[](std::size_t i) const { return Items()[i]; }
  T* Data() { return Items(); }
  const T* Data() const { return Items(); }
  static constexpr std::size_t size() { return N; }

 private:
  T* Items() { return std::launder(reinterpret_cast<T*>(m_storage)); }
  const T* Items() const { return std::launder(reinterpret_cast<const T*>(m_storage)); }
  alignas(T) unsigned char m_storage[sizeof(T) * N];
};

}  // namespace QV

#endif  // QV_USA_FIELDARRAY_H

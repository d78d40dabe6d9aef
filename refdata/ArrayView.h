// ArrayView: a read-only, bounds-checked window on one table of a reference
// database file, and RangeBuffer, the destination of range reads.
//
// A view knows where its table lies in the file (base offset), which index
// its first element has (m_kstStartIndex), how many elements it has
// (m_kstArraySize) and whether the table is held in memory (m_patArray).
// Elements come from the in-memory copy, or through ReadDatabaseBlock from
// the file; callers cannot tell which. Elements are plain records of
// big-endian unsigned integers (RecordBytes<N>), single bytes, or 32-bit ids
// kept in their stored (big-endian) form; decoding is the reader's business.
//
// Three index conventions occur: byte views (start 0, size in bytes, read
// with ReadValue), record views with start 1 (record numbers and ids are
// 1-based), and offset-addressed views (start = base offset).
//
//     ArrayView<RecordBytes<16>> records = file.View<RecordBytes<16>>(19);
//     RecordBytes<16> r = records.GetElement(cache, 3);
//     std::uint32_t count = r.U32(0);
//
// Every failed check raises AssertException whose text is the failed
// condition ("kstIndex >= m_kstStartIndex", ...); no read ever leaves the
// table or its in-memory copy. Read failures pass on as FileException.
//
// Thread-safety: views are plain values, set once by their file object and
// then read by any number of threads; the cache and the destination belong
// to the caller.

#ifndef QV_REFDATA_ARRAYVIEW_H
#define QV_REFDATA_ARRAYVIEW_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "base/DatabaseFile.h"
#include "base/Exceptions.h"
#include "base/GrowableBuffer.h"
#include "refdata/ContextCache.h"

namespace QV {

// Big-endian decoding of stored fields.
inline std::uint16_t LoadU16BE(const std::uint8_t* p) {
  return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}
inline std::uint32_t LoadU32BE(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

// A stored record of N bytes.
template <std::size_t N>
struct RecordBytes {
  std::uint8_t bytes[N];
  std::uint32_t U32(std::size_t at) const { return LoadU32BE(bytes + at); }
  std::uint16_t U16(std::size_t at) const { return LoadU16BE(bytes + at); }
};

// An id as the id tables store it: the 4 bytes in file order. Its numeric
// value is IdValue(); equality compares the stored words.
using StoredId = std::uint32_t;
inline std::uint32_t IdValue(StoredId id) {
  return LoadU32BE(reinterpret_cast<const std::uint8_t*>(&id));
}
inline StoredId StoredIdOf(std::uint32_t value) {
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value >> 24),
                                 static_cast<std::uint8_t>(value >> 16),
                                 static_cast<std::uint8_t>(value >> 8),
                                 static_cast<std::uint8_t>(value)};
  StoredId id;
  std::memcpy(&id, bytes, 4);
  return id;
}

// The destination of a range read: one inline element, a growable buffer,
// an element count and a pointer to the elements (into a table's in-memory
// copy, the inline element or the buffer).
template <typename T>
class RangeBuffer {
 public:
  RangeBuffer(ZBRL::Allocator* allocator, std::int32_t growthMode)
      : m_buffer(allocator, growthMode) {}
  RangeBuffer(const RangeBuffer&) = delete;
  RangeBuffer& operator=(const RangeBuffer&) = delete;

  const T* Data() const { return m_elements; }
  std::uint64_t Count() const { return m_count; }
  const T& operator[](std::uint64_t i) const { return m_elements[i]; }
  // The storage in use when the elements were copied.
  const T* GetInternalBuffer() const { return m_count == 1 ? &m_inline : BufferData(); }

  // Count 0, no elements; the buffer keeps its capacity.
  void Clear() {
    m_count = 0;
    m_elements = nullptr;
    m_buffer.Clear();
  }
  // Clear and give the buffer's storage back.
  void ReleaseStorage() {
    Clear();
    m_buffer.ReleaseStorage();
  }
  // Points at n elements that live elsewhere (an in-memory table).
  void SetView(const T* elements, std::uint64_t n) {
    m_elements = elements;
    m_count = n;
  }
  // Storage for n copied elements: the inline slot for one, else the buffer
  // grown (only when its capacity is below n) to length n. The count is n.
  T* PrepareCopy(std::uint64_t n) {
    if (n == 1) {
      m_elements = &m_inline;
    } else {
      m_buffer.Reserve(n);
      m_buffer.SetCount(n);
      m_elements = BufferData();
    }
    m_count = n;
    return const_cast<T*>(m_elements);
  }
  // Appends one element, moving elements that live elsewhere into the
  // buffer first.
  void Append(const T& element) {
    if (m_count != 0 && m_elements != BufferData()) {
      const T* old = m_elements;
      const std::uint64_t n = m_count;
      const T first = old[0];
      m_buffer.Clear();
      m_buffer.Reserve(n + 1);
      // `old` may be the inline slot: copy through a local first element.
      m_buffer.Append(&first);
      for (std::uint64_t i = 1; i < n; ++i) m_buffer.Append(&old[i]);
    } else if (m_count == 0) {
      m_buffer.Clear();
    }
    m_buffer.Append(&element);
    m_count = m_buffer.Count();
    m_elements = BufferData();
  }
  ZBRL::GrowableBuffer<T>& Buffer() { return m_buffer; }

 private:
  const T* BufferData() const { return m_buffer.Count() == 0 ? nullptr : &m_buffer[0]; }

  T m_inline{};
  ZBRL::GrowableBuffer<T> m_buffer;
  std::uint64_t m_count = 0;
  const T* m_elements = nullptr;
};

template <typename T>
class ArrayView {
  static_assert(std::is_trivially_copyable_v<T>, "views copy plain records");

 public:
  ArrayView() = default;
  ArrayView(ZBRL::DatabaseFile* file, std::uint64_t baseOffset, const T* inMemory,
            std::uint64_t startIndex, std::uint64_t size)
      : m_file(file),
        m_baseOffset(baseOffset),
        m_patArray(inMemory),
        m_kstStartIndex(startIndex),
        m_kstArraySize(size) {}

  std::uint64_t GetNumberOfElements() const { return m_kstArraySize; }
  std::uint64_t GetStartIndex() const { return m_kstStartIndex; }
  std::uint64_t GetBaseOffset() const { return m_baseOffset; }
  const T* GetInMemory() const { return m_patArray; }
  ZBRL::DatabaseFile* GetFile() const { return m_file; }

  // A copy of element kstIndex.
  T GetElement(ContextCache* cache, std::uint64_t kstIndex) const {
    CheckIndex(kstIndex);
    const std::uint64_t d = kstIndex - m_kstStartIndex;
    T element;
    if (m_patArray != nullptr) {
      std::memcpy(&element, reinterpret_cast<const std::uint8_t*>(m_patArray) + d * sizeof(T),
                  sizeof(T));
      return element;
    }
    const std::uint8_t* bytes =
        ReadDatabaseBlock(m_file, cache, m_baseOffset + d * sizeof(T), &element, sizeof(T));
    if (bytes != reinterpret_cast<const std::uint8_t*>(&element)) {
      std::memcpy(&element, bytes, sizeof(T));
    }
    return element;
  }

  // The kstNumElements elements from kstStartIndex on, into `destination`:
  // a view into the in-memory copy when it is aligned for T, otherwise a
  // copy (never a pointer into the cache). n = 0 reads nothing and leaves
  // the destination as it is.
  void GetRange(ContextCache* cache, std::uint64_t kstStartIndex, std::uint64_t kstNumElements,
                RangeBuffer<T>& destination) const {
    if (kstNumElements == 0) return;
    CheckRange(kstStartIndex, kstNumElements);
    const std::uint64_t d = kstStartIndex - m_kstStartIndex;
    if (m_patArray != nullptr) {
      if (reinterpret_cast<std::uintptr_t>(m_patArray) % alignof(T) == 0) {
        destination.SetView(reinterpret_cast<const T*>(
                                reinterpret_cast<const std::uint8_t*>(m_patArray) + d * sizeof(T)),
                            kstNumElements);
        return;
      }
      T* out = destination.PrepareCopy(kstNumElements);
      std::memcpy(out, reinterpret_cast<const std::uint8_t*>(m_patArray) + d * sizeof(T),
                  kstNumElements * sizeof(T));
      return;
    }
    T* out = destination.PrepareCopy(kstNumElements);
    ReadInto(cache, d, kstNumElements, out);
  }

  // The same into a raw array of at least kstNumElements elements.
  void GetRange(ContextCache* cache, std::uint64_t kstStartIndex, std::uint64_t kstNumElements,
                T* patDestArray) const {
    if (kstNumElements == 0) return;
    CheckRange(kstStartIndex, kstNumElements);
    const std::uint64_t d = kstStartIndex - m_kstStartIndex;
    if (m_patArray != nullptr) {
      std::memcpy(patDestArray, reinterpret_cast<const std::uint8_t*>(m_patArray) + d * sizeof(T),
                  kstNumElements * sizeof(T));
      return;
    }
    ReadInto(cache, d, kstNumElements, patDestArray);
  }

  // Checks [kstStartIndex, kstStartIndex + n) like GetRange (n > 0).
  void CheckRange(std::uint64_t kstStartIndex, std::uint64_t kstNumElements) const {
    if (kstStartIndex < m_kstStartIndex) {
      throw ZBRL::Exception::AssertException("kstStartIndex >= m_kstStartIndex");
    }
    const std::uint64_t d = kstStartIndex - m_kstStartIndex;
    if (d + kstNumElements <= d || d + kstNumElements > m_kstArraySize) {
      throw ZBRL::Exception::AssertException(
          "(kstStartIndex - m_kstStartIndex) + kstNumElements > (kstStartIndex - "
          "m_kstStartIndex) && kstStartIndex - m_kstStartIndex + kstNumElements <= "
          "m_kstArraySize");
    }
  }

  // Checks one index like GetElement.
  void CheckIndex(std::uint64_t kstIndex) const {
    if (kstIndex < m_kstStartIndex) {
      throw ZBRL::Exception::AssertException("kstIndex >= m_kstStartIndex");
    }
    if (kstIndex - m_kstStartIndex >= m_kstArraySize) {
      throw ZBRL::Exception::AssertException("kstIndex - m_kstStartIndex < m_kstArraySize");
    }
  }

 private:
  void ReadInto(ContextCache* cache, std::uint64_t d, std::uint64_t n, T* out) const {
    const std::uint64_t bytes = n * sizeof(T);
    const std::uint8_t* got =
        ReadDatabaseBlock(m_file, cache, m_baseOffset + d * sizeof(T), out, bytes);
    if (got != reinterpret_cast<const std::uint8_t*>(out)) std::memcpy(out, got, bytes);
  }

  ZBRL::DatabaseFile* m_file = nullptr;
  std::uint64_t m_baseOffset = 0;
  const T* m_patArray = nullptr;
  std::uint64_t m_kstStartIndex = 0;
  std::uint64_t m_kstArraySize = 0;
};

using ByteView = ArrayView<std::uint8_t>;

// The width-byte big-endian value number `index` of a packed byte view
// (width 1, 2 or 4; any other width raises "false" after the fetch). The
// whole value must lie inside the view.
std::uint32_t ReadValue(ContextCache* cache, const ByteView& view, std::uint64_t index,
                        std::uint32_t width);

}  // namespace QV

#endif  // QV_REFDATA_ARRAYVIEW_H

// ParseStringArray: a fixed row of ParseStrings on one allocator, the storage
// of the part records of the US line scans.
//
// The strings are built empty, first to last, on the allocator given, and
// destroyed last to first (a string with a heap block gives it back with its
// capacity). Copying is not offered: a record belongs to one scan.
//
// Thread-safety: none; a record belongs to one request.

#ifndef QV_USA_PARSESTRINGARRAY_H
#define QV_USA_PARSESTRINGARRAY_H

#include <cstddef>
#include <new>

#include "usa/ParseString.h"

namespace QV {

template <std::size_t N>
class ParseStringArray {
 public:
  static constexpr std::size_t kCount = N;

  explicit ParseStringArray(ZBRL::Allocator* allocator) {
    // Building an empty ParseString allocates nothing and cannot throw.
    for (std::size_t i = 0; i < N; ++i) new (&m_storage[i * sizeof(ParseString)]) ParseString(allocator);
  }
  ~ParseStringArray() {
    for (std::size_t i = N; i-- > 0;) (*this)[i].~ParseString();
  }
  ParseStringArray(const ParseStringArray&) = delete;
  ParseStringArray& operator=(const ParseStringArray&) = delete;

  ParseString& operator[](std::size_t i) {
    return *std::launder(reinterpret_cast<ParseString*>(&m_storage[i * sizeof(ParseString)]));
  }
  const ParseString& operator[](std::size_t i) const {
    return *std::launder(
        reinterpret_cast<const ParseString*>(&m_storage[i * sizeof(ParseString)]));
  }

  // Clears every string (heap blocks stay).
  void ClearAll() {
    for (std::size_t i = 0; i < N; ++i) (*this)[i].Clear();
  }

 private:
  alignas(ParseString) unsigned char m_storage[N * sizeof(ParseString)];
};

}  // namespace QV

#endif  // QV_USA_PARSESTRINGARRAY_H

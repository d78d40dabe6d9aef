// Helpers of the header readers: big-endian fields of a header buffer and
// section lengths that flag reversed ranges.
//
// Thread-safety: plain functions on the caller's data.

#ifndef QV_REFDATA_HEADERREADING_H
#define QV_REFDATA_HEADERREADING_H

#include <cstdint>
#include <cstring>

#include "refdata/ArrayView.h"

namespace QV {

// b - a in 64 bits; a reversed range (b < a) sets *damaged and gives 0.
inline std::uint64_t SectionLength(std::uint64_t a, std::uint64_t b, bool* damaged) {
  if (b < a) {
    *damaged = true;
    return 0;
  }
  return b - a;
}

// b - a, or 0 when reversed (for budgets, which never fail a file).
inline std::uint64_t LengthOrZero(std::uint64_t a, std::uint64_t b) { return b < a ? 0 : b - a; }

// Copies a zero-padded text field of n bytes into out (n + 1 bytes).
inline void CopyTextField(char* out, const std::uint8_t* field, std::size_t n) {
  std::size_t k = 0;
  while (k < n && field[k] != 0) ++k;
  std::memcpy(out, field, k);
  out[k] = '\0';
}

}  // namespace QV

#endif  // QV_REFDATA_HEADERREADING_H

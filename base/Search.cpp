// Binary searches: one probe sequence shared by every element width.

#include "base/Search.h"

namespace QV::ZBRL {

namespace {

constexpr uint32_t kMaxPositions = 0x7FFFFFFF;

// lo = 0, hi = count, probe = count / 2; narrow [lo, hi) around the value
// until it is found or the range is empty.
template <typename T>
static int32_t SearchAscending(T value, const T* array, uint32_t count) {
  if (count > kMaxPositions) count = kMaxPositions;
  uint32_t lo = 0;
  uint32_t hi = count;
  while (lo < hi) {
    // lo and hi stay below 2^31, so the sum cannot wrap.
    const uint32_t probe = (lo + hi) / 2;
    const T element = array[probe];
    if (element == value) return static_cast<int32_t>(probe);
    if (value < element) {
      hi = probe;
    } else {
      lo = probe + 1;
    }
  }
  return -1;
}

template <typename T>
static int32_t SearchRange(T value, const T* array, int32_t start, int32_t end) {
  if (start < 0 || end <= start) return -1;
  return SearchAscending(value, array + start, static_cast<uint32_t>(end - start));
}

}  // namespace

int32_t BinarySearchU16(uint16_t value, const uint16_t* array, uint32_t count) {
  return SearchAscending(value, array, count);
}

int32_t BinarySearchU32(uint32_t value, const uint32_t* array, uint32_t count) {
  return SearchAscending(value, array, count);
}

int32_t BinarySearchRange(uint16_t value, const uint16_t* array, int32_t start, int32_t end) {
  return SearchRange(value, array, start, end);
}

int32_t BinarySearchBytesRange(uint8_t value, const uint8_t* array, int32_t start, int32_t end) {
  return SearchRange(value, array, start, end);
}

}  // namespace QV::ZBRL

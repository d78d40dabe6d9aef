// Lookups of a string, or of a part of it, in arrays of strings: binary
// searches of sorted word tables and the search for a word ending.

#include "text/UniString.h"

namespace QV {

// Binary search of sorted[0..count) with `compare(element)` giving the order
// of the key against the element (-1, 0, 1); an empty element stops the search
// when `stopAtEmpty` is set.
template <typename Compare>
static std::int32_t BinarySearch(const UniString* sorted, std::int32_t count, bool stopAtEmpty,
                                 Compare compare) {
  if (sorted == nullptr || count < 1) return -1;
  std::int32_t lo = 0;
  std::int32_t hi = count - 1;
  while (lo <= hi) {
    const std::int32_t mid = lo + (hi - lo) / 2;
    const UniString& element = sorted[mid];
    if (stopAtEmpty && element.IsEmpty()) return -1;
    const int order = compare(element);
    if (order < 0) {
      hi = mid - 1;
    } else if (order > 0) {
      lo = mid + 1;
    } else {
      return mid;
    }
  }
  return -1;
}

std::int32_t UniString::BinarySearchRange(const UniString* sorted, std::int32_t count,
                                          std::int32_t start, std::int32_t end) const {
  // A range that is reversed or not inside the string orders below every
  // element: nothing can be found.
  if (start < 0 || end < start || static_cast<std::uint32_t>(end) >= m_charLength) return -1;
  if ((m_classFlags & CC_SURROGATE) != 0) {
    // The range's units are found once, not walked to again for every probe.
    const std::uint32_t from = UnitOffsetOf(start);
    const std::uint32_t to = UnitOffsetOf(end + 1);
    return BinarySearch(sorted, count, false, [&](const UniString& element) {
      return element.IsEmpty() ? 1 : CompareUnitRange(element, from, to);
    });
  }
  return BinarySearch(sorted, count, false, [&](const UniString& element) {
    return CompareRange(element, start, end);
  });
}

std::int32_t UniString::BinarySearchSuffix(const UniString* sorted, std::int32_t count) const {
  if (IsEmpty()) return -1;
  const std::int32_t length = static_cast<std::int32_t>(m_charLength);
  return BinarySearch(sorted, count, true, [&](const UniString& element) {
    const std::int32_t n = static_cast<std::int32_t>(element.GetCharLength());
    const std::int32_t start = n < length ? length - n : 0;
    return CompareRange(element, start, length - 1);
  });
}

std::int32_t UniString::FindEndingIn(const UniString* array, std::int32_t count) const {
  if (IsEmpty() || array == nullptr) return -1;
  for (std::int32_t i = 0; i < count; ++i) {
    if (EndsWith(array[i])) return i;
  }
  return -1;
}

std::int32_t UniString::FindEndingInList(const UniString& word, const UniString* list,
                                         std::uint64_t count) {
  if (word.IsEmpty() || list == nullptr) return -1;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (word.EndsWith(list[i])) return static_cast<std::int32_t>(i);
  }
  return -1;
}

}  // namespace QV

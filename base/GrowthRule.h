// The growth rule shared by every growable array: the new capacity for a
// wanted element count, by growth mode.
//
//     mode 1:      n + 1 when n <= 7, floor(5n / 4) when n >= 8
//     mode 2:      n + 2
//     mode 3:      floor(5n / 4) + 3
//     other modes: n
//
// Appending one element at a time from empty gives the capacities
// 2, 4, 6, 8, 11, 15, 20, 26, 33, 42, ... in mode 1; 3, 6, 9, 12, ... in
// mode 2; 4, 9, 15, 23, 33, 45, ... in mode 3.
//
// Arithmetic is unsigned 64-bit and saturates at the largest value instead
// of wrapping, so the result is never below n.
//
// Thread-safety: a pure function.

#ifndef QV_ZBRL_BASE_GROWTHRULE_H
#define QV_ZBRL_BASE_GROWTHRULE_H

#include <cstdint>
#include <limits>

namespace QV::ZBRL {

constexpr std::uint64_t GrowCapacity(std::int32_t growthMode, std::uint64_t wanted) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  auto plus = [](std::uint64_t a, std::uint64_t b) -> std::uint64_t {
    return a > kMax - b ? kMax : a + b;
  };
  // floor(5n / 4) computed without forming 5n, which could wrap: for
  // n = 4q + r it is 5q + floor(5r / 4).
  auto fiveQuarters = [plus](std::uint64_t n) -> std::uint64_t {
    const std::uint64_t q = n >> 2;
    const std::uint64_t r = n & 3;
    if (q > kMax / 5) return kMax;
    return plus(5 * q, (5 * r) >> 2);
  };
  switch (growthMode) {
    case 1:
      return wanted <= 7 ? wanted + 1 : fiveQuarters(wanted);
    case 2:
      return plus(wanted, 2);
    case 3:
      return plus(fiveQuarters(wanted), 3);
    default:
      return wanted;
  }
}

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_GROWTHRULE_H

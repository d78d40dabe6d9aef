/*
 * Decides from the sub-classes of two neighbouring items whether a space stands between them. Each
 * earlier sub-class has a bit mask, built from lists and ranges, in which the bit of the later one
 * is tested. The relation has a direction: 4 before 0 keeps the space, 0 before 4 does not.
 */
#include "text/passes/HanziSpacingTable.h"

#include <initializer_list>

namespace QV {
namespace {

// A row as a bit set of the next sub-classes before which the space stays.
constexpr std::uint32_t Bits(std::initializer_list<int> classes) {
  std::uint32_t bits = 0;
  for (int c : classes) bits |= 1u << c;
  return bits;
}
// Both ends are included: Range(4, 12) gives 0x1FF0.
constexpr std::uint32_t Range(int first, int last) {
  std::uint32_t bits = 0;
  for (int c = first; c <= last; ++c) bits |= 1u << c;
  return bits;
}

// Row 4 holds its own bit and row 5 does not, so RomanizeHanzi parts two dictionary words (4, 4)
// but joins two single Hanzi (5, 5).
constexpr std::uint32_t kRows[27] = {
    /* 0 */ Bits({20}),
    /* 1 */ Bits({0, 2, 19, 20, 22, 26}) | Range(4, 12),
    /* 2 */ Bits({0, 1, 19, 20, 22, 26}) | Range(4, 12),
    /* 3 */ 0,
    /* 4 */ Range(0, 2) | Range(4, 12) | Range(18, 20) | Bits({22, 26}),
    /* 5 */ Range(0, 2) | Bits({4}) | Range(6, 12) | Range(18, 20) | Bits({22, 26}),
    /* 6 */ Range(0, 2) | Range(4, 12) | Range(18, 20) | Bits({22, 26}),
    /* 7 */ Range(0, 2) | Range(4, 6) | Range(8, 12) | Range(18, 20) | Bits({22, 26}),
    /* 8 */ Range(0, 2) | Range(4, 7) | Range(9, 12) | Range(18, 20) | Bits({22, 26}),
    /* 9 */ Range(0, 2) | Range(4, 8) | Range(10, 12) | Range(18, 20) | Bits({22, 26}),
    /* 10 */ Range(0, 2) | Range(4, 12) | Range(18, 20) | Bits({22, 26}),
    /* 11 */ Range(0, 2) | Range(4, 10) | Bits({12}) | Range(18, 20) | Bits({22, 26}),
    /* 12 */ Range(0, 2) | Range(4, 11) | Range(18, 20) | Bits({22, 26}),
    /* 13 */ Range(0, 2) | Range(4, 12) | Range(18, 22) | Bits({26}),
    /* 14 */ Range(0, 2) | Range(4, 12) | Range(18, 22) | Bits({26}),
    /* 15 */ Range(0, 2) | Range(4, 12) | Range(18, 22) | Bits({26}),
    /* 16 */ Range(0, 2) | Range(4, 12) | Range(18, 22) | Bits({26}),
    /* 17 */ Range(0, 2) | Range(4, 12) | Range(18, 22) | Bits({26}),
    /* 18 */ Bits({20}),
    /* 19 */ Range(0, 2) | Range(4, 12) | Bits({18, 20, 22, 26}),
    /* 20 */ Bits({20}),
    /* 21 */ Range(0, 2) | Range(4, 20) | Bits({22}),
    /* 22 */ Bits({20}),
    /* 23 */ 0,
    /* 24 */ 0,
    /* 25 */ 0,
    /* 26 */ Bits({20}),
};

}  // namespace

bool HanziSpacingKeepsSpace(std::uint32_t previous, std::uint32_t next) {
  // Unknown sub-classes count as 0, which keeps the row index inside the table and the shift below
  // 32.
  if (previous >= 27) previous = 0;
  if (next >= 27) next = 0;
  // For 0 before 20, row 0 shifted right by 20 leaves 1, so the space stays.
  return (kRows[previous] >> next & 1u) != 0;
}

}  // namespace QV

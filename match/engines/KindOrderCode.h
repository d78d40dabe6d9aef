// The order code of a word list's expected word kinds (street-type word 1,
// directional word 3, other words 8): which kinds the caller expects, in
// which order, as one bit of a small table. The code is cached in the list
// (m_i32KindOrderCode, 0 = not computed) except where it is 0.
//
//     kind codes 8, 1, 3  -> 1      1, 8, 3 -> 4      8, 1 -> 128
//     1 alone, or 1 followed by something other than 3 or 8 -> 0 (not cached)
//     anything not in the table -> 4096
#pragma once

#include <cstdint>

namespace QV {

// The code of up to four collected kinds (0 for an empty slot).
std::int32_t KindOrderCodeOf(const std::int32_t (&slots)[4]);

// Collects the first kind codes other than 9 (and other than 0, which names
// no kind) of the list's first five, at most four, and maps them.
template <typename List>
std::int32_t KindOrderCode(List& list) {
  if (list.m_i32KindOrderCode != 0) return list.m_i32KindOrderCode;
  std::int32_t slots[4] = {0, 0, 0, 0};
  int filled = 0;
  for (int i = 0; i < 5 && filled < 4; ++i) {
    const std::int32_t code = list.m_ai32KindCodes[i];
    if (code == 9 || code == 0) continue;
    slots[filled++] = code;
  }
  const std::int32_t code = KindOrderCodeOf(slots);
  if (code != 0) list.m_i32KindOrderCode = code;
  return code;
}

}  // namespace QV

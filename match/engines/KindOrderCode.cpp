// The kind-order table.

#include "match/engines/KindOrderCode.h"

namespace QV {

std::int32_t KindOrderCodeOf(const std::int32_t (&s)[4]) {
  struct Row {
    std::int32_t a, b, c, code;
  };
  static constexpr Row kRows[] = {{8, 1, 3, 1},   {8, 3, 1, 2},   {1, 8, 3, 4},   {1, 3, 8, 8},
                                  {3, 8, 1, 16},  {3, 1, 8, 32},  {1, 8, 0, 64},  {8, 1, 0, 128},
                                  {3, 8, 0, 256}, {8, 3, 0, 512}, {8, 0, 0, 1024}};
  for (const Row& row : kRows) {
    // The fourth slot must be empty, so 8, 1, 3, 8 matches no row and ends at 4096.
    if (s[0] == row.a && s[1] == row.b && s[2] == row.c && s[3] == 0) return row.code;
  }
  // A leading 1 or 3 without a listed follower gives 0, which KindOrderCode recomputes on each
  // call.
  if (s[0] == 1 && s[1] != 3 && s[1] != 8) return 0;
  if (s[0] == 3 && s[1] != 8 && s[1] != 1) return 0;
  return 4096;
}

}  // namespace QV

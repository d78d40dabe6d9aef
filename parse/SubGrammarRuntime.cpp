/*
 * Decides whether a grammar number recurs too often in a list.
 */
#include "parse/SubGrammarRuntime.h"

namespace QV {

bool IsGrammarNestedTooDeep(std::int32_t g, std::int32_t limit, const std::int32_t* active,
                            std::uint64_t count) {
  if (active == nullptr) return false;
  std::int64_t same = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (active[i] == g) ++same;
  }
  // With limit 1, two matches pass and a third gives true.
  return same > static_cast<std::int64_t>(limit) + 1;
}

}  // namespace QV

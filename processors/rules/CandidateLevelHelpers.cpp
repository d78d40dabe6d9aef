// Level lists of the country rules: the levels of a candidate's entries
// made distinct, and the smallest free level given to one item.

#include "processors/base/CountryProcessor.h"

namespace QV {
namespace {

constexpr std::uint64_t kRepeatedLevel = 6;
constexpr std::uint64_t kLastFreeLevel = 5;

// The smallest of 1..6 that none of the first `count` items holds.
std::uint64_t SmallestFreeLevel(const CountryProcessor::LevelList& levels, std::uint64_t count) {
  bool taken[7] = {};
  for (std::uint64_t i = 0; i < count && i < levels.Count(); ++i) {
    if (levels[i] >= 1 && levels[i] <= 6) taken[levels[i]] = true;
  }
  for (std::uint64_t u = 1; u <= 6; ++u) {
    if (!taken[u]) return u;
  }
  return 7;
}

void GiveFreeLevel(CountryProcessor::LevelList& levels, std::uint64_t i) {
  const std::uint64_t u = SmallestFreeLevel(levels, levels.Count());
  if (u <= kLastFreeLevel) levels[i] = u;
}

}  // namespace

void CountryProcessor::MakeLevelsDistinct(LevelList& levels) {
  const std::uint64_t n = levels.Count();
  if (n == 0) return;
  for (std::uint64_t i = 0; i + 1 < n; ++i) {
    for (std::uint64_t j = i + 1; j < n; ++j) {
      if (levels[j] != levels[i]) continue;
      const std::uint64_t u = SmallestFreeLevel(levels, n);
      if (u > kLastFreeLevel) continue;
      levels[j] = u;
      if (u < levels[i]) {
        levels[j] = levels[i];
        levels[i] = u;
      }
    }
    if (levels[i] == kRepeatedLevel) GiveFreeLevel(levels, i);
  }
  if (levels[n - 1] == kRepeatedLevel) GiveFreeLevel(levels, n - 1);
}

void CountryProcessor::AssignFreeLevel(std::uint64_t index, LevelList& levels, std::uint64_t count) {
  if (index >= levels.Count()) return;
  const std::uint64_t u = SmallestFreeLevel(levels, count);
  if (u <= kLastFreeLevel) levels[index] = u;
}

}  // namespace QV

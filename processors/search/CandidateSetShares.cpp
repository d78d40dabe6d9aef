// The budget and entry shares of the reference-id passes.

#include "processors/search/CandidateSetShares.h"

namespace QV {

namespace {

constexpr std::uint64_t kEntryShare = 100;
constexpr std::uint64_t kLastTurn = 99;

}  // namespace

std::vector<std::uint64_t> ShareInTurns(std::uint64_t budget,
                                        const std::vector<std::uint64_t>& sizes) {
  // With a budget below the number of groups, later groups get no slot in the result: budget 2
  // over five groups returns two takes.
  const std::uint64_t m = budget < sizes.size() ? budget : sizes.size();
  std::vector<std::uint64_t> take(m, 0);
  bool gave = true;
  while (budget != 0 && gave) {
    gave = false;
    for (std::uint64_t i = 0; i < m && budget != 0; ++i) {
      if (take[i] >= sizes[i]) continue;
      ++take[i];
      --budget;
      gave = true;
    }
  }
  return take;
}

EntryShares ShareEntries(const std::vector<std::uint64_t>& counts, std::uint64_t wanted) {
  EntryShares shares;
  std::uint64_t total = 0;
  for (std::uint64_t d = 1; d <= kLastTurn; ++d) {
    for (std::size_t j = 0; j < counts.size(); ++j) {
      if (counts[j] < d) continue;
      // For {50, 50, 50}, 33 turns make 99; the first id of turn 34 passes it, giving {34, 33,
      // 33}. A budget is an upper bound and may exceed what its id has.
      if (++total > kLastTurn) {
        shares.budgets.assign(counts.size(), d - 1);
        for (std::size_t k = 0; k <= j; ++k) shares.budgets[k] = d;
        return shares;
      }
    }
    // Reached only after a complete turn; the turn that passes 99 returns before this test.
    if (total >= wanted) shares.moreResults = true;
  }
  shares.budgets.assign(counts.size(), kEntryShare);
  return shares;
}

}  // namespace QV

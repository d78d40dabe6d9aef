// The id tests of the candidate set that narrows the reference reads.

#include "processors/search/ReferenceCandidateSet.h"

#include <algorithm>

namespace QV {
namespace {

// Answers whether an id, or a pair of ids, is among the stored candidates. Most lists are searched
// by halving and must be ascending before a query; a first-family group's own ids are scanned one
// by one and may lie in any order.
bool Listed(const std::vector<std::uint32_t>& ascending, std::uint32_t id) {
  return std::binary_search(ascending.begin(), ascending.end(), id);
}

bool InAny(const std::vector<std::vector<std::uint32_t>>& lists, std::uint32_t id) {
  for (const std::vector<std::uint32_t>& list : lists) {
    if (Listed(list, id)) return true;
  }
  return false;
}

}  // namespace

bool ReferenceCandidateSet::IsEmpty() const {
  return firstFamily.empty() && secondFamily.empty() && thirdFamily.empty();
}

bool ReferenceCandidateSet::Contains(std::uint32_t id, bool sorted) const {
  if (sorted) return InAny(sortedLists, id);
  return InAny(secondFamily, id) || InAny(thirdFamily, id) || ContainsInFirstFamily(id);
}

bool ReferenceCandidateSet::ContainsInFirstFamily(std::uint32_t id) const {
  for (const ReferenceCandidateGroup& g : firstFamily) {
    if (std::find(g.ids.begin(), g.ids.end(), id) != g.ids.end()) return true;
  }
  return false;
}

bool ReferenceCandidateSet::ContainsPair(std::uint32_t primary, std::uint32_t secondary) const {
  std::size_t first = 0;
  while (first < firstFamily.size()) {
    const std::vector<std::uint32_t>& ids = firstFamily[first].ids;
    if (std::find(ids.begin(), ids.end(), primary) != ids.end()) break;
    ++first;
  }
  if (first == firstFamily.size()) return false;
  // Later groups are not tested for `primary` again. With the kind 1 groups {7} pairing 40 and {8}
  // pairing 50, the pair (7, 50) is true, but (8, 40) is false, because the search then starts
  // behind the group that lists 40.
  for (std::size_t g = first; g < firstFamily.size(); ++g) {
    if (firstFamily[g].kind == 1 && Listed(firstFamily[g].pairIndex, secondary)) return true;
  }
  return Listed(pairIndexA, secondary) || Listed(pairIndexB, secondary);
}

void ReferenceCandidateSet::Reset() {
  firstFamily.clear();
  secondFamily.clear();
  thirdFamily.clear();
  sortedLists.clear();
  pairIndexA.clear();
  pairIndexB.clear();
}

}  // namespace QV

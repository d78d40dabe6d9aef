// ReferenceCandidateSet: the reference ids that narrow the reading of a
// reference record's sub-entries to those the search already found.
//
// The ids lie in three families of groups: the first family's groups carry
// a kind and, for kind 1, an index of the secondary ids they pair with; the
// second and third families are ascending id lists. Beside them the set
// keeps ascending lists for the sorted look-up and two pair indexes of
// secondary ids. Ids are host-order values.
//
//     ReferenceCandidateSet set;
//     set.firstFamily.push_back({1, {7}, {40}});
//     set.ContainsPair(7, 40);      // true
//     set.Contains(40, false);      // false: 40 is no id of a family
//
// An empty set (no group in any family) narrows nothing; the reading then
// takes every sub-entry.
//
// Thread-safety: a set belongs to one processor.

#ifndef QV_PROCESSORS_REFERENCECANDIDATESET_H
#define QV_PROCESSORS_REFERENCECANDIDATESET_H

#include <cstdint>
#include <vector>

namespace QV {

struct ReferenceCandidateGroup {
  std::uint32_t kind = 0;
  std::vector<std::uint32_t> ids;
  // Kind 1: the secondary ids the group's ids pair with, ascending.
  std::vector<std::uint32_t> pairIndex;
};

class ReferenceCandidateSet {
 public:
  // True when all three families are empty.
  bool IsEmpty() const;
  // With `sorted`, a binary search in the sorted lists; otherwise in the
  // second and third families, then the first family's groups.
  bool Contains(std::uint32_t id, bool sorted) const;
  bool ContainsInFirstFamily(std::uint32_t id) const;
  // False when no first-family group holds `primary`; otherwise true when a
  // group of kind 1, from the first that holds it on, pairs it with
  // `secondary`, or when a pair index holds `secondary`.
  bool ContainsPair(std::uint32_t primary, std::uint32_t secondary) const;
  void Reset();

  std::vector<ReferenceCandidateGroup> firstFamily;
  std::vector<std::vector<std::uint32_t>> secondFamily;
  std::vector<std::vector<std::uint32_t>> thirdFamily;
  std::vector<std::vector<std::uint32_t>> sortedLists;
  std::vector<std::uint32_t> pairIndexA;
  std::vector<std::uint32_t> pairIndexB;
};

}  // namespace QV

#endif  // QV_PROCESSORS_REFERENCECANDIDATESET_H

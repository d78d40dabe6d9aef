// How the reference-id passes over candidate sets spread their work: a
// budget of ids handed to groups in turns, and a share of 100 entries
// spread over the distinct ids of a group in turns.
//
//     ShareInTurns(5, {1, 3, 4})             -> {1, 2, 2}
//     ShareEntries({50, 50, 50}, wanted)     -> budgets {34, 33, 33}
//
// Thread-safety: plain functions.

#ifndef QV_PROCESSORS_CANDIDATESETSHARES_H
#define QV_PROCESSORS_CANDIDATESETSHARES_H

#include <cstdint>
#include <vector>

namespace QV {

// The take of each of the first min(budget, sizes.size()) groups: one more
// id to every group with ids left beyond its take, group by group and turn
// by turn, until the budget is used up or a turn gives nothing.
std::vector<std::uint64_t> ShareInTurns(std::uint64_t budget,
                                        const std::vector<std::uint64_t>& sizes);

struct EntryShares {
  std::vector<std::uint64_t> budgets;  // one per id
  bool moreResults = false;            // a whole turn reached `wanted`
};

// Entries shared among ids in turns, at most 100 in all: turn d gives one
// entry to every id with at least d entries; the moment the running total
// passes 99, the ids up to that one take d and the later ones d - 1. When
// 99 turns never pass 99, every id takes 100. A turn that ends with the
// total at or above `wanted` reports more results.
EntryShares ShareEntries(const std::vector<std::uint64_t>& counts, std::uint64_t wanted);

}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATESETSHARES_H

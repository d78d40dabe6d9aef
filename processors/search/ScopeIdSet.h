// ScopeIdSet: one set of the search's scope passes: the reference entries a
// key found directly (entry ids with a parallel second id, the scope each
// entry lies in) and the scope ids under which street words are looked up,
// with the set's key, the input candidates whose keys produced it, one pass
// flag per side, the forced flag and the pair filter.
//
//     ScopeIdSet& set = sets.AppendNew();
//     set.AppendEntry(entryId, secondId);
//     set.scopeIds.Append(&scope);
//     std::uint64_t at;
//     if (FindIdFrom(set.admittedSecondIds, 0, secondId, at)) ...
//
// Thread-safety: belongs to one processor.

#ifndef QV_PROCESSORS_SCOPEIDSET_H
#define QV_PROCESSORS_SCOPEIDSET_H

#include <cstdint>

#include "base/BitSet.h"
#include "base/GrowableBuffer.h"
#include "refdata/ArrayView.h"
#include "text/UniString.h"

namespace QV {

struct ScopeIdSet {
  explicit ScopeIdSet(ZBRL::Allocator* allocator)
      : entryIds(allocator, 1),
        secondIds(allocator, 1),
        scopeIds(allocator, 1),
        admittedSecondIds(allocator, 1),
        keyText(allocator),
        candidates(allocator, 128, 128, 1) {}

  void AppendEntry(std::uint32_t entryId, std::uint32_t secondId) {
    entryIds.Append(&entryId);
    secondIds.Append(&secondId);
  }
  // The number of entries (the shorter of the two parallel lists).
  std::uint64_t EntryCount() const {
    return entryIds.Count() < secondIds.Count() ? entryIds.Count() : secondIds.Count();
  }

  ZBRL::GrowableBuffer<std::uint32_t> entryIds;
  ZBRL::GrowableBuffer<std::uint32_t> secondIds;
  ZBRL::GrowableBuffer<std::uint32_t> scopeIds;
  ZBRL::GrowableBuffer<std::uint32_t> admittedSecondIds;
  UniString keyText;
  ZBRL::BitSet candidates;
  std::int32_t kind = 0;
  std::uint8_t passed[2] = {};
  std::uint8_t forced = 0;
  std::uint8_t pairFilter = 0;
};

// The lists of a scope set or a candidate set as one scope pass reads them
// (a candidate set's entry ids are stored big-endian).
struct ScopeSetView {
  std::uint32_t EntryId(std::uint64_t i) const { return Value(entryIds[i]); }
  std::uint32_t SecondId(std::uint64_t i) const { return Value(secondIds[i]); }
  std::uint32_t Value(std::uint32_t v) const { return bigEndian ? IdValue(v) : v; }

  const std::uint32_t* entryIds = nullptr;
  const std::uint32_t* secondIds = nullptr;
  bool bigEndian = false;
  std::uint64_t entries = 0;
  const std::uint32_t* scopeIds = nullptr;
  std::uint64_t scopes = 0;
  const ZBRL::BitSet* candidates = nullptr;
  std::uint8_t* passed = nullptr;
  std::int32_t kind = 0;
};

// The first position at or after `start` whose value is `id` (in `at`);
// false when there is none, also for a start at or past the end.
bool FindIdFrom(const ZBRL::GrowableBuffer<std::uint32_t>& list, std::uint64_t start,
                std::uint32_t id, std::uint64_t& at);

}  // namespace QV

#endif  // QV_PROCESSORS_SCOPEIDSET_H

// Membership of an id in a list of stored ids read from the reference
// tables, by numeric value. The lists searched here are short and not
// always sorted, so the search is linear.
#ifndef QV_PROCESSORS_STOREDIDSEARCH_H
#define QV_PROCESSORS_STOREDIDSEARCH_H

#include <cstdint>

#include "refdata/ArrayView.h"

namespace QV {

inline bool HoldsIdValue(const RangeBuffer<StoredId>& list, std::uint32_t id) {
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    if (IdValue(list[i]) == id) return true;
  }
  return false;
}

}  // namespace QV

#endif  // QV_PROCESSORS_STOREDIDSEARCH_H

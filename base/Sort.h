// In-place quicksort over arrays of fixed-size elements.
//
// QuickSort orders candidate lists, pattern tables and result lists with a
// caller's comparison function. The sort allocates nothing (its stack of
// pending ranges lives in its own frame), is not stable, and produces the same
// order whatever unit it uses to exchange elements.
//
// Thread-safety: the functions keep no state; concurrent calls on distinct
// arrays are safe.

#ifndef QV_ZBRL_BASE_SORT_H
#define QV_ZBRL_BASE_SORT_H

#include <cstddef>
#include <cstdint>

namespace QV::ZBRL {

// Compares two elements of the array being sorted: greater than 0 when the
// first must come after the second, 0 when they are equal in order, less than
// 0 otherwise. It is never called with the same pointer for both arguments.
// The elements are passed writable: a comparison may update the records it is
// given (for example to merge two equal candidates), but must not change how
// they compare while the sort runs.
using SortComparison = int32_t (*)(void* first, void* second);

// Sorts count elements of elementSize bytes each, starting at base, into
// ascending order of comparison. Fewer than 2 elements, an element size of 0,
// or a count whose byte size does not fit in the address space leave the
// array untouched and make no comparison.
void QuickSort(void* base, uint64_t count, uint64_t elementSize, SortComparison comparison);

// QuickSort for 8-byte elements (arrays of pointers); exchanges whole 8-byte
// words. base need not be 8-byte aligned.
void QuickSortPointers(void* base, uint64_t count, SortComparison comparison);

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_SORT_H

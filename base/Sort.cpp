// Quicksort with a median-of-three partition, an explicit stack of pending
// ranges and a selection sort for ranges of at most 8 elements.

#include "base/Sort.h"

#include <cstring>

namespace QV::ZBRL {

namespace {

// Ranges of at most this many elements are finished by the selection sort.
constexpr uint64_t kShortRange = 8;

// Room for the pending ranges. The larger part of every partition is the one
// deferred, so each entry at least halves the range still being worked on and
// the stack never holds more entries than log2 of the element count: 64 is
// enough for any count that fits in 64 bits.
constexpr int kStackSize = 64;

// Exchanges two elements of `width` bytes in units of `Unit` bytes. The
// elements are accessed through memcpy so that any element type may be sorted.
template <size_t Unit>
struct Exchange {
  size_t width;

  void operator()(char* a, char* b) const {
    if (a == b) return;
    for (size_t done = 0; done < width; done += Unit) {
      unsigned char ta[Unit];
      unsigned char tb[Unit];
      std::memcpy(ta, a + done, Unit);
      std::memcpy(tb, b + done, Unit);
      std::memcpy(a + done, tb, Unit);
      std::memcpy(b + done, ta, Unit);
    }
  }
};

// Selection sort from the top: moves the greatest element of [lo, hi] to hi
// (the first of several equal greatest ones), then repeats below it.
template <typename Swap>
static void SelectionSort(char* lo, char* hi, size_t width, SortComparison compare,
                          const Swap& swap) {
  while (hi > lo) {
    char* max = lo;
    for (char* p = lo + width; p <= hi; p += width) {
      if (compare(p, max) > 0) max = p;
    }
    swap(max, hi);
    hi -= width;
  }
}

template <typename Swap>
static void SortRanges(char* base, uint64_t count, size_t width, SortComparison compare,
                       const Swap& swap) {
  char* loStack[kStackSize];
  char* hiStack[kStackSize];
  int depth = 0;

  char* lo = base;
  char* hi = base + (count - 1) * width;

  for (;;) {
    const uint64_t n = static_cast<uint64_t>(hi - lo) / width + 1;
    if (n <= kShortRange) {
      SelectionSort(lo, hi, width, compare, swap);
    } else {
      // Median of three: order lo, mid and hi among themselves.
      char* mid = lo + (n / 2) * width;
      if (compare(lo, mid) > 0) swap(lo, mid);
      if (compare(lo, hi) > 0) swap(lo, hi);
      if (compare(mid, hi) > 0) swap(mid, hi);

      // Partition around the element at mid, which may move as it is swapped.
      char* loguy = lo;
      char* higuy = hi;
      for (;;) {
        if (mid > loguy) {
          do {
            loguy += width;
          } while (loguy < mid && compare(loguy, mid) <= 0);
        }
        if (mid <= loguy) {
          do {
            loguy += width;
          } while (loguy <= hi && compare(loguy, mid) <= 0);
        }
        do {
          higuy -= width;
        } while (higuy > mid && compare(higuy, mid) > 0);
        if (higuy < loguy) break;
        swap(loguy, higuy);
        if (mid == higuy) mid = loguy;
      }

      // Leave the elements equal to the partition element out of both parts.
      higuy += width;
      if (mid < higuy) {
        do {
          higuy -= width;
        } while (higuy > mid && compare(higuy, mid) == 0);
      }
      if (mid >= higuy) {
        do {
          higuy -= width;
        } while (higuy > lo && compare(higuy, mid) == 0);
      }

      // Defer the larger part, go on with the smaller one.
      if (higuy - lo >= hi - loguy) {
        if (lo < higuy) {
          loStack[depth] = lo;
          hiStack[depth] = higuy;
          ++depth;
        }
        if (loguy < hi) {
          lo = loguy;
          continue;
        }
      } else {
        if (loguy < hi) {
          loStack[depth] = loguy;
          hiStack[depth] = hi;
          ++depth;
        }
        if (lo < higuy) {
          hi = higuy;
          continue;
        }
      }
    }

    if (depth == 0) return;
    --depth;
    lo = loStack[depth];
    hi = hiStack[depth];
  }
}

// True when count elements of width bytes are a sortable array: at least two
// elements, a non-zero width and a byte size that fits in the address space.
static bool Sortable(uint64_t count, uint64_t width) {
  if (count < 2 || width == 0) return false;
  uint64_t bytes = 0;
  if (__builtin_mul_overflow(count, width, &bytes)) return false;
  return bytes <= static_cast<uint64_t>(PTRDIFF_MAX);
}

}  // namespace

void QuickSortPointers(void* base, uint64_t count, SortComparison comparison) {
  if (!Sortable(count, 8)) return;
  SortRanges(static_cast<char*>(base), count, 8, comparison, Exchange<8>{8});
}

void QuickSort(void* base, uint64_t count, uint64_t elementSize, SortComparison comparison) {
  if (!Sortable(count, elementSize)) return;
  const auto address = reinterpret_cast<uintptr_t>(base);
  const size_t width = static_cast<size_t>(elementSize);
  char* start = static_cast<char*>(base);
  if (width == 8 && address % 8 == 0) {
    QuickSortPointers(base, count, comparison);
  } else if (width == 4 && address % 4 == 0) {
    SortRanges(start, count, width, comparison, Exchange<4>{width});
  } else if (width % 8 == 0 && address % 8 == 0) {
    SortRanges(start, count, width, comparison, Exchange<8>{width});
  } else {
    SortRanges(start, count, width, comparison, Exchange<1>{width});
  }
}

}  // namespace QV::ZBRL

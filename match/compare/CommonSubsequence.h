// The lowest layer of the similarity routines: the length of the longest
// common subsequence (LCS) of two texts, a three-way comparison that skips
// blanks, and the collapsing of doubled units.
//
// Bounds keep every routine on the stack: texts of 1 to 50 units (the unit
// forms) or the first 49 characters (the UniString form); outside them the
// LCS length is 0.
//
//     LcsLength(a, 5, b, 4);            // exact LCS of two short unit texts
//     CompareIgnoringSpaces(x, n, y, m) // 0 for "A B" and "AB"
//
// Thread-safety: no state; any thread may call them.
#pragma once

#include <cstdint>

#include "match/compare/UnitText.h"

namespace QV {

class UniString;

inline constexpr std::uint32_t kMaxLcsUnits = 50;
inline constexpr std::uint32_t kMaxLcsCharacters = 49;

// Exact LCS length of two unit texts; 0 unless both lengths are 1..50.
template <typename U>
std::uint32_t LcsLength(const U* a, std::uint32_t n, const U* b, std::uint32_t m) {
  if (a == nullptr || b == nullptr || n < 1 || n > kMaxLcsUnits || m < 1 || m > kMaxLcsUnits) {
    return 0;
  }
  // The common start and end belong to every longest subsequence.
  std::uint32_t prefix = 0;
  while (prefix < n && prefix < m && a[prefix] == b[prefix]) ++prefix;
  std::uint32_t suffix = 0;
  while (suffix < n - prefix && suffix < m - prefix && a[n - 1 - suffix] == b[m - 1 - suffix]) {
    ++suffix;
  }
  const U* x = a + prefix;
  const U* y = b + prefix;
  const std::uint32_t xn = n - prefix - suffix;
  const std::uint32_t yn = m - prefix - suffix;
  std::uint32_t middle = 0;
  if (xn == 0 || yn == 0) {
    middle = 0;
  } else if (xn == 1 || yn == 1) {
    const U* one = xn == 1 ? x : y;
    const U* other = xn == 1 ? y : x;
    const std::uint32_t count = xn == 1 ? yn : xn;
    for (std::uint32_t i = 0; i < count && middle == 0; ++i) {
      if (other[i] == one[0]) middle = 1;
    }
  } else {
    // One row of the table, filled from the start: row[j] is the LCS of the
    // units of x seen so far and the first j units of y.
    std::uint32_t row[kMaxLcsUnits + 1] = {};
    for (std::uint32_t i = 0; i < xn; ++i) {
      std::uint32_t diagonal = 0;
      for (std::uint32_t j = 1; j <= yn; ++j) {
        const std::uint32_t above = row[j];
        if (x[i] == y[j - 1]) {
          row[j] = diagonal + 1;
        } else if (row[j - 1] > row[j]) {
          row[j] = row[j - 1];
        }
        diagonal = above;
      }
    }
    middle = row[yn];
  }
  return prefix + suffix + middle;
}

template <typename U>
std::uint32_t LcsLength(const ZBRL::GrowableBuffer<U>& a, const ZBRL::GrowableBuffer<U>& b) {
  return LcsLength(a.Items(), Length(a), b.Items(), Length(b));
}

// LCS length of the forms' texts; 0 unless both lengths are 1..50.
template <typename Form>
std::uint32_t LcsLengthOfForms(const Form& a, const Form& b) {
  return LcsLength(a.m_psText, FormLength(a), b.m_psText, FormLength(b));
}

// LCS length of the first 49 characters (code points) of each string; 0 when
// either is absent or empty.
std::uint32_t LcsLength(const UniString* a, const UniString* b);

// Writes the first `max` code points of `text` (a surrogate pair read as one)
// into `out` and returns how many were written.
std::uint32_t FirstCodePoints(const UniString& text, std::uint32_t* out, std::uint32_t max);

// Compares two unit texts with blanks (32) skipped: 0 equal; 1 the second
// ends first (only blanks of the first may remain); -1 the first ends while
// the second still has units (blanks included); 2 / -2 the first differing
// unit of the first is greater / smaller.
template <typename U>
int CompareIgnoringSpaces(const U* a, std::uint32_t n, const U* b, std::uint32_t m) {
  std::uint32_t r = 0;
  std::uint32_t s = 0;
  while (r < n) {
    if (s >= m) return 1;
    if (a[r] == 32) {
      ++r;
    } else if (b[s] == 32) {
      ++s;
    } else if (a[r] != b[s]) {
      return a[r] > b[s] ? 2 : -2;
    } else {
      ++r;
      ++s;
    }
  }
  return s < m ? -1 : 0;
}

template <typename U>
int CompareIgnoringSpaces(const ZBRL::GrowableBuffer<U>& a, const ZBRL::GrowableBuffer<U>& b) {
  return CompareIgnoringSpaces(a.Items(), Length(a), b.Items(), Length(b));
}

// The same on two zero-terminated unit arrays, skipping runs of blanks.
template <typename U>
int CompareIgnoringSpacesTerminated(const U* a, const U* b) {
  for (;;) {
    if (*a == 0) return *b != 0 ? -1 : 0;
    if (*b == 0) return 1;
    if (*a == 32) {
      while (*a == 32) ++a;
      while (*b == 32) ++b;
    } else if (*b == 32) {
      while (*b == 32) ++b;
    }
    if (*a == 0) return *b != 0 ? -1 : 0;
    if (*b == 0) return 1;
    if (*a != *b) return *a > *b ? 2 : -2;
    ++a;
    ++b;
  }
}

// Drops every unit equal to the one before it ("AAAB" becomes "AB"), moving
// the rest down; returns true when a unit was dropped. Texts of at most one
// unit stay as they are.
template <typename U>
bool CollapseDoubledUnits(U* units, std::uint32_t& length) {
  if (units == nullptr || length <= 1) return false;
  // A unit is kept when it differs from its predecessor in the text as it
  // stood; within a run that predecessor equals the last unit kept.
  std::uint32_t kept = 1;
  for (std::uint32_t i = 1; i < length; ++i) {
    if (units[i] != units[kept - 1]) units[kept++] = units[i];
  }
  const bool changed = kept != length;
  length = kept;
  return changed;
}

}  // namespace QV

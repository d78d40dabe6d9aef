// Edit classification and the LCS similarity score of two words.
//
// LcsSimilarity turns two words into a score from 0 to 1,000,000 and a match
// kind from 1 to 5 (5 the strongest; 0 when no rule set one): the LCS length,
// then ClassifyEdit, which recognises the typing error that separates two
// nearly equal words, then EditSimilarityScore, which weighs the LCS against
// both lengths and the error found. A long word with one error scores close
// to 1,000,000, a short one much lower; an error near the end costs less than
// one at the start.
//
//     SimilarityResult r = LcsSimilarity(a, 12, b, 12, false);
//     // 'HAUPTSTRASSE' / 'XAUPTSTRASSE': r.score 968,750, r.kind 5
//
// The forms' entry refuses an empty form with QV_TokenListException 11; the
// unit-text entries do not check (an empty text scores 0).
//
// Thread-safety: no state; DoubledLetterSimilarity allocates through the
// allocator it is given, which its caller owns.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "base/Allocator.h"
#include "match/compare/CommonSubsequence.h"
#include "match/compare/MatchingExceptions.h"

namespace QV {

class UniString;

// An edit class with its two positions and the swapped flag.
struct EditClass {
  std::int32_t editClass = -1;
  std::uint64_t first = 0;
  std::uint64_t second = 0;
  bool swapped = false;
};

// The outcome of LcsSimilarity.
struct SimilarityResult {
  std::int32_t score = 0;
  std::int32_t kind = 0;      // MatchKind, 0 when no rule set one
  std::int32_t coverage = 0;  // lcs x 1,000,000 / shorter length
  std::int32_t lcs = 0;
};

// Class of the edit between the shorter text S (s units) and the longer L
// (l units) with LCS length a: 1 one replaced, extra or swapped unit; 2 a
// shifted unit or two extra units; 3 and 4 two or three units replaced
// between the common start and end; -1 anything else or l < 4.
template <typename U>
EditClass ClassifyEdit(std::uint32_t a, const U* S, std::uint32_t s, const U* L, std::uint32_t l);

// The character form: no minimum length, never class 3 or 4.
EditClass ClassifyEdit(std::uint32_t a, const UniString& S, const UniString& L);

// Score of an edit from the LCS length a, the shorter length s, the longer
// length l, the caller's flag and the edit class; writes the match kind only
// where a rule sets one.
std::int32_t EditSimilarityScore(std::int64_t a, std::int64_t s, std::int64_t l, bool flag,
                                 std::int32_t editClass, std::int32_t& kind);

// Adds the lift of a one-unit edit by its place and the swap (class 1 only).
std::int32_t LiftSingleEdit(std::int32_t score, const EditClass& edit, std::int64_t l);

template <typename U>
SimilarityResult LcsSimilarity(const U* a, std::uint32_t n, const U* b, std::uint32_t m,
                               bool flag) {
  SimilarityResult r;
  if (a == nullptr || b == nullptr || n == 0 || m == 0) return r;
  const std::uint32_t lcs = LcsLength(a, n, b, m);
  const bool firstShorter = n <= m;
  const U* S = firstShorter ? a : b;
  const U* L = firstShorter ? b : a;
  const std::uint32_t s = firstShorter ? n : m;
  const std::uint32_t l = firstShorter ? m : n;
  const EditClass edit = ClassifyEdit(lcs, S, s, L, l);
  std::int32_t score = EditSimilarityScore(lcs, s, l, flag, edit.editClass, r.kind);
  if (edit.editClass == 1) score = LiftSingleEdit(score, edit, l);
  r.score = score;
  r.coverage = static_cast<std::int32_t>(std::int64_t{lcs} * 1000000 / s);
  r.lcs = static_cast<std::int32_t>(lcs);
  return r;
}

template <typename U>
SimilarityResult LcsSimilarity(const ZBRL::GrowableBuffer<U>& a, const ZBRL::GrowableBuffer<U>& b,
                               bool flag) {
  return LcsSimilarity(a.Items(), Length(a), b.Items(), Length(b), flag);
}

// The forms' entry: QV_TokenListException 11 when either form is empty.
template <typename FormA, typename FormB>
SimilarityResult LcsSimilarityOfForms(const FormA& a, const FormB& b, bool flag) {
  if (FormIsEmpty(a) || FormIsEmpty(b)) throw QV_TokenListException(11);
  return LcsSimilarity(a.m_psText, FormLength(a), b.m_psText, FormLength(b), flag);
}

// The character form: the LCS sees the first 49 characters, the lengths are
// the strings' character lengths. Two empty strings score 1,000,000, an empty
// against a non-empty one 0.
SimilarityResult LcsSimilarity(const UniString& a, const UniString& b, bool flag);

// Compares two forms once more after collapsing doubled units in copies of
// their texts ('MULLER' / 'MUELLER' compares 'MULER' with 'MUELER'); 0 when
// neither form has doubled units. The copies are allocated through
// `allocator` and freed before it returns. QV_TokenListException 11 for an
// empty form.
template <typename Form>
std::int32_t DoubledLetterSimilarity(ZBRL::Allocator* allocator, const Form& a, const Form& b) {
  if (FormIsEmpty(a) || FormIsEmpty(b)) throw QV_TokenListException(11);
  using U = std::remove_cv_t<std::remove_pointer_t<decltype(a.m_psText)>>;
  std::uint32_t n = FormLength(a);
  std::uint32_t m = FormLength(b);
  const std::uint64_t bytesA = std::uint64_t{n} * sizeof(U);
  const std::uint64_t bytesB = std::uint64_t{m} * sizeof(U);
  U* x = static_cast<U*>(ZBRL::Allocate(allocator, bytesA));
  U* y = nullptr;
  try {
    y = static_cast<U*>(ZBRL::Allocate(allocator, bytesB));
  } catch (...) {
    allocator->Free(x, bytesA);
    throw;
  }
  std::memcpy(x, a.m_psText, bytesA);
  std::memcpy(y, b.m_psText, bytesB);
  const bool changedA = CollapseDoubledUnits(x, n);
  const bool changedB = CollapseDoubledUnits(y, m);
  std::int32_t score = 0;
  if (changedA || changedB) score = LcsSimilarity(x, n, y, m, false).score;
  allocator->Free(y, bytesB);
  allocator->Free(x, bytesA);
  return score;
}

// ---- template definition

template <typename U>
EditClass ClassifyEdit(std::uint32_t a32, const U* S, std::uint32_t s32, const U* L,
                       std::uint32_t l32) {
  EditClass r;
  const std::int64_t a = a32;
  const std::int64_t s = s32;
  const std::int64_t l = l32;
  if (l < 4) return r;
  auto SU = [&](std::int64_t i) { return UnitOrZero(S, s32, i); };
  auto LU = [&](std::int64_t i) { return UnitOrZero(L, l32, i); };
  auto Result = [&](std::int32_t c, std::int64_t p1, std::int64_t p2, bool swapped) {
    r.editClass = c;
    r.first = static_cast<std::uint64_t>(p1);
    r.second = static_cast<std::uint64_t>(p2);
    r.swapped = swapped;
    return r;
  };
  // Common start.
  std::int64_t i = 0;
  while (i < s && i < l && SU(i) == LU(i)) ++i;
  std::int64_t j = s - 1;
  std::int64_t p = l - 1;
  // Common end, walked back until j and p sit on the last differing units.
  if (i < s && i < l && SU(s - 1) == LU(l - 1)) {
    p = l - 2;
    for (;;) {
      if (j == 0) break;
      --j;
      if (p < i || j < i || SU(j) != LU(p)) break;
      --p;
      if (p < 0) {
        p = 0;
        break;
      }
    }
  }
  const std::int64_t c = i + 1;
  if (a == s) {
    if (l - s == 1) {
      // one extra unit: below
    } else if (l - s == 2) {
      if (!(p == c && i > 0)) {
        if (LU(i) != SU(i) || a != i) return r;
        p = a;
      }
      return Result(2, p, p, false);
    } else {
      return r;
    }
  } else if (a == s - 1 && l == s) {
    // one unit differs: below
  } else {
    if (!((s - a == 2 && l == s) || (a == s - 1 && l == s + 1))) return r;
    if (p == c && i > 0) return Result(3, p, p, false);
    if (j == c && i > 0) return Result(4, p, p, false);
    if (LU(i) == SU(i) && s == i) return Result(3, s, s, false);
    return r;
  }
  // One unit differs, or one extra unit.
  if (i != p) {
    const std::uint32_t d = LU(i);
    const std::uint32_t e = SU(i);
    if (j != c) return r;
    if (d == SU(j)) {
      if (e == LU(p)) return Result(1, i, i, true);
      return Result(2, i, j, false);
    }
    if (e == LU(p)) return Result(2, p, i, false);
    return r;
  }
  return Result(1, p, p, false);
}

}  // namespace QV

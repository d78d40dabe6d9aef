// Edit classification of character strings and the edit score.

#include "match/compare/EditSimilarity.h"

#include <algorithm>

#include "text/UniString.h"

namespace QV {

namespace {

// Full score. Ratios are taken in 64-bit integers, multiplied by this before dividing, so
// fractions round down.
constexpr std::int64_t kFull = 1000000;

}  // namespace

// Expects Sstr to be no longer than Lstr. The lengths and the LCS first narrow the edit to one or
// two characters; the common start and common end are then stripped, and what remains between them
// decides the class.
EditClass ClassifyEdit(std::uint32_t a32, const UniString& Sstr, const UniString& Lstr) {
  EditClass r;
  const std::int64_t a = a32;
  const std::int64_t s = Sstr.GetCharLength();
  const std::int64_t l = Lstr.GetCharLength();
  // Characters beyond a text's end read as 0 (CodePointAt answers 0 there).
  auto SU = [&](std::int64_t i) {
    return i < 0 || i > s ? 0u : Sstr.CodePointAt(static_cast<std::int32_t>(i));
  };
  auto LU = [&](std::int64_t i) {
    return i < 0 || i > l ? 0u : Lstr.CodePointAt(static_cast<std::int32_t>(i));
  };
  auto Result = [&](std::int32_t c, std::int64_t pos, bool swapped) {
    r.editClass = c;
    r.first = r.second = static_cast<std::uint64_t>(pos);
    r.swapped = swapped;
    return r;
  };
  // A swap of neighbours also lowers the LCS by just one, so it enters as single and is told apart
  // from a replacement further down.
  const bool single = (a == s && l == s + 1) || (l == s && a == s - 1);
  const bool dbl = (a == s && l == s + 2) || (s - a == 2 && l == s) || (s - a == 1 && l == s + 1);
  if (!single && !dbl) return r;
  std::int64_t j = 0;
  while (j < s && SU(j) == LU(j)) ++j;
  if (dbl && !single) {
    std::int64_t k = s - 1;
    std::int64_t p = l - 1;
    // Walks the common end back, so that k and p stop at the last differing characters.
    if (l != j + 1) {
      while (p >= j && k >= j) {
        if (SU(k) != LU(p) || p == 0) break;
        --k;
        --p;
        if (k < 0) {
          k = 0;
          ++p;
          break;
        }
      }
    }
    // The first characters must agree, and the differing stretch must span two characters in one
    // text. 'ABCD' / 'ABXYCD': j = 2, p = 3, class 2 at 2.
    if (j > 0 && (p == j + 1 || k == j + 1)) return Result(2, j, false);
    return r;
  }
  // Only the longer text's last character differs or is extra, so there is no common end to strip.
  if (j == l - 1) return Result(1, j, false);
  std::int64_t i = s - 1;
  std::int64_t p = l - 1;
  if (j < s) {
    while (SU(i) == LU(p) && p > 0 && i > 0) {
      --i;
      --p;
      // Stops the common end from running into the common start. 'ABCD' / 'ABXCD' ends with i = 1
      // and p = j = 2: one extra character at 2.
      if (p < j || i < j) break;
    }
    if (p == j) return Result(1, j, false);
  }
  if (i - j == 1) {
    // Two neighbours are left. If they match crosswise it is a swap ('ABCD' / 'ACBD', position 1);
    // if just one of them does, a character has shifted ('ABC' / 'BDC', class 2).
    if (SU(i) == LU(j)) {
      if (LU(p) == SU(j)) return Result(1, j, true);
      return Result(2, j, false);
    }
    if (LU(p) == SU(j)) return Result(2, j, false);
  }
  return r;
}

std::int32_t EditSimilarityScore(std::int64_t a, std::int64_t s, std::int64_t l, bool flag,
                                 std::int32_t editClass, std::int32_t& kind) {
  if (l == a) {
    kind = 5;
    return static_cast<std::int32_t>(kFull);
  }
  // l > a >= 0 from here, so every divisor below is positive.
  const std::int64_t base = a * kFull / l;
  // Acts as if x more agreeing units were in both texts, which softens the error: a = 11, l = 12,
  // x = 20 gives 31/32 = 968,750.
  auto Q = [&](std::int64_t x) { return (a + x) * kFull / (l + x); };
  const std::int64_t P = a * 2 * kFull / (l + a);
  const std::int64_t E = (a + s) * kFull / (s + l);
  const std::int64_t E1 = std::max(base, (a + s) * kFull / (s + l + 1));
  const bool gap = l - s > 2;
  const bool miss2 = s > a + 1;
  const bool miss3 = s > a + 2;
  const bool near = l == s || l == s + 1;
  // Closes part of the gap to full, a larger part for longer words: a = 7 and s = l = 8 gives
  // 875,000 + 125,000 / 2 = 937,500.
  auto Lift = [&]() {
    const std::int64_t rest = kFull - base;
    if (s > 10) return base + rest * 4 / 5;
    if (s >= 9) return base + rest * 3 / 5;
    if (s >= 7) return base + rest / 2;
    if (s == 6) return base + rest * 2 / 5;
    return base;
  };
  auto Out = [&](std::int32_t k, std::int64_t v) {
    kind = k;
    return static_cast<std::int32_t>(v);
  };
  // Leaves kind as the caller set it, unlike Out.
  auto Keep = [&](std::int64_t v) { return static_cast<std::int32_t>(v); };

  if (editClass == 1) {
    if (flag && s > 4) return Out(5, Lift());
    if (!flag && s > 3 && l == s && s == a + 1) {
      if (s > 10) return Out(5, Q(20));
      if (s >= 9) return Out(5, Q(10));
      if (s >= 7) return Out(4, Q(5));
      if (s == 6) return Out(4, Q(4));
      if (s == 5) return Out(3, Q(3));
      return Out(1, base);
    }
    if (s == a && l == a + 1) {
      if (a > 10) kind = 5;
      else if (a >= 8) kind = 4;
      return Keep(P);
    }
    if (s < 14) {
      if (s <= 10 || miss3 || gap) return Out(3, base);
      return Out(4, E);
    }
    if (!miss2 && near) return Out(5, E);
    if (miss3 || gap) return Out(3, base);
    return Out(4, E);
  }
  if (editClass == 2) {
    if (flag && s > 4) return Out(4, Lift());
    // Same scores as the equal-length ladder of class 1, but with a weaker kind, except at s = 4,
    // where both give 1.
    if (!flag && s > 3 && l == s && s == a + 1) {
      if (s > 10) return Out(4, Q(20));
      if (s >= 9) return Out(4, Q(10));
      if (s >= 7) return Out(3, Q(5));
      if (s == 6) return Out(3, Q(4));
      if (s == 5) return Out(1, Q(3));
      return Out(1, base);
    }
    if (s == a && l == a + 1) {
      if (a > 10) kind = 4;
      else if (a >= 8) kind = 3;
      return Keep(P);
    }
    // Two extra units: a = 6, l = 8 gives Q(3) = 9/11 = 818,181 instead of 750,000.
    if (s == a && a > 5 && l == a + 2) {
      if (a > 13) return Out(4, Q(6));
      return Out(3, a > 10 ? Q(5) : Q(3));
    }
    if (s < 14) {
      if (s <= 10 || miss3 || gap) return Keep(base);
      return Out(3, E);
    }
    if (!miss2 && near) return Out(4, E);
    if (miss3 || gap) return Keep(base);
    return Out(3, E);
  }
  // Classes 3, 4 and -1.
  if (flag && s > 4 && l == s && !miss2) return Out(3, Lift());
  // One unit is missing from the LCS without a recognised edit, such as a first letter moved to
  // the end.
  if (!flag && s > 5 && l == s && !miss2) {
    if (s > 10) return Out(3, Q(20));
    if (s >= 9) return Out(3, Q(10));
    if (s >= 7) return Out(3, Q(5));
    return Out(3, base);
  }
  if (s == a && l == a + 1) {
    if (a > 10) kind = 3;
    else if (a >= 8) kind = 1;
    return Keep(P);
  }
  if (s == a && a >= 9 && l == a + 2) {
    if (a > 13) kind = 3;
    else if (a >= 11) kind = 1;
    return Keep(Q(5));
  }
  // Long words may miss two units if the lengths are equal: a = 12, s = l = 14 gives 26/29 =
  // 896,551.
  if (s >= 14 && ((!miss2 && near) || (!miss3 && l == s))) {
    return Out(editClass == -1 ? 2 : 3, E1);
  }
  if (s > 10 && !miss3 && !gap) return Out(editClass == 3 ? 2 : 1, E1);
  if (s == a + 1 && l == s) {
    if (s > 8) return Out(2, E);
    if (s > 4) return Out(1, Q(3));
  }
  return Keep(base);
}

// The place step works on the gap the swap step leaves, so the order affects the result. From
// 923,076 with a swap at 6 of 8: 938,460, then 947,691. As place stays below l, the score cannot
// pass full.
std::int32_t LiftSingleEdit(std::int32_t score, const EditClass& edit, std::int64_t l) {
  std::int64_t v = score;
  if (edit.swapped) v += (kFull - v) / 5;
  const std::int64_t place = static_cast<std::int64_t>(std::min(edit.first, edit.second));
  if (l > 0) v += (kFull - v) * place / l / 5;
  return static_cast<std::int32_t>(v);
}

SimilarityResult LcsSimilarity(const UniString& a, const UniString& b, bool flag) {
  SimilarityResult r;
  const std::uint32_t n = a.GetCharLength();
  const std::uint32_t m = b.GetCharLength();
  // Returning here also keeps s above zero for the coverage division.
  if (n == 0 || m == 0) {
    // Two empty texts are equal; nothing else agrees with an empty one.
    if (n == 0 && m == 0) {
      r.score = static_cast<std::int32_t>(kFull);
      r.kind = 5;
    }
    return r;
  }
  // The cap keeps the LCS within both lengths, which the scoring divisors and a coverage of at
  // most 1,000,000 rely on.
  const std::uint32_t lcs = std::min({LcsLength(&a, &b), n, m});
  const bool firstShorter = n <= m;
  const UniString& S = firstShorter ? a : b;
  const UniString& L = firstShorter ? b : a;
  const std::uint32_t s = firstShorter ? n : m;
  const std::uint32_t l = firstShorter ? m : n;
  const EditClass edit = ClassifyEdit(lcs, S, L);
  std::int32_t score = EditSimilarityScore(lcs, s, l, flag, edit.editClass, r.kind);
  // 'ABCD' / 'ABXCD' without the flag: 8/9 = 888,888, lifted to 897,776 for position 2 of 5. Kind
  // stays 0 and coverage is 1,000,000.
  if (edit.editClass == 1) score = LiftSingleEdit(score, edit, l);
  r.score = score;
  r.coverage = static_cast<std::int32_t>(std::int64_t{lcs} * kFull / s);
  r.lcs = static_cast<std::int32_t>(lcs);
  return r;
}

}  // namespace QV

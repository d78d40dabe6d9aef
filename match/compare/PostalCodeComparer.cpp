// Postal code similarity: equality, containment, piece matching and prefix
// scoring.

#include "match/compare/PostalCodeComparer.h"

#include <algorithm>

#include "match/compare/ContainmentScores.h"
#include "text/UniString.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// One unit of a code; 0 beyond its end (a one-unit code reads 0 at 1).
struct Code {
  const Unit8* units;
  std::int64_t length;
  std::uint32_t operator[](std::int64_t i) const {
    return (i >= 0 && i < length) ? units[i] : 0u;
  }
};

bool IsDigit(std::uint32_t u) { return u >= '0' && u <= '9'; }

// First offset at which `needle` (n units) occurs in `hay` (h units), -1 for
// none.
std::int64_t FindUnits(const Unit8* hay, std::int64_t h, const Unit8* needle, std::int64_t n) {
  for (std::int64_t j = 0; j + n <= h; ++j) {
    if (std::equal(needle, needle + n, hay + j)) return j;
  }
  return -1;
}

// A piece of the shorter code found in the longer one. position counts from the start of the
// longer code; for the end piece, inPlace means that it touches the end.
struct Anchor {
  bool matched = false;
  std::int64_t length = 0;
  std::int64_t position = 0;
  bool inPlace = false;
};

// Marks matched positions of the longer code. Positions from 32 on are dropped by Set and read as
// unmatched, which keeps the shift inside the word.
class Mask {
 public:
  bool Bit(std::int64_t q) const { return q >= 0 && q < 32 && ((m_bits >> q) & 1u) != 0; }
  void Set(std::int64_t q) {
    if (q >= 0 && q < 32) m_bits |= 1u << q;
  }

 private:
  std::uint32_t m_bits = 0;
};

bool HasFloorForMixedCodes(std::uint32_t country) {
  return country == Country::kBMU || country == Country::kCAN || country == Country::kFLK ||
         country == Country::kGBR || country == Country::kMLT;
}

}  // namespace

void BlankRange(UnitString8& text, std::uint64_t start, std::uint64_t count) {
  const std::uint64_t n = text.Count();
  // Testing the distance from start, not start + count, keeps a huge count from wrapping round.
  for (std::uint64_t i = start; i < n && i - start < count; ++i) text[i] = 32;
}

bool EncodePostalCode(const PostalCodeComparer&, const UniString& code, UnitString8& out) {
  out.Clear();
  if (code.GetCharLength() == 0) return false;
  const int status = EncodeUnits8(code, out);
  if (status != 0 && status != 154) return false;
  std::uint64_t kept = 0;
  for (std::uint64_t i = 0; i < out.Count(); ++i) {
    if (out[i] != 32 && out[i] != 45) out[kept++] = out[i];
  }
  out.SetCount(kept);
  return kept != 0;
}

// Settles the pair in stages: equality, containment, then a score built from the leading units and
// either prefix or piece matching. Swapping the arguments can change the result, because the unit
// value Q comes from the second code's length and surplus units of the first cost extra.
std::int32_t ComparePostalCodes(const PostalCodeComparer& comparer, const UniString& first,
                                const UniString& second) {
  UnitString8 bufA(comparer.allocator, 1);
  UnitString8 bufB(comparer.allocator, 1);
  if (!EncodePostalCode(comparer, first, bufA) || !EncodePostalCode(comparer, second, bufB)) {
    return 0;
  }
  const Code A{bufA.Items(), static_cast<std::int64_t>(bufA.Count())};
  const Code B{bufB.Items(), static_cast<std::int64_t>(bufB.Count())};
  const std::int64_t a = A.length;
  const std::int64_t b = B.length;
  if (a == b && std::equal(A.units, A.units + a, B.units)) return 1000000;

  // Whole-code containment.
  std::int64_t s0 = 0;
  if (b < a) {
    const std::int64_t j = FindUnits(A.units, a, B.units, b);
    if (j >= 0) {
      // FindUnits reports the first occurrence alone, so one at the very end has to be tested
      // separately. '12345' against '1234' gives 990000 - 30000 = 960000.
      const bool endsA = std::equal(B.units, B.units + b, A.units + (a - b));
      const std::int64_t s = (j == 0 || endsA ? 990000 : 900000) - 30000 * (a - b);
      return static_cast<std::int32_t>(std::max<std::int64_t>(s, 0));
    }
  } else if (a < b) {
    const std::int64_t j = FindUnits(B.units, b, A.units, a);
    // A '0' before the first code's text costs no surplus of its own: '1234' against '01234' gives
    // 950000.
    if (j == 0 || (j == 1 && B[0] == '0')) {
      s0 = j == 0 ? 990000 - 30000 * (b - a) : 950000 - 30000 * (b - a - 1);
      // A value of 10000 or less needs a surplus of at least 33 units; s0 keeps it as the fallback
      // for the prefix scoring.
      if (s0 > 10000) return static_cast<std::int32_t>(s0);
    } else if (j > 0 && std::equal(A.units, A.units + a, B.units + (b - a))) {
      return 800000;
    }
  }

  const std::int64_t mn = std::min(a, b);
  const std::int64_t diff = a > b ? a - b : b - a;
  // Q is the value of one unit, H that of the first and R that of the second. H + R = 4 * Q and
  // the other b - 2 units bring Q each, so full agreement comes to about 1000000. For b = 5: Q =
  // 142857, H = 357142, R = 214286.
  const std::int64_t Q = 1000000 / (b + 2);
  const std::int64_t H = (5 * Q) / 2;
  const std::int64_t R = 4 * Q - H;
  auto pen = [&](std::int64_t q) { return 5000 * (q - mn); };
  auto bon = [&](std::int64_t q) { return (3 * Q) / 2 + 10000 * (q + 1 - mn); };
  auto swap = [&](std::int64_t q) {
    return A[q - 1] == B[q] && A[q] == B[q - 1] && IsDigit(A[q - 1]) && IsDigit(A[q]) &&
           IsDigit(B[q - 1]) && IsDigit(B[q]);
  };

  // Leading agreement.
  const bool firstAgree = A[0] == B[0];
  const bool secondAgree = A[1] == B[1];
  Mask mask;
  if (firstAgree) mask.Set(0);
  // P is the number of leading units left out of the piece matching. When the second unit agrees
  // but the first does not, it is 1, so the second unit still takes part in the search.
  std::int64_t P = 0;
  if (secondAgree && diff < 3) {
    mask.Set(1);
    if (firstAgree) {
      P = 0;
      while (P < mn && A[P] == B[P]) ++P;
      for (std::int64_t q = 2; q < P; ++q) mask.Set(q);
    } else {
      P = 1;
    }
  } else if (!secondAgree) {
    P = firstAgree ? 1 : 0;
  }

  std::int64_t s = 0;
  if (diff >= 3) {
    // Prefix scoring.
    if (firstAgree) {
      s = H + (secondAgree ? R : 0);
      std::int64_t common = 0;
      while (common < mn && A[common] == B[common]) ++common;
      if (common > 2) s += Q * (common - 2);
    } else {
      s = s0;
    }
  } else if (std::max(a, b) > kMaxPieceMatchedCode) {
    // The piece matching grows with the cube of the length; codes this long
    // are no postal codes.
    s = 0;
  } else {
    // Piece matching: the pieces of the shorter code S in a working copy W of
    // the longer code L from position P.
    const Code S = b <= a ? B : A;
    const Code L = b <= a ? A : B;
    Unit8 W[kMaxPieceMatchedCode];
    const std::int64_t w = L.length - P;
    for (std::int64_t i = 0; i < w; ++i) W[i] = L.units[P + i];
    const std::int64_t k0 = S.length - P;
    enum { kStart, kEnd, kInner1, kInner2 };
    Anchor anchors[4];
    // A common start of three or more units fills the start anchor in advance. The first two are
    // left out of its length because 4 * Q already pays for them.
    if (P >= 3) anchors[kStart] = {true, P - 2, 2, true};
    auto Take = [&](Anchor& anchor, std::int64_t from, std::int64_t k, std::int64_t j,
                    bool inPlace) {
      anchor = {true, k, P + j, inPlace};
      for (std::int64_t q = 0; q < k; ++q) {
        mask.Set(P + j + q);
        // Encoding removed all blanks, so a unit blanked here cannot be matched again by a later
        // piece.
        W[j + q] = 32;
      }
      (void)from;
    };
    auto Search = [&](Anchor& anchor, std::int64_t from, std::int64_t k, auto inPlaceAt) {
      if (anchor.matched || k > w) return;
      const std::int64_t j = FindUnits(W, w, S.units + from, k);
      if (j >= 0) Take(anchor, from, k, j, inPlaceAt(j));
    };
    std::int64_t passes = 0;
    // Long pieces are tried before short ones, and r counts the units left out. With five units
    // left and r = 3, the two-unit pieces start at 0 (start), 3 (end), 1 and 2 (inner).
    for (std::int64_t r = 0; k0 - r >= 2; ++r) {
      const std::int64_t k = k0 - r;
      Search(anchors[kStart], P, k, [](std::int64_t j) { return j == 0; });
      if (r >= 1) {
        Search(anchors[kEnd], S.length - k, k, [&](std::int64_t j) { return j + k == w; });
      }
      if (r >= 2) {
        const std::int64_t c = 1 + (r - 2) / 2;
        Search(anchors[kInner1], P + c, k, [c](std::int64_t j) { return j == c; });
      }
      if (r >= 3 && r % 2 == 1) {
        const std::int64_t c = (r + 1) / 2;
        Search(anchors[kInner2], P + c, k, [c](std::int64_t j) { return j == c; });
      }
      // passes ends as the r that a one-unit piece would have; the inner offsets below are worked
      // out from it.
      passes = r + 1;
    }
    // Single units for the anchors still without a match.
    auto TryUnit = [&](Anchor& anchor, std::int64_t sIndex, std::int64_t wIndex) {
      if (anchor.matched || sIndex < 0 || sIndex >= S.length || wIndex < 0 || wIndex >= w) return;
      if (S[sIndex] == W[wIndex]) Take(anchor, sIndex, 1, wIndex, true);
    };
    TryUnit(anchors[kStart], P, 0);
    TryUnit(anchors[kEnd], S.length - 1, w - 1);
    if (passes >= 2) {
      const std::int64_t c = 1 + (passes - 2) / 2;
      TryUnit(anchors[kInner1], P + c, c);
    }
    if (passes >= 3 && passes % 2 == 1) {
      const std::int64_t c = (passes + 1) / 2;
      TryUnit(anchors[kInner2], P + c, c);
    }
    std::int64_t T = 0;
    std::int64_t longest = 0;
    for (const Anchor& anchor : anchors) {
      T += anchor.length;
      longest = std::max(longest, anchor.length);
    }
    std::int64_t I = 0;
    std::int64_t last = -1;
    bool any = false;
    // Goes through the pieces from the front of the shorter code; each step backwards in the
    // longer one costs 10000 later.
    for (int index : {kStart, kInner1, kInner2, kEnd}) {
      if (!anchors[index].matched) continue;
      if (any && anchors[index].position < last) ++I;
      last = anchors[index].position;
      any = true;
    }
    auto Placement = [&]() {
      std::int64_t p = 0;
      if (anchors[kStart].matched && !anchors[kStart].inPlace) p += (6 * Q) / 10;
      if (anchors[kEnd].matched && !anchors[kEnd].inPlace) p += (4 * Q) / 10;
      if (anchors[kInner1].matched && !anchors[kInner1].inPlace) p += Q / 2;
      if (anchors[kInner2].matched && !anchors[kInner2].inPlace) p += Q / 2;
      return p;
    };
    const std::int64_t limit = std::min<std::int64_t>(mn, 32);
    if (firstAgree && secondAgree) {
      auto LoopL2 = [&]() {
        for (std::int64_t q = 2; q < limit; ++q) {
          if (!mask.Bit(q)) s += pen(q);
          if (q > 2 && !mask.Bit(q) && !mask.Bit(q - 1) && swap(q)) s += bon(q);
        }
      };
      if (T == 0) {
        s = std::max<std::int64_t>(4 * Q, 510000);
        LoopL2();
      } else {
        // Pieces may overlap within the shorter code, so T can exceed the units that are left and
        // is capped. '10115' against '10117': T = 2 gives 6 * Q = 857142, less 5000 for position
        // 4, so 852142.
        s = std::min(T, mn - 2) * Q + 4 * Q;
        LoopL2();
        s -= 10000 * I + Placement();
      }
    } else if (firstAgree) {
      if (T == 0) {
        // s0 is 0 here: with fewer than three surplus units, a containment that set it has already
        // returned.
        s = s0;
      } else {
        // '13245' against '12345': T = 2 gives 2 * Q + H = 642856, positions 1 and 2 cost 35000
        // and the swapped digits bring 194285, in all 802141.
        s = std::min(T, mn - 1) * Q + H;
        for (std::int64_t q = 1; q < limit; ++q) {
          if (!mask.Bit(q)) s += pen(q);
          if (q > 1 && !mask.Bit(q - 1)) {
            if (!mask.Bit(q) && swap(q)) {
              s += bon(q);
            } else if (mask.Bit(q) && !mask.Bit(q + 1)) {
              // Position q is matched between two unmatched neighbours. A digit that moved across
              // it is looked for, from q - 1 to q + 1 here and the other way in the second test.
              if (q + 1 < b && A[q - 1] == B[q + 1] && A[q] == B[q] && IsDigit(A[q - 1]) &&
                  IsDigit(B[q + 1]) && IsDigit(A[q]) && IsDigit(B[q])) {
                if (q == 2 || (mask.Bit(q - 2) && A[q - 2] == B[q - 1])) s -= Q;
                s += bon(q);
              } else if (q + 1 < a && A[q] == B[q] && A[q + 1] == B[q - 1] && IsDigit(A[q]) &&
                         IsDigit(B[q]) && IsDigit(A[q + 1]) && IsDigit(B[q - 1])) {
                if (q == 2) s -= Q;
                s += bon(q);
              }
            }
          }
        }
        s -= 10000 * I + Placement();
      }
    } else {
      // Without the first unit, weak evidence is refused: with mn = 5, three units in pieces of at
      // most two give 60 and fail, while one piece of three passes.
      if (longest <= 2 && T * 100 / mn <= 60) {
        s = s0;
      } else {
        s = secondAgree ? (T - 1) * Q + R : T * Q;
        for (std::int64_t q = 0; q < limit; ++q) {
          if (!mask.Bit(q)) s += pen(q);
          if (q > 0 && !mask.Bit(q) && !mask.Bit(q - 1) && swap(q)) {
            // Swapped digits at the front have their own bonus. '21345' against '12345': 3 * Q =
            // 428571, less 45000 for positions 0 and 1, plus 398571, gives 782142.
            if (q == 1) s += 10000 * (2 - mn) + 3 * Q;
            else if (q == 2) s += 10000 * (3 - mn) + (3 * (R + Q)) / 4;
            else s += bon(q);
          }
        }
        s -= 10000 * I + Placement();
      }
    }
  }

  // Final adjustment.
  if (b < a) s -= 20000 * (a - b);
  if (s < 100000) {
    // The floor also lifts negative sums and pairs whose piece matching was skipped for their
    // length.
    if (firstAgree && HasFloorForMixedCodes(comparer.country)) s = 100000;
    else if (s < 0) s = 0;
  } else if (s > 1000000) {
    // A sum past the top falls to 990000, below the score of equal codes.
    s = 990000;
  }
  return static_cast<std::int32_t>(s);
}

}  // namespace QV

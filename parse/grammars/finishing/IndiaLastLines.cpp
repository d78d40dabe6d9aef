/*
 * Narrows the lowest lines of a lattice, starting at the last segment without a country hint. The
 * words of that segment and the one above decide between two paths: fixed levels for a recognised
 * ending, or a renumbering of full locality alternatives. Both paths replace a segment's
 * alternatives with a single one, so the tests on words are made before the segment concerned is
 * rewritten. The reduction of number segments follows on either path.
 */
#include "parse/grammars/finishing/IndiaLastLines.h"

#include <algorithm>
#include <cstdint>

#include "parse/ElementHints.h"
#include "parse/grammars/finishing/LatticeAlternatives.h"

namespace QV {

namespace {

constexpr std::uint32_t L = kLocalityBits;
constexpr std::uint32_t P = kProvinceBits;
constexpr std::uint32_t kAnyLevelOrCode = 0xf00;  // postal code and the provinces
constexpr std::uint32_t kLocalityWithCode = C_PC | C_LO1;
constexpr std::uint32_t kStateWithCode = C_PC | C_PV2;
constexpr std::uint32_t kLevels[] = {C_LO1, C_LO2, C_LO3, C_LO4, C_LO5, C_LO6};

bool HasL(std::uint32_t w) { return (w & L) != 0; }
bool HasP(std::uint32_t w) { return (w & P) != 0; }

// The locality levels some alternative of s holds (within its word).
std::uint32_t ContainedLevels(const ParseCandidate& c, std::int32_t s) {
  std::uint32_t levels = 0;
  for (std::uint32_t b : kLevels) {
    if (HasAlternativeContaining(c, s, b)) levels |= b;
  }
  return levels;
}

void SetAfterSharing(ParseCandidate& c, std::int32_t s, std::uint32_t hint, std::uint32_t mask) {
  SetSingleAlternativeAfter(c, s, hint, FirstSharingAlternative(c, s, mask));
}

// Step 2 and 3: the last segment's one alternative.
void NarrowLastSegment(ParseCandidate& c, std::int32_t d) {
  // `e` is the alternative chosen so far. The last one with a locality wins, a province only
  // counts while nothing is chosen, and one holding both is passed over as long as `e` is 0. With
  // C_PV2 followed by C_LO3, `e` ends as C_LO3 and the segment becomes C_LO1.
  std::uint32_t e = 0;
  bool chosen = false;
  for (std::int32_t k = 1; k <= ParseCandidate::kMaxEntries && AlternativeHint(c, d, k) != 0; ++k) {
    const std::uint32_t a = AlternativeHint(c, d, k);
    if (HasL(a) && HasP(a) && e == 0) {
      chosen = false;
    } else if (HasL(a)) {
      e = a;
      chosen = true;
    } else if (HasP(a) && e == 0) {
      e = a;
      chosen = true;
    }
  }
  if (!chosen) return;
  if (HasL(e)) {
    // The chosen alternative's other bits survive; only its locality levels are replaced by C_LO1.
    SetAfterSharing(c, d, (e & ~L) | C_LO1, e);
  } else if (HasP(e)) {
    SetAfterSharing(c, d, (e & ~P) | C_PV1, e);
  }
}

// The line above a line narrowed with mask `m`: `hint` after its first
// alternative sharing m (plus its own levels when it has a locality).
// False when it has neither a locality nor a province.
bool NarrowAbove(ParseCandidate& c, std::int32_t s, std::uint32_t hint, std::uint32_t& m) {
  // `m` grows by the levels this line contains, and the caller hands it on, so the search on the
  // next line up accepts those levels too. A line without a place is neither changed nor added to
  // the mask.
  const std::uint32_t w = SegmentWord(c, s);
  if (HasL(w)) {
    m |= ContainedLevels(c, s);
  } else if (!HasP(w)) {
    return false;
  }
  SetAfterSharing(c, s, hint, m);
  return true;
}

bool HasNoPlace(const ParseCandidate& c, std::int32_t s) {
  const std::uint32_t w = SegmentWord(c, s);
  return !HasL(w) && !HasP(w);
}

void KnownLastLines(ParseCandidate& c, std::int32_t d) {
  NarrowLastSegment(c, d);
  if (d < 2) return;
  const std::uint32_t above = SegmentWord(c, d - 1);
  // The line above must hold a postal code and exactly one of locality and province; with both or
  // neither it stays open.
  if ((above & C_PC) == 0 || HasL(above) == HasP(above)) return;
  if (HasL(above)) {
    // A locality with its PIN code: the lines above are the state levels.
    SetAfterSharing(c, d - 1, kLocalityWithCode, kAnyLevelOrCode);
    std::uint32_t m = kAnyLevelOrCode;
    if (d >= 3 && !NarrowAbove(c, d - 2, C_PV2, m)) m = kAnyLevelOrCode;
    if (d >= 4) {
      // A copy is enough, since no line above this one uses the mask.
      std::uint32_t mg = m;
      NarrowAbove(c, d - 3, C_PV3, mg);
    }
    return;
  }
  // A state with its PIN code.
  SetAfterSharing(c, d - 1, kStateWithCode, kAnyLevelOrCode);
  if (d < 3) return;
  std::uint32_t m = kAnyLevelOrCode;
  const std::uint32_t t = HasNoPlace(c, d - 3) ? C_LO1 : C_PV3;
  if (!NarrowAbove(c, d - 2, t, m)) m = kAnyLevelOrCode;
  if (d < 4) return;
  const std::uint32_t u = HasNoPlace(c, d - 4) ? C_LO1 : C_PV3;
  std::uint32_t mg = m;
  NarrowAbove(c, d - 3, u, mg);
}

int RenumberFullLocalities(ParseCandidate& c, std::int32_t d) {
  int result = 0;
  std::size_t v = 0;  // index into kLevels
  for (std::int32_t s = d; s >= 1; --s) {
    if (!HasAlternativeContaining(c, s, L)) continue;
    // Picks the entry the new alternative is set after, or 0 when the segment's word has no
    // locality or its first alternative is empty.
    const std::int32_t k = HasL(SegmentWord(c, s) & 0xff) && AlternativeHint(c, s, 1) != 0
                               ? FirstSharingAlternative(c, s, L)
                               : 0;
    const std::uint32_t x = GetAlternativeContaining(c, s, L);
    // Province bits are dropped as well when some alternative of the segment contains all of them.
    std::uint32_t hint = HasAlternativeContaining(c, s, P) ? x & ~(L | P) : x & ~L;
    for (std::uint32_t b : kLevels) {
      if ((x & b) == 0) continue;
      hint |= kLevels[v];
      // The index carries over to the segments above and stops at 5, so C_LO6 repeats once the
      // levels are used up.
      v = std::min<std::size_t>(v + 1, 5);
    }
    SetSingleAlternativeAfter(c, s, hint, k);
    result = 1;
  }
  return result;
}

void KeepFirstContaining(ParseCandidate& c, std::int32_t s, std::uint32_t x) {
  KeepOnlyAlternative(c, s, FindAlternativeContaining(c, s, x));
}

int ReduceNumberSegments(ParseCandidate& c, std::int32_t d) {
  int result = 0;
  for (std::int32_t s = d; s >= 1; --s) {
    // A segment that may also be a bare postal code is left open, because a number alone cannot
    // decide between the two.
    if (HasAlternativeEqual(c, s, D_NR) && !HasAlternativeEqual(c, s, C_PC)) {
      KeepFirstContaining(c, s, GetAlternativeContaining(c, s, D_NR));
      result = 1;
    }
    if (HasAlternativeContaining(c, s, D_SDI)) {
      KeepFirstContaining(c, s, GetAlternativeContaining(c, s, D_SDI));
      result = 1;
    }
  }
  return result;
}

}  // namespace

int NarrowIndianLastLines(ParseCandidate& c, std::int32_t n, std::uint32_t& flags) {
  n = std::min<std::int32_t>(n, ParseCandidate::kSlotCount - 1);
  std::int32_t d = n;
  while (d >= 1 && (SegmentWord(c, d) & C_CO) != 0) --d;
  if (d < 1) return 0;
  const std::uint32_t last = SegmentWord(c, d);
  const std::uint32_t above = d >= 2 ? SegmentWord(c, d - 1) : 0;
  int result = 0;
  // The ending is known when the last line is a province without a locality, or when the line
  // above it is one that also has a postal code.
  if ((HasP(last) && !HasL(last)) || (d >= 2 && (above & C_PC) != 0 && HasP(above) && !HasL(above))) {
    flags = kIndianLastLinesFlag;
    KnownLastLines(c, d);
  } else {
    result = RenumberFullLocalities(c, d);
  }
  // The bitwise "or" keeps both outcomes. `result` stays 0 on the known path, so success there
  // shows only in `flags`.
  return ReduceNumberSegments(c, d) | result;
}

int FinishIndiaLastLines(ParseWorkspace& workspace) {
  LineGroup& a = workspace.FormattedLines;
  ParseCandidate& lattice = a.FirstCandidate();
  return NarrowIndianLastLines(lattice, static_cast<std::int32_t>(a.SlotCount()),
                               workspace.Input.ResultFlags);
}

}  // namespace QV

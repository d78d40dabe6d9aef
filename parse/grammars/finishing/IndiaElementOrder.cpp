/*
 * Reduces the alternatives of each line to one hint word and makes the words agree with a
 * country's element order. The words are worked on in a separate array while the lattice stays
 * unchanged, because the alignment still reads the original entry scores from it. Only then are
 * the words written back, and lines that end up empty are filled from a list. The passes run
 * mostly from the bottom line up and carry a position that moves in one direction, so a line's
 * outcome depends on the lines below it.
 */
#include "parse/grammars/finishing/IndiaElementOrder.h"

#include <algorithm>
#include <bit>

#include "parse/ElementHints.h"
#include "parse/TokenRange.h"
#include "parse/grammars/finishing/LatticeAlternatives.h"

namespace QV {

namespace {

constexpr std::int32_t kLast = ParseCandidate::kMaxEntries;
constexpr std::uint32_t L = kLocalityBits;
constexpr std::int32_t kStart = 40;
constexpr std::int32_t kNoMatch = 4095;
constexpr std::int32_t kStrongScore = 65;
constexpr std::int32_t kFillScore = 30;
constexpr std::uint32_t kLevelsDown[] = {C_LO1, C_LO2, C_LO3, C_LO4, C_LO5, C_LO6};
constexpr std::uint32_t kAlignedHints[] = {
    C_ISO, C_CO,  C_LO6, C_LO5, C_LO4, C_LO3, C_LO2,    C_LO1, C_PV3, C_PV2, C_PV1, C_PC,
    D_DS,  0x800000, D_BLDG, D_SBLDG, D_ST, D_NR, D_SDI, R_FCT, R_CNT, R_DEP, R_ORG};

// Joins the alternatives of a line into one word. Only the first alternative with a locality
// counts; later ones with a locality are skipped whole, including their other bits.
void Collect(SegmentWords& w, std::int32_t n, const ParseCandidate& c) {
  for (std::int32_t s = 1; s <= n; ++s) {
    w[s] = 0;
    for (std::int32_t k = 1; k <= kLast && AlternativeHint(c, s, k) != 0; ++k) {
      const std::uint32_t a = AlternativeHint(c, s, k);
      if ((a & L) != 0 && (w[s] & L) != 0) continue;
      w[s] |= a;
    }
  }
}

// Hands out locality levels from the bottom up, one for each level bit a line holds. If the last
// line holds two levels it gets C_LO1 and C_LO2, and a line above with one level gets C_LO3. After
// the sixth, C_LO6 is repeated.
void RenumberLocalities(SegmentWords& w, std::int32_t n) {
  std::size_t v = 0;
  for (std::int32_t s = n; s >= 1; --s) {
    std::uint32_t b = w[s] & L;
    if (b == 0) continue;
    const std::uint32_t rest = w[s] & ~L;
    // A line that could be any level counts as one locality, so it uses up one level instead of
    // six.
    if (b == L) b = C_LO1;
    std::uint32_t levels = 0;
    for (std::uint32_t bits = b; bits != 0; bits &= bits - 1) {
      levels |= kLevelsDown[v];
      v = std::min<std::size_t>(v + 1, 5);
    }
    w[s] = rest | levels;
  }
}

void RemoveSharedWords(SegmentWords& w, std::int32_t n) {
  for (std::int32_t s = n; s >= 1; --s) {
    const std::uint32_t f = w[s];
    if (f == 0 || (f & (D_BLDG | D_SBLDG | D_ST)) != 0) continue;
    for (std::int32_t t = n; t >= 1; --t) {
      if (t != s && (w[t] & f) == f) w[t] &= ~f;
    }
  }
}

// Cuts each word down to the group mask it shares most bits with. A line may only use groups below
// the one taken by the line under it, and a tie goes to the higher index. The first line without a
// match, an empty one included, ends the pass and leaves the lines above as they are.
void NarrowToGroups(SegmentWords& w, std::int32_t n, const ElementOrderRecord& r) {
  std::int32_t g = 19;
  for (std::int32_t s = n; s >= 1 && g >= 0; --s) {
    std::int32_t best = -1;
    int most = 0;
    for (std::int32_t e = g; e >= 0; --e) {
      const int shared = std::popcount(w[s] & static_cast<std::uint32_t>(r.GroupMasks[e]));
      if (shared > most) {
        most = shared;
        best = e;
      }
    }
    if (best < 0) break;
    w[s] &= static_cast<std::uint32_t>(r.GroupMasks[best]);
    g = best - 1;
  }
}

// The largest index not above `p` at which the order holds `hint`; -1.
std::int32_t OrderPosition(const ElementOrderRecord& r, std::uint32_t hint, std::int32_t p) {
  for (std::int32_t i = std::min(p, ElementOrderRecord::kOrderLength - 1); i >= 0; --i) {
    if (static_cast<std::uint32_t>(r.Order[i]) == hint) return i;
  }
  return -1;
}

// An entry of row s (its hint word first, up to the first 0) carries `bit`
// with a score above 65.
bool StrongEntry(const ParseCandidate& c, std::int32_t s, std::uint32_t bit) {
  for (std::int32_t e = 0; e <= kLast && c.HintRecords[s][e] != 0; ++e) {
    if ((static_cast<std::uint32_t>(c.HintRecords[s][e]) & bit) != 0 &&
        c.EntryScores[s][e] > kStrongScore) {
      return true;
    }
  }
  return false;
}

std::uint32_t TestBitOf(std::uint32_t hint) {
  if (hint == C_ISO) return C_CO;
  if (hint == C_CO) return C_ISO;
  return hint;
}

// Kind 0 fits any line, even a missing one. Kinds 1 and 3 need one token with letters, kind 2 one
// with digits, and other kinds never fit.
bool TokensFit(const TokenRange* range, std::int32_t kind) {
  if (kind == 0) return true;
  if (range == nullptr || range->IsEmpty()) return false;
  for (std::uint64_t i = 0; i < range->GetCount(); ++i) {
    const TokenEntry& t = range->GetToken(i);
    if ((kind == 1 || kind == 3) && t.hasLetters != 0) return true;
    if (kind == 2 && t.hasDigits != 0) return true;
  }
  return false;
}

}  // namespace

int AlignSegmentsToElementOrder(SegmentWords& w, std::int32_t n, const ParseCandidate& c,
                                const ElementOrderRecord& r) {
  // Highest order position still open to the current line; OrderPosition limits the start value to
  // the table length.
  std::int32_t p = kStart;
  for (std::int32_t s = n; s >= 1; --s) {
    const std::int32_t j = s - 1;
    std::int32_t positions[std::size(kAlignedHints)];
    for (std::size_t h = 0; h < std::size(kAlignedHints); ++h) {
      positions[h] = (w[s] & kAlignedHints[h]) != 0 ? OrderPosition(r, kAlignedHints[h], p) : -1;
    }
    w[s] = 0;
    std::int32_t lowest = kNoMatch;
    for (std::size_t h = 0; h < std::size(kAlignedHints); ++h) {
      const std::uint32_t hint = kAlignedHints[h];
      if (positions[h] >= j) {
        w[s] |= hint;
        lowest = std::min(lowest, positions[h]);
        continue;
      }
      // Position -1 also means that the word no longer holds the hint. Other hints can then return
      // through a strong entry, but localities cannot, which protects the renumbered levels.
      if ((hint & L) != 0 && positions[h] == -1) continue;
      if (StrongEntry(c, s, TestBitOf(hint))) w[s] |= hint;
    }
    // Only hints kept by position move the limit. If none was, `lowest` is still 4095 and the
    // range test leaves `p` alone, as it does when `lowest` is 0.
    if (lowest - 1 >= 0 && lowest - 1 <= 39) p = lowest - 1;
  }
  return 1;
}

int WriteBackSegmentHints(const SegmentWords& w, std::int32_t n, ParseCandidate& c) {
  // Row 0, entry 0 holds the union of all lines' words and is rebuilt from nothing here.
  c.HintRecords[0][0] = 0;
  for (std::int32_t s = 1; s <= n; ++s) {
    std::int32_t count = 0;
    while (count < kLast && c.HintRecords[s][count + 1] != 0) ++count;
    std::int32_t kept = 0;
    std::uint32_t word = 0;
    for (std::int32_t k = 1; k <= count; ++k) {
      std::uint32_t hint = static_cast<std::uint32_t>(c.HintRecords[s][k]);
      if ((hint & w[s]) == 0) continue;
      if ((hint & L) != 0) hint = (hint & ~L) | (w[s] & L);
      // `kept` never passes `k`, so entries move down in place without overwriting one that is
      // still to be read.
      ++kept;
      c.HintRecords[s][kept] = static_cast<std::int32_t>(hint);
      c.EntryFlags[s][kept] = c.EntryFlags[s][k];
      c.EntryScores[s][kept] = c.EntryScores[s][k];
      c.EntryWords[s][kept] = c.EntryWords[s][k];
      word |= hint;
    }
    // The tail is cleared because readers stop at the first hint of 0.
    for (std::int32_t k = kept + 1; k <= count; ++k) {
      c.HintRecords[s][k] = 0;
      c.EntryFlags[s][k] = 0;
      c.EntryScores[s][k] = -1;
      c.EntryWords[s][k] = 0;
    }
    // When the word is 0 too, the line is left empty, which is how FillEmptySegments recognises
    // it.
    if (kept == 0) {
      word = w[s];
      c.HintRecords[s][1] = static_cast<std::int32_t>(word);
      c.EntryFlags[s][1] = 0;
      c.EntryScores[s][1] = -1;
      c.EntryWords[s][1] = 0;
      c.HintRecords[s][2] = 0;
    }
    c.HintRecords[s][0] = static_cast<std::int32_t>(word);
    c.HintRecords[0][0] |= static_cast<std::int32_t>(word);
  }
  return 1;
}

int FillEmptySegments(std::int32_t n, const ElementOrderRecord& r, const LineGroup& group,
                      ParseCandidate& c) {
  std::uint32_t used = 0;
  for (std::int32_t s = 1; s <= n; ++s) used |= SegmentWord(c, s);
  std::int32_t j = 0;
  for (std::int32_t s = n; s >= 1; --s) {
    const std::uint32_t w = SegmentWord(c, s);
    if (w != 0) {
      // A line with hints moves `j` past the first fill entry it matches, so the lines above
      // continue further up the list. Without a match `j` stays.
      for (std::int32_t e = j; e < ElementOrderRecord::kFillLength; ++e) {
        if ((static_cast<std::uint32_t>(r.FillOrder[e]) & w) != 0) {
          j = e + 1;
          break;
        }
      }
      continue;
    }
    const TokenRange* range =
        static_cast<std::uint64_t>(s) < group.Lines.Count() ? &group.Lines[static_cast<std::uint64_t>(s)]
                                                            : nullptr;
    while (j < ElementOrderRecord::kFillLength) {
      // The entry is consumed before it is tested, so one rejected for this line is not offered to
      // the lines above either.
      const std::int32_t e = j++;
      const auto hint = static_cast<std::uint32_t>(r.FillOrder[e]);
      if (hint == 0 || r.FillAllowed[e] != 1 || !TokensFit(range, r.FillTokenKind[e]) ||
          (hint & used) != 0) {
        continue;
      }
      c.HintRecords[s][0] = c.HintRecords[s][1] = static_cast<std::int32_t>(hint);
      c.HintRecords[s][2] = 0;
      c.EntryScores[s][1] = kFillScore;
      c.HintRecords[0][0] |= static_cast<std::int32_t>(hint);
      break;
    }
  }
  return 1;
}

int FinishIndiaElementOrder(ParseWorkspace& workspace) {
  LineGroup& a = workspace.FormattedLines;
  ParseCandidate& c = a.FirstCandidate();
  const ElementOrderRecord& r = ElementOrderTable(workspace.CountryIndex);
  // Slot 0 is reserved for the union, which leaves kSlotCount - 1 usable lines.
  const std::int32_t n =
      std::min<std::int32_t>(static_cast<std::int32_t>(a.SlotCount()), ParseCandidate::kSlotCount - 1);
  SegmentWords w = {};
  Collect(w, n, c);
  RenumberLocalities(w, n);
  RemoveSharedWords(w, n);
  AlignSegmentsToElementOrder(w, n, c, r);
  NarrowToGroups(w, n, r);
  WriteBackSegmentHints(w, n, c);
  FillEmptySegments(n, r, a, c);
  return 1;
}

}  // namespace QV

/*
 * Rewrites alternatives in the first candidate of the formatted lines. Slot 0 serves as the test
 * for an empty lattice and lines start at slot 1, so 0 can stand for "no line found". Within a
 * line, entry 0 of HintRecords is the segment word, and the alternatives follow from entry 1 up to
 * the first zero hint. Flags, scores and words lie in parallel arrays under the same indexes and
 * have to move together with the hint.
 */
#include "parse/grammars/finishing/CountryLatticeSteps.h"

#include "parse/ElementHints.h"
#include "parse/TokenRange.h"
#include "parse/grammars/finishing/LatticeAlternatives.h"

namespace QV {

namespace {

constexpr std::int32_t kLast = ParseCandidate::kMaxEntries;
constexpr std::int32_t kRaisedScore = 80;

void RaiseExact(ParseCandidate& c, std::int32_t s, std::uint32_t hint) {
  if (c.EntryCounts[s] != 0) return;
  // The bound is tested before the hint is read, so a full slot without a closing zero also ends
  // the loop.
  for (std::int32_t k = 1; k <= kLast && AlternativeHint(c, s, k) != 0; ++k) {
    // Needs equality, not containment: an alternative with further bits beside `hint` keeps its
    // score.
    if (AlternativeHint(c, s, k) == hint) c.EntryScores[s][k] = kRaisedScore;
  }
}

bool IsSegment(const ParseCandidate& c, std::int32_t s) {
  // The slot bound comes first, so SegmentWord is not asked for a slot past the last one.
  return s < ParseCandidate::kSlotCount && SegmentWord(c, s) != 0;
}

// A confirmed first alternative containing C_LO1 on some line.
bool HasConfirmedLocality(const ParseCandidate& c) {
  for (std::int32_t s = 1; IsSegment(c, s); ++s) {
    const std::int32_t k = FindAlternativeContaining(c, s, C_LO1);
    if (k > 0 && c.EntryWords[s][k] != 0) return true;
  }
  return false;
}

}  // namespace

int RaiseNewZealandRecipientScores(ParseCandidate& c, std::int32_t lines) {
  if (SegmentWord(c, 0) == 0 || lines <= 0) return 0;
  // One or two lines count as handled, but no score changes.
  if (lines <= 2) return 1;
  RaiseExact(c, 2, R_ORG);
  RaiseExact(c, 1, R_CNT);
  return 1;
}

int FinishNewZealand(ParseWorkspace& workspace) {
  LineGroup& a = workspace.FormattedLines;
  return RaiseNewZealandRecipientScores(a.FirstCandidate(), static_cast<std::int32_t>(a.SlotCount()));
}

int FinishAustria(ParseWorkspace& workspace) {
  LineGroup& a = workspace.FormattedLines;
  ParseCandidate& c = a.FirstCandidate();
  if (SegmentWord(c, 0) == 0) return 0;
  std::int32_t first = 0, firstAlt = 0;
  for (std::int32_t s = 1; IsSegment(c, s); ++s) {
    if (!HasAlternativeContaining(c, s, D_ST)) continue;
    if (first == 0) {
      first = s;
      firstAlt = FindAlternativeContaining(c, s, D_ST);
      continue;
    }
    // The second street line decides: every path from here returns, so a third one is not looked
    // at.
    const std::int32_t secondAlt = FindAlternativeContaining(c, s, D_ST);
    const std::uint32_t hf = AlternativeHint(c, first, firstAlt);
    const std::uint32_t h2 = AlternativeHint(c, s, secondAlt);
    if (((hf | h2) & D_NR) == 0) return 0;
    const bool secondNumbered = (h2 & D_NR) != 0;
    // Picks the line to rewrite. A number on the second line selects the first, even if both have
    // one; otherwise the number is on the first line and the second is selected.
    const std::int32_t g = secondNumbered ? first : s;
    const std::int32_t k = secondNumbered ? firstAlt : secondAlt;
    if (static_cast<std::uint64_t>(g) >= a.Lines.Count()) return 0;
    if (!a.Lines[static_cast<std::uint64_t>(g)].GetTokenAt(0, false).matchText.EqualsAscii("ST")) {
      return 0;
    }
    if (HasConfirmedLocality(c)) return 0;
    // If g is the second line, masking with ~h2 clears all its bits and C_LO1 alone remains. If g
    // is the first line, its bits that h2 lacks stay, and C_LO1 and D_NR are set.
    const std::uint32_t hint = (AlternativeHint(c, g, k) & ~h2) | C_LO1 | (h2 & D_NR);
    c.HintRecords[g][k] = static_cast<std::int32_t>(hint);
    c.EntryFlags[g][k] = static_cast<std::int32_t>(C_LO1);
    c.EntryWords[g][k] = 0;
    // Both words derive from the hints, so they are recomputed after the change, or they would
    // still describe a street.
    RecomputeSegmentWord(c, g);
    RecomputeUnionWord(c);
    return 1;
  }
  return 0;
}

int DropEcuadorProvinceAlternatives(ParseCandidate& c) {
  if (SegmentWord(c, 0) == 0 || SegmentWord(c, 1) == 0) return 0;
  std::int32_t d = 0;
  bool localityOnly = false, provinceOnly = false;
  for (std::int32_t s = 1; IsSegment(c, s); ++s) {
    const std::uint32_t w = SegmentWord(c, s);
    const bool l = (w & kLocalityBits) != 0, p = (w & kProvinceBits) != 0;
    if (l && p) d = s;
    localityOnly = localityOnly || (l && !p);
    provinceOnly = provinceOnly || (p && !l);
  }
  if (d == 0 || (localityOnly && !provinceOnly)) return 0;
  c.HintRecords[d][0] = static_cast<std::int32_t>(SegmentWord(c, d) & ~kProvinceBits);
  std::int32_t kept = 0;
  std::int32_t k = 1;
  // Closes the gaps in place; `kept` never passes k, so no entry is overwritten before it is read.
  // With three alternatives of which the second has province bits, the third moves to entry 2, and
  // the loop below clears entry 3.
  for (; k <= kLast && AlternativeHint(c, d, k) != 0; ++k) {
    if ((AlternativeHint(c, d, k) & kProvinceBits) != 0) continue;
    ++kept;
    c.HintRecords[d][kept] = c.HintRecords[d][k];
    c.EntryFlags[d][kept] = c.EntryFlags[d][k];
    c.EntryScores[d][kept] = c.EntryScores[d][k];
    c.EntryWords[d][kept] = c.EntryWords[d][k];
  }
  for (std::int32_t e = kept + 1; e < k; ++e) c.HintRecords[d][e] = 0;
  return 1;
}

int FinishEcuador(ParseWorkspace& workspace) {
  return DropEcuadorProvinceAlternatives(workspace.FormattedLines.FirstCandidate());
}

}  // namespace QV

/*
 * Relabels segments of an element lattice in place, using rule ids as evidence of which
 * alternatives a grammar has confirmed. The step for unconfirmed segments works on the formatted
 * lines alone and consults their tokens. The other three wrappers pick a line group through
 * SelectWorkingResultSet and pass its first candidate to a worker that reads only the lattice.
 * Scans stop at the first zero hint word and the first zero alternative, so a rewrite must keep
 * the hint word nonzero and end its alternatives with 0.
 */
#include "parse/grammars/finishing/GenericFinishingSteps.h"

#include "parse/SlotAlternative.h"
#include "parse/SubGrammarMemo.h"
#include "parse/TokenRange.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr std::int32_t kSegments = ParseCandidate::kSlotCount;
constexpr std::int32_t kStreetClass = 7;

std::uint32_t HintWord(const ParseCandidate& c, std::int32_t s) {
  return static_cast<std::uint32_t>(c.HintRecords[s][0]);
}
std::uint32_t Alternative(const ParseCandidate& c, std::int32_t s, std::int32_t k) {
  return static_cast<std::uint32_t>(c.HintRecords[s][k]);
}
// Segments 1 .. while the hint word is not 0.
bool IsSegment(const ParseCandidate& c, std::int32_t s) {
  return s < kSegments && HintWord(c, s) != 0;
}
// Alternatives 1 .. 11 while the entry is not 0.
bool IsAlternative(const ParseCandidate& c, std::int32_t s, std::int32_t k) {
  return k <= ParseCandidate::kMaxEntries && Alternative(c, s, k) != 0;
}
bool Has(std::uint32_t word, std::uint32_t bits) { return (word & bits) == bits; }

bool HasConfirmedAlternative(const ParseCandidate& c, std::int32_t s) {
  for (std::int32_t k = 1; IsAlternative(c, s, k); ++k) {
    if (c.EntryWords[s][k] != 0) return true;
  }
  return false;
}

// Rebuilds the alternatives of segment s from its hint word W, one per
// listed bit; house number and province level 3 keep no alternative.
void RebuildAlternatives(ParseCandidate& c, std::int32_t s, std::uint32_t w) {
  // The array order is the order of the alternatives: localities from level 6 down to 1, then
  // provinces, street, building and sub-building. Other bits of w stay in the hint word only.
  static constexpr std::uint32_t kOrder[] = {C_LO6, C_LO5, C_LO4, C_LO3, C_LO2,  C_LO1,
                                             C_PV1, C_PV2, D_ST,  D_BLDG, D_SBLDG};
  c.HintRecords[s][0] = static_cast<std::int32_t>(w);
  std::int32_t k = 1;
  for (std::uint32_t bit : kOrder) {
    if ((w & bit) != 0) c.HintRecords[s][k++] = static_cast<std::int32_t>(bit);
  }
  // With all eleven bits set, k ends at 12, past the last entry. The row is then full and needs no
  // closing 0.
  if (k <= ParseCandidate::kMaxEntries) c.HintRecords[s][k] = 0;
}

}  // namespace

std::int32_t ClassOfElementKind(std::int32_t kind) {
  // The position in this table is the class number, so D_ST must stay at index 7 to match
  // kStreetClass. Matching is exact: D_ST | D_NR together finds no entry and gives 15.
  static constexpr std::uint32_t kKinds[] = {
      D_BLDG, C_CO | C_ISO, R_CNT, C_CSLL, D_DS,  R_DEP, R_FCT, D_ST,
      D_SBLDG, KIND_LOCALITY, D_NR, R_ORG, C_PC, KIND_PROVINCE, X_RES};
  const auto k = static_cast<std::uint32_t>(kind);
  if (k == 0) return 15;
  for (std::int32_t i = 0; i < 15; ++i) {
    if (kKinds[i] == k) return i;
  }
  return 15;
}

LineGroup& SelectWorkingResultSet(ParseWorkspace& workspace) {
  ParseCandidate& a = workspace.FormattedLines.FirstCandidate();
  // Slot 0 is no segment; its first word tells whether the formatted lines hold a lattice.
  if (a.HintRecords[0][0] != 0) return workspace.FormattedLines;
  workspace.DeliveryLines.FirstCandidate();
  return workspace.DeliveryLines;
}

// Segment 0 is refused because its hint word drives the choice of line group. The 0 in entry 2
// cuts off any older alternatives.
void RewriteAsSingleElement(ParseCandidate& c, std::int32_t s, ElementHintMask hint) {
  if (s <= 0 || s >= kSegments) return;
  c.HintRecords[s][0] = static_cast<std::int32_t>(hint);
  c.HintRecords[s][1] = static_cast<std::int32_t>(hint);
  c.HintRecords[s][2] = 0;
}

void RewriteAsSingleElementFull(ParseCandidate& c, std::int32_t s, ElementHintMask hint) {
  if (s <= 0 || s >= kSegments) return;
  RewriteAsSingleElement(c, s, hint);
  // Clearing the rule ids makes the segment unconfirmed, so later scans no longer take it for a
  // match by its old rule.
  c.EntryFlags[s][0] = c.EntryFlags[s][1] = static_cast<std::int32_t>(hint);
  c.EntryWords[s][0] = c.EntryWords[s][1] = 0;
}

int FinishUnconfirmedSegments(ParseWorkspace& workspace) {
  LineGroup& group = workspace.FormattedLines;
  ParseCandidate& c = group.FirstCandidate();
  if (c.HintRecords[0][0] == 0 || c.HintRecords[1][0] == 0) return 0;
  // The first pass gathers the whole hint words of confirmed segments. The second does not add to
  // them, so two unconfirmed segments can receive the same kind.
  std::uint32_t confirmed = 0;
  for (std::int32_t s = 1; IsSegment(c, s); ++s) {
    if (HasConfirmedAlternative(c, s)) confirmed |= HintWord(c, s);
  }
  const std::uint32_t localities = confirmed & KIND_LOCALITY;
  // The British mask keeps every bit of the general one and the bits 0x7fc as well.
  const std::uint32_t keep =
      workspace.CountryIndex == Country::kGBR ? 0x1e7fcu : 0x1e000u;
  int result = 0;
  for (std::int32_t s = 1; IsSegment(c, s); ++s) {
    if (HasConfirmedAlternative(c, s)) continue;
    if (static_cast<std::uint64_t>(s) >= group.Lines.Count()) continue;
    const TokenRange& range = group.Lines[static_cast<std::uint64_t>(s)];
    if (range.IsEmpty()) continue;
    const GrammarMemoRecord best = range.FindBestMemoRecord();
    const std::uint32_t d = best.success != 0 ? best.hints : 0;
    // A match whose bits are all present in confirmed segments brings nothing new, so the segment
    // keeps its labels.
    if (d == 0 || (d & ~confirmed) == 0) continue;
    if (d == C_PC) {
      // The range is not empty here, so this means exactly one token. A longer postal-code match
      // becomes a locality line only if no confirmed segment carries a locality bit.
      if (range.GetCount() <= 1) {
        RewriteAsSingleElement(c, s, C_PC);
        result = 1;
      } else if (localities == 0) {
        RewriteAsSingleElement(c, s, C_CSLL);
        result = 1;
      }
    } else if ((d & (D_BLDG | D_SBLDG | D_ST)) != 0) {
      // The segment's own hints win where the mask leaves any; the memo's hints are only the
      // fallback. This branch leaves result unchanged.
      std::uint32_t w = HintWord(c, s) & keep;
      if (w == 0) w = d;
      RebuildAlternatives(c, s, w);
    } else if ((d & D_DS) != 0) {
      RewriteAsSingleElement(c, s, D_DS);
      result = 1;
    }
  }
  return result;
}

int MarkTrailingNumberAsSubBuilding(ParseCandidate& c) {
  bool streetNumber = false;
  bool flag = false;
  std::int32_t remembered = 0;
  for (std::int32_t s = 1; IsSegment(c, s); ++s) {
    bool postal = false;
    for (std::int32_t k = 1; IsAlternative(c, s, k); ++k) {
      const std::uint32_t a = Alternative(c, s, k);
      if (Has(a, D_ST | D_NR)) streetNumber = true;
      if (a == D_NR) {
        remembered = s;
        flag = true;
      }
      if ((a & C_PC) != 0) postal = true;
    }
    // Postal codes are weighed after all alternatives of the segment, so one here also cancels a
    // number found in this same segment. Hints D_ST | D_NR, D_NR, C_PC change nothing, while D_ST
    // | D_NR, C_PC, D_NR turn segment 3 into a sub-building.
    if (postal) {
      remembered = 0;
      flag = false;
    }
  }
  if (!streetNumber || !flag) return 0;
  RewriteAsSingleElementFull(c, remembered, D_SBLDG);
  return 1;
}

int MarkRepeatedStreetNumberAsSubBuilding(ParseCandidate& c) {
  bool seen = false;
  bool repeated = false;
  std::int32_t remembered = 0;
  auto settle = [&]() {
    if (!seen || !repeated) return false;
    RewriteAsSingleElementFull(c, remembered, D_SBLDG);
    return true;
  };
  for (std::int32_t s = 1; IsSegment(c, s); ++s) {
    bool leftEarly = false;
    for (std::int32_t k = 1; IsAlternative(c, s, k); ++k) {
      const std::int32_t rule = c.EntryWords[s][k];
      // Any street with number, confirmed or not, can be the first one; only the repeat needs rule
      // 151 or 152. If segments 1 and 2 hold just such an alternative under rules 151 and 152,
      // segment 1 sets seen, segment 2 sets repeated, and segment 2 is rewritten.
      if (Has(Alternative(c, s, k), D_ST | D_NR)) {
        if ((rule == 151 || rule == 152) && seen) repeated = true;
        remembered = s;
        seen = true;
      } else if (rule != 0) {
        seen = false;
        remembered = 0;
        leftEarly = true;
        break;
      }
    }
    if (!leftEarly && settle()) return 1;
  }
  return settle() ? 1 : 0;
}

int DemoteSurplusStreetSegment(ParseCandidate& c) {
  std::uint32_t level = C_LO1;
  std::int32_t first = 0, next = 0, other = 0;
  std::uint32_t firstHint = 0, nextHint = 0;
  for (std::int32_t s = 1; IsSegment(c, s); ++s) {
    for (std::int32_t k = 1; IsAlternative(c, s, k); ++k) {
      const std::int32_t rule = c.EntryWords[s][k];
      // Only confirmed alternatives of exact street kind count, and the break below lets each
      // segment count once.
      if (rule == 0 || ClassOfElementKind(c.EntryFlags[s][k]) != kStreetClass) continue;
      const std::uint32_t a = Alternative(c, s, k);
      const bool plainForm = rule == 151 || rule == 152 || rule == 153 || rule == 154 || rule == 156;
      if (plainForm && FindCoveringAlternative(c, s, a) > 0) {
        if (first == 0) {
          first = s;
          firstHint = a;
        } else {
          // Each further plain street overwrites the last, so next ends as the final one and first
          // stays the earliest.
          next = s;
          nextHint = a;
        }
      } else {
        other = s;
      }
      break;
    }
    const std::uint32_t w = HintWord(c, s);
    if ((w & KIND_LOCALITY) != 0 && (w & C_LO1) != 0) {
      // C_LO1 alone gives C_LO2, C_LO1 with C_LO2 gives C_LO3, and all three give C_LO4. The last
      // segment carrying C_LO1 decides.
      level = (w & C_LO2) == 0 ? C_LO2 : (w & C_LO3) != 0 ? C_LO4 : C_LO3;
    }
  }
  if (first == 0 || (next == 0 && other == 0)) return 0;
  // Of two plain streets the later one gives way. With a single plain street, it is weighed
  // against the last street of another form, which may stand before or after it.
  const std::int32_t target = next != 0 ? next : first;
  const std::uint32_t hint = next != 0 ? nextHint : firstHint;
  const std::int32_t reference = next != 0 ? first : other;
  const bool alone = HintWord(c, target) == hint;
  // A segment is turned into a locality only when the street is its whole hint word and it follows
  // the other street. If it has other readings, just the street alternative is taken away.
  if (target > reference && alone) {
    NarrowSlot(c, target, level, hint);
    // Kind, rule id and both zones change along with the hint, so the segment no longer counts as
    // a confirmed street.
    c.EntryFlags[target][1] = static_cast<std::int32_t>(level);
    c.EntryWords[target][1] = 0;
    c.Zones[target] = LINE_LOCALITY;
    c.FoundZones[target] = LINE_LOCALITY;
  } else if (!alone) {
    RemoveCoveringAlternative(c, target, hint);
  }
  return 1;
}

// The group is chosen anew on each call. The workers rewrite segments from 1 up, so slot 0, which
// decides the choice, is not their target.
int FinishTrailingNumber(ParseWorkspace& workspace) {
  return MarkTrailingNumberAsSubBuilding(SelectWorkingResultSet(workspace).FirstCandidate());
}

int FinishRepeatedStreetNumber(ParseWorkspace& workspace) {
  return MarkRepeatedStreetNumberAsSubBuilding(
      SelectWorkingResultSet(workspace).FirstCandidate());
}

int FinishSurplusStreetSegment(ParseWorkspace& workspace) {
  return DemoteSurplusStreetSegment(SelectWorkingResultSet(workspace).FirstCandidate());
}

}  // namespace QV

/*
 * Searches and edits the alternatives of one slot of a candidate, which lie in three parallel
 * rows: hint masks, source tags and rule ids. The queries and edits find their alternative through
 * Search, and the narrowing edits write their result through KeepOne. After an edit, word 0 must
 * again be the OR of the alternatives left, because Search trusts it to reject a mask early.
 */
#include "parse/SlotAlternative.h"

namespace QV {

namespace {

constexpr std::int32_t kNotFound = -1;

bool IsSlot(std::int32_t slot) { return slot >= 1 && slot < ParseCandidate::kSlotCount; }

ElementHintMask Word(const ParseCandidate& c, std::int32_t slot, int j) {
  return static_cast<ElementHintMask>(c.HintRecords[slot][j]);
}

// The number of the first alternative matching M (exactly or by cover).
std::int32_t Search(const ParseCandidate& c, std::int32_t slot, ElementHintMask mask,
                    bool exact) {
  // The slot is tested first, since Word would index outside the rows. A mask of 0 passes the
  // second test: by cover it matches the first alternative, exactly it matches none, as the list
  // ends at 0.
  if (!IsSlot(slot) || (mask & ~Word(c, slot, 0)) != 0) return kNotFound;
  for (int j = 1; j <= ParseCandidate::kMaxEntries; ++j) {
    const ElementHintMask a = Word(c, slot, j);
    if (a == 0) break;
    if (exact ? a == mask : (a & mask) == mask) return j;
  }
  return kNotFound;
}

// Alternative 1 := (hints, tag, rule), the combined mask := hints, and the
// list ends after it.
void KeepOne(ParseCandidate& c, std::int32_t slot, ElementHintMask hints, std::int32_t tag,
             std::int32_t rule) {
  c.HintRecords[slot][0] = static_cast<std::int32_t>(hints);
  c.HintRecords[slot][1] = static_cast<std::int32_t>(hints);
  // This 0 ends the list, so whatever older words follow it are no longer read by Search.
  c.HintRecords[slot][2] = 0;
  c.EntryFlags[slot][1] = tag;
  c.EntryWords[slot][1] = rule;
}

}  // namespace

bool SlotHasAlternative(const ParseCandidate& candidate, std::int32_t slot, ElementHintMask mask) {
  return Search(candidate, slot, mask, true) != kNotFound;
}

bool SlotHasCoveringAlternative(const ParseCandidate& candidate, std::int32_t slot,
                                ElementHintMask mask) {
  return Search(candidate, slot, mask, false) != kNotFound;
}

std::int32_t FindCoveringAlternative(const ParseCandidate& candidate, std::int32_t slot,
                                     ElementHintMask mask) {
  return Search(candidate, slot, mask, false);
}

void GetCoveringAlternative(ElementHintMask& out, const ParseCandidate& candidate,
                            std::int32_t slot, ElementHintMask mask) {
  const std::int32_t j = Search(candidate, slot, mask, false);
  out = j == kNotFound ? 0 : Word(candidate, slot, j);
}

void NarrowSlot(ParseCandidate& candidate, std::int32_t slot, ElementHintMask narrowed,
                ElementHintMask mask) {
  if (!IsSlot(slot)) return;
  const std::int32_t j = Search(candidate, slot, mask, false);
  if (j == kNotFound) {
    KeepOne(candidate, slot, narrowed, static_cast<std::int32_t>(narrowed), 0);
  } else {
    // The tag and rule go by value, so they are read from place j before KeepOne overwrites place
    // 1.
    KeepOne(candidate, slot, narrowed, candidate.EntryFlags[slot][j], candidate.EntryWords[slot][j]);
  }
}

void NarrowSlotToCovering(ParseCandidate& candidate, std::int32_t slot, ElementHintMask mask) {
  const std::int32_t j = Search(candidate, slot, mask, false);
  if (j == kNotFound) return;
  KeepOne(candidate, slot, Word(candidate, slot, j), candidate.EntryFlags[slot][j],
          candidate.EntryWords[slot][j]);
}

void RemoveCoveringAlternative(ParseCandidate& candidate, std::int32_t slot,
                               ElementHintMask mask) {
  if (!IsSlot(slot)) return;
  const std::int32_t found = Search(candidate, slot, mask, false);
  std::int32_t* hints = candidate.HintRecords[slot];
  if (found != kNotFound) {
    std::int32_t* tags = candidate.EntryFlags[slot];
    std::int32_t* rules = candidate.EntryWords[slot];
    // With masks 1, 6, 8 and a search for 4, place 2 is dropped: the list becomes 1, 8 and the
    // combined mask 9.
    for (int k = found; k < ParseCandidate::kMaxEntries; ++k) {
      hints[k] = hints[k + 1], tags[k] = tags[k + 1], rules[k] = rules[k + 1];
    }
    const int last = ParseCandidate::kMaxEntries;
    hints[last] = 0, tags[last] = 0, rules[last] = 0;
  }
  // This runs even when nothing was removed, so the combined mask is then rebuilt from the list as
  // it stands.
  std::int32_t combined = 0;
  for (int k = 1; k <= ParseCandidate::kMaxEntries && hints[k] != 0; ++k) combined |= hints[k];
  hints[0] = combined;
}

}  // namespace QV

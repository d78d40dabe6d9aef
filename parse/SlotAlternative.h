// SlotAlternative: the operations on the alternatives of one slot of a
// ParseCandidate that the country finishing steps use before the
// combination choice.
//
// A slot k holds in HintRecords[k] word 0 the OR of its alternatives and in
// words 1 to 11 the alternatives' hint masks, ended by the first 0;
// EntryFlags[k] holds their source tags and EntryWords[k] their rule ids.
// A mask M is covered by an alternative A when A holds every bit of M. A
// search fails at once when M has a bit the slot's combined mask lacks.
// Scores are never moved. A slot outside 1 to 21 reads as an empty slot:
// every search fails and every edit does nothing.
//
//     if (SlotHasCoveringAlternative(c, 3, D_NR)) NarrowSlotToCovering(c, 3, D_NR);
//
// None allocates; thread-safety: one parse, one thread.
#ifndef QV_PARSE_SLOTALTERNATIVE_H
#define QV_PARSE_SLOTALTERNATIVE_H

#include <cstdint>

#include "parse/ElementHints.h"
#include "parse/ParseCandidate.h"

namespace QV {

// True when an alternative equals M.
bool SlotHasAlternative(const ParseCandidate& candidate, std::int32_t slot, ElementHintMask mask);
// True when an alternative covers M.
bool SlotHasCoveringAlternative(const ParseCandidate& candidate, std::int32_t slot,
                                ElementHintMask mask);
// The number (1 to 11) of the first alternative covering M; -1 when none.
std::int32_t FindCoveringAlternative(const ParseCandidate& candidate, std::int32_t slot,
                                     ElementHintMask mask);
// The hint mask of the first alternative covering M (0 when none) into `out`.
void GetCoveringAlternative(ElementHintMask& out, const ParseCandidate& candidate,
                            std::int32_t slot, ElementHintMask mask);
// The slot keeps one alternative, `narrowed`, with the rule id and source
// tag of the first alternative covering M (rule 0 and tag `narrowed` when
// none covers it).
void NarrowSlot(ParseCandidate& candidate, std::int32_t slot, ElementHintMask narrowed,
                ElementHintMask mask);
// The slot keeps only its first alternative covering M; nothing changes
// when none covers it.
void NarrowSlotToCovering(ParseCandidate& candidate, std::int32_t slot, ElementHintMask mask);
// Removes the first alternative covering M (later ones move up with their
// tags and rule ids) and recomputes the combined mask.
void RemoveCoveringAlternative(ParseCandidate& candidate, std::int32_t slot,
                               ElementHintMask mask);

}  // namespace QV

#endif  // QV_PARSE_SLOTALTERNATIVE_H

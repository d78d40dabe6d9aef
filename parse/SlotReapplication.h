// SlotReapplication: a second chance for the slots of a line group that the
// rule passes left without a reading (or with a bare house number, or in
// GBR and IRL a bare building): single sub-grammars run on the slot's range
// in an order fixed by the kind of line and by what the neighbouring slots
// and the input hold, and every reading a grammar accepts becomes a new
// alternative of the slot.
//
//     ReapplySubGrammars(parser, workspace, LINE_DELIVERY, group.FirstCandidate(),
//                        group.Lines, effectiveMode, 2);
//
// Per slot k the candidate holds: the permitted hints in ExpectedHints[k],
// the permitted kinds (1 recipient, 2 delivery, 4 last line) in Zones[k],
// the kinds of the alternatives present in FoundZones[k] (word 0: over the
// candidate), the alternative counts in EntryCounts. Slots past the
// candidate's 21 are left alone. Thread-safety: one parse, one thread.
#ifndef QV_PARSE_SLOTREAPPLICATION_H
#define QV_PARSE_SLOTREAPPLICATION_H

#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/ParseCandidate.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// The score thresholds of the re-application.
constexpr std::int32_t kCountryStopScore = 90;
constexpr std::int32_t kCountryNarrowScore = 70;
constexpr std::int32_t kDeliveryServiceNarrowScore = 70;
constexpr std::int32_t kElementStopScore = 90;

// The default street reading a delivery slot gets in pass 2.
constexpr std::int32_t kDefaultStreetScore = 30;

// Runs the grammars on the slots of one line group (`setKind` 16, 1 or 2)
// for pass 1 or 2. Returns 0 for a group without slots, else 1.
int ReapplySubGrammars(GeneralParser& parser, ParseWorkspace& workspace, std::uint32_t setKind,
                       ParseCandidate& candidate, const ParseValueList<TokenRange>& slots,
                       std::int32_t effectiveMode, std::uint32_t pass);

// The kinds of a hint mask: 1 recipient, 2 delivery, 4 last line, 8 residue.
std::int32_t KindsOfHints(ElementHintMask hints);

}  // namespace QV

#endif  // QV_PARSE_SLOTREAPPLICATION_H

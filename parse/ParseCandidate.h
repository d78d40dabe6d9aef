// ParseCandidate: the per-line state of one candidate reading of a line
// group, and CombinationSlot, the work record of the combination scoring.
//
// Every array is indexed by the line slot k, 0 to 21: slot k stands for line
// k of the group (slot 0 for the group's leading entry, which gathers
// group-wide totals). A line's hint record holds in word 0 the OR of its
// entries and in words 1 to 11 its hint entries (alternative readings), 0
// meaning free; the flag, score and word records run parallel to it.
//
//     ParseCandidate c;            // every word 0
//     c.HintRecords[3][1] = D_ST;  // first entry of line 3
//     c.Reset();
//
// Plain data; one owner, one thread.
#ifndef QV_PARSE_PARSECANDIDATE_H
#define QV_PARSE_PARSECANDIDATE_H

#include <cstdint>
#include <cstring>

namespace QV {

struct ParseCandidate {
  static constexpr int kSlotCount = 22;
  static constexpr int kRecordWords = 12;
  static constexpr int kMaxEntries = kRecordWords - 1;

  // Hint entries recorded on line k; word 0 the total over all lines.
  std::int32_t EntryCounts[kSlotCount];
  // Work words of the combination scoring.
  std::int32_t SecondRow[kSlotCount];
  // The hints line k may carry.
  std::uint32_t ExpectedHints[kSlotCount];
  // Word 0 the line's hint mask (record 0: over all lines), words 1-11 its entries.
  std::int32_t HintRecords[kSlotCount][kRecordWords];
  // A flag word per entry (the source tag of a chosen reading).
  std::int32_t EntryFlags[kSlotCount][kRecordWords];
  // The score of each entry.
  std::int32_t EntryScores[kSlotCount][kRecordWords];
  // A further word per entry (the rule id of a chosen reading).
  std::int32_t EntryWords[kSlotCount][kRecordWords];
  // The zones line k may belong to (1 recipient, 2 delivery, 4 locality).
  std::int32_t Zones[kSlotCount];
  // The zones of the hints recorded on line k (8: residue).
  std::int32_t FoundZones[kSlotCount];

  ParseCandidate() { Reset(); }
  // Every word of the nine arrays becomes 0.
  void Reset() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
};

struct CombinationSlot {
  std::int32_t Words[6] = {};
};

}  // namespace QV

#endif  // QV_PARSE_PARSECANDIDATE_H

// The number parts of the text records that the reference scoring reads:
// parsing the pieces of a candidate text record (its entries' texts joined
// by 0xAC) into their house-number ranges, finding entries by id, and
// parsing one section of a reference view.
//
//     ParseCandidateTextEntries(record, dialect);      // "12" 0xAC "3A"
//     std::uint64_t e = FindEntryById(record, 5);      // -1 when none
//
// Thread-safety: the caller's records only; nothing allocates.

#ifndef QV_PROCESSORS_CANDIDATETEXTPARSING_H
#define QV_PROCESSORS_CANDIDATETEXTPARSING_H

#include <cstdint>

#include "processors/candidates/CandidateTextRecord.h"
#include "processors/search/ReferenceRecordView.h"

namespace QV {

// Parses piece i of the record's Latin-1 copy (written from its text first
// when empty) into entry i's range: both parities for ids above 1, the
// record's parse mode set to `parseMode` and used as the parse type.
// Pieces beyond the entries are ignored.
void ParseCandidateTextEntries(CandidateTextRecord& record, std::int32_t parseMode);
// The first entry with `id`; all bits set when none.
std::uint64_t FindEntryById(const CandidateTextRecord& record, std::uint64_t id);
// Entries whose id is 5, 6 or 7.
std::uint64_t CountSubBuildingEntries(const CandidateTextRecord& record);
// The first such entry at or after `start`; all bits set when none.
std::uint64_t NextSubBuildingEntry(const CandidateTextRecord& record, std::uint64_t start);
// Section k's text parsed into its range (both parities for k > 1, the
// view's parse mode as the type).
void ParseReferenceSection(ReferenceRecordView& view, std::int64_t k);

}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATETEXTPARSING_H

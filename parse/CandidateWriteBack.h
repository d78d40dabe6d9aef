// CandidateWriteBack: writes one built parse result into a fresh result
// address record, every element with the three origin values of its first
// token, each element kind up to its cap; values that find no place become
// residue.
//
//     for (uint64_t i = 0; i < ws.ResultCount; ++i) {
//       AddressRecord out(allocator);
//       WriteCandidate(ws, input, out, i);
//     }
//
// A result is written once: the write-back marks its house numbers as
// written, orders its postal codes and appends the moved values to its
// residue list. Thread-safety: one parse, one thread.
#ifndef QV_PARSE_CANDIDATEWRITEBACK_H
#define QV_PARSE_CANDIDATEWRITEBACK_H

#include <cstdint>

#include "model/AddressRecord.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// The Link of a house number once it has been written.
constexpr std::int32_t kHouseNumberWritten = 0x0F0F0F0F;

// Writes saved result `index` into `out`; nothing when there is no such
// result.
void WriteCandidate(ParseWorkspace& workspace, const AddressRecord& input, AddressRecord& out,
                    std::uint64_t index);

// Order of two postal codes: negative when a comes first, positive when b
// does, 0 when equal. Hinted codes first, then one with a leading country
// code, then one whose length fits the country's window, then fewer
// corrections, then the later input.
int PostalCodeOrder(const PostalCodeValue& a, const PostalCodeValue& b);

}  // namespace QV

#endif  // QV_PARSE_CANDIDATEWRITEBACK_H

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

// The postal-code length window {shortest, longest} of a country; {0, 0}
// for countries without one and for indexes outside 0 to 250.
struct PostalCodeLength {
  std::uint64_t shortest;
  std::uint64_t longest;
};
PostalCodeLength PostalCodeLengths(std::int32_t country);

// Stand-in: the keyword recognisers' postal-code checking context; "Main-
// road grammar rules" replaces it. Checks a text as a postal code of the
// expected length: a leading country code ("D-", "FR-"), the length of the
// code without separators against the window around the expected length,
// and the look-alike letters O and I that would need correcting.
struct CountryParseContext {
  std::int32_t expectedLength = 0;
  bool countryCodeFlag = false;
  bool lengthFlag = false;
  std::int32_t corrections1 = 0;
  std::int32_t corrections2 = 0;

  void CheckSegment(const UniString& text);
};

}  // namespace QV

#endif  // QV_PARSE_CANDIDATEWRITEBACK_H

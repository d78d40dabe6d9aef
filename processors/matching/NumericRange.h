// NumericRange: the simpler numeric house-number range of Thailand and the
// USA (10/2-10/8, 12A, 5-9): numbers with a sub-number after '/' or a
// letter, compared as values.
//
//     NumericRange input, reference;
//     NumericRange::Parse(input, in, in + n);           // "10/5"
//     NumericRange::Parse(reference, ref, ref + m);     // "10/2-10/8"
//     std::int32_t score = NumericRange::Compare(input, reference, false);
//
// A score of 0 means "no opinion": the caller falls back to NumberRange.
// Parities: 0 odd, 1 even, 2 any. Numbers stop growing at 10^12 so that
// long digit runs cannot wrap.
//
// Thread-safety: plain data.

#ifndef QV_PROCESSORS_NUMERICRANGE_H
#define QV_PROCESSORS_NUMERICRANGE_H

#include <cstdint>

#include "processors/matching/NumberTextComparers.h"

namespace QV {

struct NumericRange {
  std::uint64_t low = 0;
  std::uint64_t lowSub = 0;
  std::uint64_t high = 0;
  std::uint64_t highSub = 0;
  std::uint8_t lowLetter = 0;
  std::uint8_t highLetter = 0;
  std::int32_t parity = 2;

  void Reset() { *this = NumericRange(); }

  static void Parse(NumericRange& range, ByteCursor start, ByteCursor end);
  // One bound: an optional leading letter with digits after it, or digits
  // with an optional letter; then '/' and a letter or a sub-number. Moves
  // `cursor` past what it read.
  static void ParseBound(std::uint64_t& value, std::uint64_t& sub, std::uint8_t& letter,
                         ByteCursor& cursor, ByteCursor end);
  static std::int32_t Compare(const NumericRange& input, const NumericRange& reference,
                              bool lenientParity);
};

// Reads and consumes the digits at the cursor; their value (capped).
std::uint64_t ReadDecimal(ByteCursor& cursor, ByteCursor end);
// Consumes one byte and returns it upper-cased (0 at the end).
std::uint8_t ReadUpperByte(ByteCursor& cursor, ByteCursor end);

}  // namespace QV

#endif  // QV_PROCESSORS_NUMERICRANGE_H

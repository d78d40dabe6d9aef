// NumberRange: one parsed alternative of a house-number text, such as 2-40,
// 1~9, 12A, 5-, "S/N" or 1/2, and the comparison that scores an input
// number against a reference range on the 0..1,000,000 scale.
//
//     NumberRange input, reference;
//     NumberRange::Parse(input, in, in + n, false, 0);          // "15"
//     NumberRange::Parse(reference, ref, ref + m, false, 0);    // "1-21"
//     std::int32_t score = NumberRange::Compare(input, reference, 1, country);
//
// Texts are 8-bit Latin-1 byte ranges (start, end); the range keeps
// pointers into them, so the text must outlive it. Parse types and
// comparison modes (dialects): 0 default; 1 Canada (numbers start at the
// first byte, both bounds single); 2 GBR and MEX (numbers start at the
// first byte); 3 IND, FRA and USA; 4 the escaped dialect (a backslash
// introduces a letter and a numeric qualifier).
//
// Forms: 0 nothing usable, 1 a bare number, 2 a number with something after
// it, 3 text without a number, 4 a range low-sep-high, 5 a range with extra
// text, 6 an open range whose separator is the last byte (12-).
// Parities: 0 odd, 1 even, 2 any. Suffix codes: A-Z 1-26; 1/4 (or the byte
// 0xBC) 27, 1/2 (0xBD) 28, 3/4 (0xBE) 29.
//
// Thread-safety: plain data; nothing allocates.

#ifndef QV_PROCESSORS_NUMBERRANGE_H
#define QV_PROCESSORS_NUMBERRANGE_H

#include <cstdint>

#include "processors/NumberTextComparers.h"

namespace QV {

// One bound of a range.
struct NumberBound {
  ByteCursor textStart = nullptr;
  ByteCursor numberStart = nullptr;
  ByteCursor numberEnd = nullptr;
  ByteCursor textEnd = nullptr;
  std::int32_t parity = 2;
  std::uint8_t single = 1;  // nothing but an accepted suffix follows the number
  std::int64_t suffix = 0;

  void Reset() { *this = NumberBound(); }
  // Single flag and suffix code from the bytes between the number's end and
  // the bound's text end.
  void ParseSuffix();
  bool HasNumber() const { return numberEnd > numberStart; }
  std::int64_t Digits() const { return numberEnd - numberStart; }
};

struct NumberRange {
  NumberBound low;
  NumberBound high;
  std::uint8_t letter = 0;
  std::int32_t form = 0;
  // Not read by the comparison.
  std::uint64_t spare[4] = {};
  std::uint8_t spareBytes[2] = {};
  std::int32_t spareValue = 2;

  void Reset() { *this = NumberRange(); }

  // Fills `range` from the alternative [start, end); `bothParities` makes
  // every range parity 2.
  static void Parse(NumberRange& range, ByteCursor start, ByteCursor end, bool bothParities,
                    std::int32_t type);
  // The score of `input` against `reference` in comparison mode `mode`.
  static std::int32_t Compare(const NumberRange& input, const NumberRange& reference,
                              std::int32_t mode, std::int32_t country);
};

}  // namespace QV

#endif  // QV_PROCESSORS_NUMBERRANGE_H

// NumberRange: one parsed alternative of a house-number text such as "2-40",
// "1~9", "12A", "5-", "S/N" or "1/2": a low and a high bound over the bytes
// of a Latin-1 text (pointers into it; nothing is copied or owned), the
// letter after the low number and the form of the alternative; and the
// comparison that scores an input number against a reference range on the
// 0..1,000,000 scale.
//
//     NumberRange input, reference;
//     NumberRange::Parse(input, in, in + n, false, 1);          // "15"
//     NumberRange::Parse(reference, ref, ref + m, false, 1);    // "1-21"
//     std::int32_t score = NumberRange::Compare(input, reference, 1, country);
//
// Parse types and comparison modes (dialects): 0 default; 1 Canada (numbers
// start at the first byte, both bounds single); 2 GBR and MEX (numbers
// start at the first byte); 3 IND, FRA and USA; 4 the escaped dialect (a
// backslash introduces a letter and a numeric qualifier).
//
// Forms: 0 nothing usable, 1 a bare number, 2 a number with something after
// it, 3 text without a number, 4 a range low-separator-high, 5 a range with
// extra text, 6 an open range whose separator is the last byte ("12-").
// Parities: 0 odd, 1 even, 2 any. Suffix codes: a letter A-Z after the
// number 1-26, a quarter ("1/4" or the byte 0xBC) 27, a half 28, three
// quarters 29.
//
// A plain record; copying it copies the pointers. Nothing allocates.

#ifndef QV_PROCESSORS_NUMBERRANGE_H
#define QV_PROCESSORS_NUMBERRANGE_H

#include <cstdint>

namespace QV {

struct NumberBound {
  const char* m_pTextStart = nullptr;
  const char* m_pNumberStart = nullptr;
  const char* m_pNumberEnd = nullptr;
  const char* m_pTextEnd = nullptr;
  std::int32_t m_i32Parity = 2;
  // 1 when nothing but an accepted suffix follows the number.
  std::uint8_t m_bSingle = 0;
  std::int64_t m_i64Suffix = 0;

  // Pointers null, parity 2 (any), single flag 1, suffix 0.
  void Reset() {
    *this = NumberBound();
    m_bSingle = 1;
  }
  // Single flag and suffix code from the bytes between the number's end and
  // the bound's text end.
  void ParseSuffix();
  bool HasNumber() const { return m_pNumberEnd > m_pNumberStart; }
  std::int64_t Digits() const { return m_pNumberEnd - m_pNumberStart; }
};

struct NumberRange {
  NumberBound m_low;
  NumberBound m_high;
  std::uint8_t m_bLetter = 0;
  std::int32_t m_i32Form = 0;
  std::int64_t m_ai64Spare[4] = {};
  std::uint8_t m_abSpare[2] = {};
  std::int32_t m_i32Last = 0;

  // The parse state: pointers null, parities 2, single flags 1, suffixes 0,
  // letter 0, form 0, the spare words 0 and the last value 2.
  void Reset() {
    *this = NumberRange();
    m_low.Reset();
    m_high.Reset();
    m_i32Last = 2;
  }
  // All zero: form 0, parities 0, single flags 0 (the empty section of a
  // reference view).
  void Zero() {
    *this = NumberRange();
    m_low.m_i32Parity = 0;
    m_high.m_i32Parity = 0;
  }

  // Fills `range` from the alternative [start, end); `bothParities` makes
  // every range parity 2.
  static void Parse(NumberRange& range, const char* start, const char* end, bool bothParities,
                    std::int32_t type);
  // The score of `input` against `reference` in comparison mode `mode`.
  static std::int32_t Compare(const NumberRange& input, const NumberRange& reference,
                              std::int32_t mode, std::int32_t country);
};

}  // namespace QV

#endif  // QV_PROCESSORS_NUMBERRANGE_H

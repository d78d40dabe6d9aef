// NumberFormInfo: what the number-form dictionaries know of a written number
// ("21", "021", "21ST", "XXI", "TWENTYONE", "VINGT ET UN"): its value, the
// kind of form and its class, and two flags of word forms.
//
// The not-found record is {-1, NF_NONE, 0, 0, 0}.

#ifndef QV_MATCH_TABLES_NUMBERFORMINFO_H
#define QV_MATCH_TABLES_NUMBERFORMINFO_H

#include <cstdint>

namespace QV {

enum NumberFormKind : std::int32_t {
  NF_NONE = 0,
  NF_CARDINAL_WORD = 1,    // "TWENTYONE", "VINGT ET UN"
  NF_ORDINAL_WORD = 2,     // "TWENTYFIRST", "VIGESIMO PRIMEIRO"
  NF_HYPHEN_CARDINAL = 3,  // "TWENTY-ONE"
  NF_HYPHEN_ORDINAL = 4,   // "TWENTY-FIRST"
  NF_DIGITS = 5,           // "21"
  NF_DIGIT_ORDINAL = 6,    // "21ST", "21E", "21O", "21A"
  NF_ROMAN = 7,            // "XXI"
  NF_DIGITS_PERIOD = 8,    // "21." (never stored)
  NF_ROMAN_PERIOD = 9,     // "XXI." (never stored)
  NF_ZERO_PADDED = 10,     // "021"
  NF_OTHER = 11,           // a number without an entry (never stored)
};

// Classes of m_i32NumberClass.
enum NumberFormClass : std::int32_t {
  kNumberClassNone = 0,
  kNumberClassNumeric = 1,  // kinds 5, 6, 10
  kNumberClassWord = 2,     // kinds 1 to 4
  kNumberClassRoman = 4,    // kind 7
  kNumberClassOther = 8,    // given by the standardiser
};

struct NumberFormInfo {
  std::int32_t m_i32Value;
  std::int32_t m_i32NumberKind;
  std::int32_t m_i32NumberClass;
  std::uint8_t m_ui8TensWord;
  std::uint8_t m_ui8Compound;

  bool operator==(const NumberFormInfo&) const = default;
};

inline constexpr NumberFormInfo kNumberFormNotFound = {-1, NF_NONE, 0, 0, 0};

}  // namespace QV

#endif  // QV_MATCH_TABLES_NUMBERFORMINFO_H

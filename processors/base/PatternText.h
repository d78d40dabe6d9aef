// Small text tests shared by the country processor's word-pattern, run and
// street-word steps.
//
// Thread-safety: plain functions.

#ifndef QV_PROCESSORS_PATTERNTEXT_H
#define QV_PROCESSORS_PATTERNTEXT_H

#include <cstdint>
#include <string_view>

#include "text/UniString.h"
#include "text/constants/CountryIndex.h"

namespace QV {

inline std::u16string_view UnitsOf(const UniString& s) { return {s.GetUnits(), s.GetUnitLength()}; }

inline bool HasUnit(const UniString& s, char16_t u) {
  return UnitsOf(s).find(u) != std::u16string_view::npos;
}

inline bool IsBlankOrEmpty(const UniString& s) {
  return UnitsOf(s).find_first_not_of(u' ') == std::u16string_view::npos;
}

// The countries whose words may keep a non-Latin key.
inline bool IsNonLatinScriptCountry(std::int32_t c) {
  switch (c) {
    case Country::kBGR: case Country::kBLR: case Country::kCHN: case Country::kGRC:
    case Country::kHKG: case Country::kJPN: case Country::kKAZ: case Country::kKOR:
    case Country::kMAC: case Country::kMKD: case Country::kRUS: case Country::kTHA:
    case Country::kTWN: case Country::kUKR:
      return true;
    default:
      return false;
  }
}

// Upper-cases a text whose class flags show lower-case letters (the range
// form when it holds characters above U+00FF); false when it did nothing.
inline bool UpperCaseIfNeeded(UniString& text) {
  if (text.IsEmpty() || (text.GetClassFlags() & 0x20000) == 0) return false;
  if ((text.GetClassFlags() & 0x200000) != 0) {
    text.ToUpperRange(0, -1);
  } else {
    text.ToUpper();
  }
  return true;
}

// Level 1..6 of an entry's level flags; 0 when none.
inline std::uint32_t LevelOfFlags(std::uint32_t flags) {
  for (std::uint32_t level = 1; level <= 6; ++level) {
    if ((flags >> (level - 1) & 1u) != 0) return level;
  }
  return 0;
}

}  // namespace QV

#endif  // QV_PROCESSORS_PATTERNTEXT_H

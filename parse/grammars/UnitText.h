// UnitText: small helpers of the word recognisers that work on a text's
// UTF-16 units: setting a string from units, and trimming white space.
//
// Thread-safety: pure functions.
#ifndef QV_PARSE_GRAMMARS_UNITTEXT_H
#define QV_PARSE_GRAMMARS_UNITTEXT_H

#include <cstdint>
#include <string_view>

#include "text/UniString.h"

namespace QV {

inline void AssignUnitView(UniString& out, std::u16string_view units) {
  out.AssignUnits(units.data(), static_cast<std::uint32_t>(units.size()));
}

// Blank, tab, no-break space and the ideographic space.
inline bool IsWhiteUnit(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u3000';
}

// The units without white space at either end.
inline std::u16string_view TrimWhiteUnits(std::u16string_view s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && IsWhiteUnit(s[b])) ++b;
  while (e > b && IsWhiteUnit(s[e - 1])) --e;
  return s.substr(b, e - b);
}

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_UNITTEXT_H

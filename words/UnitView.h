// The UTF-16 units of a string as a view, for exact unit-by-unit comparisons
// with other strings and with literals.
#pragma once

#include <string_view>

#include "text/UniString.h"

namespace QV {

inline std::u16string_view UnitView(const UniString& s) {
  return {s.GetUnits(), s.GetUnitLength()};
}

}  // namespace QV

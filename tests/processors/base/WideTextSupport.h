// Texts with characters above U+00FF for the processor-hook tests: a string
// from UTF-16 units and the units of a string for comparison.

#ifndef QV_TESTS_PROCESSORS_WIDETEXTSUPPORT_H
#define QV_TESTS_PROCESSORS_WIDETEXTSUPPORT_H

#include <string>

#include "text/UniString.h"

namespace QV::ProcessorTesting {

inline UniString Wide(const char16_t* units) {
  UniString s;
  s.AssignUnits(units, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(units)));
  return s;
}

inline std::u16string UnitsOf(const UniString& s) {
  return std::u16string(s.GetUnits(), s.GetUnitLength());
}

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_WIDETEXTSUPPORT_H

// Small text helpers of the parser's tests.
#ifndef QV_TESTS_PARSE_PARSETESTTEXT_H
#define QV_TESTS_PARSE_PARSETESTTEXT_H

#include <string>

#include "text/UniString.h"

namespace QV {
namespace testtext {

inline std::u16string U(const UniString& s) {
  return std::u16string(s.GetUnits(), s.GetUnitLength());
}

inline UniString Text(const std::u16string& s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

}  // namespace testtext
}  // namespace QV

#endif  // QV_TESTS_PARSE_PARSETESTTEXT_H

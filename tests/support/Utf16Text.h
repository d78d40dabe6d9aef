// Test helpers between UniString and UTF-16 literals: U(u"...") builds a
// string, S() reads its units back, Narrow() shows units as ASCII ('?' for
// the others) for failure messages.

#ifndef QV_TESTS_SUPPORT_UTF16TEXT_H
#define QV_TESTS_SUPPORT_UTF16TEXT_H

#include <cstdint>
#include <string>

#include "text/UniString.h"

namespace QV::Testing {

inline UniString U(const std::u16string& s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

inline std::u16string S(const UniString& s) {
  return std::u16string(s.GetUnits() == nullptr ? u"" : s.GetUnits(), s.GetUnitLength());
}

inline std::string Narrow(const std::u16string& s) {
  std::string out;
  for (char16_t c : s) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

inline std::string Narrow(const UniString& s) { return Narrow(S(s)); }

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_UTF16TEXT_H

// Helpers shared by the lexicon tests.

#ifndef QV_TESTS_LEXICON_LEXICONTESTSUPPORT_H
#define QV_TESTS_LEXICON_LEXICONTESTSUPPORT_H

#include <string>

#include "text/UniString.h"

namespace QV::test {

// The string's units as UTF-8 (no surrogate pairs, as the tests use).
inline std::string Utf8(const UniString& s) {
  std::string out;
  for (std::uint32_t i = 0; i < s.GetUnitLength(); ++i) {
    const char16_t u = s.GetUnits()[i];
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

}  // namespace QV::test

#endif  // QV_TESTS_LEXICON_LEXICONTESTSUPPORT_H

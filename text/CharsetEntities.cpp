// Decoding of numeric and named character references.

#include "text/CharsetEntities.h"

#include "text/UniString.h"

namespace QV {

namespace {

struct EntityName {
  const char* name;
  std::uint32_t codePoint;
};

// Stand-in: the five names of XML; the entity-name table of the conversion
// subsystem replaces this list.
constexpr EntityName kEntityNames[] = {
    {"amp", 0x26}, {"apos", 0x27}, {"gt", 0x3E}, {"lt", 0x3C}, {"quot", 0x22},
};

// Longest name that can be a reference.
constexpr std::uint32_t kMaxEntityName = 7;

int HexDigitValue(char16_t u) {
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

bool IsAsciiAlnum(char16_t u) {
  return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// Reads a numeric reference at units[at] == '&', units[at + 1] == '#'.
// Returns the units it spans (0 when it is not one) and its code point.
std::uint32_t ReadNumericReference(const char16_t* units, std::uint32_t n, std::uint32_t at,
                                   std::uint32_t& codePoint) {
  std::uint32_t i = at + 2;
  int base = 10;
  if (i < n && (units[i] == u'x' || units[i] == u'X')) {
    base = 16;
    ++i;
  }
  const std::uint32_t firstDigit = i;
  std::uint32_t value = 0;
  bool tooLarge = false;
  for (; i < n; ++i) {
    const int d = base == 16 ? HexDigitValue(units[i])
                             : (units[i] >= u'0' && units[i] <= u'9' ? units[i] - u'0' : -1);
    if (d < 0) break;
    if (!tooLarge) {
      value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(d);
      if (value > 0x10FFFF) tooLarge = true;
    }
  }
  if (i == firstDigit) return 0;
  if (tooLarge || value == 0 || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  if (i < n && units[i] == u';') ++i;
  codePoint = value;
  return i - at;
}

// Reads a named reference at units[at] == '&'. Returns the units it spans
// (0 when it is not one) and its code point.
std::uint32_t ReadNamedReference(const char16_t* units, std::uint32_t n, std::uint32_t at,
                                 std::uint32_t& codePoint) {
  std::uint32_t i = at + 1;
  while (i < n && i - (at + 1) <= kMaxEntityName && IsAsciiAlnum(units[i])) ++i;
  const std::uint32_t length = i - (at + 1);
  if (length == 0 || length > kMaxEntityName || i >= n || units[i] != u';') return 0;
  codePoint = LookupCharacterEntity(units + at + 1, length);
  return codePoint == 0 ? 0 : length + 2;
}

}  // namespace

std::uint32_t LookupCharacterEntity(const char16_t* name, std::uint32_t length) {
  for (const EntityName& e : kEntityNames) {
    std::uint32_t k = 0;
    while (k < length && e.name[k] != '\0' && static_cast<char16_t>(e.name[k]) == name[k]) ++k;
    if (k == length && e.name[k] == '\0') return e.codePoint;
  }
  return 0;
}

int DecodeCharacterEntities(UniString& text) {
  std::uint32_t* lengthField = nullptr;
  char16_t* units = text.GetBufferAndLengthField(&lengthField);
  const std::uint32_t n = *lengthField;
  std::uint32_t r = 0;
  while (r < n && units[r] != u'&') ++r;
  if (r == n) return 0;
  std::uint32_t w = r;
  while (r < n) {
    const char16_t u = units[r];
    if (u == u'&') {
      std::uint32_t cp = 0;
      const std::uint32_t span = (r + 1 < n && units[r + 1] == u'#')
                                     ? ReadNumericReference(units, n, r, cp)
                                     : ReadNamedReference(units, n, r, cp);
      if (span != 0) {
        // Every reference spans at least as many units as it writes: a
        // supplementary value needs five decimal or "x" and five hexadecimal
        // digits, so the writer never overtakes the reader.
        if (cp > 0xFFFF) {
          cp -= 0x10000;
          units[w++] = static_cast<char16_t>(0xD800 + (cp >> 10));
          units[w++] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
          units[w++] = static_cast<char16_t>(cp);
        }
        r += span;
        continue;
      }
    }
    units[w++] = u;
    ++r;
  }
  units[w] = 0;
  *lengthField = w;
  return 0;
}

}  // namespace QV

// Decoding of numeric and named character references.

#include "text/charset/CharsetEntities.h"

#include "text/CharClass.h"
#include "text/CodePointPredicates.h"
#include "text/tables/EntityNameTable.h"
#include "text/UniString.h"

namespace QV {

namespace {

// Characters collected after '&' for a name, its ';' not counted.
constexpr std::uint32_t kMaxReferenceName = 8;

int DigitValue(char16_t u, int base) {
  if (base == 16) return HexDigitValue(u);
  return u >= u'0' && u <= u'9' ? u - u'0' : -1;
}

// Reads a numeric reference at units[at] == '&', units[at + 1] == '#'.
// Returns the units it spans, ';' included (0 when it is none), and its
// code point.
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
  for (int d; i < n && (d = DigitValue(units[i], base)) >= 0; ++i) {
    if (!tooLarge) {
      value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(d);
      if (value > 0x10FFFF) tooLarge = true;
    }
  }
  if (i == firstDigit || i >= n || units[i] != u';') return 0;
  if (tooLarge || value == 0 || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  codePoint = value;
  return i + 1 - at;
}

// Reads a named reference at units[at] == '&'. Returns the units it spans,
// ';' included (0 when it is none), and its code point.
std::uint32_t ReadNamedReference(const char16_t* units, std::uint32_t n, std::uint32_t at,
                                 std::uint32_t& codePoint) {
  std::uint32_t i = at + 1;
  while (i < n && i - (at + 1) < kMaxReferenceName && units[i] != u';' && units[i] != u'&') ++i;
  const std::uint32_t length = i - (at + 1);
  if (length == 0 || i >= n || units[i] != u';') return 0;
  codePoint = LookupCharacterEntity(units + at + 1, length);
  return codePoint == 0 ? 0 : length + 2;
}

}  // namespace

std::uint32_t LookupCharacterEntity(const char16_t* name, std::uint32_t length) {
  std::uint8_t bytes[kMaxReferenceName];
  if (length == 0 || length > kMaxReferenceName) return 0;
  for (std::uint32_t k = 0; k < length; ++k) {
    if (name[k] == 0 || name[k] > 0x7F) return 0;
    bytes[k] = static_cast<std::uint8_t>(name[k]);
  }
  return EntityNameCode(LookupEntityName(bytes, length));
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
    if (u == u'&' && r + 1 < n && units[r + 1] != u'&' && units[r + 1] != u';') {
      std::uint32_t cp = 0;
      const std::uint32_t span = units[r + 1] == u'#' ? ReadNumericReference(units, n, r, cp)
                                                      : ReadNamedReference(units, n, r, cp);
      if (span != 0) {
        // Every reference spans more units than it writes: a supplementary
        // value needs five decimal or "x" and five hexadecimal digits, so the
        // writer never overtakes the reader.
        if (cp > 0xFFFF) {
          units[w++] = HighSurrogateOf(cp);
          units[w++] = LowSurrogateOf(cp);
        } else {
          units[w++] = static_cast<char16_t>(cp);
        }
        r += span;
        continue;
      }
    }
    // Not a reference: the '&' is copied and the reading carries on after
    // it, so the collected characters are copied as they stand.
    units[w++] = u;
    ++r;
  }
  units[w] = 0;
  *lengthField = w;
  return 0;
}

}  // namespace QV

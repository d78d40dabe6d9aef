// The hashes and key comparison of the machine's keyed tables.

#include "cjk/machine/KeyedTable.h"

namespace QV {

std::uint32_t NameHash(const UniString& name) {
  const char16_t* units = name.GetUnits();
  std::uint32_t h = 0;
  std::uint32_t i = name.GetUnitLength();
  while (i > 0) {
    std::uint32_t c = units[--i];
    // A surrogate pair read from its end is one code point.
    if (c >= 0xDC00 && c <= 0xDFFF && i > 0 && units[i - 1] >= 0xD800 && units[i - 1] <= 0xDBFF) {
      c = 0x10000 + ((units[i - 1] - 0xD800u) << 10) + (c - 0xDC00u);
      --i;
    }
    h = (h << 4) + c;
    h ^= (h & 0xF0000000u) >> 23;
    h &= 0x0FFFFFFFu;
  }
  return h;
}

std::uint32_t IntegerHash(std::uint32_t k) {
  k = (k ^ 61u) ^ (k >> 16);
  k *= 9u;
  k ^= k >> 4;
  k *= 668265261u;
  k ^= k >> 15;
  return k;
}

bool NameKeys::Equal(const UniString& a, const UniString& b) {
  if (a.GetUnitLength() != b.GetUnitLength()) return false;
  for (std::uint32_t i = 0; i < a.GetUnitLength(); ++i) {
    if (a.GetUnits()[i] != b.GetUnits()[i]) return false;
  }
  return true;
}

}  // namespace QV

// AsciiCountryKeyParts: the country-dictionary entries of the parts of one
// key of ASCII units, without normalising a copy of each part.
//
// On units U+0001 to U+007F the country-word normalisation
// (NormalizeCountryWord) is a plain filter: the transliteration leaves them
// alone, upper-casing maps a-z to A-Z, and every unit but A-Z and 0-9 is
// dropped (the spaces last). The normalised form of any part of such a key
// is therefore a slice of the key filtered once, and a part's entry is one
// dictionary look-up of that slice: the same entry that
// FindCountryRecognitionEntry(part, true) gives.
//
//     AsciiCountryKeyParts parts;
//     if (parts.Build(key)) {                  // "M5H2N2,CANADA"
//       std::uint32_t entry = 0;
//       parts.Find(7, 6, entry);               // the entry of "CANADA"
//     }
//
// Thread-safety: a plain value; the look-ups read constant tables only.

#ifndef QV_LEXICON_ASCIICOUNTRYKEYPARTS_H
#define QV_LEXICON_ASCIICOUNTRYKEYPARTS_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

class AsciiCountryKeyParts {
 public:
  static constexpr std::uint32_t kMaxUnits = 64;

  // Filters `key` once. False (and Find refuses every part) when the key is
  // empty, longer than kMaxUnits or holds a unit outside U+0001 to U+007F.
  bool Build(const UniString& key);

  // The entry (0: none) of the part of `length` units from unit `start`.
  // False, with `entry` unchanged, when the part does not lie inside the
  // key or no key was built.
  bool Find(std::int32_t start, std::int32_t length, std::uint32_t& entry) const;

 private:
  std::uint8_t m_kept[kMaxUnits] = {};
  std::uint8_t m_before[kMaxUnits + 1] = {};  // kept units among the first i
  std::uint32_t m_units = 0;
};

}  // namespace QV

#endif  // QV_LEXICON_ASCIICOUNTRYKEYPARTS_H

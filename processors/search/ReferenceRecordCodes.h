// The codes of street-level reference records: an element letter (S street,
// D delivery service, B building, U sub-building, O organisation, A an
// alternative name of the word before), a level digit 1-3 (match rows 0-2)
// and further digits and variant characters. Reading past a short code
// gives 0, never a unit beyond it.

#ifndef QV_PROCESSORS_REFERENCERECORDCODES_H
#define QV_PROCESSORS_REFERENCERECORDCODES_H

#include <cstdint>

#include "processors/terms/TermBase.h"
#include "text/StringList.h"
#include "text/UniString.h"

namespace QV {

// Unit k of a code; 0 past its end.
inline char16_t CodeUnit(const UniString& code, std::uint32_t k) {
  return k < code.GetUnitLength() ? code.GetUnits()[k] : 0;
}

// The digit value of unit k of a code; 0 for a unit that is no digit.
inline std::int64_t CodeDigit(const UniString& code, std::uint32_t k) {
  const char16_t unit = CodeUnit(code, k);
  return unit >= u'0' && unit <= u'9' ? unit - u'0' : 0;
}

// The match row of a code's level digit (unit 1); -1 for any other unit.
inline std::int64_t CodeRow(const UniString& code) {
  const char16_t level = CodeUnit(code, 1);
  return level >= u'1' && level <= u'3' ? level - u'1' : -1;
}

// The element kind of a code's letter (S D B U O); -1 for any other.
inline std::int64_t CodeElementKind(const UniString& code) {
  switch (CodeUnit(code, 0)) {
    case u'S': return kTermStreet;
    case u'D': return kTermDeliveryService;
    case u'B': return kTermBuilding;
    case u'U': return kTermSubBuilding;
    case u'O': return kTermOrganization;
    default: return -1;
  }
}

// The two-digit delivery-type number of a "D" code (units 2 and 3); -1
// when the code does not hold two digits there.
inline std::int64_t CodeDeliveryType(const UniString& code) {
  const char16_t d1 = CodeUnit(code, 2);
  const char16_t d2 = CodeUnit(code, 3);
  if (d1 < u'0' || d1 > u'9' || d2 < u'0' || d2 > u'9') return -1;
  return (d1 - u'0') * 10 + (d2 - u'0');
}

// Splits a coded text at its first U+00A4 into the word list and the code
// list ("|"-separated, trimmed); without one the code list is empty.
void SplitCodedText(const UniString& text, StringList& words, StringList& codes);

}  // namespace QV

#endif  // QV_PROCESSORS_REFERENCERECORDCODES_H

// UsLineParts and UsUnitParts: emptiness tests and clearing.
#include "usa/UsLineParts.h"

namespace QV {

bool UsLineParts::IsEmpty() const {
  for (std::size_t i = 0; i < kCount; ++i) {
    // A record holding only a remark or ordinal variants still counts as empty.
    if (i == kLineRemark || i == kStreetNameOrdinalDigits || i == kStreetNameOrdinalWords) {
      continue;
    }
    if ((*this)[i].GetLength() != 0) return false;
  }
  return true;
}

void UsUnitParts::Clear() {
  ClearAll();
  // The flags lie outside the string array, so ClearAll doesn't reach them.
  for (std::uint8_t& flag : m_abDesignatorAbbreviated) flag = 0;
  m_bHashUnit = 0;
  m_bPairedUnits = 0;
  m_bFloorFound = 0;
}

bool UsUnitParts::IsEmpty() const {
  for (std::size_t i = 0; i < kCount; ++i) {
    // Skips strings 2, 7 and 12, the long designator of each entry.
    if (i % 5 == kStdDesignatorLong) continue;
    if ((*this)[i].GetLength() != 0) return false;
  }
  return true;
}

}  // namespace QV

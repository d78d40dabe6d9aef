// AddressRecord: tests on the formatted address lines as a whole.

#include "model/AddressRecord.h"

namespace QV {

// Tells whether the formatted lines carry text past the fourth, and whether entries exist beside
// the complete address. Index 4 counts only after an empty earlier line. Four filled lines
// followed by "PARIS" therefore give false, but true if one of the four is empty.
bool AddressRecord::HasLineAfterFourth() const {
  const std::uint64_t count = GetFormattedAddressLineCount();
  if (count < 4) return false;
  bool emptySeen = false;
  for (std::uint64_t i = 0; i < std::min<std::uint64_t>(count, 9); ++i) {
    UniString text = GetFormattedAddressLineElementList(i, 0).JoinText();
    if (text.IsEmpty()) {
      emptySeen = true;
      continue;
    }
    if (!(i > 4 || (i == 4 && emptySeen)) || text.GetCharLength() <= 3) continue;
    if (text.FindChar(u' ', 0) >= 0) return true;
    text.ToUpper();
    if (!text.EqualsAscii("FRANCE")) return true;
  }
  return false;
}

// Country and residue entries do not count here.
bool AddressRecord::HasElementsBesideCompleteAddress() const {
  return GetOrganizationCount() != 0 || GetContactCount() != 0 || GetSubBuildingCount() != 0 ||
         GetBuildingCount() != 0 || GetStreetCount() != 0 || GetDeliveryServiceCount() != 0 ||
         GetPostalCodeCount() != 0 || GetLocalityCount() != 0 || GetProvinceCount() != 0 ||
         GetRecipientLineCount() != 0 || GetDeliveryAddressLineCount() != 0;
}

}  // namespace QV

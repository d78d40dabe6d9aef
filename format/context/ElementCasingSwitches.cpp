// Element casing switches (see ElementCasingSwitches.h).
#include "format/context/ElementCasingSwitches.h"

#include <string_view>

#include "QV_XMLParser/XmlNameTables.h"

namespace QV {

// The values are the positions of the names of the Casing setting.
static_assert(std::string_view(kCasingNamesList[kCasingLower]) == "LOWER");
// These asserts tie each enumerator to its name's position, so reordering the name table without
// the enum stops the build instead of silently exchanging casings.
static_assert(std::string_view(kCasingNamesList[kCasingGlobal]) == "GLOBAL");
static_assert(std::string_view(kCasingNamesList[kCasingNoChange]) == "NOCHANGE");
static_assert(std::string_view(kCasingNamesList[kCasingNative]) == "NATIVE");
static_assert(std::string_view(kCasingNamesList[kCasingMixed]) == "MIXED");
static_assert(std::string_view(kCasingNamesList[kCasingUpper]) == "UPPER");

// True tells the caller to apply the casing. Only MIXED and NATIVE depend on the mark. With
// attribute 0x40000001, which has bit 30 set, MIXED gives false when mixedSwitch is true and true
// when it is false, while NATIVE gives false either way.
bool CasingApplies(std::int32_t casing, std::uint32_t statusAttribute, bool mixedSwitch) {
  const bool marked = (statusAttribute & kNativeCasingMark) != 0;
  switch (casing) {
    case kCasingNoChange:
      return false;
    case kCasingMixed:
      return !(marked && mixedSwitch);
    case kCasingNative:
      return !marked;
    // Values outside the enum land here with LOWER, GLOBAL and UPPER, so an unknown setting
    // applies casing.
    default:
      return true;
  }
}

// Here and in the four functions below, `entry` is a record index. Callers that address items by
// level must look the entry up first.
bool CasingAppliesToOrganization(std::int32_t casing, const AddressRecord& record,
                                 std::uint64_t entry, bool mixedSwitch) {
  return CasingApplies(casing, record.GetOrganizationAttr2(entry), mixedSwitch);
}

bool CasingAppliesToStreet(std::int32_t casing, const AddressRecord& record, std::uint64_t entry,
                           bool mixedSwitch) {
  return CasingApplies(casing, record.GetStreetAttr3(entry), mixedSwitch);
}

bool CasingAppliesToDeliveryService(std::int32_t casing, const AddressRecord& record,
                                    std::uint64_t entry, bool mixedSwitch) {
  return CasingApplies(casing, record.GetDeliveryServiceAttr3(entry), mixedSwitch);
}

bool CasingAppliesToLocality(std::int32_t casing, const AddressRecord& record, std::uint64_t entry,
                             bool mixedSwitch) {
  return CasingApplies(casing, record.GetLocalityAttr2(entry), mixedSwitch);
}

bool CasingAppliesToProvince(std::int32_t casing, const AddressRecord& record, std::uint64_t entry,
                             bool mixedSwitch) {
  return CasingApplies(casing, record.GetProvinceAttr2(entry), mixedSwitch);
}

}  // namespace QV

// Element casing switches: whether the element formatter is to apply an
// element's casing to an entry's text at all.
//
// The answer follows from the caller's Casing setting for the element, the
// entry's native-casing mark (bit 30 of its status attribute: the text is
// already in its native casing) and the country's MIXED switch for the
// element:
//   NOCHANGE                      never;
//   MIXED                         unless the entry is marked and the
//                                 country's MIXED switch is set;
//   NATIVE                        exactly when the entry is not marked;
//   LOWER, GLOBAL, UPPER, others  always.
//
// The result context passes its Casing setting and the formatter's switch;
// an entry index past the element's count reads the record's spare entry
// (no mark). Pure functions; any thread.

#ifndef QV_FORMAT_CONTEXT_ELEMENTCASINGSWITCHES_H
#define QV_FORMAT_CONTEXT_ELEMENTCASINGSWITCHES_H

#include <cstdint>

#include "model/AddressRecord.h"

namespace QV {

// The Casing values of the output settings (positions of their names).
enum ElementCasing : std::int32_t {
  kCasingLower = 0,
  kCasingGlobal = 1,
  kCasingNoChange = 2,
  kCasingNative = 3,
  kCasingMixed = 4,
  kCasingUpper = 5,
};

// Bit 30 of an entry's status attribute.
inline constexpr std::uint32_t kNativeCasingMark = 0x40000000;

bool CasingApplies(std::int32_t casing, std::uint32_t statusAttribute, bool mixedSwitch);

// The five switches, each on the status attribute of its element (attribute
// 2 of Organization, Locality and Province entries, attribute 3 of Street
// and DeliveryService entries).
bool CasingAppliesToOrganization(std::int32_t casing, const AddressRecord& record,
                                 std::uint64_t entry, bool mixedSwitch);
bool CasingAppliesToStreet(std::int32_t casing, const AddressRecord& record, std::uint64_t entry,
                           bool mixedSwitch);
bool CasingAppliesToDeliveryService(std::int32_t casing, const AddressRecord& record,
                                    std::uint64_t entry, bool mixedSwitch);
bool CasingAppliesToLocality(std::int32_t casing, const AddressRecord& record, std::uint64_t entry,
                             bool mixedSwitch);
bool CasingAppliesToProvince(std::int32_t casing, const AddressRecord& record, std::uint64_t entry,
                             bool mixedSwitch);

}  // namespace QV

#endif  // QV_FORMAT_CONTEXT_ELEMENTCASINGSWITCHES_H

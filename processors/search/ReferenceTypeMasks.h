// ReferenceTypeMasks: the type masks of a country's database header, one
// 32-bit word per type number of each element kind (type n at index n - 1).
// The value writers keep the allowed bits of a mask (TypeMaskBits.h) in the
// level flags of the entry they write.
//
// A type number outside its table is invalid reference data: Find answers
// false and the caller reads nothing.
//
// Thread-safety: belongs to one processor.

#ifndef QV_PROCESSORS_REFERENCETYPEMASKS_H
#define QV_PROCESSORS_REFERENCETYPEMASKS_H

#include <cstdint>

namespace QV {

struct ReferenceTypeMasks {
  enum Table { kStreet, kProvince, kLocality, kDeliveryService, kBuilding, kSubBuilding };

  // Building types are one digit, sub-building types two.
  std::uint32_t street[15] = {};
  std::uint32_t province[5] = {};
  std::uint32_t locality[5] = {};
  std::uint32_t deliveryService[20] = {};
  std::uint32_t building[9] = {};
  std::uint32_t subBuilding[99] = {};

  // The mask of type `n` (1-based) of `table`; false for a number outside it.
  bool Find(Table table, std::int64_t n, std::uint32_t& mask) const {
    const std::uint32_t* words = nullptr;
    std::int64_t count = 0;
    switch (table) {
      case kStreet: words = street; count = 15; break;
      case kProvince: words = province; count = 5; break;
      case kLocality: words = locality; count = 5; break;
      case kDeliveryService: words = deliveryService; count = 20; break;
      case kBuilding: words = building; count = 9; break;
      case kSubBuilding: words = subBuilding; count = 99; break;
    }
    if (words == nullptr || n < 1 || n > count) return false;
    mask = words[n - 1];
    return true;
  }
};

}  // namespace QV

#endif  // QV_PROCESSORS_REFERENCETYPEMASKS_H

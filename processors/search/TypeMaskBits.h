// The bits that a type mask of the country's database header may carry,
// per element kind. A value writer keeps the mask bits inside its set in the
// level flags of the entry it writes; a mask with bits outside it is invalid
// reference data for that writer.

#ifndef QV_PROCESSORS_TYPEMASKBITS_H
#define QV_PROCESSORS_TYPEMASKBITS_H

#include <cstdint>

namespace QV {

inline constexpr std::uint32_t kAllowedProvinceTypeBits = 0x800001C0u;
inline constexpr std::uint32_t kAllowedLocalityTypeBits = 0x802001C0u;
inline constexpr std::uint32_t kAllowedDeliveryServiceTypeBits = 0x803FFFC0u;
inline constexpr std::uint32_t kAllowedSubBuildingTypeBits = 0x80013FC0u;
inline constexpr std::uint32_t kAllowedBuildingTypeBits = 0x800007C0u;
inline constexpr std::uint32_t kAllowedStreetTypeBits = 0x803FFFC0u;

// The level flags of a written entry: the allowed mask bits and the level
// bit; false (nothing changed) for a mask with bits outside the set.
inline bool TypedLevelFlags(std::uint32_t mask, std::uint32_t allowed, std::uint32_t levelBit,
                            std::uint32_t& flags) {
  flags = (mask & allowed) | levelBit;
  return (mask & ~allowed) == 0;
}

}  // namespace QV

#endif  // QV_PROCESSORS_TYPEMASKBITS_H

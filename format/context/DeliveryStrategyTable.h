// DeliveryStrategyTable: the delivery-line strategies of every country.
//
// A country's DeliveryAddressLine is composed from one entry of its list: six
// element codes (0 = an empty position, skipped; interior zeros are kept)
// and a rule record of 19 slots that the delivery selector (FormatRules.h)
// tests. 135 distinct lists serve the 250 countries; every country has at
// least one entry and at most 17 (AUT). Germany's list is the default of
// every CountryIndex above 250.
//
// The table is constant data, shared by all threads.

#ifndef QV_FORMAT_CONTEXT_DELIVERYSTRATEGYTABLE_H
#define QV_FORMAT_CONTEXT_DELIVERYSTRATEGYTABLE_H

#include <array>
#include <cstdint>

#include "format/context/FormatRules.h"

namespace QV {

inline constexpr int kLineTemplateCodes = 6;

struct DeliveryStrategy {
  std::array<std::uint32_t, kLineTemplateCodes> codes;
  DeliveryRule rule;
};

struct DeliveryStrategyList {
  const DeliveryStrategy* entries;
  std::uint32_t count;
};

// The list of `country`: Germany's for any index above 250, an empty list
// for 0 and below.
DeliveryStrategyList DeliveryStrategiesOf(std::int32_t country) noexcept;

}  // namespace QV

#endif  // QV_FORMAT_CONTEXT_DELIVERYSTRATEGYTABLE_H

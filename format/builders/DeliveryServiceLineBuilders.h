// Delivery-service builders of line templates: a DeliveryService entry by
// level in the variant the rules choose for it (1-9, DeliveryServiceBuilders.h),
// pairs and a third one, and delivery services next to a locality.
//
// Every builder empties `out` and fills it; absent entries drop their
// pieces. A separator item stands only after an item whose value differs.
#ifndef QV_FORMAT_BUILDERS_DELIVERYSERVICELINEBUILDERS_H
#define QV_FORMAT_BUILDERS_DELIVERYSERVICELINEBUILDERS_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV {

// The first DeliveryService entry at the mask in its variant; empty without
// one or for a variant outside 1-9.
void BuildDeliveryServiceByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                                 ElementItemList& out);
// The pair at d1 and d2 joined by `separator`, then `separator` and the
// entry at d3 when it exists.
void BuildDeliveryServicePairThenThird(const ElementBuilderContext& context, std::uint32_t d1,
                                       std::uint32_t d2, std::uint32_t d3,
                                       const UniString& separator, ElementItemList& out);
// The entry at d, then the locality at m, a blank item only between two
// non-empty pieces.
void BuildDeliveryServiceThenLocality(const ElementBuilderContext& context, std::uint32_t d,
                                      std::uint32_t m, ElementItemList& out);
// The name of the entry marked 0x20000, then " " and the entry at n.
void BuildMarkedDeliveryServiceThenDeliveryService(const ElementBuilderContext& context,
                                                   std::uint32_t n, ElementItemList& out);
// The locality at m, `separator`, the entry at d; a trailing separator is
// removed.
void BuildLocalityThenDeliveryService(const ElementBuilderContext& context, std::uint32_t m,
                                      std::uint32_t d, const UniString& separator,
                                      ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_DELIVERYSERVICELINEBUILDERS_H

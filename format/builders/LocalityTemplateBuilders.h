// Locality builders of line templates: a Locality entry by level in the
// variant the rules choose for it (1 name; 2 name, blank, extras; 3 name and
// extras with " - "), alone or after a house number or building parts.
//
// Every builder empties `out` and fills it; absent entries drop their
// pieces. A blank item stands only after an item whose value is not a blank,
// and neither composite removes a trailing one.
#ifndef QV_FORMAT_BUILDERS_LOCALITYTEMPLATEBUILDERS_H
#define QV_FORMAT_BUILDERS_LOCALITYTEMPLATEBUILDERS_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"

namespace QV {

// The first Locality entry at the mask in its variant; empty without one.
void BuildLocalityByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                          ElementItemList& out);
// The spaced house number of the Street entry at `streetMask` (when it has
// parts), then " " and the locality at `localityMask`.
void BuildStreetNumberThenLocality(const ElementBuilderContext& context, std::uint32_t streetMask,
                                   std::uint32_t localityMask, ElementItemList& out);
// The parts of the Building entry at `buildingMask` and " ", then the
// locality at `localityMask`.
void BuildBuildingPartsThenLocality(const ElementBuilderContext& context,
                                    std::uint32_t buildingMask, std::uint32_t localityMask,
                                    ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_LOCALITYTEMPLATEBUILDERS_H

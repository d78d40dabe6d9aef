// Province and locality builders: names by level and the locality's further
// texts (lists 7, 6 and 8 of a Locality entry, items of kind 11).
//
// Every builder empties `out` and fills it; an absent entry leaves it empty.

#ifndef QV_FORMAT_BUILDERS_AREABUILDERS_H
#define QV_FORMAT_BUILDERS_AREABUILDERS_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV {

// BuildProvinceName of the Province entry at the mask.
void BuildProvinceNameByLevelInto(const ElementBuilderContext& context, std::uint32_t mask,
                                  ElementItemList& out);
// BuildLocalityName (main text list 1, or list 2) of the Locality entry at
// the mask.
void BuildLocalityNameByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                              ElementItemList& out);
void BuildLocalityList2NameByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                                   ElementItemList& out);
// Lists 7, 6 and 8 of the entry, each an item when not empty, nothing
// between them.
void BuildLocalityExtras(const ElementBuilderContext& context, std::uint64_t entry,
                         ElementItemList& out);
// The locality name, `separator`, the extras; no trailing separator.
void BuildLocalityNameAndExtras(const ElementBuilderContext& context, std::uint64_t entry,
                                const UniString& separator, ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_AREABUILDERS_H

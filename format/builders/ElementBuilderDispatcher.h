// The element-builder dispatcher: one element code of a line template
// (ElementCodeTable.h) turned into its element items by the builder, level
// masks and separator the code names.
//
//     ElementItemList items(builders.GetAllocator());
//     BuildElementItems(builders, 2, items);   // level-1 street in its layout
//
// Codes 0, 115 and those above 117 build nothing. Codes 10, 12 and 13 look
// the Street entry of their level up themselves and build nothing without
// it; every other code leaves absent entries to its builder.
#ifndef QV_FORMAT_BUILDERS_ELEMENTBUILDERDISPATCHER_H
#define QV_FORMAT_BUILDERS_ELEMENTBUILDERDISPATCHER_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"

namespace QV {

// Empties `out` and fills it with the items of `code`.
void BuildElementItems(const ElementBuilderContext& context, std::uint32_t code,
                       ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_ELEMENTBUILDERDISPATCHER_H

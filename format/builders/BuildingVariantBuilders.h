// Building and sub-building variants: a building or sub-building written
// from its name (CompoundNameBuilders.h) and its parts (HouseNumberBuilders.h)
// in one of four forms, chosen by the format rules:
//   1 the name; 2 the parts; 3 the name, then the parts; 4 the first part's
//   list 0, then the name.
//
// For a sub-building the entry says what joins the name and the parts: no
// joint when bit 0x4 of its AttachmentFlags is set; else "/" for bit 0x20 of
// attribute 3, "-" for bit 0x40 (name first only), else the caller's
// separator. A joint is a separator item, never written first.
//
// Every builder empties `out` and fills it; an entry of 255 leaves it empty.

#ifndef QV_FORMAT_BUILDERS_BUILDINGVARIANTBUILDERS_H
#define QV_FORMAT_BUILDERS_BUILDINGVARIANTBUILDERS_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV {

void BuildBuildingNameAndParts(const ElementBuilderContext& context, std::uint64_t entry,
                               const UniString& separator, ElementItemList& out);
void BuildBuildingFirstPartAndName(const ElementBuilderContext& context, std::uint64_t entry,
                                   const UniString& separator, ElementItemList& out);
void BuildBuildingByVariant(const ElementBuilderContext& context, std::uint64_t entry,
                            std::uint64_t variant, ElementItemList& out);

void BuildSubBuildingNameAndParts(const ElementBuilderContext& context, std::uint64_t entry,
                                  const UniString& separator, ElementItemList& out);
void BuildSubBuildingFirstPartAndName(const ElementBuilderContext& context, std::uint64_t entry,
                                      const UniString& separator, ElementItemList& out);
void BuildSubBuildingByVariant(const ElementBuilderContext& context, std::uint64_t entry,
                               std::uint64_t variant, ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_BUILDINGVARIANTBUILDERS_H

// Delivery-service builders: a post-office box, private bag or rural route
// written from its name (lists 2, 1 and 3 of the DeliveryService entry), its
// parts (box or route numbers, HouseNumberBuilders.h) and the further text
// of list 7, in one of nine orders chosen by the format rules:
//   1 name; 2 parts; 3 name parts; 4 parts name; 5 name list7; 6 parts list7;
//   7 name parts list7; 8 parts name list7; 9 list7 name parts.
// The name is one item of kind 4 (list 2, a blank, list 1, a blank, list 3,
// leaving out parts that are empty or blanks only); list 7 is an item of
// kind 4; parts keep kind 18. Separators stand only between two non-empty
// pieces.
//
// Every builder empties `out` and fills it; an entry of 255 leaves it empty.

#ifndef QV_FORMAT_BUILDERS_DELIVERYSERVICEBUILDERS_H
#define QV_FORMAT_BUILDERS_DELIVERYSERVICEBUILDERS_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV {

void BuildDeliveryServiceName(const ElementBuilderContext& context, std::uint64_t entry,
                              ElementItemList& out);
void BuildDeliveryServiceNameAndList7(const ElementBuilderContext& context, std::uint64_t entry,
                                      ElementItemList& out);
void BuildDeliveryServicePartsAndList7(const ElementBuilderContext& context, std::uint64_t entry,
                                       ElementItemList& out);
void BuildDeliveryServiceNameAndParts(const ElementBuilderContext& context, std::uint64_t entry,
                                      const UniString& separator, ElementItemList& out);
void BuildDeliveryServiceNamePartsAndList7(const ElementBuilderContext& context,
                                           std::uint64_t entry, const UniString& separator,
                                           ElementItemList& out);
void BuildDeliveryServicePartsAndName(const ElementBuilderContext& context, std::uint64_t entry,
                                      const UniString& separator, ElementItemList& out);
void BuildDeliveryServicePartsNameAndList7(const ElementBuilderContext& context,
                                           std::uint64_t entry, const UniString& separator,
                                           ElementItemList& out);
void BuildDeliveryServiceList7NameAndParts(const ElementBuilderContext& context,
                                           std::uint64_t entry, const UniString& separator,
                                           ElementItemList& out);
// Variants 1 to 9 as above, " " as the separator; any other value an empty
// list.
void BuildDeliveryServiceByVariant(const ElementBuilderContext& context, std::uint64_t entry,
                                   std::uint64_t variant, ElementItemList& out);

// The pair builders write an entry "by its variant": the variant the
// context's rules choose for it (ElementBuilderContext::SelectVariant).
//
// The entry at level 1 by its variant, then `separator` and the parts of
// the entry at level 2 when that entry has parts.
void BuildDeliveryServicePair(const ElementBuilderContext& context, const UniString& separator,
                              ElementItemList& out);
// The entry at `mask` by its variant, " ", then the name of the entry whose
// level flags carry 0x20000.
void BuildDeliveryServiceWithCompanion(const ElementBuilderContext& context, std::uint32_t mask,
                                       ElementItemList& out);
// The entries at `first` and `second`, each by its variant, `separator`
// between them; either may be absent.
void BuildDeliveryServicePairByLevels(const ElementBuilderContext& context, std::uint32_t first,
                                      std::uint32_t second, const UniString& separator,
                                      ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_DELIVERYSERVICEBUILDERS_H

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

// Variant 1 the name; 2 the name, a blank and the extras; 3 the name and
// the extras with " - "; any other variant, or an absent entry, an empty
// list.
void BuildLocalityByVariant(const ElementBuilderContext& context, std::uint64_t entry,
                            std::uint64_t variant, ElementItemList& out);

// The province forms the result getters read: list 2 of a Province entry
// as one item of kind 9 (nothing when it is empty); by type, 1 the province
// name, 2 the list-2 form, any other type nothing.
void BuildProvinceList2ForResult(const ElementBuilderContext& context, std::uint64_t entry,
                                 ElementItemList& out);
void BuildProvinceByType(const ElementBuilderContext& context, std::uint64_t entry,
                         std::int32_t type, ElementItemList& out);
// The postal-code text of the level-1 PostalCode entry in the variant the
// rules choose for it, joined; empty without such an entry. `work` is a
// scratch list.
UniString Level1PostalCodeText(const ElementBuilderContext& context, ElementItemList& work);
// Locality-line chains. Their postal-code text is the PostalCode entry at
// level 1 written in the variant the context's rules choose for it, joined
// (empty without such an entry); it is one item of kind 10.
//
// The postal-code text, the level-1 province, the localities at levels 1, 2
// and (unless `withoutLevel4`) 4, all without separators.
void BuildPostalProvinceLocalities(const ElementBuilderContext& context, bool withoutLevel4,
                                   ElementItemList& out);
// The postal-code text, the provinces at levels 1 and 2, the localities at
// levels 1, 2 and 4, all without separators.
void BuildPostalProvincesLocalities(const ElementBuilderContext& context, ElementItemList& out);
// The province at the mask, `separator`, the postal-code text.
void BuildProvincePostalCode(const ElementBuilderContext& context, std::uint32_t mask,
                             const UniString& separator, ElementItemList& out);
// The level-1 locality; when localities at levels 1 and 2 both exist and a
// residue entry holds the route word "via" (any case) or "/", a blank, that
// word as stored, a blank and the level-2 locality; then `separator` and
// list 2 of the level-1 province (kind 9), `separator` and the postal-code
// text. Separators stand only between two non-empty pieces.
void BuildLocalityLineWithResidueRoute(const ElementBuilderContext& context,
                                       const UniString& separator, ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_AREABUILDERS_H

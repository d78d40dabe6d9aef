// Compound element names: a main text with leading and trailing parts that
// an entry's AttachmentFlags (attribute 1) either glue to the main text or
// leave as words of their own.
//
// Street and Building names have an inner and an outer part on each side
// (bits 0x1/0x4 leading, 0x2/0x8 trailing); for streets 0x10 and 0x20 glue
// the inner parts with a hyphen. The other kinds have one part on each side
// (0x1 leading, 0x2 trailing). Lists read (outer leading, inner leading,
// main, inner trailing, outer trailing):
//   Street 5 3 2 4 6 (alternative name 16 14 13 15 17), kind 5, one item;
//   Building 4 2 1 3 5, kind 6, words (main item flagged when the outer
//     leading part is glued to it);
//   SubBuilding 2 1 3 (7), Province 5 3 6 (8), Locality 4 1|2 5 (11),
//   Organization 2 1 3 (2), PostalCode 5 <complete code> 6 (10).
// In Taiwan the street's trailing parts come outer first.
//
// Every builder empties `out` and fills it on its own allocator; an entry
// index of 255 leaves it empty. Only the postal-code member writes to the
// record (it stores a computed postal code, see PostalCodeBuilders.h).

#ifndef QV_FORMAT_BUILDERS_COMPOUNDNAMEBUILDERS_H
#define QV_FORMAT_BUILDERS_COMPOUNDNAMEBUILDERS_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"

namespace QV {

void BuildStreetName(const ElementBuilderContext& context, std::uint64_t entry,
                     ElementItemList& out);
void BuildStreetAlternativeName(const ElementBuilderContext& context, std::uint64_t entry,
                                ElementItemList& out);
void BuildBuildingName(const ElementBuilderContext& context, std::uint64_t entry,
                       ElementItemList& out);
void BuildSubBuildingName(const ElementBuilderContext& context, std::uint64_t entry,
                          ElementItemList& out);
void BuildProvinceName(const ElementBuilderContext& context, std::uint64_t entry,
                       ElementItemList& out);
// With `secondList`, list 2 is the main text instead of list 1.
void BuildLocalityName(const ElementBuilderContext& context, std::uint64_t entry, bool secondList,
                       ElementItemList& out);
void BuildOrganizationName(const ElementBuilderContext& context, std::uint64_t entry,
                           ElementItemList& out);
void BuildPostalCodeWithParts(const ElementBuilderContext& context, std::uint64_t entry,
                              ElementItemList& out);

// The street name, then `separator` (only after a non-blank name) and list
// 9 as an item of kind 5; the first item carries the entry index (word1).
void BuildStreetNameAndList9(const ElementBuilderContext& context, std::uint64_t entry,
                             const UniString& separator, ElementItemList& out);
// Variant below 9: the name; 9 to 12: name and list 9 with " "; 100: the
// alternative name; any other: name and list 9 with ", ".
void BuildStreetNameByVariant(const ElementBuilderContext& context, std::uint64_t entry,
                              std::uint64_t variant, ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_COMPOUNDNAMEBUILDERS_H

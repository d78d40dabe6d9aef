// The locality line: postal code, locality (with its dependent locality) and
// province in a country's order and punctuation, as one item list built
// from a locality-line type 1 to 43 that the format rules choose; and the
// components it shares with other builders.
//
// The postal code comes with or without its country prefix (an item of kind
// 10: "FI-00100"); localities are items of kind 11, provinces of kind 8 (the
// province's list 2 of kind 9), separators of kind 0. Separators stand only
// after an item whose value differs; absent entries drop their pieces.
//
// Every builder empties `out` and fills it.
#ifndef QV_FORMAT_BUILDERS_LOCALITYLINEBUILDERS_H
#define QV_FORMAT_BUILDERS_LOCALITYLINEBUILDERS_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV {

// The locality line of `type`; types outside 1-43 build nothing.
void BuildLocalityLine(const ElementBuilderContext& context, std::uint32_t type,
                       ElementItemList& out);

// The level-1 postal code in its variant after the country's prefix, one
// item of kind 10; none without a level-1 PostalCode entry. Sweden writes no
// prefix for a CountryOfOriginISO3 setting that names Sweden.
void BuildPrefixedPostalCode(const ElementBuilderContext& context, ElementItemList& out);
// The prefixed postal code, `s`, the locality for the line of `level`; no
// trailing `s`.
void BuildPrefixedPostalCodeLocality(const ElementBuilderContext& context, std::uint32_t level,
                                     const UniString& s, ElementItemList& out);
// The form above for level 1 with " ", then `s` and the level-1 locality's
// extras; no trailing `s`.
void BuildPrefixedPostalCodeLocalityExtras(const ElementBuilderContext& context,
                                           const UniString& s, ElementItemList& out);
// The prefixed postal code, `s`, the province name at `mask`; no trailing
// `s`.
void BuildPrefixedPostalCodeProvinceName(const ElementBuilderContext& context, std::uint32_t mask,
                                         const UniString& s, ElementItemList& out);
// Level 1: the name of the level-1 locality; level 2: the level-2 locality
// in its variant; any other level: nothing.
void BuildLocalityForLine(const ElementBuilderContext& context, std::uint32_t level,
                          ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_LOCALITYLINEBUILDERS_H

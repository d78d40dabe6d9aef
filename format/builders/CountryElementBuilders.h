// The country text of a result entry.
//
// BuildCountryText gives, for kind 1, the joined text of list 0 of Country
// entry `entry`; for an entry of 255 or any other kind the empty text. The
// codes of a country are in CountryIsoTables.h.

#ifndef QV_FORMAT_BUILDERS_COUNTRYELEMENTBUILDERS_H
#define QV_FORMAT_BUILDERS_COUNTRYELEMENTBUILDERS_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "text/UniString.h"

namespace QV {

UniString BuildCountryText(const ElementBuilderContext& context, std::uint64_t entry,
                           std::int32_t kind);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_COUNTRYELEMENTBUILDERS_H

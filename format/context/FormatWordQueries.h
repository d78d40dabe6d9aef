// The province-name look-up the format conditions consult. Until country
// recognition provides it no name is known, so a locality counts as a
// province name only by the record's own mark.

#ifndef QV_FORMAT_CONTEXT_FORMATWORDQUERIES_H
#define QV_FORMAT_CONTEXT_FORMATWORDQUERIES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV::FormatWordQueries {

// Whether `text` names a province of `country`.
// Stand-in: replaced by country recognition's IsCountryNameOf.
inline bool IsProvinceNameOfCountry(const UniString& /*text*/, std::int32_t /*country*/) {
  return false;
}

}  // namespace QV::FormatWordQueries

#endif  // QV_FORMAT_CONTEXT_FORMATWORDQUERIES_H

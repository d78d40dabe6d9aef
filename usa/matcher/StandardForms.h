// The standard forms of a street name and of a city name that the matcher
// looks up: "|"-separated, the first the standard form, the later ones
// alternatives.
//
// Stand-in: each text is its own only standard form (upper-cased, cut to
// the buffer) until the US word standardiser provides the street-name and
// city-word forms.
//
// Thread-safety: pure.

#ifndef QV_USA_MATCHER_STANDARDFORMS_H
#define QV_USA_MATCHER_STANDARDFORMS_H

#include <cstdint>

#include "usa/ByteString.h"

namespace QV {

// At most `limit` characters of forms.
inline ByteString StandardizeStreetName(const ByteString& text, std::uint32_t limit) {
  ByteString forms(text);
  forms.ToUpper();
  if (forms.GetLength() > limit) forms.Truncate(static_cast<std::int32_t>(limit));
  return forms;
}
inline ByteString StandardizeCityWords(const ByteString& text, std::uint32_t limit) {
  return StandardizeStreetName(text, limit);
}

}  // namespace QV

#endif  // QV_USA_MATCHER_STANDARDFORMS_H

// Pieces of a text by unit position, for the result-building steps.

#ifndef QV_PROCESSORS_TEXTPIECES_H
#define QV_PROCESSORS_TEXTPIECES_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

// Units [from, to) of `source` on its allocator; positions past the text
// are cut to it, an empty or reversed range gives an empty text.
inline UniString UnitsBetween(const UniString& source, std::uint32_t from, std::uint32_t to) {
  UniString piece(source.GetAllocator());
  const std::uint32_t n = source.GetUnitLength();
  if (to > n) to = n;
  if (from < to) piece.AssignUnits(source.GetUnits() + from, to - from);
  return piece;
}

}  // namespace QV

#endif  // QV_PROCESSORS_TEXTPIECES_H

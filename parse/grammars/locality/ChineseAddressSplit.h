// ChineseAddressSplit: divides a romanised Chinese address around its
// district word ("HAIDIAN DISTRICT", "PUDONG NEW DISTRICT") into the parts
// the other grammars read: sub-building, house number and building taken
// off the ends first, then a trailing postal code, house number or
// country, then the district and what stands before or after it.
//
//     ChineseAddressParts parts;
//     if (SplitChineseAddressParts(segment, parts)) ... parts.district ...
//
// Thread-safety: runs grammars of the segment's parser; one parse, one
// thread.
#ifndef QV_PARSE_GRAMMARS_LOCALITY_CHINESEADDRESSSPLIT_H
#define QV_PARSE_GRAMMARS_LOCALITY_CHINESEADDRESSSPLIT_H

#include "parse/TextSegment.h"

namespace QV {

// The parts found; a part not found stays without tokens.
struct ChineseAddressParts {
  TextSegment district, subBuilding, building, houseNumber, street, postalCode, locality,
      province, country;
};

// False when no district word is found or when the parts taken off the
// ends leave nothing; otherwise the district and the other parts found.
bool SplitChineseAddressParts(const TextSegment& range, ChineseAddressParts& parts);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_LOCALITY_CHINESEADDRESSSPLIT_H

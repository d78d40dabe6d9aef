// The packed values of the US reference data that become candidate texts:
// add-on ranges with their record type and base/alternate code, carrier
// routes with the congressional district, and route-with-type codes; and
// the four-way split of a "|"-separated reference street text.
//
//     DecodeAddOnRange(0x4001E241, addOn, low, high, type, code, 0, false);
//     // type "S", code "B", low "0012", high "3457", addOn "0012"
//
// Thread-safety: pure functions on the caller's texts.

#ifndef QV_USA_MATCHER_REFERENCECODES_H
#define QV_USA_MATCHER_REFERENCECODES_H

#include <cstdint>

#include "usa/ByteString.h"
#include "usa/LazyByteString.h"

namespace QV {

// An add-on range entry: a negative value is an alternate ("A", else base
// "B") entry; thresholds 0x60000000 down to 0x10000000 give the record types
// "R", "P", "S", "F", "H", "G" and are subtracted; a rest below 0x08000000
// holds low and high as the first and last four of its eight decimal digits;
// a larger rest, with `rangeFlag`, gives two-digit "ND" ranges. The add-on is
// low, or for a "P" range with an offset low + offset (four digits).
void DecodeAddOnRange(std::int32_t value, LazyByteString& addOn, LazyByteString& low,
                      LazyByteString& high, LazyByteString& recordType, LazyByteString& code,
                      std::uint32_t offset, bool rangeFlag);

// Route: the letter of bits 16-23 and three digits of the low 16 bits;
// district: two digits of the top byte ("00" cleared, "98" is "AL").
void DecodeRouteAndDistrict(std::uint32_t value, LazyByteString& route,
                            LazyByteString& district);

// Values 1,000 to 30,999: record type "F", "G", "H", "P", "R", "S" by
// groups of five thousands, route letter "B", "C", "G", "H", "R" within the
// group, then the last three digits. Other values change nothing.
void DecodeRouteAndType(std::uint32_t value, LazyByteString& recordType, LazyByteString& route);

// ByteString::SplitInFour: a text without "|" is the street name alone;
// otherwise pre-directional, name, suffix and post-directional up to the
// first three separators (the rest, separators included, in the last).
// `text` is consumed: it keeps what followed its second separator.
void SplitInFour(ByteString& text, LazyByteString& preDirectional, LazyByteString& name,
                 LazyByteString& suffix, LazyByteString& postDirectional);

}  // namespace QV

#endif  // QV_USA_MATCHER_REFERENCECODES_H

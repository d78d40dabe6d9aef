// HanziSpacingTable: whether the Hanzi romanisation keeps the space it writes
// between two items, by the sub-class of the previous item (row) and of the
// next one (column), 27 x 27 (sub-classes of CjkCharClassifier; 4 a
// dictionary word, 5 a single Hanzi). Space is kept between romanised words
// and before digits or letters, and dropped before closing punctuation and
// after opening brackets: "běijīng, shànghǎi." and "(běijīng)".
//
// Constant data: may be read from any thread.

#ifndef QV_TEXT_HANZISPACINGTABLE_H
#define QV_TEXT_HANZISPACINGTABLE_H

#include <cstdint>

namespace QV {

// True when the space between an item of sub-class `previous` and one of
// sub-class `next` is kept; classes above 26 count as 0.
bool HanziSpacingKeepsSpace(std::uint32_t previous, std::uint32_t next);

}  // namespace QV

#endif  // QV_TEXT_HANZISPACINGTABLE_H

// ElementOrderTable: per country, the order in which the elements of an
// address follow each other from the recipient down to the country, the
// bottom-up list of elements that may fill a line left without hints, and
// the groups of hints one line may keep together. Constant data, built at
// compile time; any thread.
//
//     const ElementOrderRecord& r = ElementOrderTable(Country::kIND);
//     r.Order[0];   // R_CNT
#ifndef QV_PARSE_GRAMMARS_FINISHING_ELEMENTORDERTABLE_H
#define QV_PARSE_GRAMMARS_FINISHING_ELEMENTORDERTABLE_H

#include <cstdint>

namespace QV {

struct ElementOrderRecord {
  static constexpr int kOrderLength = 41;
  static constexpr int kFillLength = 20;
  // Element hints from the top of an address to its bottom; ends at the
  // first 0 or after 41 entries.
  std::int32_t Order[kOrderLength];
  // Element hints from the bottom upward that may fill an empty line; ends
  // at the first 0.
  std::int32_t FillOrder[kFillLength];
  // Per fill entry, the tokens the line must hold: 0 no condition, 1 or 3
  // a token with letters, 2 a token with digits.
  std::int32_t FillTokenKind[kFillLength];
  // Per fill entry, 1 when it may fill a line.
  std::uint8_t FillAllowed[kFillLength];
  // Groups of hints from the top of an address downward.
  std::int32_t GroupMasks[kFillLength];
};

// The record of a CountryIndex: IND and CHE have their own, every other
// index (also one outside 0 to 250) the default one.
const ElementOrderRecord& ElementOrderTable(std::int32_t country);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_ELEMENTORDERTABLE_H

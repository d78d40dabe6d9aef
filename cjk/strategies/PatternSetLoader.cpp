// Loading the built-in token patterns into a pattern group.

#include "cjk/strategies/PatternSetLoader.h"

#include "cjk/framework/IntArray.h"

namespace QV {

// Each one-byte class is widened to a 32-bit value first, because Append takes the address of an
// integer; classes {3, 7} become the key [3, 7].
void AddTokenPattern(ZBRL::IntHashMap& table, const std::uint8_t* classes, std::uint32_t length,
                     std::int32_t score, std::uint8_t flagA, std::uint8_t flagB,
                     ZBRL::Allocator* allocator) {
  ZBRL::IntArray key(allocator, 1);
  for (std::uint32_t i = 0; i < length; ++i) {
    const std::int32_t c = classes[i];
    key.Append(&c);
  }
  table.AddPattern(key, table.HashKey(key));
  // The last pattern is the entry just appended, so score and flags must be set before another
  // pattern is added.
  table.GetLastPattern().SetScore(static_cast<std::uint32_t>(score));
  table.GetLastPattern().SetFlagA(flagA);
  table.GetLastPattern().SetFlagB(flagB);
}

void LoadPatternSet(ZBRL::ItemArray& group, const pattern_rows::TokenPatternSet& set,
                    ZBRL::Allocator* allocator) {
  // The new table is opened before the loop, so a set without rows still leaves one empty table.
  group.Append();
  for (std::uint32_t r = 0; r < set.count; ++r) {
    const pattern_rows::TokenPatternRow& row = set.rows[r];
    AddTokenPattern(group.Last(), row.classes, row.length, row.score, row.flagA, row.flagB,
                    allocator);
  }
}

}  // namespace QV

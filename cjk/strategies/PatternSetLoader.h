// Loading the built-in token patterns into a pattern group.
//
// LoadPatternSet opens one new, empty table at the end of the group and adds
// the set's rows to it in order; a set never touches an earlier table.
// AddTokenPattern adds one row: the key goes in through a temporary class
// array on `allocator` (growth mode 1), which appends a new entry with the
// key's hash (the table's key index keeps the first entry of a repeated
// hash); the entry then takes the row's score and flags.
//
//     engine.BeginPatternGroup();
//     LoadPatternSet(engine.CurrentPatternGroup(), pattern_rows::kHongKongSets[0], allocator);
//
// Allocation failures throw OutOfMemoryException; what was added before
// stays in the group.
//
// Thread-safety: run while a processor is built.

#ifndef QV_CJK_STRATEGIES_PATTERNSETLOADER_H
#define QV_CJK_STRATEGIES_PATTERNSETLOADER_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/IntHashMap.h"
#include "cjk/framework/ItemArray.h"
#include "cjk/strategies/patterns/TokenPatternRows.h"

namespace QV {

void AddTokenPattern(ZBRL::IntHashMap& table, const std::uint8_t* classes, std::uint32_t length,
                     std::int32_t score, std::uint8_t flagA, std::uint8_t flagB,
                     ZBRL::Allocator* allocator);

void LoadPatternSet(ZBRL::ItemArray& group, const pattern_rows::TokenPatternSet& set,
                    ZBRL::Allocator* allocator);

}  // namespace QV

#endif  // QV_CJK_STRATEGIES_PATTERNSETLOADER_H

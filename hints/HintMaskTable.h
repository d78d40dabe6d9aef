// HintMaskArray: one 32-bit element-hint mask per token position, in a
// fixed array of 50 entries (no input reaching the hint parser has more
// tokens). HintMaskTable: per-position summaries of a HintStore, one
// HintMaskArray per kind of record.
//
//     HintMaskTable table(allocator);
//     table.Fill(store);
//     ElementHintMask all = table.GetAllAt(3);
//     ElementHintMask keywords = table.GetRow(HS_KEYWORD).OrRange(2, 4);
//
// Rows, in kind order: reference (4), keyword (2: keyword and grammar
// hints), grammar (6: kept empty; grammar hints go into the keyword row),
// correction (8), joined markers (10), line-break markers (1). A window
// hint is ORed in at every position it covers; markers at their own
// position. Positions past the 50 entries are clipped everywhere: a longer
// store fills the first 50, reads past the count answer 0, and At answers
// null.
//
// Thread-safety: a table belongs to one hint-parser run on one thread.
#ifndef QV_HINTS_HINTMASKTABLE_H
#define QV_HINTS_HINTMASKTABLE_H

#include <cstdint>

#include "base/Allocator.h"
#include "parse/ElementHints.h"

namespace QV {

class HintStore;

class HintMaskArray {
 public:
  static constexpr std::uint64_t kEntries = 50;

  // Allocates the 50 entries from `allocator`, all 0; position count 0.
  explicit HintMaskArray(ZBRL::Allocator* allocator);
  HintMaskArray(const HintMaskArray&) = delete;
  HintMaskArray& operator=(const HintMaskArray&) = delete;
  ~HintMaskArray();

  std::uint64_t Count() const { return m_count; }
  // Sets the position count to n (at most 50) and zeroes those masks.
  void Reset(std::uint64_t n);
  // The OR of the masks of positions first .. first + n - 1 that lie below
  // the position count; 0 when first is at or past it.
  ElementHintMask OrRange(std::uint64_t first, std::uint64_t n) const;
  // The mask of a position, for reading and writing; null at or past the
  // position count.
  ElementHintMask* At(std::uint64_t position);
  // The mask of a position; 0 at or past the position count.
  ElementHintMask Get(std::uint64_t position) const {
    return position < m_count ? m_masks[position] : 0;
  }

 private:
  ZBRL::Allocator* m_allocator;
  ElementHintMask* m_masks;
  std::uint64_t m_count = 0;
};

class HintMaskTable {
 public:
  // The kinds of the rows, in row order.
  static constexpr std::int32_t kKinds[] = {4, 2, 6, 8, 10, 1};
  static constexpr int kRows = 6;

  explicit HintMaskTable(ZBRL::Allocator* allocator);
  HintMaskTable(const HintMaskTable&) = delete;
  HintMaskTable& operator=(const HintMaskTable&) = delete;

  // Sets the position count to n (at most 50) and zeroes every row.
  void Resize(std::uint64_t n);
  // Resizes to the store's position count and ORs the masks of its active
  // records into the rows; deactivated records add nothing.
  void Fill(const HintStore& store);
  // The row of a record source: line break, reference, correction or joined
  // by their source; keyword for HS_KEYWORD and any other value.
  HintMaskArray& GetRow(std::int32_t source);
  const HintMaskArray& GetRow(std::int32_t source) const;
  // The OR of every row at a position (0 past the count).
  ElementHintMask GetAllAt(std::uint64_t position) const;
  std::uint64_t GetCount() const { return m_count; }

 private:
  // Row indices of kKinds.
  enum Row { kReferenceRow, kKeywordRow, kGrammarRow, kCorrectionRow, kJoinedRow, kBreakRow };
  static Row RowOfSource(std::int32_t source);

  HintMaskArray m_reference;
  HintMaskArray m_keyword;
  HintMaskArray m_grammar;
  HintMaskArray m_correction;
  HintMaskArray m_joined;
  HintMaskArray m_break;
  std::uint64_t m_count = 0;

  HintMaskArray& RowAt(Row r);
  const HintMaskArray& RowAt(Row r) const;
};

}  // namespace QV

#endif  // QV_HINTS_HINTMASKTABLE_H

/*
 * Summarises a hint store as bit masks per token position, so that a query ORs a few integers
 * instead of walking hint records. Fill first sizes and zeroes all rows together, then ORs each
 * accepted record's mask into the row chosen by its source. Reads go through the same
 * source-to-row mapping, and a new Fill discards the previous contents.
 */
#include "hints/HintMaskTable.h"

#include <algorithm>

#include "hints/HintStore.h"

namespace QV {

HintMaskArray::HintMaskArray(ZBRL::Allocator* allocator)
    : m_allocator(allocator),
      m_masks(static_cast<ElementHintMask*>(
          ZBRL::Allocate(allocator, kEntries * sizeof(ElementHintMask)))) {
  std::fill_n(m_masks, kEntries, 0u);
}

HintMaskArray::~HintMaskArray() { m_allocator->Free(m_masks, kEntries * sizeof(ElementHintMask)); }

// Storage is never reallocated, so pointers from At stay valid; old masks past the new count
// remain but cannot be read before a later Reset zeroes them.
void HintMaskArray::Reset(std::uint64_t n) {
  m_count = std::min(n, kEntries);
  std::fill_n(m_masks, m_count, 0u);
}

ElementHintMask HintMaskArray::OrRange(std::uint64_t first, std::uint64_t n) const {
  if (first >= m_count) return 0;
  // Clipping n before adding keeps first + n from wrapping: with 10 positions, first 8 and n 5
  // give end 10.
  const std::uint64_t end = first + std::min(n, m_count - first);
  ElementHintMask all = 0;
  for (std::uint64_t p = first; p < end; ++p) all |= m_masks[p];
  return all;
}

ElementHintMask* HintMaskArray::At(std::uint64_t position) {
  return position < m_count ? &m_masks[position] : nullptr;
}

HintMaskTable::HintMaskTable(ZBRL::Allocator* allocator)
    : m_reference(allocator),
      m_keyword(allocator),
      m_grammar(allocator),
      m_correction(allocator),
      m_joined(allocator),
      m_break(allocator) {}

HintMaskArray& HintMaskTable::RowAt(Row r) {
  return const_cast<HintMaskArray&>(static_cast<const HintMaskTable*>(this)->RowAt(r));
}

const HintMaskArray& HintMaskTable::RowAt(Row r) const {
  switch (r) {
    case kReferenceRow: return m_reference;
    case kGrammarRow: return m_grammar;
    case kCorrectionRow: return m_correction;
    case kJoinedRow: return m_joined;
    case kBreakRow: return m_break;
    case kKeywordRow: break;
  }
  return m_keyword;
}

HintMaskTable::Row HintMaskTable::RowOfSource(std::int32_t source) {
  switch (source) {
    case HS_LINEBREAK: return kBreakRow;
    case HS_REFERENCE: return kReferenceRow;
    case HS_CORRECTION: return kCorrectionRow;
    case HS_JOINED: return kJoinedRow;
    default: return kKeywordRow;
  }
}

void HintMaskTable::Resize(std::uint64_t n) {
  for (int r = 0; r < kRows; ++r) RowAt(static_cast<Row>(r)).Reset(n);
  // Taken from a row rather than from n, so it is already clipped and Fill's loop stays inside the
  // arrays.
  m_count = m_keyword.Count();
}

void HintMaskTable::Fill(const HintStore& store) {
  Resize(store.GetPositionCount());
  for (std::uint64_t i = 0; i < m_count; ++i) {
    const HintList& l = store.GetList(i);
    for (std::uint64_t k = 0; k < l.Count(); ++k) {
      const HintRecord& r = l[k];
      const std::int32_t s = r.GetSource();
      if (s == HS_LINEBREAK || s == HS_JOINED) {
        *RowAt(RowOfSource(s)).At(i) |= r.GetMask();
        continue;
      }
      // RowOfSource sends unknown sources to the keyword row, so they must be dropped before it is
      // asked.
      if (s != HS_KEYWORD && s != HS_GRAMMAR && s != HS_REFERENCE && s != HS_CORRECTION) continue;
      HintMaskArray& row = RowAt(RowOfSource(s));
      // The window's positions, clipped to the table.
      const std::uint64_t count = r.GetCount() > 0 ? static_cast<std::uint64_t>(r.GetCount()) : 0;
      // With 50 positions, a count of 4 at position 48 ends at 50; a zero or negative count covers
      // nothing. At therefore never answers null below.
      const std::uint64_t end = i + std::min(count, m_count - i);
      for (std::uint64_t p = i; p < end; ++p) *row.At(p) |= r.GetMask();
    }
  }
}

HintMaskArray& HintMaskTable::GetRow(std::int32_t source) { return RowAt(RowOfSource(source)); }

const HintMaskArray& HintMaskTable::GetRow(std::int32_t source) const {
  return RowAt(RowOfSource(source));
}

ElementHintMask HintMaskTable::GetAllAt(std::uint64_t position) const {
  ElementHintMask all = 0;
  for (int r = 0; r < kRows; ++r) all |= RowAt(static_cast<Row>(r)).Get(position);
  return all;
}

}  // namespace QV

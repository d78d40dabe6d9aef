// The coverage record of a failed address's line.

#include "cjk/checks/LineCoverage.h"

#include "cjk/checks/CheckTextHelpers.h"

namespace QV {
namespace {

// Keeps two lists of inclusive ranges over one borrowed line: stretches where a value was found,
// and gaps not yet accounted for. Construction lays one gap over a non-empty line; MarkText then
// finds a value, appends a covered range and lets CutRange shorten, split or remove a gap.
// DropBlankGaps belongs after the last MarkText, because the last gap sets where the next search
// begins. RenderGaps reads the gaps alone, so a dropped gap shows as fill just like covered text.
constexpr std::uint32_t kFill = 0xFF3F;  // ＿

// U+0020 and the wide white space of CJK text.
bool IsBlank(std::uint32_t cp) {
  return cp == 0x20 || cp == 0xA0 || (cp >= 0x2000 && cp <= 0x200B) || cp == 0x202F ||
         cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}

// A one-character gap that separates rather than says something.
bool IsSeparatorOnly(std::uint32_t cp) {
  return CheckText::IsHyphenLike(cp) || cp == 0x306E || cp == 0x30CE || IsBlank(cp);  // の ノ
}

std::int32_t Chars(const UniString& text) { return static_cast<std::int32_t>(text.GetCharLength()); }

}  // namespace

void CoverageRangeArray::Append(const CoverageRange& range) {
  const CoverageRange copy = range;
  m_items.Append(&copy);
}

void CoverageRangeArray::InsertAt(std::uint64_t index, const CoverageRange& range) {
  const std::uint64_t n = m_items.Count();
  if (index > n) return;
  const CoverageRange copy = range;
  // This append only makes room, unless index equals n. The shift runs from the top down so that
  // each range is read before it is overwritten: with n = 3 and index = 1, slot 2 goes to 3, then
  // 1 to 2.
  m_items.Append(&copy);
  for (std::uint64_t i = n; i > index; --i) m_items[i] = m_items[i - 1];
  m_items[index] = copy;
}

void CoverageRangeArray::RemoveAt(std::uint64_t index) {
  const std::uint64_t n = m_items.Count();
  if (index >= n) return;
  for (std::uint64_t i = index + 1; i < n; ++i) m_items[i - 1] = m_items[i];
  m_items.RemoveLast();
}

LineCoverage::LineCoverage(ZBRL::Allocator* allocator, const UniString* line)
    : m_allocator(allocator), m_line(line), m_covered(allocator, 1), m_gaps(allocator, 1) {
  AddWholeLineGap();
}

void LineCoverage::Destruct() {
  m_covered.Destruct();
  m_gaps.Destruct();
}

void LineCoverage::AddWholeLineGap() {
  if (m_line == nullptr || m_line->GetUnitLength() == 0) return;
  m_gaps.Append(CoverageRange{0, 0, Chars(*m_line) - 1});
}

void LineCoverage::AddCoveredRange(std::int32_t value, std::int32_t first, std::int32_t last) {
  m_covered.Append(CoverageRange{value, first, last});
}

bool LineCoverage::MarkText(const UniString& text, std::int32_t value) {
  if (text.GetUnitLength() == 0 || m_line == nullptr) return false;
  // With "DEF" cut from "ABCDEFGHIJ" the gaps are 0..2 and 6..9, so the next search starts at 6
  // and "AB" is not found. Marking "GHIJ" then removes the last gap, and the start falls back to
  // 0.
  const std::int32_t from = m_gaps.Count() == 0 ? 0 : m_gaps[m_gaps.Count() - 1].first;
  const std::int32_t d = m_line->Find(text, from);
  if (d < 0) return false;
  const std::int32_t last = d + Chars(text) - 1;
  AddCoveredRange(value, d, last);
  CutRange(d, last);
  return true;
}

void LineCoverage::CutRange(std::int32_t first, std::int32_t last) {
  if (m_gaps.Count() == 0) return;
  std::uint64_t g = 0;
  // Relies on gaps in ascending order: the last one starting at or before the range wins. If none
  // does, g stays 0 and neither branch below applies.
  for (std::uint64_t i = 0; i < m_gaps.Count(); ++i) {
    if (m_gaps[i].first <= first) g = i;
  }
  CoverageRange& gap = m_gaps[g];
  if (gap.first < first) {
    if (last < gap.last) {
      // Built before the gap is shortened, because it needs the old gap.last. Cutting 3..5 from
      // 0..9 leaves 0..2 and inserts 6..9; the insert may move the storage, so gap must not be
      // used after it.
      const CoverageRange rest{0, last + 1, gap.last};
      gap.last = first - 1;
      m_gaps.InsertAt(g + 1, rest);
    } else if (last == gap.last) {
      gap.last = first - 1;
    }
  } else if (gap.first == first) {
    if (last < gap.last) {
      gap.first = last + 1;
    } else if (last == gap.last) {
      m_gaps.RemoveAt(g);
    }
  }
}

bool LineCoverage::IsBlankRange(std::int32_t first, std::int32_t count) const {
  const std::int32_t length = m_line != nullptr ? Chars(*m_line) : 0;
  if (count == 0 || first >= length) return true;
  if (first < 0) return false;
  // Summed in 64 bits so that a large count cannot overflow.
  const std::int64_t end = static_cast<std::int64_t>(first) + count;
  for (std::int32_t i = first; i < end && i < length; ++i) {
    if (!IsBlank(m_line->CodePointAt(i))) return false;
  }
  return true;
}

bool LineCoverage::IsBlankRangeChecked(std::int32_t first, std::int32_t count) const {
  return first >= 0 && count != 0 && IsBlankRange(first, count);
}

std::uint64_t LineCoverage::FindGapAfter(std::int32_t position) const {
  if (m_gaps.Count() == 0) return 0;
  for (std::uint64_t i = 0; i < m_gaps.Count(); ++i) {
    if (m_gaps[i].first > position) return i;
  }
  return m_gaps.Count() - 1;
}

void LineCoverage::DropBlankGaps() {
  if (m_line == nullptr) return;
  // Runs backward so that RemoveAt moves down only gaps already checked.
  for (std::uint64_t k = m_gaps.Count(); k-- > 0;) {
    const CoverageRange& gap = m_gaps[k];
    bool drop = false;
    // A lone hyphen is dropped, but a hyphen plus a space takes the longer-gap test, which accepts
    // blanks only, and stays.
    if (gap.first == gap.last) {
      drop = gap.first >= 0 && gap.first < Chars(*m_line) &&
             IsSeparatorOnly(m_line->CodePointAt(gap.first));
    } else if (gap.first >= 0) {
      drop = IsBlankRange(gap.first, gap.last - gap.first + 1);
    }
    if (drop) m_gaps.RemoveAt(k);
  }
}

UniString& LineCoverage::RenderGaps(UniString& output) const {
  output = UniString();
  const std::int32_t length = m_line != nullptr ? Chars(*m_line) : 0;
  std::int32_t b = 0;
  for (std::uint64_t k = 0; k < m_gaps.Count(); ++k) {
    const CoverageRange& gap = m_gaps[k];
    for (std::int32_t i = b; i < gap.first && i < length; ++i) output.AppendCodePoint(kFill);
    for (std::int32_t i = gap.first < 0 ? 0 : gap.first; i <= gap.last && i < length; ++i) {
      output.AppendCodePoint(m_line->CodePointAt(i));
    }
    // The next character still to be written; ascending gaps that do not overlap keep the output
    // as long as the line.
    b = gap.last + 1;
  }
  for (std::int32_t i = b < 0 ? 0 : b; i < length; ++i) output.AppendCodePoint(kFill);
  return output;
}

UniString MakeFillText(ZBRL::Allocator* allocator, std::int32_t n) {
  UniString text(allocator);
  for (std::int32_t i = 0; i < n; ++i) text.AppendCodePoint(kFill);
  return text;
}

}  // namespace QV

// LineCoverage: which parts of one input line the parse of a failed
// address accounted for. Laid over the line text, it notes for every
// element value of the parse result where in the line the value was found
// (the covered ranges) and keeps the ranges no value covered (the gaps).
// After the values are marked, gaps of only separators or white space are
// dropped, and the gaps render as a text as long as the line in which every
// covered character shows the fill character "＿" (U+FF3F).
//
// Indexes are character indexes (a surrogate pair is one character); ranges
// hold their first and last index, both inclusive. Values are searched from
// the start of the last gap on, so they are expected in line order: a value
// found inside an already covered part leaves the gaps as they are.
//
//     LineCoverage coverage(allocator, &line);       // line "ABCDEFGHIJ"
//     coverage.MarkText(value, TOKEN_CLASS_STREET);  // value "DEF": 3..5
//     coverage.DropBlankGaps();
//     UniString out;
//     coverage.RenderGaps(out);                      // "ABC＿＿＿GHIJ"
//
// The line is borrowed and must outlive the record. Growing an array that
// cannot get storage throws OutOfMemoryException.
//
// Thread-safety: one dump, one thread.

#ifndef QV_CJK_CHECKS_LINECOVERAGE_H
#define QV_CJK_CHECKS_LINECOVERAGE_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"
#include "text/UniString.h"

namespace QV {

struct CoverageRange {
  std::int32_t value;  // the token class of a covered range; 0 in a gap
  std::int32_t first;
  std::int32_t last;
};

// A growable array of ranges (growth mode 1 in the coverage record).
class CoverageRangeArray {
 public:
  CoverageRangeArray(ZBRL::Allocator* allocator, std::int32_t growthMode)
      : m_items(allocator, growthMode) {}
  CoverageRangeArray(const CoverageRangeArray&) = delete;
  CoverageRangeArray& operator=(const CoverageRangeArray&) = delete;

  void Reserve(std::uint64_t n) { m_items.Reserve(n); }
  // Both take a copy of the range first: it may lie in the array itself.
  void Append(const CoverageRange& range);
  // At index = count the range is appended; below it later ranges move up
  // one; an index past the count does nothing.
  void InsertAt(std::uint64_t index, const CoverageRange& range);
  // Later ranges move down one; an index outside does nothing.
  void RemoveAt(std::uint64_t index);
  // Frees the storage; the array is empty.
  void Destruct() { m_items.ReleaseStorage(); }

  std::uint64_t Count() const { return m_items.Count(); }
  std::uint64_t Capacity() const { return m_items.Capacity(); }
  CoverageRange& operator[](std::uint64_t i) { return m_items[i]; }
  const CoverageRange& operator[](std::uint64_t i) const { return m_items[i]; }

 private:
  ZBRL::GrowableBuffer<CoverageRange> m_items;
};

class LineCoverage {
 public:
  // Both arrays empty; a non-empty line starts as one gap over all of it.
  LineCoverage(ZBRL::Allocator* allocator, const UniString* line);
  LineCoverage(const LineCoverage&) = delete;
  LineCoverage& operator=(const LineCoverage&) = delete;
  ~LineCoverage() { Destruct(); }

  // Finds the text in the line from the first index of the last gap on,
  // records it as covered with `value` and cuts it out of the gaps. False,
  // nothing changed, for an empty text or one not found.
  bool MarkText(const UniString& text, std::int32_t value);
  // Removes the gaps that hold only a hyphen-like character, の, ノ or
  // white space (one character), or only white space (longer).
  void DropBlankGaps();
  // The gaps in place, every other character of the line a fill character;
  // the output is replaced.
  UniString& RenderGaps(UniString& output) const;
  // Frees both arrays' storage (also done by the destructor).
  void Destruct();

  // Cuts [first, last] out of the gap that holds `first`: a gap that the
  // range ends inside of is shortened or split; a range that runs past the
  // gap's end, or starts before every gap, changes nothing.
  void CutRange(std::int32_t first, std::int32_t last);
  void AddCoveredRange(std::int32_t value, std::int32_t first, std::int32_t last);
  // The gap over the whole line, appended (nothing for an empty line).
  void AddWholeLineGap();
  // Whether the `count` characters from `first` (not past the line's end)
  // are all white space; true for count 0 or first at or past the end.
  bool IsBlankRange(std::int32_t first, std::int32_t count) const;
  // IsBlankRange for first >= 0 and count != 0; false otherwise.
  bool IsBlankRangeChecked(std::int32_t first, std::int32_t count) const;
  // The first gap whose first index exceeds the position; the last gap when
  // none does; 0 without gaps.
  std::uint64_t FindGapAfter(std::int32_t position) const;

  const CoverageRangeArray& Covered() const { return m_covered; }
  const CoverageRangeArray& Gaps() const { return m_gaps; }

 private:
  ZBRL::Allocator* m_allocator;
  const UniString* m_line;
  CoverageRangeArray m_covered;
  CoverageRangeArray m_gaps;
};

// A text of n fill characters "＿" on the allocator.
UniString MakeFillText(ZBRL::Allocator* allocator, std::int32_t n);

}  // namespace QV

#endif  // QV_CJK_CHECKS_LINECOVERAGE_H

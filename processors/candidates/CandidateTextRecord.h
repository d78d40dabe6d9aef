// CandidateTextRecord: texts of a candidate (the words of its street and
// building entries, the input's house numbers), each with an id, joined into
// one text by U+00AC, with one parsed NumberRange per text. The Latin-1 copy
// of the join (LatinTextRecord::SetText) has the byte 0xAC between the
// pieces, which the reference scoring splits and parses.
//
//     CandidateTextRecord numbers(allocator);     // room for 5 entries
//     numbers.AddText(houseNumber, 0);            // id: the number slot
//     numbers.AddText(flatNumber, 5);
//     numbers.SetText(numbers.Text());            // "12\u00AC3" -> "12\xAC" "3"
//
// Callers add only texts that are not empty, so that the pieces of the copy
// and the entries stay in step. Beyond the first five the entry array grows
// one entry at a time.
//
// Thread-safety: a record belongs to one processor.

#ifndef QV_PROCESSORS_CANDIDATETEXTRECORD_H
#define QV_PROCESSORS_CANDIDATETEXTRECORD_H

#include <cstdint>

#include "processors/base/LatinTextRecord.h"
#include "processors/matching/NumberRange.h"
#include "processors/base/OwnedPointerList.h"
#include "processors/base/RecordArray.h"

namespace QV {

struct CandidateTextEntry {
  // Empty text, id -1, a fresh range (parities 2, everything else 0).
  explicit CandidateTextEntry(ZBRL::Allocator* allocator) : m_usText(allocator) {}
  CandidateTextEntry(ZBRL::Allocator* allocator, const UniString& text, std::int64_t id)
      : m_usText(allocator, text), m_i64Id(id) {}
  CandidateTextEntry(ZBRL::Allocator* allocator, const CandidateTextEntry& source)
      : m_usText(allocator, source.m_usText), m_i64Id(source.m_i64Id), m_range(source.m_range) {}
  CandidateTextEntry(const CandidateTextEntry&) = delete;
  CandidateTextEntry& operator=(const CandidateTextEntry&) = delete;

  UniString m_usText;
  std::int64_t m_i64Id = -1;
  NumberRange m_range;
};

class CandidateTextRecord : public LatinTextRecord {
 public:
  static constexpr std::uint64_t kInitialEntries = 5;

  // Empty, with room for five entries.
  explicit CandidateTextRecord(Allocator* allocator);
  // The text part as LatinTextRecord's copy; the entries copied into an
  // array of exactly their count (none for a record without entries).
  CandidateTextRecord(Allocator* allocator, const CandidateTextRecord& source);
  ~CandidateTextRecord() override = default;

  // Text part and entries made equal to `source`'s; nothing for the record
  // itself.
  void Assign(const CandidateTextRecord& source);

  // Appends an entry holding a copy of `text` and `id`, then joins `text` to
  // the record's text with U+00AC (UniString::AppendWithSeparator). A
  // refused allocation leaves the record as it was.
  void AddText(const UniString& text, std::int64_t id);

  // Empties the text part and destroys the entries, the last first; the
  // array and the parse mode stay.
  void Clear() override;

  std::uint64_t EntryCount() const { return m_entries.Count(); }
  std::uint64_t EntryCapacity() const { return m_entries.Capacity(); }
  CandidateTextEntry& Entry(std::uint64_t i) { return m_entries[i]; }
  const CandidateTextEntry& Entry(std::uint64_t i) const { return m_entries[i]; }

 private:
  RecordArray<CandidateTextEntry> m_entries;
};

// The processor's street-word list, one record per candidate whose words
// were collected; growth mode 1.
using CandidateTextRecordList = OwnedPointerList<CandidateTextRecord>;

}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATETEXTRECORD_H

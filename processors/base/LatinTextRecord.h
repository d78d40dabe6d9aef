// LatinTextRecord: a UTF-16 text together with its Latin-1 copy, which the
// reference scoring scans byte by byte. Characters above U+00FF appear as
// '_' in the copy; the copy lives inside the record (4,096 bytes), so making
// it never allocates. A text longer than 4,095 characters is cut to the copy:
// the copy always ends with its zero byte inside the record.
//
//     LatinTextRecord record(allocator);
//     const char* end = record.SetText(text);     // *end == 0
//     for (const char* p = record.Latin(); p != end; ++p) ...
//
// The derived records (CandidateTextRecord, ReferenceRecordView) split the
// copy into pieces and parse their house-number ranges.
//
// Thread-safety: a record belongs to one processor.

#ifndef QV_PROCESSORS_LATINTEXTRECORD_H
#define QV_PROCESSORS_LATINTEXTRECORD_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

class LatinTextRecord {
 public:
  using Allocator = ZBRL::Allocator;
  static constexpr std::uint32_t kLatinBytes = 4096;

  // Empty text on `allocator`, empty copy, parse mode 0.
  explicit LatinTextRecord(Allocator* allocator);
  // The source's allocator, text, parse mode and the bytes of its copy (as
  // many as its text has characters, never more than were written).
  LatinTextRecord(Allocator* allocator, const LatinTextRecord& source);
  virtual ~LatinTextRecord() = default;
  LatinTextRecord(const LatinTextRecord&) = delete;
  LatinTextRecord& operator=(const LatinTextRecord&) = delete;

  // Text, parse mode and copy as the copy constructor; nothing for the
  // record itself.
  void Assign(const LatinTextRecord& source);

  // Takes `text` (unless it is the record's own) and writes the Latin-1 copy,
  // cut at 4,095 bytes. Returns the position of the copy's zero byte.
  const char* SetText(const UniString& text);

  // Empties the text (its buffer kept) and the copy; the parse mode stays.
  virtual void Clear();

  void SetParseMode(std::int32_t mode) { m_i32ParseMode = mode; }
  std::int32_t ParseMode() const { return m_i32ParseMode; }
  const UniString& Text() const { return m_usText; }
  const char* Latin() const { return m_acLatin; }
  const char* LatinEnd() const { return m_pLatinEnd; }
  std::uint32_t LatinLength() const { return static_cast<std::uint32_t>(m_pLatinEnd - m_acLatin); }
  Allocator* GetAllocator() const { return m_pAllocator; }

 protected:
  // Copies the text, parse mode and copy bytes of `source`.
  void CopyFrom(const LatinTextRecord& source);

  Allocator* m_pAllocator;
  UniString m_usText;
  char* m_pLatinEnd;
  char m_acLatin[kLatinBytes];
  std::int32_t m_i32ParseMode = 0;
};

}  // namespace QV

#endif  // QV_PROCESSORS_LATINTEXTRECORD_H

// Candidate text records: entries with ids and their joined text.

#include "processors/candidates/CandidateTextRecord.h"

#include <utility>

namespace QV {

// Keeps a candidate's joined text and its entries in step. The entries are copied one by one under
// the receiving record's allocator.
CandidateTextRecord::CandidateTextRecord(Allocator* allocator)
    : LatinTextRecord(allocator), m_entries(allocator) {
  m_entries.Reserve(kInitialEntries);
}

CandidateTextRecord::CandidateTextRecord(Allocator* allocator, const CandidateTextRecord& source)
    : LatinTextRecord(allocator, source), m_entries(allocator, source.m_entries) {}

void CandidateTextRecord::Assign(const CandidateTextRecord& source) {
  if (&source == this) return;
  CopyFrom(source);
  m_entries.Clear();
  m_entries.Reserve(source.m_entries.Count());
  for (std::uint64_t i = 0; i < source.m_entries.Count(); ++i) {
    m_entries.AppendCopy(source.m_entries[i]);
  }
}

void CandidateTextRecord::AddText(const UniString& text, std::int64_t id) {
  // Room first, so that a refusal changes nothing.
  m_entries.Reserve(m_entries.Count() + 1);
  // The join is built aside and moved in after the entry is appended, so a failure before that
  // leaves the old text. With "12" held, adding "3A" gives "12", U+00AC, "3A".
  UniString joined(m_pAllocator, m_usText);
  joined.AppendWithSeparator(text, u'\u00AC');
  m_entries.AppendNew(text, id);
  m_usText = std::move(joined);
}

void CandidateTextRecord::Clear() {
  LatinTextRecord::Clear();
  m_entries.Clear();
}

}  // namespace QV

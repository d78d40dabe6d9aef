// The number parts of the candidate text records and reference views.

#include "processors/candidates/CandidateTextParsing.h"

namespace QV {
namespace {

// Parses the pieces of a candidate's joined text into number ranges and finds entries by their
// ids. Pieces and entries are paired by position alone, so each entry must have contributed one
// non-empty piece, in order. The lookups read ids only and need no parsing first.
constexpr char kPieceSeparator = static_cast<char>(0xAC);
constexpr std::uint64_t kNone = ~std::uint64_t{0};

bool IsSubBuildingId(std::int64_t id) { return id >= 5 && id <= 7; }

}  // namespace

void ParseCandidateTextEntries(CandidateTextRecord& record, std::int32_t parseMode) {
  record.SetParseMode(parseMode);
  const char* end = record.LatinEnd();
  // A copy that already holds text is used as it is. AddText changes only the joined text, so
  // SetText must follow it before the new pieces can be parsed.
  if (end == nullptr || end == record.Latin()) end = record.SetText(UniString(record.Text()));
  std::uint64_t i = 0;
  for (const char* p = record.Latin(); p < end && i < record.EntryCount();) {
    // Separators do not advance i: "12" 0xAC 0xAC "3A" still gives entry 1 the piece "3A".
    if (*p == kPieceSeparator) {
      ++p;
      continue;
    }
    const char* q = p;
    while (q < end && *q != kPieceSeparator) ++q;
    CandidateTextEntry& entry = record.Entry(i);
    NumberRange::Parse(entry.m_range, p, q, entry.m_i64Id > 1, parseMode);
    ++i;
    p = q;
  }
}

std::uint64_t FindEntryById(const CandidateTextRecord& record, std::uint64_t id) {
  for (std::uint64_t i = 0; i < record.EntryCount(); ++i) {
    if (static_cast<std::uint64_t>(record.Entry(i).m_i64Id) == id) return i;
  }
  return kNone;
}

std::uint64_t CountSubBuildingEntries(const CandidateTextRecord& record) {
  std::uint64_t n = 0;
  for (std::uint64_t i = 0; i < record.EntryCount(); ++i) n += IsSubBuildingId(record.Entry(i).m_i64Id);
  return n;
}

std::uint64_t NextSubBuildingEntry(const CandidateTextRecord& record, std::uint64_t start) {
  for (std::uint64_t i = start; i < record.EntryCount(); ++i) {
    if (IsSubBuildingId(record.Entry(i).m_i64Id)) return i;
  }
  return kNone;
}

void ParseReferenceSection(ReferenceRecordView& view, std::int64_t k) {
  if (k < 0 || k >= kNumberSlots) return;
  ReferenceSection& section = view.m_aSections[k];
  NumberRange::Parse(section.m_range, section.m_pBegin, section.m_pEnd, k > 1, view.ParseMode());
}

}  // namespace QV

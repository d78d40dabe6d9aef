// Latin-1 text records: the text and its byte copy kept in step.

#include "processors/base/LatinTextRecord.h"

#include <algorithm>
#include <cstring>

namespace QV {

// Only the zero byte of the empty copy is written: every reader stops at
// LatinEnd(), and every writer sets the bytes up to it and the zero byte.
LatinTextRecord::LatinTextRecord(Allocator* allocator)
    : m_pAllocator(allocator), m_usText(allocator), m_pLatinEnd(m_acLatin) {
  m_acLatin[0] = 0;
}

LatinTextRecord::LatinTextRecord(Allocator* allocator, const LatinTextRecord& source)
    : LatinTextRecord(allocator) {
  CopyFrom(source);
}

void LatinTextRecord::Assign(const LatinTextRecord& source) {
  if (&source != this) CopyFrom(source);
}

void LatinTextRecord::CopyFrom(const LatinTextRecord& source) {
  m_usText.AssignOrClear(source.m_usText);
  m_i32ParseMode = source.m_i32ParseMode;
  const std::uint32_t n =
      std::min<std::uint32_t>({source.m_usText.GetCharLength(), source.LatinLength(),
                               kLatinBytes - 1});
  std::memcpy(m_acLatin, source.m_acLatin, n);
  m_acLatin[n] = 0;
  m_pLatinEnd = m_acLatin + n;
}

const char* LatinTextRecord::SetText(const UniString& text) {
  if (&text != &m_usText) m_usText.AssignOrClear(text);
  std::uint32_t size = std::min<std::uint32_t>(m_usText.GetCharLength(), kLatinBytes - 1) + 1;
  m_usText.ExportLatin1(m_acLatin, size);
  // A cut export keeps `size`; either way the zero byte sits at size - 1.
  m_pLatinEnd = m_acLatin + size - 1;
  *m_pLatinEnd = 0;
  return m_pLatinEnd;
}

void LatinTextRecord::Clear() {
  m_acLatin[0] = 0;
  if (!m_usText.IsEmpty()) m_usText.AssignUnits(nullptr, 0);
  m_pLatinEnd = m_acLatin;
}

}  // namespace QV

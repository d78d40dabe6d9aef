// The folds that bring element values into their comparison form.
#include "text/UniString.h"

#include <cstring>

namespace QV {
namespace {

bool IsAsciiAlnumOrBlank(char16_t u) {
  return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
         u == u' ';
}

}  // namespace

bool UniString::KeepAlphanumerics(bool keepLeadingHash, bool cutAtHyphenDigit) {
  if (IsEmpty()) return false;
  const UniString before(GetAllocator(), *this);
  ApplyConversionPass(18, 0);
  if (keepLeadingHash && cutAtHyphenDigit) {
    for (std::uint32_t i = 1; i + 1 < m_unitLength; ++i) {
      if (m_buffer[i] == u'-' && m_buffer[i + 1] >= u'0' && m_buffer[i + 1] <= u'9') {
        m_unitLength = i;
        m_buffer[i] = 0;
        break;
      }
    }
  }
  bool changed = false;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    const char16_t u = m_buffer[i];
    if (IsAsciiAlnumOrBlank(u) || (i == 0 && u == u'#' && keepLeadingHash)) continue;
    m_buffer[i] = u' ';
    changed = true;
  }
  if (changed || m_unitLength != before.m_unitLength) RecomputeLengthsAndFlags();
  CollapseRuns(0x20);
  TrimSimple();
  return m_unitLength != before.m_unitLength ||
         std::memcmp(m_buffer, before.m_buffer, m_unitLength * sizeof(char16_t)) != 0;
}

void UniString::BlankPunctuation() {
  for (char16_t mark : {u',', u';', u'-', u'_', u'\''}) ReplaceCodePoint(mark, u' ');
  CollapseRuns(0x20);
  TrimSimple();
}

}  // namespace QV

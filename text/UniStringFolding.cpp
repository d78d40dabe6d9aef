// The folds that bring element values into their comparison form.
#include "text/UniString.h"

#include <cstring>
#include <iterator>

#include "text/CharClass.h"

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

namespace QV {
namespace {

// The separators that keyword tests read as blanks (the full stop apart).
constexpr char16_t kKeywordSeparators[] = u"/,:;_-|^(){}[]'`&#%\\\"?!~";
static_assert(std::size(kKeywordSeparators) == 25);  // 24 and the terminator

bool IsKeywordSeparator(char16_t u) {
  for (char16_t s : kKeywordSeparators)
    if (s != 0 && s == u) return true;
  return false;
}

}  // namespace

void UniString::NormalizeForCompare(bool keepDots) {
  if (IsEmpty()) return;
  bool changed = false;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    const char16_t u = m_buffer[i];
    if ((u == u'.' && !keepDots) || IsKeywordSeparator(u)) {
      m_buffer[i] = u' ';
      changed = true;
    }
  }
  if (changed) RecomputeLengthsAndFlags();
  if ((m_classFlags & CC_SPACE) != 0) {
    if ((m_classFlags & CC_WIDE_SPACE) != 0) TrimFull();
    else TrimSimple();
  }
  CollapseRuns(0x20);
  if (!IsEmpty() && (m_classFlags & CC_LOWER) != 0) {
    if ((m_classFlags & CC_NON_LATIN1) != 0) ToUpperRange(0, -1);
    else ToUpper();
  }
  ReplaceCodePoint(0x1E9E, 0xDF);
}

void UniString::AssignDigitsOf(const UniString& source, std::uint32_t maxOther) {
  TruncateTo(0);
  std::uint32_t other = 0;
  const char16_t* u = source.GetUnits();
  const std::uint32_t n = source.GetUnitLength();
  for (std::uint32_t i = 0; i < n; ++i) {
    if (u[i] >= u'0' && u[i] <= u'9') {
      const char digit = static_cast<char>(u[i]);
      AppendAsciiN(&digit, 1);
      continue;
    }
    ++other;
    // A surrogate pair is one character.
    if (u[i] >= 0xD800 && u[i] <= 0xDBFF && i + 1 < n && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF)
      ++i;
  }
  if (maxOther != 0 && other > maxOther) TruncateTo(0);
}

}  // namespace QV

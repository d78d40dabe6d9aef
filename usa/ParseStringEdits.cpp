// ParseString: in-place edits. None allocates.
#include <cstring>

#include "usa/ParseString.h"

namespace QV {

namespace {

// Characters that Trim keeps at the ends: # $ % 0-9 A-Z _ a-z and 0xA7.
constexpr bool IsSignificant(unsigned char c) {
  // The parameter is unsigned because a signed char would hold 0xA7 as a negative number and the
  // comparison would fail.
  return c == '#' || c == '$' || c == '%' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
         c == '_' || (c >= 'a' && c <= 'z') || c == 0xA7;
}

// One flag for each byte value, filled at compile time, so that the trimming loops need one lookup
// per character. The index has to be an unsigned byte.
struct SignificantTable {
  bool value[256];
  constexpr SignificantTable() : value{} {
    for (int c = 0; c < 256; ++c) value[c] = IsSignificant(static_cast<unsigned char>(c));
  }
};

constexpr SignificantTable kSignificant;

bool IsSeparator(char c) { return c != '\0' && std::strchr(ParseString::kSeparators, c) != nullptr; }

bool IsConsonant(char c) {
  return (c != '\0' && std::strchr("BCDFGHJKLMNPQRSTVWXZ", c) != nullptr) ||
         (c != '\0' && std::strchr("bcdfghjklmnpqrstvwxyz", c) != nullptr);
}

bool IsVowel(char c) { return c != '\0' && std::strchr("AEIOUYaeiouy", c) != nullptr; }

}  // namespace

void ParseString::SetCharAt(std::int32_t index, char c) {
  if (index < 0 || index >= m_length) return;
  m_text[index] = c;
  // Writing a zero ends the string there, so the length has to follow.
  if (c == '\0') m_length = index;
  ClearCache();
}

void ParseString::AssignChar(char c) {
  Clear();
  // Nothing grows here, so the buffer must have room for the character and its terminator once it
  // is cleared.
  m_text[0] = c;
  m_text[1] = '\0';
  m_length = 1;
}

// Cuts insignificant characters at both ends and leaves inner ones: " (MAIN ST.) " becomes "MAIN
// ST". The front is cut by moving m_text, the back by shortening.
void ParseString::Trim() {
  if (m_length == 0) return;
  const auto* bytes = reinterpret_cast<const unsigned char*>(m_text);
  if (!kSignificant.value[bytes[0]]) {
    std::int32_t run = 0;
    while (run < m_length && !kSignificant.value[bytes[run]]) ++run;
    m_text += run;
    m_frontOffset += static_cast<std::uint32_t>(run);
    m_length -= run;
    if (m_length == 0) {
      ClearCache();
      return;
    }
  }
  // m_text may have moved above, so the byte pointer has to be taken again before the end is
  // scanned.
  bytes = reinterpret_cast<const unsigned char*>(m_text);
  std::int32_t end = m_length;
  while (end > 0 && !kSignificant.value[bytes[end - 1]]) --end;
  if (end != m_length) SetLength(end);
  ClearCache();
}

// Measures what Trim would leave, without changing the string. When nothing is significant the
// result is 0 and `first` receives the full length.
std::int32_t ParseString::TrimmedLength(std::int32_t* first) const {
  const auto* bytes = reinterpret_cast<const unsigned char*>(m_text);
  std::int32_t start = 0, end = m_length;
  while (start < end && !kSignificant.value[bytes[start]]) ++start;
  while (end > start && !kSignificant.value[bytes[end - 1]]) --end;
  if (first != nullptr) *first = start;
  return end - start;
}

bool ParseString::ToUpper() {
  bool changed = false;
  for (std::int32_t i = 0; i < m_length; ++i) {
    if (m_text[i] >= 'a' && m_text[i] <= 'z') {
      m_text[i] = static_cast<char>(m_text[i] - 'a' + 'A');
      changed = true;
    }
  }
  return changed;
}

bool ParseString::ToLower() {
  for (std::int32_t i = 0; i < m_length; ++i) {
    if (m_text[i] >= 'A' && m_text[i] <= 'Z') m_text[i] = static_cast<char>(m_text[i] - 'A' + 'a');
  }
  // The result tells whether there is any text, not whether a letter changed.
  return m_length > 0;
}

bool ParseString::StripLeadingZeros() {
  if (m_length == 0 || m_text[0] != '0') return false;
  // Each round drops one zero and the separators behind it, so "0-07" loses "0-", then "0", and
  // leaves "7".
  while (m_length > 0 && m_text[0] == '0') {
    // The last zero is cut by length instead of by moving m_text, so the "0" restored below goes
    // back to the same place: "000" ends as "0".
    if (m_length == 1) {
      SetLength(0);
    } else {
      ++m_text;
      ++m_frontOffset;
      --m_length;
      while (m_length > 0 && IsSeparator(m_text[0])) {
        ++m_text;
        ++m_frontOffset;
        --m_length;
      }
    }
    ClearCache();
  }
  if (m_length == 0) {
    m_text[0] = '0';
    SetLength(1);
  }
  return true;
}

void ParseString::RemoveChar(char c) {
  std::int32_t kept = 0;
  for (std::int32_t i = 0; i < m_length; ++i) {
    if (m_text[i] != c) m_text[kept++] = m_text[i];
  }
  if (kept == m_length) return;
  SetLength(kept);
  ClearCache();
}

// Compacts the text in place. vowelAllowed stays set until the first letter, and digits and blanks
// do not clear it: with both options on, "1 OAK" becomes "1OK". Characters of no listed kind are
// dropped.
void ParseString::ReduceToConsonants(bool dropBlanks, bool keepLeadingVowel) {
  if (m_length == 0) return;
  bool vowelAllowed = keepLeadingVowel;
  std::int32_t kept = 0;
  for (std::int32_t i = 0; i < m_length; ++i) {
    const char c = m_text[i];
    bool keep = false;
    if (c == ' ') {
      keep = !dropBlanks;
    } else if ((c >= '0' && c <= '9') || c == '$' || static_cast<unsigned char>(c) == 0xA7) {
      keep = true;
    } else if (IsConsonant(c)) {
      keep = true;
      vowelAllowed = false;
    } else if (IsVowel(c)) {
      keep = vowelAllowed;
      vowelAllowed = false;
    }
    if (keep) m_text[kept++] = c;
  }
  SetLength(kept);
  ClearCache();
}

bool ParseString::CollapseRepeats(bool removeBlanks, const char* exempt) {
  if (m_length == 0) return false;
  // Blanks go first, so letters they kept apart can collapse as well: "AL L" becomes "ALL" and
  // then "AL".
  if (removeBlanks) RemoveChar(' ');
  std::int32_t kept = 0;
  for (std::int32_t i = 0; i < m_length; ++i) {
    const char c = m_text[i];
    const bool isExempt = exempt != nullptr && c != '\0' && std::strchr(exempt, c) != nullptr;
    // The comparison is with the last character kept, so a run of any length shrinks to one:
    // "BOOKKEEPER" gives "BOKEPER".
    if (kept > 0 && m_text[kept - 1] == c && !isExempt) continue;
    m_text[kept++] = c;
  }
  // The length was already updated by RemoveChar, so removing blanks alone gives false.
  if (kept == m_length) return false;
  SetLength(kept);
  ClearCache();
  return true;
}

void ParseString::Reverse() {
  if (m_length < 2) return;
  for (std::int32_t i = 0, j = m_length - 1; i < j; ++i, --j) {
    const char c = m_text[i];
    m_text[i] = m_text[j];
    m_text[j] = c;
  }
  ClearCache();
}

void ParseString::LimitLengthKeepingMarkers(std::int32_t n) {
  if (m_length < n) return;
  std::int32_t last = m_length - 1;
  // The cast is needed because a plain char may be signed, and 0xA7 would then never compare
  // equal.
  while (last >= 0 && (m_text[last] == '$' || static_cast<unsigned char>(m_text[last]) == 0xA7)) {
    --last;
  }
  // From the last character that is no marker to the end.
  const std::int32_t t = last < 0 ? m_length : m_length - last;
  SetLength(t >= n ? 0 : n - t);
  ClearCache();
}

}  // namespace QV

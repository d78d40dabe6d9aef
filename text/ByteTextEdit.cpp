// ByteText: search and in-place edits (see ByteText.h).
#include <algorithm>
#include <cstring>
#include <string_view>

#include "text/ByteText.h"
#include "text/CharClass.h"

namespace QV {

// The section sign of ISO-8859-1, kept like a digit.
static constexpr unsigned char kSectionSign = 0xA7;

static bool IsWordCharacter(unsigned char b) {
  return IsAsciiLetter(b) || IsAsciiDigit(b) || b == '_' || b == '#' || b == '$' || b == '%' ||
         b == kSectionSign;
}

// B-Z other than E, I, O, U and Y; b-z other than e, i, o and u (lower-case y
// counts as a consonant).
static bool IsConsonant(unsigned char b) {
  if (b >= 'B' && b <= 'Z') return std::strchr("EIOUY", b) == nullptr;
  if (b >= 'b' && b <= 'z') return std::strchr("eiou", b) == nullptr;
  return false;
}

// Checked after IsConsonant, so lower-case y never reaches it as a vowel.
static bool IsVowel(unsigned char b) { return b != '\0' && std::strchr("AEIOUYaeiouy", b) != nullptr; }

bool ByteText::Contains(const char* text) const {
  if (text == nullptr || text[0] == '\0' || m_length == 0) return false;
  return std::string_view(m_text, m_length).find(text) != std::string_view::npos;
}

void ByteText::RemoveChar(char c) {
  if (c == '\0' || std::memchr(m_text, c, m_length) == nullptr) return;
  std::uint32_t kept = 0;
  for (std::uint32_t i = 0; i < m_length; ++i) {
    if (m_text[i] != c) m_text[kept++] = m_text[i];
  }
  CutTo(kept);
}

bool ByteText::ToUpperAscii() {
  bool changed = false;
  for (std::uint32_t i = 0; i < m_length; ++i) {
    if (m_text[i] >= 'a' && m_text[i] <= 'z') {
      m_text[i] = static_cast<char>(m_text[i] - 'a' + 'A');
      changed = true;
    }
  }
  return changed;
}

bool ByteText::ToLowerAscii() {
  for (std::uint32_t i = 0; i < m_length; ++i) {
    if (m_text[i] >= 'A' && m_text[i] <= 'Z') m_text[i] = static_cast<char>(m_text[i] - 'A' + 'a');
  }
  return m_length != 0;
}

void ByteText::TrimToWordCharacters() {
  if (m_length == 0) return;
  const auto word = [this](std::uint32_t i) {
    return IsWordCharacter(static_cast<unsigned char>(m_text[i]));
  };
  std::uint32_t first = 0;
  while (first < m_length && !word(first)) ++first;
  if (first == m_length) {
    Clear();
    return;
  }
  std::uint32_t end = m_length;
  while (!word(end - 1)) --end;
  CutTo(end);
  AdvanceFront(first);
}

bool ByteText::RemoveLeadingZeros() {
  if (m_length == 0 || m_text[0] != '0') return false;
  while (m_length > 1 && m_text[0] == '0') {
    std::uint32_t n = 1;
    while (n < m_length && IsSeparator(m_text[n])) ++n;
    AdvanceFront(n);
  }
  // A single '0' would become empty and then "0" again: it stays as it is.
  if (m_length == 0) {
    // All dropped. The text now stands on the old NUL, which may be the last
    // byte of the buffer: "0" is written one byte further back, over the last
    // byte dropped, so that its NUL stays inside the buffer.
    --m_text;
    --m_frontOffset;
    m_text[0] = '0';
    m_text[1] = '\0';
    m_length = 1;
  }
  ClearCache();
  return true;
}

bool ByteText::RemoveVowels(bool dropSpaces, bool keepLeadingVowel) {
  bool letterKept = false;
  std::uint32_t kept = 0;
  for (std::uint32_t i = 0; i < m_length; ++i) {
    const unsigned char b = static_cast<unsigned char>(m_text[i]);
    bool keep;
    if (b == '$' || IsAsciiDigit(b) || b == kSectionSign) {
      keep = true;
    } else if (b == ' ') {
      keep = !dropSpaces;
    } else if (IsConsonant(b)) {
      keep = true;
      letterKept = true;
    } else if (IsVowel(b)) {
      keep = keepLeadingVowel && !letterKept;
      letterKept = letterKept || keep;
    } else {
      keep = false;
    }
    if (keep) m_text[kept++] = static_cast<char>(b);
  }
  if (kept == m_length) return false;
  CutTo(kept);
  return true;
}

bool ByteText::RemoveVowelsKeepSpaces() { return RemoveVowels(false, true); }

bool ByteText::CollapseRepeats(bool dropSpaces, const char* kept) {
  if (dropSpaces && m_length != 0) RemoveChar(' ');
  if (m_length == 0) return false;
  std::uint32_t copied = 0;
  for (std::uint32_t i = 0; i < m_length; ++i) {
    const char b = m_text[i];
    const bool always = kept != nullptr && std::strchr(kept, b) != nullptr;
    if (always || copied == 0 || b != m_text[copied - 1]) m_text[copied++] = b;
  }
  CutTo(copied);
  return true;
}

bool ByteText::ReplaceAll(const char* find, const char* replacement) {
  if (find == nullptr || replacement == nullptr || find[0] == '\0' || m_length == 0) return false;
  const std::string_view text(m_text, m_length);
  const std::string_view pattern(find);
  std::size_t at = text.find(pattern);
  if (at == std::string_view::npos) return false;
  const std::size_t replacementLength = std::strlen(replacement);
  ByteText result;
  std::size_t from = 0;
  while (at != std::string_view::npos) {
    result.AppendBytes(m_text + from, at - from);
    result.AppendBytes(replacement, replacementLength);
    from = at + pattern.size();
    at = text.find(pattern, from);
  }
  result.AppendBytes(m_text + from, m_length - from);
  Assign(result);
  ClearCache();
  return true;
}

void ByteText::Reverse() {
  if (m_length < 2) return;
  std::reverse(m_text, m_text + m_length);
  ClearCache();
}

}  // namespace QV

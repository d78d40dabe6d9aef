// ParseString: prepending, cutting at either end, replacing and splitting.
#include <cstring>

#include "usa/ParseString.h"

namespace QV {

namespace {

// Changes a string at its ends and cuts it into pieces, mostly inside its own buffer. Cuts at the
// front move m_text forward and count the step in m_frontOffset, so no characters are copied; cuts
// at the back shorten the length. Both then remove separators left at the new edge. Prepending
// makes room first and shifts the text together with its terminator. The splitters leave this
// string alone and write to as many as four outputs, which must be other strings because they are
// cleared before the text is read.
bool IsSeparator(char c) { return c != '\0' && std::strchr(ParseString::kSeparators, c) != nullptr; }

// strchr also finds the terminator of the set, so a zero character is ruled out first; otherwise
// it would count as a delimiter.
bool IsDelimiter(const char* delimiters, char c) {
  return c != '\0' && std::strchr(delimiters, c) != nullptr;
}

}  // namespace

ParseString& ParseString::PrependCString(const char* text) {
  if (text == nullptr || text[0] == '\0') return *this;
  const std::uint64_t n = std::strlen(text);
  // Room has to exist before the shift, which writes n characters past the old end. The text given
  // must not lie in this string, since the shift may overwrite it before it is copied.
  GrowFor(n);
  std::memmove(m_text + n, m_text, static_cast<std::size_t>(m_length) + 1);
  std::memcpy(m_text, text, static_cast<std::size_t>(n));
  m_length += static_cast<std::int32_t>(n);
  ClearCache();
  return *this;
}

ParseString& ParseString::Prepend(const ParseString* other) {
  // Prepending a string to itself does nothing; it does not double the text.
  if (other == nullptr || other->m_length == 0 || other == this) return *this;
  const std::uint64_t n = static_cast<std::uint64_t>(other->m_length);
  GrowFor(n);
  std::memmove(m_text + n, m_text, static_cast<std::size_t>(m_length) + 1);
  std::memcpy(m_text, other->m_text, static_cast<std::size_t>(n));
  m_length += static_cast<std::int32_t>(n);
  ClearCache();
  return *this;
}

ParseString& ParseString::DropFront(std::int32_t n) {
  if (m_length == 0) return *this;
  // A negative count, like one that reaches the end, empties the string.
  if (n < 0 || n >= m_length) {
    SetLength(0);
  } else {
    // m_text and m_frontOffset move by the same amount, so their difference stays the same.
    // Dropping 2 from "12 MAIN" leaves " MAIN", and the loop below takes the blank too. A count of
    // 0 strips leading separators only.
    m_text += n;
    m_frontOffset += static_cast<std::uint32_t>(n);
    m_length -= n;
    while (m_length > 0 && IsSeparator(m_text[0])) {
      ++m_text;
      ++m_frontOffset;
      --m_length;
    }
  }
  ClearCache();
  return *this;
}

ParseString& ParseString::DropFrontLengthOfCString(const char* text) {
  if (text == nullptr) return *this;
  const std::size_t n = std::strlen(text);
  // A length that does not fit the parameter is passed as -1, which empties the string.
  return DropFront(n >= static_cast<std::size_t>(INT32_MAX) ? -1 : static_cast<std::int32_t>(n));
}

ParseString& ParseString::DropFrontLengthOf(const ParseString& other) {
  return DropFront(other.m_length);
}

ParseString& ParseString::DropBack(std::uint32_t n) {
  if (m_length == 0) return *this;
  if (n >= static_cast<std::uint32_t>(m_length)) {
    SetLength(0);
  } else {
    // Dropping 2 from "MAIN ST" gives length 5, and the trailing blank brings it to 4, "MAIN". A
    // count of 0 still strips trailing separators.
    std::int32_t length = m_length - static_cast<std::int32_t>(n);
    while (length > 0 && IsSeparator(m_text[length - 1])) --length;
    SetLength(length);
  }
  ClearCache();
  return *this;
}

ParseString& ParseString::DropBackLengthOfCString(const char* text) {
  if (text == nullptr) return *this;
  const std::size_t n = std::strlen(text);
  return DropBack(n >= UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(n));
}

ParseString& ParseString::DropBackLengthOf(const ParseString& other) {
  return DropBack(static_cast<std::uint32_t>(other.m_length));
}

bool ParseString::ReplaceAll(const char* pattern, const char* replacement) {
  if (pattern == nullptr || replacement == nullptr || pattern[0] == '\0' || m_length == 0) {
    return false;
  }
  const std::size_t patternLength = std::strlen(pattern);
  const std::size_t replacementLength = std::strlen(replacement);
  const std::size_t length = static_cast<std::size_t>(m_length);
  bool replaced = false;
  // Equal lengths of one character allow overwriting in place, without moving anything.
  if (patternLength == 1 && replacementLength == 1) {
    for (std::size_t i = 0; i < length; ++i) {
      if (m_text[i] == pattern[0]) {
        m_text[i] = replacement[0];
        replaced = true;
      }
    }
  } else if (patternLength == 2 && replacementLength == 1) {
    // Two characters become one, so the write position never passes the read position and the
    // buffer can be compacted in place. Matches do not overlap: replacing "AA" by "B" turns "AAA"
    // into "BA".
    std::size_t kept = 0;
    std::size_t i = 0;
    while (i < length) {
      if (i + 1 < length && m_text[i] == pattern[0] && m_text[i + 1] == pattern[1]) {
        m_text[kept++] = replacement[0];
        i += 2;
        replaced = true;
      } else {
        m_text[kept++] = m_text[i++];
      }
    }
    if (replaced) SetLength(static_cast<std::int32_t>(kept));
  } else {
    if (Find(pattern) < 0) return false;
    // The result may be longer than the text, so it is built apart and assigned afterwards.
    // Inserted text is not searched again, and an empty replacement removes the pattern.
    ParseString built(m_allocator);
    std::size_t i = 0;
    while (i < length) {
      if (i + patternLength <= length && std::memcmp(m_text + i, pattern, patternLength) == 0) {
        built.AppendChars(replacement, replacementLength);
        i += patternLength;
      } else {
        built.AppendChars(m_text + i, 1);
        ++i;
      }
    }
    Assign(built);
    replaced = true;
  }
  if (replaced) ClearCache();
  return replaced;
}

bool ParseString::SplitFromFront(const char* delimiters, ParseString* first, ParseString* second,
                                 ParseString* third, ParseString* fourth) const {
  ParseString* outputs[4] = {first, second, third, fourth};
  for (int k = 1; k < 4; ++k) {
    if (outputs[k] != nullptr) outputs[k]->Clear();
  }
  if (m_length == 0 || first == nullptr || delimiters == nullptr) {
    if (first != nullptr) first->Clear();
    return false;
  }
  first->Clear();
  int current = 0;
  // The last output that is given ends the split. Without it the search for the next output below
  // could run past the array.
  int lastGiven = 0;
  for (int k = 0; k < 4; ++k) {
    if (outputs[k] != nullptr) lastGiven = k;
  }
  std::int32_t i = 0;
  while (i < m_length) {
    while (i < m_length && IsDelimiter(delimiters, m_text[i])) ++i;
    if (i >= m_length) break;
    std::int32_t end = i;
    while (end < m_length && !IsDelimiter(delimiters, m_text[end])) ++end;
    outputs[current]->AssignChars(m_text + i, static_cast<std::uint64_t>(end - i));
    // Words after the last given output are dropped: "A B C" with only first and third given puts
    // A into first and B into third.
    if (current == lastGiven) break;
    do {
      ++current;
    } while (outputs[current] == nullptr);
    i = end;
  }
  return first->m_length > 0;
}

bool ParseString::SplitFromBack(const char* delimiters, ParseString* first, ParseString* second,
                                ParseString* third, ParseString* fourth) const {
  // Without delimiters the outputs keep their old contents; SplitFromFront clears them in that
  // case.
  if (delimiters == nullptr) return false;
  ParseString* outputs[4] = {first, second, third, fourth};
  int current = -1;
  for (int k = 0; k < 4; ++k) {
    if (outputs[k] != nullptr) {
      outputs[k]->Clear();
      current = k;
    }
  }
  if (m_length == 0 || current < 0) return false;
  bool anyDelimiter = false;
  for (std::int32_t i = 0; i < m_length && !anyDelimiter; ++i) {
    anyDelimiter = IsDelimiter(delimiters, m_text[i]);
  }
  // A text without a delimiter goes whole to the last given output, and the others stay empty.
  if (!anyDelimiter) {
    outputs[current]->AssignChars(m_text, static_cast<std::uint64_t>(m_length));
    return true;
  }
  const int lastGiven = current;
  // The text is read backwards, so each output collects its word reversed until the loop at the
  // end turns it round. With first and second given, "A B C" puts C into second and B into first,
  // and A is dropped.
  for (std::int32_t i = m_length - 1; i >= 0; --i) {
    const char c = m_text[i];
    if (!IsDelimiter(delimiters, c)) {
      outputs[current]->AppendChars(&c, 1);
      continue;
    }
    // Trailing delimiters and runs of them do not use up an output.
    if (outputs[current]->m_length == 0) continue;
    int previous = current - 1;
    while (previous >= 0 && outputs[previous] == nullptr) --previous;
    if (previous < 0) break;
    current = previous;
  }
  bool any = false;
  for (int k = 0; k <= lastGiven; ++k) {
    if (outputs[k] == nullptr) continue;
    outputs[k]->Reverse();
    if (outputs[k]->m_length > 0) any = true;
  }
  return any;
}

}  // namespace QV

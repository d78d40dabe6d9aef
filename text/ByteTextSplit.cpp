// ByteText: splitting into other texts (see ByteText.h).
#include <cstring>
#include <initializer_list>

#include "text/ByteText.h"

namespace QV {

static bool IsIn(const char* set, char b) { return b != '\0' && std::strchr(set, b) != nullptr; }

// Empties the outputs given and lists them in order in `given`; returns
// their number.
static int GatherOutputs(ByteText* w1, ByteText* w2, ByteText* w3, ByteText* w4,
                         ByteText* given[4]) {
  int count = 0;
  for (ByteText* w : {w1, w2, w3, w4}) {
    if (w != nullptr) {
      w->Clear();
      given[count++] = w;
    }
  }
  return count;
}

// True when any of the outputs holds text.
static bool AnyFilled(ByteText* const given[4], int count) {
  for (int k = 0; k < count; ++k) {
    if (!given[k]->IsEmpty()) return true;
  }
  return false;
}

bool ByteText::SplitAtChar(ByteText* left, ByteText* right, char c) const {
  if (left == this || right == this) {
    const ByteText source(*this);
    return source.SplitAtChar(left, right, c);
  }
  if (left != nullptr) left->Clear();
  if (right != nullptr) right->Clear();
  if (left == nullptr || right == nullptr) return false;
  if (m_length == 0 || (m_length == 1 && m_text[0] == c)) return false;
  const char* at =
      c == '\0' ? nullptr : static_cast<const char*>(std::memchr(m_text, c, m_length));
  if (at == nullptr) {
    left->AssignBytes(m_text, m_length);
    return true;
  }
  const std::uint32_t position = static_cast<std::uint32_t>(at - m_text);
  left->AssignBytes(m_text, position);
  right->AssignBytes(at + 1, m_length - position - 1);
  return true;
}

bool ByteText::SplitAtIndex(ByteText* left, ByteText* right, std::int32_t n) const {
  if (left == this || right == this) {
    const ByteText source(*this);
    return source.SplitAtIndex(left, right, n);
  }
  if (left != nullptr) left->Clear();
  if (right != nullptr) right->Clear();
  if (left == nullptr || right == nullptr) return false;
  if (n < 0 || static_cast<std::uint32_t>(n) > m_length) return false;
  const std::uint32_t cut = static_cast<std::uint32_t>(n);
  left->AssignBytes(m_text, cut);
  right->AssignBytes(m_text + cut, m_length - cut);
  return !left->IsEmpty() || !right->IsEmpty();
}

bool ByteText::SplitWords(const char* separators, ByteText* w1, ByteText* w2, ByteText* w3,
                          ByteText* w4) const {
  if (w1 == this || w2 == this || w3 == this || w4 == this) {
    const ByteText source(*this);
    return source.SplitWords(separators, w1, w2, w3, w4);
  }
  ByteText* given[4];
  const int count = GatherOutputs(w1, w2, w3, w4, given);
  if (m_length == 0 || count == 0) return false;
  int current = 0;
  if (separators == nullptr || separators[0] == '\0' ||
      std::strpbrk(m_text, separators) == nullptr) {
    given[current]->AssignBytes(m_text, m_length);
    return true;
  }
  std::uint32_t i = 0;
  while (i < m_length) {
    if (IsIn(separators, m_text[i])) {
      if (!given[current]->IsEmpty() && ++current == count) break;
      ++i;
      continue;
    }
    // A word, appended to the current output.
    std::uint32_t end = i;
    while (end < m_length && !IsIn(separators, m_text[end])) ++end;
    given[current]->AppendBytes(m_text + i, end - i);
    i = end;
  }
  return AnyFilled(given, count);
}

bool ByteText::SplitWordsFromEnd(const char* separators, ByteText* w1, ByteText* w2,
                                 ByteText* w3, ByteText* w4) const {
  if (w1 == this || w2 == this || w3 == this || w4 == this) {
    const ByteText source(*this);
    return source.SplitWordsFromEnd(separators, w1, w2, w3, w4);
  }
  ByteText* given[4];
  const int count = GatherOutputs(w1, w2, w3, w4, given);
  if (m_length == 0 || count == 0) return false;
  int current = count - 1;
  if (separators == nullptr || separators[0] == '\0' ||
      std::strpbrk(m_text, separators) == nullptr) {
    given[current]->AssignBytes(m_text, m_length);
    return true;
  }
  std::uint32_t end = m_length;
  while (end > 0) {
    if (IsIn(separators, m_text[end - 1])) {
      if (!given[current]->IsEmpty() && current-- == 0) break;
      --end;
      continue;
    }
    std::uint32_t start = end;
    while (start > 0 && !IsIn(separators, m_text[start - 1])) --start;
    given[current]->AppendBytes(m_text + start, end - start);
    end = start;
  }
  return AnyFilled(given, count);
}

}  // namespace QV

#include "format/standardise/BlankWords.h"

#include <algorithm>

namespace QV {

bool IsEmptyOrBlanks(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i)
    if (text.GetUnits()[i] != u' ') return false;
  return true;
}

std::vector<UniString> SplitAtBlanks(ZBRL::Allocator* allocator, const UniString& text) {
  std::vector<UniString> words;
  if (text.IsEmpty()) return words;
  const auto length = static_cast<std::int32_t>(text.GetCharLength());
  std::int32_t start = 0;
  while (start <= length) {
    std::int32_t end = text.FindChar(' ', start);
    if (end < 0) end = length;
    UniString w = UniString::ConstructSubstring(text, start, end - start);
    words.emplace_back(allocator, w);
    start = end + 1;
  }
  return words;
}

std::size_t CountBlankWords(const UniString& text) {
  if (text.IsEmpty()) return 0;
  // U+0020 is never part of a surrogate pair: each such unit is a blank.
  const char16_t* units = text.GetUnits();
  return 1 + static_cast<std::size_t>(std::count(units, units + text.GetUnitLength(), u' '));
}

UniString JoinWithBlanks(ZBRL::Allocator* allocator, const std::vector<UniString>& words,
                         std::size_t first, std::size_t count) {
  UniString out(allocator);
  for (std::size_t j = first; j < first + count && j < words.size(); ++j) {
    if (j > first) out.AppendCodePoint(' ');
    out.Append(words[j]);
  }
  return out;
}

}  // namespace QV

/*
 * Copies, class tests and joins of short texts, built on the class flags and units that UniString
 * holds. The inputs stay as they are, except that AppendJoined edits its first argument in place.
 */
#include "parse/grammars/finishing/CheckTexts.h"

#include <cstring>

#include "text/CharClass.h"
#include "words/UnitView.h"

namespace QV {

UniString UpperCopy(const UniString& text) {
  UniString copy(text);
  copy.ToUpper();
  return copy;
}

UniString TrimmedCopy(const UniString& text) {
  UniString copy(text);
  copy.TrimIfSpaced();
  return copy;
}

UniString TrimmedUpperCopy(const UniString& text) {
  UniString copy(text);
  copy.TrimIfSpaced();
  copy.ToUpper();
  return copy;
}

bool HasLetter(const UniString& text) {
  return (text.GetClassFlags() & (CC_UPPER | CC_LOWER)) != 0;
}

bool HasDigit(const UniString& text) { return (text.GetClassFlags() & CC_DIGIT) != 0; }

bool IsDigitsOnly(const UniString& text) {
  // Turns away empty text, which the loop alone would accept.
  if (!HasDigit(text)) return false;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if ((CharClassOf(text.GetUnits()[i]) & CC_DIGIT) == 0) return false;
  }
  return true;
}

bool SameUnits(const UniString& a, const UniString& b) { return UnitView(a) == UnitView(b); }

UniString RangeText(const TokenRange& range) { return range.GetText(0); }

std::vector<UniString> SplitWords(const UniString& text) {
  std::vector<UniString> words;
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  std::int32_t start = 0;
  // Runs one step past the end, so that the end closes the last word as a blank would. In "A  BC"
  // the word "A" is taken at i = 1, the second blank finds i equal to start and adds nothing, and
  // i = 5 takes "BC".
  for (std::int32_t i = 0; i <= length; ++i) {
    if (i < length && text.CodePointAt(i) != u' ') continue;
    if (i > start) words.push_back(UniString::ConstructSubstring(text, start, i - start));
    start = i + 1;
  }
  return words;
}

UniString JoinWords(const std::vector<UniString>& words, std::size_t first, std::size_t last) {
  UniString joined(nullptr);
  // A `last` beyond the list stops at its end, and `first` at or above `last` gives an empty text.
  for (std::size_t i = first; i < last && i < words.size(); ++i) {
    if (i > first) joined.AppendAsciiN(" ", 1);
    joined.Append(words[i]);
  }
  return joined;
}

void AppendJoined(UniString& text, const char* separator, const UniString& part) {
  text.AppendAsciiN(separator, static_cast<std::int32_t>(std::strlen(separator)));
  text.Append(part);
}

}  // namespace QV

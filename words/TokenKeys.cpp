#include "words/TokenKeys.h"

namespace QV {

void StripVowels(UniString& text) {
  if (text.GetUnitLength() < 2) return;
  std::uint32_t* lengthField = nullptr;
  char16_t* units = text.GetBufferAndLengthField(&lengthField);
  const std::uint32_t n = *lengthField;
  std::uint32_t out = 1;
  for (std::uint32_t i = 1; i < n; ++i) {
    const char16_t u = units[i];
    if (u == u'A' || u == u'E' || u == u'I' || u == u'O' || u == u'U') continue;
    units[out++] = u;
  }
  if (out == n) return;
  *lengthField = out;
  text.RecomputeLengthsAndFlags();
}

void ToCompactKey(UniString& text) { text.ApplyFilterPass(11); }

void ToConsonantKey(UniString& text) {
  StripVowels(text);
  ToCompactKey(text);
}

void RemoveBlanks(UniString& text) {
  if ((text.GetClassFlags() & CC_SPACE) != 0) text.RemoveCodePoint(u' ');
}

bool IsEmptyOrBlank(const UniString& text) {
  return text.IsEmpty() || (text.GetUnitLength() == 1 && text.GetUnits()[0] == u' ');
}

UniString CompactKeyOf(const UniString& source) {
  UniString key(source);
  RemoveBlanks(key);
  ToCompactKey(key);
  return key;
}

UniString ConsonantKeyOf(const UniString& source) {
  UniString key(source);
  RemoveBlanks(key);
  ToConsonantKey(key);
  return key;
}

void UpperCaseKey(UniString& text) {
  if ((text.GetClassFlags() & CC_LOWER) != 0) {
    if ((text.GetClassFlags() & CC_NON_LATIN1) != 0) {
      text.ToUpperRange(0, -1);
    } else {
      text.ToUpper();
    }
  }
  if ((text.GetClassFlags() & CC_NON_LATIN1) != 0) text.ReplaceCodePoint(0x1E9E, 0xDF);
}

bool WordLoop::Next(UniString& word) {
  if (m_done || m_text.IsEmpty()) return false;
  if ((m_text.GetClassFlags() & CC_SPACE) != 0) {
    word = UniString::TakeFirstWord(m_text);
  } else {
    word.Assign(m_text);
    m_done = true;
  }
  return true;
}

}  // namespace QV

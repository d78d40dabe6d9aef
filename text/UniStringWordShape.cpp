// UniString word shape: letter and digit tests, vowel removal, reduction to
// alphanumeric words and the stripping of outer delimiters, used by the word
// matchers.

#include "text/UniString.h"

#include "text/CharClass.h"
#include "text/CodePointPredicates.h"
#include "text/passes/ConversionPasses.h"
#include "text/constants/ConstStringTable.h"
#include "text/constants/GlobalConstants.h"

namespace QV {

// Every unit of a surrogate pair lies above U+00C0, so testing units one by
// one reads a supplementary character as a letter, as U+FFFF would be.
static bool IsLetterUnit(char16_t u) { return IsAsciiLetter(u) || u >= 0xC0; }

bool UniString::IsAllLetters() const {
  if (m_unitLength == 0) return false;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    if (!IsLetterUnit(m_buffer[i])) return false;
  }
  return true;
}

bool UniString::IsAllLettersOrDigits() const {
  if (m_unitLength == 0) return false;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    if (!IsLatinLetterOrDigit(m_buffer[i])) return false;
  }
  return true;
}

bool UniString::HasLetterOrDigit() const {
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    if (IsLatinLetterOrDigit(m_buffer[i])) return true;
  }
  return false;
}

void UniString::RemoveVowelsAfterFirst() {
  if (m_unitLength == 0) return;
  const UniString* const vowels[] = {
      &ConstString(ConstStringPos::usA), &ConstString(ConstStringPos::usE),
      &ConstString(ConstStringPos::usI), &ConstString(ConstStringPos::usO),
      &ConstString(ConstStringPos::usU)};
  const std::uint32_t first = FirstCodePoint();
  const UniString* leadingVowel = nullptr;
  for (const UniString* vowel : vowels) {
    if (vowel->FirstCodePoint() == first) leadingVowel = vowel;
  }
  for (const UniString* vowel : vowels) {
    if (m_unitLength == 0) break;
    RemoveAllFast(*vowel);
  }
  if (leadingVowel != nullptr) PrependN(*leadingVowel, -1);
}

bool UniString::ReduceToAlphanumericWords(bool keepHash, bool cutAtNumberHyphen) {
  const UniString before(*this);
  ApplyConversionPass(kStripLatinDiacriticsPass, 0);
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(m_charLength); ++i) {
    const std::uint32_t cp = CodePointAt(i);
    if (cp == 0x20 || (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') ||
        (cp >= 'a' && cp <= 'z')) {
      continue;
    }
    if (keepHash && cp == '#' && i == 0) continue;
    // A hyphen inside a number range such as "12-14": with keepHash it is
    // part of the house number; cutAtNumberHyphen keeps only the first number.
    if (keepHash && cp == '-' && i > 0 && i + 1 < static_cast<std::int32_t>(m_charLength)) {
      const std::uint32_t next = CodePointAt(i + 1);
      if (next >= '0' && next <= '9') {
        if (!cutAtNumberHyphen) continue;
        Truncate(i);
        break;
      }
    }
    ReplaceCodePoint(cp, 0x20);
  }
  CollapseRuns(0x20);
  TrimIfSpaced();
  return !HasSameUnits(before);
}

bool UniString::HasSameUnits(const UniString& other) const {
  if (m_unitLength != other.m_unitLength) return false;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    if (m_buffer[i] != other.m_buffer[i]) return false;
  }
  return true;
}

static bool IsOuterDelimiter(std::uint32_t cp) {
  return cp == 0x09 || cp == 0x0A || cp == 0x0C || cp == 0x0D || cp == ';' || cp == ',';
}

bool UniString::StripOuterDelimiter() {
  bool removed = false;
  if (m_unitLength > 0 && IsOuterDelimiter(m_buffer[0])) {
    KeepRight(static_cast<std::int32_t>(m_charLength) - 1);
    removed = true;
  }
  if (m_charLength >= 2 && IsOuterDelimiter(m_buffer[m_unitLength - 1])) {
    Truncate(static_cast<std::int32_t>(m_charLength) - 1);
    removed = true;
  }
  return removed;
}

}  // namespace QV

// Text helpers of the alternative engine.

#include "altengine/FreeformText.h"

#include <cstring>

namespace QV {

// Holds the text tests and in-place edits on which keyword and number recognition rests. The
// searches compare a literal's position with the start or end of the text and fold no case, so
// callers bring their text to upper case first, for which UpperIfLower reads the class flags and
// skips text without lower-case letters. ReplaceAscii carries the table-driven block and sector
// rewrites, whose row order matters because each row works on the result of the one before. No
// state is kept between calls.
void UpperIfLower(UniString& text) {
  if (text.IsEmpty() || (text.GetClassFlags() & CC_LOWER) == 0) return;
  if ((text.GetClassFlags() & CC_NON_LATIN1) != 0) {
    text.ToUpperRange(0, -1);
  } else {
    text.ToUpper();
  }
}

namespace {

const char* const kBlockLineStarts[] = {"BLOCK", "SECTOR", "POCKET", "BLK", "SEC "};
const char* const kBlockLetterCommas[][2] = {
    {"-A ", "-A, "}, {"-B ", "-B, "}, {"-C ", "-C, "}, {"-D ", "-D, "}, {"-E ", "-E, "},
    {"-F ", "-F, "}, {"-1 ", "-1, "}, {"-2 ", "-2, "}, {"-3 ", "-3, "}, {"-4 ", "-4, "},
    {"-5 ", "-5, "}, {"-6 ", "-6, "}, {"-7 ", "-7, "}, {"-8 ", "-8, "}, {"-9 ", "-9, "}};
// The first row closes up the hyphen so that the later rows can match: "SEC - 9" becomes "SEC-9"
// and then "SECTOR 9".
const char* const kBlockWordSpellings[][2] = {
    {" - ", "-"},        {"SECTOR-", "SECTOR "}, {"SEC-", "SECTOR "}, {"SEC ", "SECTOR "},
    {"BLOCK-", "BLOCK "}, {"BLK-", "BLOCK "},    {"BLK ", "BLOCK "},  {"POCKET-", "POCKET "}};

}  // namespace

bool IsBlockLine(const UniString& text) {
  for (const char* start : kBlockLineStarts) {
    // The test is on a prefix, not a whole word; "SEC " carries its blank so that "SECOND STREET"
    // does not count.
    if (BeginsWith(text, start)) return true;
  }
  return false;
}

void CommaAfterBlockLetters(UniString& text) {
  if (text.CountWords() <= 2 || text.FindChar('-', 0) <= 0) return;
  ReplaceAscii(text, " - ", "-");
  // The blank in each pattern limits the comma to a single letter or digit with text after it:
  // "BLOCK-A MAIN ROAD" becomes "BLOCK-A, MAIN ROAD", while "-12 " stays as it is.
  for (const auto& row : kBlockLetterCommas) ReplaceAscii(text, row[0], row[1]);
}

void SpellBlockWords(UniString& text) {
  for (const auto& row : kBlockWordSpellings) ReplaceAscii(text, row[0], row[1]);
}

UniString LiteralLike(const UniString& text, const char* literal) {
  return UniString::ConstructFromTextWithAllocator(text.GetAllocator(), literal,
                                                   kCharsetLatin1);
}

bool ReplaceAscii(UniString& text, const char* pattern, const char* replacement) {
  // Searching first avoids building two strings when the pattern does not occur.
  if (text.IsEmpty() || text.FindAscii(pattern, 0) < 0) return false;
  return text.ReplaceAll(LiteralLike(text, pattern), LiteralLike(text, replacement));
}

bool HaveSameUnits(const UniString& a, const UniString& b) {
  if (a.GetUnitLength() != b.GetUnitLength()) return false;
  const char16_t* x = a.GetUnits();
  const char16_t* y = b.GetUnits();
  for (std::uint32_t i = 0; i < a.GetUnitLength(); ++i) {
    if (x[i] != y[i]) return false;
  }
  return true;
}

bool Contains(const UniString& text, const char* word) { return text.FindAscii(word, 0) >= 0; }

bool BeginsWith(const UniString& text, const char* word) { return text.FindAscii(word, 0) == 0; }

bool OccursAfterStart(const UniString& text, const char* word) {
  return text.FindAscii(word, 0) > 0;
}

bool EndsWithWord(const UniString& text, const char* word) {
  const std::int32_t at = text.FindAscii(word, 0);
  if (at < 0) return false;
  // Only the first occurrence is looked at: " RD" in "X RD Y RD" is found at 1, and 1 + 3 is not
  // 9, so the result is false.
  return static_cast<std::int64_t>(at) + static_cast<std::int64_t>(std::strlen(word)) ==
         static_cast<std::int64_t>(text.GetCharLength());
}

bool EqualsAny(const UniString& text, const char* const* words, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (text.EqualsAscii(words[i])) return true;
  }
  return false;
}

bool ContainsAny(const UniString& text, const char* const* words, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (Contains(text, words[i])) return true;
  }
  return false;
}

bool IsAsciiAlnum(const UniString& text, bool needDigit) {
  bool letter = false;
  bool digit = false;
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    const std::uint32_t cp = text.CodePointAt(static_cast<std::int32_t>(i));
    if (IsAsciiLetter(cp)) {
      letter = true;
    } else if (IsAsciiDigit(cp)) {
      digit = true;
    } else {
      return false;
    }
  }
  // An empty text has no letter and gives false. "12A" passes either way, "AB" only without
  // needDigit.
  return letter && (digit || !needDigit);
}

bool AsciiDigitsAt(const UniString& text, std::int32_t first, std::int32_t n) {
  const std::int64_t length = text.GetCharLength();
  // The sum is taken in 64 bits, so a large n cannot wrap round and pass; the loop below then
  // stays within the text.
  if (first < 0 || n <= 0 || first + static_cast<std::int64_t>(n) > length) return false;
  for (std::int32_t i = first; i < first + n; ++i) {
    if (!IsAsciiDigit(text.CodePointAt(i))) return false;
  }
  return true;
}

bool BeginsWithDigitClass(const UniString& text) {
  return !text.IsEmpty() && (CharClassOf(text.FirstCodePoint()) & CC_DIGIT) != 0;
}

UniString Reversed(const UniString& text) {
  UniString copy(text);
  copy.Reverse();
  return copy;
}

}  // namespace QV

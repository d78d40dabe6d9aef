// Number words of the processor tokenizer's 8-bit texts.

#include "words/NumberPhrases.h"

#include <cstring>
#include <string_view>

namespace QV::ProcessorNumbers {

namespace {

// Looked up in this order; the four repeated tens words at rows 54-57 are
// never found there (their cardinal rows win).
constexpr std::string_view kNumberWordTable[kNumberWordRows] = {
    "BILLION", "MILLION", "THOUSAND", "HUNDRED", "NINETY", "EIGHTY", "SEVENTY", "SIXTY",
    "FIFTY", "FORTY", "THIRTY", "TWENTY", "NINETEEN", "EIGHTEEN", "SEVENTEEN", "SIXTEEN",
    "FIFTEEN", "FOURTEEN", "THIRTEEN", "TWELVE", "ELEVEN", "TEN", "NINE", "EIGHT",
    "SEVEN", "SIX", "FIVE", "FOUR", "THREE", "TWO", "ONE", "ZERO",
    "BILLIONTH", "MILLIONTH", "THOUSANDTH", "HUNDREDTH", "NINETIETH", "EIGHTIETH",
    "SEVENTIETH", "SIXTIETH", "FIFTIETH", "FORTIETH", "THIRTIETH", "TWENTIETH",
    "NINETEENTH", "EIGHTEENTH", "SEVENTEENTH", "SIXTEENTH", "FIFTEENTH", "FOURTEENTH",
    "THIRTEENTH", "TWELFTH", "ELEVENTH", "TENTH",
    "NINETY", "EIGHTY", "SEVENTY", "SIXTY", "FIVETY", "FOURTY",
    "NINTH", "EIGHTH", "SEVENTH", "SIXTH", "FIFTH", "FOURTH", "THIRD", "SECOND", "FIRST"};

constexpr int kFirstOrdinalRow = 32;

// Longest text IsNumberWord judges, longest word it looks up, longest
// phrase ClassifyNumberPhrase classifies.
constexpr std::size_t kMaxNumberText = 4095;
constexpr std::size_t kMaxLookupWord = 1022;
constexpr std::size_t kMaxPhrase = 1023;

// The bytes stripped from both ends of a phrase before it is classified.
constexpr unsigned char kPhraseSeparators[] = {
    7,   8,   12,  10,  13,  9,   11,  '\'', '"', '\\', '?', ' ', '`', 0xB4, ';', ',',
    ':', '-', '=', '(', ')', '{', '}', '[',  ']', '@',  '%', '&', 0xA7, '!', '?'};

bool IsPhraseSeparator(unsigned char b) {
  for (unsigned char s : kPhraseSeparators) {
    if (s == b) return true;
  }
  return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True for the two bytes ST, ND, RD or TH.
bool IsOrdinalEnding(const char* p) {
  return (p[0] == 'S' && p[1] == 'T') || (p[0] == 'N' && p[1] == 'D') ||
         (p[0] == 'R' && p[1] == 'D') || (p[0] == 'T' && p[1] == 'H');
}

// 1 for n bytes of digits only, 4 for digits followed by exactly an ordinal
// ending, 0 otherwise (the text must begin with a digit).
int DigitFormClass(const char* text, std::size_t n) {
  std::size_t i = 0;
  while (i < n && IsDigit(text[i])) ++i;
  if (i == n) return kDigits;
  if (n - i == 2 && IsOrdinalEnding(text + i)) return kOrdinalNumeral;
  return kNotANumber;
}

// Length of `text`, stopping once it exceeds `limit`.
std::size_t BoundedLength(const char* text, std::size_t limit) {
  return strnlen(text, limit + 1);
}

}  // namespace

int FindNumberWordRow(const char* word, std::uint32_t length) {
  if (word == nullptr) return -1;
  const std::string_view w(word, length);
  for (int row = 0; row < kNumberWordRows; ++row) {
    if (kNumberWordTable[row] == w) return row;
  }
  return -1;
}

bool IsNumberWord(const char* text) {
  if (text == nullptr) return false;
  const std::size_t textLength = BoundedLength(text, kMaxNumberText);
  if (textLength == 0 || textLength > kMaxNumberText) return false;
  const char* blank = static_cast<const char*>(std::memchr(text, ' ', textLength));
  const std::size_t n = blank != nullptr ? static_cast<std::size_t>(blank - text) : textLength;
  if (n > 0 && IsDigit(text[0]) && DigitFormClass(text, n) != kNotANumber) return true;
  if (n == 0 || n > kMaxLookupWord) return false;
  if (FindNumberWordRow(text, static_cast<std::uint32_t>(n)) >= 0) return true;
  return n >= 2 && text[n - 2] == 'T' && text[n - 1] == 'H' &&
         FindNumberWordRow(text, static_cast<std::uint32_t>(n - 2)) >= 0;
}

std::uint32_t CountLeadingNumberWords(const char* text) {
  if (text == nullptr) return 0;
  std::uint32_t count = 0;
  const char* p = text;
  while (IsNumberWord(p)) {
    ++count;
    const char* blank = std::strchr(p, ' ');
    p = blank != nullptr ? blank + 1 : p + std::strlen(p);
  }
  return count;
}

std::uint32_t CountLeadingNumberWordsChecked(const char* text) {
  if (text == nullptr) return 0;
  const std::size_t n = BoundedLength(text, kMaxNumberText);
  if (n == 0 || n > kMaxNumberText) return 0;
  return CountLeadingNumberWords(text);
}

int ClassifyNumberPhrase(const char* text) {
  if (text == nullptr || text[0] == '\n' || text[0] == '\r') return kNotANumber;
  const std::size_t length = BoundedLength(text, kMaxPhrase);
  if (length == 0 || length > kMaxPhrase) return kNotANumber;

  // The text without the separator bytes at both ends.
  std::size_t first = 0;
  std::size_t end = length;
  while (first < end && IsPhraseSeparator(static_cast<unsigned char>(text[first]))) ++first;
  while (end > first && IsPhraseSeparator(static_cast<unsigned char>(text[end - 1]))) --end;
  char cleaned[kMaxPhrase + 1];
  const std::size_t cleanedLength = end - first;
  std::memcpy(cleaned, text + first, cleanedLength);
  cleaned[cleanedLength] = '\0';
  const std::uint32_t count = cleanedLength > 0 ? CountLeadingNumberWords(cleaned) : 0;

  // The phrase: the leading number words and the byte after the last of
  // them, or the whole uncleaned text when there are none.
  const char* phrase = text;
  std::size_t phraseLength = length;
  std::size_t lastWordStart = 0;
  std::size_t lastWordEnd = 0;
  if (count > 0) {
    std::size_t pos = 0;
    for (std::uint32_t w = 0; w < count; ++w) {
      lastWordStart = pos;
      while (pos < cleanedLength && cleaned[pos] != ' ') ++pos;
      lastWordEnd = pos;
      if (w + 1 < count) ++pos;
    }
    phrase = cleaned;
    phraseLength = lastWordEnd < cleanedLength ? lastWordEnd + 1 : lastWordEnd;
  }

  if (IsDigit(phrase[0])) {
    const int digitClass = DigitFormClass(phrase, phraseLength);
    if (digitClass != kNotANumber) return digitClass;
  }
  bool roman = phraseLength > 0;
  for (std::size_t i = 0; i < phraseLength && roman; ++i) {
    roman = std::strchr("CDILMVX", phrase[i]) != nullptr && phrase[i] != '\0';
  }
  if (roman) return kRomanNumeral;

  const int row = count > 0
                      ? FindNumberWordRow(cleaned + lastWordStart,
                                          static_cast<std::uint32_t>(lastWordEnd - lastWordStart))
                      : FindNumberWordRow(text, static_cast<std::uint32_t>(length));
  if (row < 0) return kNotANumber;
  return row < kFirstOrdinalRow ? kCardinalWords : kOrdinalWords;
}

}  // namespace QV::ProcessorNumbers

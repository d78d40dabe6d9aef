// Plain routines on zero-terminated and counted 16-bit and 8-bit texts.

#include "text/UniStringPlainText.h"

#include <cstring>

namespace QV {

std::uint32_t UnitStringLength(const char16_t* text) {
  if (text == nullptr) return 0;
  std::uint32_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

std::uint32_t CodePointStringLength(const char32_t* text) {
  if (text == nullptr) return 0;
  std::uint32_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

const char16_t* FindUnitN(const char16_t* text, char16_t unit, std::uint32_t n) {
  for (std::uint32_t i = 0; i < n; ++i) {
    if (text[i] == unit) return text + i;
  }
  return nullptr;
}

const char16_t* FindUnitInString(const char16_t* text, char16_t unit) {
  for (;; ++text) {
    if (*text == unit) return text;
    if (*text == 0) return nullptr;
  }
}

char16_t* CopyUnitString(char16_t* destination, const char16_t* source) {
  std::uint32_t i = 0;
  do {
    destination[i] = source[i];
  } while (source[i++] != 0);
  return destination;
}

char16_t* CopyUnits(char16_t* destination, const char16_t* source, std::uint32_t n) {
  if (n != 0) std::memmove(destination, source, 2 * std::size_t{n});
  return destination;
}

char16_t* AppendUnitString(char16_t* destination, const char16_t* source) {
  char16_t* end = destination + UnitStringLength(destination);
  CopyUnitString(end, source);
  return end;
}

int CompareUnitStrings(const char16_t* a, const char16_t* b) {
  for (;; ++a, ++b) {
    if (*a != *b) return *a < *b ? -1 : 1;
    if (*a == 0) return 0;
  }
}

// The first differing unit within the shorter length, then the length; so
// an empty text orders first without a case of its own.
int CompareCountedUnits(const char16_t* a, std::uint32_t lengthA, const char16_t* b,
                        std::uint32_t lengthB) {
  const std::uint32_t common = lengthA < lengthB ? lengthA : lengthB;
  for (std::uint32_t i = 0; i < common; ++i) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  if (lengthA == lengthB) return 0;
  return lengthA < lengthB ? -1 : 1;
}

int CompareUnitsBounded(const char16_t* a, std::uint32_t lengthA, const char16_t* b,
                        std::uint32_t lengthB) {
  return CompareCountedUnits(a, lengthA, b, lengthB);
}

template <typename Unit>
static const Unit* SearchIn(const Unit* text, std::uint32_t starts, const Unit* pattern,
                            std::uint32_t patternLength) {
  if (patternLength == 0) return nullptr;
  const Unit first = pattern[0];
  for (std::uint32_t s = 0; s < starts; ++s) {
    if (text[s] != first) continue;
    std::uint32_t k = 1;
    while (k < patternLength && text[s + k] == pattern[k]) ++k;
    if (k == patternLength) return text + s;
  }
  return nullptr;
}

const char16_t* SearchUnits(const char16_t* text, std::uint32_t starts, const char16_t* pattern) {
  if (text == nullptr || pattern == nullptr) return nullptr;
  return SearchIn(text, starts, pattern, UnitStringLength(pattern));
}

const char* SearchBytes(const char* text, std::uint32_t starts, const char* pattern) {
  if (text == nullptr || pattern == nullptr) return nullptr;
  return SearchIn(text, starts, pattern, static_cast<std::uint32_t>(std::strlen(pattern)));
}

// First occurrence of pattern[0..n) in the terminated text: the searched
// prefix is compared in place, so the caller's pattern is never cut.
template <typename Unit>
static const Unit* FindPrefixIn(const Unit* text, const Unit* pattern, std::uint32_t n) {
  if (text == nullptr || pattern == nullptr || n == 0) return nullptr;
  for (std::uint32_t k = 0; k < n; ++k) {
    if (pattern[k] == 0) return nullptr;  // pattern shorter than n
  }
  for (const Unit* at = text; *at != 0; ++at) {
    std::uint32_t k = 0;
    // A mismatch at the text's terminator ends the comparison, so the text
    // is never read past its end.
    while (k < n && at[k] == pattern[k]) ++k;
    if (k == n) return at;
  }
  return nullptr;
}

const char16_t* FindUnitPrefix(const char16_t* text, const char16_t* pattern, std::uint32_t n) {
  return FindPrefixIn(text, pattern, n);
}

const char* FindBytePrefix(const char* text, const char* pattern, std::uint32_t n) {
  return FindPrefixIn(text, pattern, n);
}

const char16_t* FindUnitPrefixBounded(const char16_t* text, const char16_t* pattern,
                                      std::uint32_t textLength, std::uint32_t patternLength,
                                      std::uint32_t n) {
  if (text == nullptr || pattern == nullptr) return nullptr;
  if (n == 0 || n > patternLength || textLength < n) return nullptr;
  if (n == 1) return FindUnitInString(text, pattern[0]);
  return SearchIn(text, textLength - n + 1, pattern, n);
}

const char* SearchBytesCounted(const char* text, const char* pattern, std::uint32_t textLength,
                               std::uint32_t patternLength, std::uint32_t c) {
  if (text == nullptr || pattern == nullptr) return nullptr;
  if (c == 0 || c > patternLength || c > textLength) return nullptr;
  return SearchIn(text, textLength - c + 1, pattern, c);
}

}  // namespace QV

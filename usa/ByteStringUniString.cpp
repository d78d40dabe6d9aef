// ByteString: conversion from and to UniString. A character above U+00FF,
// a surrogate pair included, becomes one blank, so the 8-bit text has as many
// bytes as the UTF-16 text has characters.
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"
#include "usa/ByteString.h"

namespace QV {

namespace {

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

char ByteOfUnit(char16_t u) { return u <= 0xFF ? static_cast<char>(u) : ' '; }

// Walks the characters of `source`, giving each one's byte to `put`; returns
// the number of characters. A pair of a high and a low surrogate is one
// character; a lone surrogate is one character of its own.
template <class Put>
std::uint32_t WalkCharacters(const UniString& source, Put&& put) {
  const char16_t* units = source.GetUnits();
  const std::uint32_t n = source.GetUnitLength();
  if (!source.HasSurrogates()) {
    for (std::uint32_t i = 0; i < n; ++i) put(ByteOfUnit(units[i]));
    return n;
  }
  std::uint32_t count = 0;
  for (std::uint32_t i = 0; i < n; ++i, ++count) {
    if (IsHighSurrogate(units[i]) && i + 1 < n && IsLowSurrogate(units[i + 1])) {
      ++i;
      put(' ');
    } else {
      put(ByteOfUnit(units[i]));
    }
  }
  return count;
}

}  // namespace

ByteString& ByteString::AssignUniString(const UniString& source) {
  if (source.GetUnitLength() == 0) return Clear();
  const std::uint32_t chars = WalkCharacters(source, [](char) {});
  Reserve(static_cast<std::uint64_t>(chars) + 1);
  char* out = m_pchText;
  WalkCharacters(source, [&out](char c) { *out++ = c; });
  FinishWrite(chars);
  return *this;
}

ByteString& ByteString::AppendUniString(const UniString& source) {
  if (source.GetUnitLength() == 0) return *this;
  const std::uint32_t chars = WalkCharacters(source, [](char) {});
  Reserve(static_cast<std::uint64_t>(m_ui32Length) + chars + 1);
  char* out = m_pchText + m_ui32Length;
  WalkCharacters(source, [&out](char c) { *out++ = c; });
  FinishWrite(m_ui32Length + chars);
  return *this;
}

UniString ConstructUniStringFromByteString(const ByteString& source) {
  if (source.GetLength() == 0) return UniString(source.GetAllocator());
  return UniString::ConstructFromTextWithAllocator(source.GetAllocator(), source.GetBuffer(),
                                                   kCharsetLatin1);
}

}  // namespace QV

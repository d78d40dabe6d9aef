// Short text tests that the matcher's steps share: emptiness, equality with
// a literal, prefixes, suffixes and containment, on ByteStrings compared as
// bytes (no allocation).
//
// Thread-safety: pure.

#ifndef QV_USA_MATCHER_MATCHERTEXT_H
#define QV_USA_MATCHER_MATCHERTEXT_H

#include <cstdint>
#include <cstring>

#include "usa/ByteString.h"

namespace QV::MatcherText {

inline bool Empty(const ByteString& t) { return t.GetLength() == 0; }
// The text equals the literal.
inline bool Is(const ByteString& t, const char* v) {
  const std::uint32_t n = static_cast<std::uint32_t>(std::strlen(v));
  return t.GetLength() == n && (n == 0 || std::memcmp(t.GetBuffer(), v, n) == 0);
}
// A non-empty prefix at the front.
inline bool StartsWith(const ByteString& t, const ByteString& prefix) {
  return prefix.GetLength() != 0 && t.GetLength() >= prefix.GetLength() &&
         std::memcmp(t.GetBuffer(), prefix.GetBuffer(), prefix.GetLength()) == 0;
}
inline bool StartsWith(const ByteString& t, const char* prefix) {
  const std::uint32_t n = static_cast<std::uint32_t>(std::strlen(prefix));
  return n != 0 && t.GetLength() >= n && std::memcmp(t.GetBuffer(), prefix, n) == 0;
}
// A non-empty suffix at the end.
inline bool EndsWith(const ByteString& t, const ByteString& suffix) {
  return suffix.GetLength() != 0 && t.GetLength() >= suffix.GetLength() &&
         std::memcmp(t.GetBuffer() + t.GetLength() - suffix.GetLength(), suffix.GetBuffer(),
                     suffix.GetLength()) == 0;
}
inline bool Contains(const ByteString& t, const ByteString& part) {
  return t.Find(part, 0) != ByteString::kNotFound;
}
inline bool Contains(const ByteString& t, const char* part) {
  const std::uint32_t n = static_cast<std::uint32_t>(std::strlen(part));
  if (n == 0 || t.GetLength() < n) return false;
  for (std::uint32_t i = 0; i + n <= t.GetLength(); ++i) {
    if (std::memcmp(t.GetBuffer() + i, part, n) == 0) return true;
  }
  return false;
}

}  // namespace QV::MatcherText

#endif  // QV_USA_MATCHER_MATCHERTEXT_H

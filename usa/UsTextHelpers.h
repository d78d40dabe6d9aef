// UsTextHelpers: small read-only views of ByteString texts for the line
// parser's tests: comparisons with C strings, prefixes, searches, and
// copies of the first and last words. Nothing here reads past a string's
// length; an empty string (which may have no buffer) is the empty view.
//
// Thread-safety: pure functions.

#ifndef QV_USA_USTEXTHELPERS_H
#define QV_USA_USTEXTHELPERS_H

#include <string_view>

#include "usa/ByteString.h"

namespace QV::UsText {

inline std::string_view View(const ByteString& s) {
  return s.IsEmpty() ? std::string_view() : std::string_view(s.GetBuffer(), s.GetLength());
}
inline bool Equals(const ByteString& s, std::string_view text) { return View(s) == text; }
inline bool StartsWith(const ByteString& s, std::string_view prefix) {
  return View(s).substr(0, prefix.size()) == prefix;
}
inline bool EndsWith(const ByteString& s, std::string_view suffix) {
  const std::string_view v = View(s);
  return v.size() >= suffix.size() && v.substr(v.size() - suffix.size()) == suffix;
}
inline bool Contains(const ByteString& s, std::string_view pattern) {
  return View(s).find(pattern) != std::string_view::npos;
}
// Index of the first occurrence, or npos.
inline std::size_t Find(const ByteString& s, std::string_view pattern) {
  return View(s).find(pattern);
}
inline bool IsDigitChar(std::uint8_t c) { return c >= '0' && c <= '9'; }
inline bool IsAsciiLetter(std::uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline bool BeginsWithDigit(const ByteString& s) {
  return !s.IsEmpty() && IsDigitChar(s.GetCharAt(0));
}
// A copy on the string's allocator of its first, its last word, and of the
// text without its last word (blank-separated).
inline ByteString FirstWordOf(const ByteString& s) {
  ByteString w(s.GetAllocator(), s);
  w.KeepFirstWord();
  return w;
}
inline ByteString LastWordOf(const ByteString& s) {
  ByteString w(s.GetAllocator(), s);
  w.KeepLastWord();
  return w;
}
inline ByteString WithoutLastWord(const ByteString& s) {
  ByteString w(s.GetAllocator(), s);
  w.DropLastWord();
  return w;
}
// Replaces every `from` by `to`, in place (both single bytes).
inline void ReplaceByte(ByteString& s, char from, char to) {
  ByteString a(s.GetAllocator()), b(s.GetAllocator());
  a.AssignChar(static_cast<std::uint8_t>(from));
  b.AssignChar(static_cast<std::uint8_t>(to));
  s.Replace(a, b);
}
// Replaces every `pattern` by `replacement` (C strings), in place.
inline void ReplaceText(ByteString& s, const char* pattern, const char* replacement) {
  ByteString a(s.GetAllocator(), pattern), b(s.GetAllocator(), replacement);
  s.Replace(a, b);
}
// Collapses every run of blanks to one blank.
inline void CollapseBlanks(ByteString& s) {
  ByteString two(s.GetAllocator(), "  "), one(s.GetAllocator(), " ");
  s.ReplaceRepeatedly(two, one);
}

}  // namespace QV::UsText

#endif  // QV_USA_USTEXTHELPERS_H

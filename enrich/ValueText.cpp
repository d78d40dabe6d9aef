// ValueText: reads of value texts.

#include "enrich/ValueText.h"

namespace QV::ValueText {

UniString Make(ZBRL::Allocator* allocator, View units) {
  UniString text(allocator);
  text.AssignUnits(units.data(), static_cast<std::uint32_t>(units.size()));
  return text;
}

std::uint32_t UnsignedOf(View text) { return Make(nullptr, text).ToUnsigned(); }

std::int32_t IntOf(View text) { return Make(nullptr, text).ToInt(); }

// An empty text passes the loop untouched and counts as blank; a tab or a no-break space does not.
bool IsBlank(View text) {
  for (char16_t c : text) {
    if (c != u' ') return false;
  }
  return true;
}

bool IsAllDigits(View text) {
  // Without this check an empty text would skip the loop and count as all digits.
  if (text.empty()) return false;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

bool HasAsciiLetter(View text) {
  for (char16_t c : text) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
  }
  return false;
}

bool HasAsciiDigit(View text) {
  for (char16_t c : text) {
    if (c >= u'0' && c <= u'9') return true;
  }
  return false;
}

bool Contains(View text, char16_t c) { return text.find(c) != kNone; }

bool ContainsAnyRangeSign(View text) {
  return Contains(text, u'+') || Contains(text, u'-') || Contains(text, u'~');
}

// Only the first `c` is looked at: "@a@b" gives false although a second "@" stands at index 2.
bool HasAfterFirst(View text, char16_t c) {
  const std::size_t at = text.find(c);
  return at != kNone && at >= 1;
}

View Before(View text, char16_t c) {
  const std::size_t at = text.find(c);
  return at == kNone ? text : text.substr(0, at);
}

// An empty result is ambiguous: both "12" and "12@" give it for "@".
View After(View text, char16_t c) {
  const std::size_t at = text.find(c);
  return at == kNone ? View() : text.substr(at + 1);
}

// "a@b@c" and "a@b" both give "b"; without `c`, After is already empty and so is the result.
View Between(View text, char16_t c) { return Before(After(text, c), c); }

// "1-3-5" split at "-" gives "1-3" and "5". On false, `before` and `after` keep their old values.
bool SplitAtLast(View text, char16_t c, View& before, View& after) {
  const std::size_t at = text.rfind(c);
  if (at == kNone) return false;
  before = text.substr(0, at);
  after = text.substr(at + 1);
  return true;
}

// The parts are views into the caller's characters, which must outlive them. Empty parts are kept:
// "a||b" gives three, an empty text one.
std::vector<View> Split(View text, char16_t c) {
  std::vector<View> parts;
  std::size_t start = 0;
  for (;;) {
    // After a trailing separator `start` equals the size; find then fails and substr still validly
    // yields the last, empty part.
    const std::size_t at = text.find(c, start);
    if (at == kNone) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

View Trim(View text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  return text;
}

std::u16string Upper(View text) {
  UniString s = Make(nullptr, text);
  if (!s.IsEmpty()) s.ToUpper();
  // The copy is needed because the view points into `s`, which ends with this call.
  return std::u16string(ViewOf(s));
}

std::u16string WithoutAsciiLetters(View text) {
  std::u16string out;
  for (char16_t c : text) {
    if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) out.push_back(c);
  }
  return out;
}

std::u16string Replace(View text, View from, View to) {
  std::u16string out;
  // An empty `from` would be found at `start` each time without advancing it, so the loop would
  // never end.
  if (from.empty()) return std::u16string(text);
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(from, start);
    if (at == kNone) break;
    out.append(text.substr(start, at - start));
    out.append(to);
    // Going on behind the match leaves inserted text unscanned: "aaa" with "aa" to "b" gives "ba".
    start = at + from.size();
  }
  out.append(text.substr(start));
  return out;
}

}  // namespace QV::ValueText

// UniString substrings, splitting and taking.

#include <cstring>
#include <utility>

#include "text/UniString.h"

namespace QV {

// Units of cp: 1, or 2 for a supplementary code point.
static std::uint32_t UnitsOfCodePoint(std::uint32_t cp) { return cp < 0x10000 ? 1 : 2; }

// Copies units [from, to) into a new string that uses the source's allocator. The range is not
// checked: from must not exceed to, nor to the unit length, and both should lie on character
// boundaries so that no pair is cut.
UniString UniString::ConstructUnitRange(const UniString& source, std::uint32_t from,
                                        std::uint32_t to) {
  UniString result(source.GetAllocator());
  result.SetUnits(source.m_buffer + from, to - from);
  return result;
}

// Shrinks the string in place to units [from, to), under the same unchecked preconditions as
// ConstructUnitRange. The kept part may overlap its new place, hence memmove and not memcpy.
void UniString::KeepUnitRange(std::uint32_t from, std::uint32_t to) {
  const std::uint32_t n = to - from;
  if (from != 0 && n != 0) std::memmove(m_buffer, m_buffer + from, 2 * std::size_t{n});
  m_unitLength = n;
  // The character count and class flags still describe the old text at this point. Searches use
  // the flags for early rejection and the count for range checks, so both must be brought up to
  // date.
  RecomputeLengthsAndFlags();
}

// ---------------------------------------------------------------------------
// Unit scans of the take operations
// ---------------------------------------------------------------------------

std::int64_t UniString::FindUnitOffsetOf(std::uint32_t cp) const {
  // The result is a unit offset, not a character index, so callers can cut with it directly. The
  // 64-bit type holds every unsigned 32-bit offset beside -1. Code point 0, values above U+10FFFF
  // and characters whose class flags are missing end the search at once.
  if (cp == 0 || cp > 0x10FFFF || !((CharClassOf(cp) & ~m_classFlags) == 0)) return -1;
  if (cp < 0x10000) {
    for (std::uint32_t i = 0; i < m_unitLength; ++i) {
      if (m_buffer[i] == cp) return i;
    }
    return -1;
  }
  const char16_t hi = HighSurrogateOf(cp);
  const char16_t lo = LowSurrogateOf(cp);
  // The bound is written as i + 1 < length because length - 1 would wrap for an empty string.
  for (std::uint32_t i = 0; i + 1 < m_unitLength; ++i) {
    if (m_buffer[i] == hi && m_buffer[i + 1] == lo) return i;
  }
  return -1;
}

// The backward twin of FindUnitOffsetOf, with the same rejections. For a supplementary code point
// it returns the offset of the pair's first half, so callers skip two units from there.
std::int64_t UniString::FindLastUnitOffsetOf(std::uint32_t cp) const {
  if (cp == 0 || cp > 0x10FFFF || !((CharClassOf(cp) & ~m_classFlags) == 0)) return -1;
  if (cp < 0x10000) {
    // i stays one past the unit under test, which lets an unsigned counter run down to 0 without
    // wrapping.
    for (std::uint32_t i = m_unitLength; i > 0; --i) {
      if (m_buffer[i - 1] == cp) return i - 1;
    }
    return -1;
  }
  const char16_t hi = HighSurrogateOf(cp);
  const char16_t lo = LowSurrogateOf(cp);
  for (std::uint32_t i = m_unitLength; i >= 2; --i) {
    if (m_buffer[i - 2] == hi && m_buffer[i - 1] == lo) return i - 2;
  }
  return -1;
}

// Testing single units is enough, since Unicode has no white space outside the 16-bit range. This
// is also why the word operations skip exactly one unit at the cut.
std::int64_t UniString::FindFirstWhiteSpaceUnit() const {
  if ((m_classFlags & CC_SPACE) == 0) return -1;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    if (IsWhiteSpaceCodePoint(m_buffer[i])) return i;
  }
  return -1;
}

std::int64_t UniString::FindLastWhiteSpaceUnit() const {
  if ((m_classFlags & CC_SPACE) == 0) return -1;
  for (std::uint32_t i = m_unitLength; i > 0; --i) {
    if (IsWhiteSpaceCodePoint(m_buffer[i - 1])) return i - 1;
  }
  return -1;
}

// ---------------------------------------------------------------------------
// Substrings
// ---------------------------------------------------------------------------

UniString UniString::ConstructLeft(const UniString& source, std::int32_t n) {
  // n counts characters. 0 gives an empty string, while a negative n or one that reaches the
  // length gives a full copy. The sign is tested before the cast, and UnitOffsetOf sees only
  // values inside the text.
  if (n == 0 || source.IsEmpty()) return UniString(source.GetAllocator());
  if (n < 0 || static_cast<std::uint32_t>(n) >= source.m_charLength) return UniString(source);
  return ConstructUnitRange(source, 0, source.UnitOffsetOf(n));
}

UniString UniString::ConstructRight(const UniString& source, std::int32_t n) {
  if (n == 0 || source.IsEmpty()) return UniString(source.GetAllocator());
  if (n < 0 || static_cast<std::uint32_t>(n) >= source.m_charLength) return UniString(source);
  // Turns the count from the right into characters to skip from the left: "Street 12" has 9
  // characters, so n = 2 skips 7 and leaves "12".
  const auto skip = static_cast<std::int32_t>(source.m_charLength - static_cast<std::uint32_t>(n));
  return ConstructUnitRange(source, source.UnitOffsetOf(skip), source.m_unitLength);
}

// Leaves the treatment of start and n to AssignSubstring; only the allocator is chosen here.
UniString UniString::ConstructSubstring(const UniString& source, std::int32_t start,
                                        std::int32_t n) {
  UniString result(source.GetAllocator());
  result.AssignSubstring(source, start, n);
  return result;
}

// ---------------------------------------------------------------------------
// Splitting into two caller strings
// ---------------------------------------------------------------------------

// The two sides of a cut at unit offsets [cut, resume) of `text`: `after`
// first, then `before`, both read from `text`, which is neither of them.
static void AssignSides(const char16_t* text, std::uint32_t units, std::uint32_t cut,
                        std::uint32_t resume, UniString& before, UniString& after) {
  // The offsets arrive by value, so nothing is read from the two outputs. Should both be the same
  // string, it ends up with the part before the cut.
  after.AssignUnits(text + resume, units - resume);
  before.AssignUnits(text, cut);
}

// The search from the start is the search after position -1.
bool UniString::SplitAtString(const UniString& pattern, UniString& before,
                              UniString& after) const {
  // The position found is local and dropped. Output strings that are this string itself are dealt
  // with in the called method.
  std::int32_t position = -1;
  return SplitAtNextOccurrence(pattern, before, after, position);
}

// k counts the characters that go left. Both 0 and the full length are valid and leave one side
// empty. Any other k outside the text puts everything in left, empties right and returns false.
bool UniString::SplitAt(std::int32_t k, UniString& left, UniString& right) const {
  // Writing an output that is this string would destroy the text still being read, so the split
  // runs on a copy. The copy is neither output, so the call nests only once.
  if (&left == this || &right == this) {
    const UniString copy(*this);
    return copy.SplitAt(k, left, right);
  }
  if (k < 0 || static_cast<std::uint32_t>(k) > m_charLength) {
    left.AssignOrClear(*this);
    right.AssignUnits(nullptr, 0);
    return false;
  }
  const std::uint32_t cut = UnitOffsetOf(k);
  AssignSides(m_buffer, m_unitLength, cut, cut, left, right);
  return true;
}

// position carries the last match in and the new one out. For "a,b,c" and ",", starting at -1, the
// calls give 1 with "a" and "b,c", then 3 with "a,b" and "c", then false with position -1. Each
// call cuts the whole text, not the rest of the previous cut. After a failure the next call starts
// again from the beginning.
bool UniString::SplitAtNextOccurrence(const UniString& pattern, UniString& before,
                                      UniString& after, std::int32_t& position) const {
  if (&before == this || &after == this) {
    const UniString copy(*this);
    return copy.SplitAtNextOccurrence(pattern, before, after, position);
  }
  // Widened so that adding 1 to the largest position does not overflow. Such a start counts as not
  // found.
  const std::int64_t start = std::int64_t{position} + 1;
  const std::int32_t at = start > INT32_MAX ? -1 : Find(pattern, static_cast<std::int32_t>(start));
  position = at;
  if (at < 0) {
    before.AssignOrClear(*this);
    after.AssignUnits(nullptr, 0);
    return false;
  }
  const std::uint32_t cut = UnitOffsetOf(at);
  // The pattern's length is read before either output is written, so the pattern may itself be the
  // before or after string.
  AssignSides(m_buffer, m_unitLength, cut, cut + pattern.m_unitLength, before, after);
  return true;
}

// ---------------------------------------------------------------------------
// Take operations and their non-destructive twins
// ---------------------------------------------------------------------------

UniString UniString::TakeHeadAt(std::uint32_t cp, UniString& source) {
  // Returns the part before the first cp and leaves the part after it in source; cp itself is
  // dropped. "12/3/4" cut at '/' returns "12" and leaves "3/4".
  const std::int64_t at = source.FindUnitOffsetOf(cp);
  // With no cp the whole text is the head, so it is moved out of source rather than copied.
  if (at < 0) return UniString(std::move(source));
  const auto cut = static_cast<std::uint32_t>(at);
  // The head is copied out first, because KeepUnitRange overwrites the start of the same buffer.
  UniString result = ConstructUnitRange(source, 0, cut);
  source.KeepUnitRange(cut + UnitsOfCodePoint(cp), source.m_unitLength);
  return result;
}

// Cuts at the last cp and returns the part after it: "12/3/4" at '/' returns "4" and leaves
// "12/3". Without a cp the whole text is moved into the result.
UniString UniString::TakeTailAt(std::uint32_t cp, UniString& source) {
  const std::int64_t at = source.FindLastUnitOffsetOf(cp);
  if (at < 0) return UniString(std::move(source));
  const auto cut = static_cast<std::uint32_t>(at);
  UniString result = ConstructUnitRange(source, cut + UnitsOfCodePoint(cp), source.m_unitLength);
  source.KeepUnitRange(0, cut);
  return result;
}

// Cuts at the first white space and drops just that one unit. "A  B" with two spaces returns "A"
// and leaves " B", and a text that starts with white space returns an empty word. Trim first where
// that matters.
UniString UniString::TakeFirstWord(UniString& source) {
  const std::int64_t at = source.FindFirstWhiteSpaceUnit();
  if (at < 0) return UniString(std::move(source));
  const auto cut = static_cast<std::uint32_t>(at);
  UniString result = ConstructUnitRange(source, 0, cut);
  source.KeepUnitRange(cut + 1, source.m_unitLength);
  return result;
}

// Mirror of TakeFirstWord: "12 Main St" returns "St" and leaves "12 Main". A text that ends in
// white space returns an empty word.
UniString UniString::TakeLastWord(UniString& source) {
  const std::int64_t at = source.FindLastWhiteSpaceUnit();
  if (at < 0) return UniString(std::move(source));
  const auto cut = static_cast<std::uint32_t>(at);
  UniString result = ConstructUnitRange(source, cut + 1, source.m_unitLength);
  source.KeepUnitRange(0, cut);
  return result;
}

// Gives the same text as TakeHeadAt but leaves the source as it is, so a missing cp yields a copy
// instead of a move.
UniString UniString::ConstructBeforeFirst(const UniString& source, std::uint32_t cp) {
  const std::int64_t at = source.FindUnitOffsetOf(cp);
  if (at < 0) return UniString(source);
  return ConstructUnitRange(source, 0, static_cast<std::uint32_t>(at));
}

// Counterpart of TakeTailAt for a constant source. The cut skips one or two units, depending on
// cp.
UniString UniString::ConstructAfterLast(const UniString& source, std::uint32_t cp) {
  const std::int64_t at = source.FindLastUnitOffsetOf(cp);
  if (at < 0) return UniString(source);
  return ConstructUnitRange(source, static_cast<std::uint32_t>(at) + UnitsOfCodePoint(cp),
                            source.m_unitLength);
}

// Reads the same word as TakeFirstWord, including the empty one before leading white space.
UniString UniString::ConstructFirstWord(const UniString& source) {
  const std::int64_t at = source.FindFirstWhiteSpaceUnit();
  if (at < 0) return UniString(source);
  return ConstructUnitRange(source, 0, static_cast<std::uint32_t>(at));
}

// Reads the same word as TakeLastWord, so trailing white space gives an empty result.
UniString UniString::ConstructLastWord(const UniString& source) {
  const std::int64_t at = source.FindLastWhiteSpaceUnit();
  if (at < 0) return UniString(source);
  return ConstructUnitRange(source, static_cast<std::uint32_t>(at) + 1, source.m_unitLength);
}

}  // namespace QV

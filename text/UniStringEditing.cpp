// UniString editing: case conversion, trimming and cutting, appending and
// inserting, replacing and removing, collapsing and filtering. Every
// operation works in place and keeps the record's invariants: a terminated
// text, an exact character length, and class flags that hold every bit of
// every character present (removals may keep a superset where noted).

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

#include "text/CaseMap.h"
#include "text/UniString.h"

namespace QV {

// Flags that hold only letters and spaces (and CC_HAN): case conversion of
// such a string can flip CC_LOWER and CC_UPPER instead of recomputing.
static constexpr std::uint32_t kFlipMask = CC_UPPER | CC_LOWER | CC_SPACE | CC_HAN;

// Moves the units from `at` to the terminator `count` places right, making
// room for `count` units at `at`. An append moves the terminator alone, a
// store instead of a call.
static void OpenGap(char16_t* buffer, std::uint32_t at, std::uint32_t length, std::size_t count) {
  // The buffer must already have room for length + count units and the terminator.
  if (at == length) {
    buffer[at + count] = buffer[at];
    return;
  }
  // The + 1 takes the terminator along: with length 5, at 2 and count 3, four units move from
  // index 2 to index 5. The ranges may overlap, hence memmove.
  std::memmove(buffer + at + count, buffer + at, 2 * (std::size_t{length} - at + 1));
}

// Refuses 0, which marks the end of a text. Surrogate values pass, so callers that must keep them
// out also ask IsSurrogateCodePoint.
static bool IsValidCodePoint(std::uint32_t cp) { return cp != 0 && cp <= 0x10FFFF; }

static bool IsSurrogateCodePoint(std::uint32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

// The units of a code point (1 or 2); cp must be valid.
static std::uint32_t EncodeCodePoint(std::uint32_t cp, char16_t units[2]) {
  // Code points below 0x10000 are their own single unit; from there on a pair is needed, high unit
  // first.
  if (cp < 0x10000) {
    units[0] = static_cast<char16_t>(cp);
    return 1;
  }
  units[0] = HighSurrogateOf(cp);
  units[1] = LowSurrogateOf(cp);
  return 2;
}

// Units of the character that starts at `at` in units[0..n): a well-formed
// pair is 2, anything else 1.
static std::uint32_t CharUnitsAt(const char16_t* units, std::uint32_t n, std::uint32_t at) {
  // at must be below n. The at + 1 < n test keeps a high surrogate in last place from being paired
  // with the terminator or beyond.
  return (IsHighSurrogate(units[at]) && at + 1 < n && IsLowSurrogate(units[at + 1])) ? 2 : 1;
}

// Length of an 8-bit text cut at n bytes (n < 0: no cut); 0 for null.
static std::uint64_t BoundedByteLength(const char* text, std::int32_t n) {
  if (text == nullptr) return 0;
  if (n < 0) return std::strlen(text);
  // strnlen never reads past n bytes, so a text cut by n needs no terminator.
  return strnlen(text, static_cast<std::size_t>(n));
}

// Length of a terminated 16-bit text cut at n units (n < 0: no cut); 0 for
// null.
static std::uint64_t BoundedUnitLength(const char16_t* text, std::int32_t n) {
  if (text == nullptr) return 0;
  // No cut is expressed as the largest limit, so one loop serves both cases. The limit is tested
  // before the unit is read.
  const std::uint64_t limit = n < 0 ? UINT64_MAX : static_cast<std::uint64_t>(n);
  std::uint64_t length = 0;
  while (length < limit && text[length] != 0) ++length;
  return length;
}

// True when the set's text holds the unit.
static bool SetHoldsUnit(const UniString& set, char16_t u) {
  const char16_t* units = set.GetUnits();
  // A linear search for each call, meant for short sets; it compares units, not whole characters.
  for (std::uint32_t i = 0; i < set.GetUnitLength(); ++i) {
    if (units[i] == u) return true;
  }
  return false;
}

// Builds a 256-entry map from a Latin-1 unit to its replacement: units in the kept ranges map to
// themselves, the others from 1 up to a blank. With kStrictKept 'A' stays 'A' and '-' (0x2D)
// becomes 0x20.
static constexpr std::array<std::uint8_t, 256> MakeKeepTable(const char16_t (*kept)[2],
                                                             std::size_t count) {
  std::array<std::uint8_t, 256> table{};
  table[0] = 1;
  for (std::size_t u = 1; u < 256; ++u) table[u] = 0x20;
  // Both ends of a range are included, so {0x30, 0x39} covers all ten digits.
  for (std::size_t r = 0; r < count; ++r) {
    for (std::size_t u = kept[r][0]; u <= kept[r][1]; ++u) table[u] = static_cast<std::uint8_t>(u);
  }
  return table;
}

// The ranges are inclusive pairs: blank, apostrophe, full stop, digits, question mark and the
// ASCII letters.
static constexpr char16_t kStrictKept[][2] = {
    {0x20, 0x20}, {0x27, 0x27}, {0x2E, 0x2E}, {0x30, 0x39},
    {0x3F, 0x3F}, {0x41, 0x5A}, {0x61, 0x7A},
};
// Adds to the strict set characters such as '$', the parentheses, '_', '|' and '~'.
static constexpr char16_t kLenientKept[][2] = {
    {0x20, 0x20}, {0x24, 0x24}, {0x27, 0x29}, {0x2E, 0x2E}, {0x30, 0x39}, {0x3F, 0x3F},
    {0x41, 0x5A}, {0x5E, 0x5F}, {0x61, 0x7A}, {0x7C, 0x7C}, {0x7E, 0x7E},
};
// The strict ASCII set plus ranges above 0xA0. The gaps at 0xD7 and 0xF7 blank the multiplication
// and division signs between the accented letters.
static constexpr char16_t kLatin1Kept[][2] = {
    {0x20, 0x20}, {0x27, 0x27}, {0x2E, 0x2E}, {0x30, 0x39}, {0x3F, 0x3F}, {0x41, 0x5A},
    {0x61, 0x7A}, {0xA1, 0xA1}, {0xA3, 0xA3}, {0xA5, 0xA6}, {0xA9, 0xAC}, {0xAE, 0xAF},
    {0xB1, 0xB1}, {0xB3, 0xB3}, {0xB5, 0xB6}, {0xB9, 0xBC}, {0xBE, 0xD6}, {0xD8, 0xF6},
    {0xF8, 0xFE},
};

// constinit makes the compiler build the table, so it is ready before any dynamic initialization
// runs.
constinit const std::array<std::uint8_t, 256> UniString::StrictKeepTable =
    MakeKeepTable(kStrictKept, std::size(kStrictKept));
constinit const std::array<std::uint8_t, 256> UniString::LenientKeepTable =
    MakeKeepTable(kLenientKept, std::size(kLenientKept));
constinit const std::array<std::uint8_t, 256> UniString::Latin1KeepTable =
    MakeKeepTable(kLatin1Kept, std::size(kLatin1Kept));

// ---------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------

bool UniString::PointsIntoBuffer(const char16_t* p) const {
  // Compared as integers, because ordering pointers into unrelated arrays is not defined by the
  // language. The range is the full capacity in bytes, not just the text in use.
  const auto at = reinterpret_cast<std::uintptr_t>(p);
  const auto begin = reinterpret_cast<std::uintptr_t>(m_buffer);
  return at >= begin && at < begin + m_capacity;
}

// Opens a gap at unit index at and copies n units in, keeping the terminator and both lengths
// right. The class flags are not touched: every caller must add or recompute them afterwards.
void UniString::InsertUnits(std::uint32_t at, const char16_t* units, std::uint64_t n) {
  if (n == 0) return;
  if (PointsIntoBuffer(units)) {
    // Growing or moving the tail would move the units themselves.
    UniString copy(GetAllocator());
    copy.AssignUnits(units, static_cast<std::uint32_t>(n));
    InsertUnits(at, copy.m_buffer, n);
    return;
  }
  // Growing may replace the buffer, so m_buffer is read only after this call. The sum is 64-bit so
  // that it cannot wrap before the size is checked.
  GrowForUnits(std::uint64_t{m_unitLength} + n);
  const std::size_t count = static_cast<std::size_t>(n);
  OpenGap(m_buffer, at, m_unitLength, count);
  std::memcpy(m_buffer + at, units, 2 * count);
  m_unitLength += static_cast<std::uint32_t>(n);
  // The flags of the inserted units are not known here; passing CC_SURROGATE makes the count allow
  // for pairs, which are two units but one character.
  m_charLength += CharLengthOf(units, static_cast<std::uint32_t>(n), CC_SURROGATE);
}

// The 8-bit counterpart of InsertUnits. It too leaves the class flags to the caller.
void UniString::InsertLatin1(std::uint32_t at, const char* bytes, std::uint64_t n) {
  if (n == 0) return;
  GrowForUnits(std::uint64_t{m_unitLength} + n);
  const std::size_t count = static_cast<std::size_t>(n);
  OpenGap(m_buffer, at, m_unitLength, count);
  for (std::size_t i = 0; i < count; ++i) {
    // The cast to unsigned char prevents sign extension: byte 0xE9 must become U+00E9, not U+FFE9.
    m_buffer[at + i] = static_cast<unsigned char>(bytes[i]);
  }
  m_unitLength += static_cast<std::uint32_t>(n);
  // Each byte is one unit and one character, so both lengths grow by n.
  m_charLength += static_cast<std::uint32_t>(n);
}

// Two passes over the same left-to-right, non-overlapping matching: the
// first counts, so that a lengthening replacement grows the buffer once and
// before anything changes; the second rewrites. When the text lengthens it is
// first moved to the end of the grown buffer and rewritten from the front;
// the writer never passes the reader.
std::uint64_t UniString::ReplaceUnitSequence(const char16_t* pattern, std::uint32_t patternUnits,
                                             const char16_t* replacement,
                                             std::uint32_t replacementUnits) {
  // Returns the number of matches replaced. It sets the unit length and the terminator only, so
  // callers must bring the character length and flags up to date. pattern and replacement must not
  // lie in this buffer, which is rewritten while they are read.
  const std::uint32_t length = m_unitLength;
  if (patternUnits == 0 || patternUnits > length) return 0;
  const std::size_t patternBytes = 2 * std::size_t{patternUnits};
  // Reads m_buffer afresh on each call, so it still works after the buffer has grown. The first
  // unit is compared before memcmp to reject most positions cheaply.
  auto matchesAt = [&](std::uint32_t i, std::uint32_t end) {
    return i + patternUnits <= end && m_buffer[i] == pattern[0] &&
           (patternUnits == 1 || std::memcmp(m_buffer + i, pattern, patternBytes) == 0);
  };

  std::uint64_t count = 0;
  for (std::uint32_t i = 0; i < length;) {
    if (matchesAt(i, length)) {
      ++count;
      i += patternUnits;
    } else {
      ++i;
    }
  }
  if (count == 0) return 0;

  // For "a-b-c" with "-" replaced by "--": length 5, two matches, so 5 - 2 + 4 = 7.
  const std::uint64_t newLength =
      std::uint64_t{length} - count * patternUnits + count * replacementUnits;
  std::uint32_t shift = 0;
  // A text that shrinks or keeps its length is rewritten from the front with shift 0. In the 5 to
  // 7 example the shift is 2, and the text is read from units 2 to 6.
  if (newLength > length) {
    GrowForUnits(newLength);
    shift = static_cast<std::uint32_t>(newLength - length);
    std::memmove(m_buffer + shift, m_buffer, 2 * std::size_t{length});
  }
  const std::uint32_t end = shift + length;
  std::uint32_t w = 0;
  // The gap between reader and writer equals the growth still to come, so it reaches 0 only after
  // the last match.
  for (std::uint32_t r = shift; r < end;) {
    if (matchesAt(r, end)) {
      // A removal passes a null replacement with 0 units, and memmove must not be given a null
      // pointer.
      if (replacementUnits != 0) {
        std::memmove(m_buffer + w, replacement, 2 * std::size_t{replacementUnits});
      }
      w += replacementUnits;
      r += patternUnits;
    } else {
      m_buffer[w++] = m_buffer[r++];
    }
  }
  m_unitLength = w;
  // The move to the end did not take the terminator along, so it is written anew.
  m_buffer[w] = 0;
  return count;
}

// ---------------------------------------------------------------------------
// Case conversion
// ---------------------------------------------------------------------------

void UniString::ToUpper() {
  // The flags hold a bit for every character present, so a missing CC_LOWER proves there is
  // nothing to convert.
  if ((m_classFlags & CC_LOWER) == 0) return;
  if ((m_classFlags & CC_NON_LATIN1) != 0) {
    ToUpperRange(0, -1);
    return;
  }
  // Pure ASCII is handled by subtracting 0x20, without the case table. The first unit above 'z'
  // ends this loop, and the next one carries on from the same index.
  std::uint32_t i = 0;
  for (; i < m_unitLength; ++i) {
    const char16_t u = m_buffer[i];
    if (u < 0x61) continue;
    if (u > 0x7A) break;
    m_buffer[i] = static_cast<char16_t>(u - 0x20);
  }
  bool stayedLatin1 = true;
  for (; i < m_unitLength; ++i) {
    const char16_t upper = UpperCaseOf(m_buffer[i]);
    // The capital of a Latin-1 letter can lie outside Latin-1, as U+0178 does for U+00FF. The
    // flags then need a full recomputation.
    stayedLatin1 = stayedLatin1 && upper < 0x100;
    m_buffer[i] = upper;
  }
  if (stayedLatin1) {
    m_classFlags = (m_classFlags & ~std::uint32_t{CC_LOWER}) | CC_UPPER;
  } else {
    m_classFlags = ComputeCharClassFlags(m_buffer, m_unitLength);
  }
}

// start and count are in characters, not units; a negative count means up to the end.
void UniString::ToUpperRange(std::int32_t start, std::int32_t count) {
  if (IsEmpty() || (m_classFlags & CC_LOWER) == 0 || start < 0 ||
      static_cast<std::uint32_t>(start) >= m_charLength || count == 0) {
    return;
  }
  const std::uint32_t first = UnitOffsetOf(start);
  const std::uint32_t rest = m_charLength - static_cast<std::uint32_t>(start);
  // count is compared with the rest before it is added, so start + count stays inside the text.
  // With 10 characters and start 7, a count of 5 runs to the end and a count of 2 stops before
  // character 9.
  const std::uint32_t last = (count < 0 || static_cast<std::uint32_t>(count) >= rest)
                                 ? m_unitLength
                                 : UnitOffsetOf(start + count);
  const std::uint32_t oldFlags = m_classFlags;
  for (std::uint32_t i = first; i < last; ++i) {
    const char16_t u = m_buffer[i];
    // Surrogates and every unit without CC_LOWER stay as they are.
    if ((CharClassTable[u] & CC_LOWER) == 0) continue;
    m_buffer[i] = UpperCaseOf(u);
    if (u == 0xDF) m_classFlags |= CC_NON_LATIN1;
  }
  if (first == 0 && last == m_unitLength && (oldFlags & ~kFlipMask) == 0) {
    m_classFlags = (oldFlags & ~std::uint32_t{CC_LOWER}) | CC_UPPER;
  } else {
    m_classFlags = ComputeCharClassFlags(m_buffer, m_unitLength);
  }
}

void UniString::ToLower() {
  if ((m_classFlags & CC_UPPER) == 0) return;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    const char16_t u = m_buffer[i];
    // Only units with CC_UPPER go through the case map; the others, surrogates included, stay as
    // they are.
    if ((CharClassTable[u] & CC_UPPER) != 0) m_buffer[i] = LowerCaseOf(u);
  }
  // For "AB C" only the upper-case and space bits are set, so swapping the case bit is enough. Any
  // bit outside the mask forces a scan.
  if ((m_classFlags & ~kFlipMask) == 0) {
    m_classFlags = (m_classFlags & ~std::uint32_t{CC_UPPER}) | CC_LOWER;
  } else {
    m_classFlags = ComputeCharClassFlags(m_buffer, m_unitLength);
  }
}

static bool IsWordSeparatorUnit(char16_t u) {
  // The apostrophe (0x27) is left out, so "o'neil" becomes "O'neil"; the hyphen is in, so
  // "smith-jones" becomes "Smith-Jones".
  return (u >= 0x20 && u <= 0x26) || (u >= 0x28 && u <= 0x2F) || (u >= 0x3A && u <= 0x40) ||
         u == 0x60;
}

// The word starts are upper-cased in one pass and the flags recomputed once;
// the text and flags are those of one ToUpperRange(index, 1) per word start.
void UniString::Capitalize() {
  // Lower-casing first makes the result independent of the old case: "mAIN sTREET" becomes "Main
  // Street".
  ToLower();
  if ((m_classFlags & CC_LOWER) == 0) return;
  bool wordStart = true;
  bool changed = false;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    const char16_t u = m_buffer[i];
    if (IsWordSeparatorUnit(u)) {
      wordStart = true;
      continue;
    }
    if (!wordStart) continue;
    // The first unit that is no separator uses up the word start, even when it is not a letter;
    // "12b" therefore stays "12b".
    wordStart = false;
    if ((CharClassTable[u] & CC_LOWER) != 0) {
      m_buffer[i] = UpperCaseOf(u);
      changed = true;
    }
  }
  if (changed) m_classFlags = ComputeCharClassFlags(m_buffer, m_unitLength);
}

// ---------------------------------------------------------------------------
// Trimming and cutting
// ---------------------------------------------------------------------------

void UniString::TrimLeading() {
  std::uint32_t from = 0;
  while (from < m_unitLength && IsWhiteSpaceCodePoint(m_buffer[from])) ++from;
  // A text without leading white space is left untouched, with no move and no new flags.
  if (from != 0) KeepUnitRange(from, m_unitLength);
}

void UniString::TrimTrailing() {
  std::uint32_t to = m_unitLength;
  while (to > 0 && IsWhiteSpaceCodePoint(m_buffer[to - 1])) --to;
  // The range end is exclusive, so a text of white space alone gives (0, 0) and ends up empty.
  if (to != m_unitLength) KeepUnitRange(0, to);
}

void UniString::TrimSimple() {
  if ((m_classFlags & CC_SPACE) == 0) return;
  // The fast path below knows only the blank 0x20; wide white space needs the general test of
  // TrimFull.
  if ((m_classFlags & CC_WIDE_SPACE) != 0) {
    TrimFull();
    return;
  }
  const std::uint32_t oldLength = m_unitLength;
  if (m_buffer[0] == 0x20) {
    std::uint32_t skip = 0;
    while (skip < m_unitLength && m_buffer[skip] == 0x20) ++skip;
    // Only blanks were found. Returning here also spares the trailing scan an empty text.
    if (skip == m_unitLength) {
      Clear();
      return;
    }
    // The terminator is not moved here; it is written once, after the trailing blanks are gone
    // too.
    std::memmove(m_buffer, m_buffer + skip, 2 * std::size_t{m_unitLength - skip});
    m_unitLength -= skip;
    m_charLength -= skip;
  }
  std::uint32_t to = m_unitLength;
  while (to > 0 && m_buffer[to - 1] == 0x20) --to;
  // Each blank is one unit and one character, so both lengths drop by the same amount.
  m_charLength -= m_unitLength - to;
  m_unitLength = to;
  // Nothing was trimmed, so terminator and flags are still right.
  if (m_unitLength == oldLength) return;
  m_buffer[m_unitLength] = 0;
  // Inner blanks keep the bit: "10 115 " still has CC_SPACE after trimming, " 115" loses it.
  if (std::find(m_buffer, m_buffer + m_unitLength, u' ') == m_buffer + m_unitLength) {
    m_classFlags &= ~std::uint32_t{CC_SPACE};
  }
}

void UniString::TrimFull() {
  if ((m_classFlags & CC_SPACE) == 0) return;
  // The end is found first and then bounds the leading scan, so a text of white space alone stops
  // at 0 without crossing over.
  std::uint32_t to = m_unitLength;
  while (to > 0 && IsWhiteSpaceCodePoint(m_buffer[to - 1])) --to;
  std::uint32_t from = 0;
  while (from < to && IsWhiteSpaceCodePoint(m_buffer[from])) ++from;
  if (from != 0 || to != m_unitLength) KeepUnitRange(from, to);
}

// Trims whole characters found in the set from both ends. A surrogate pair is looked up as one
// code point and is never cut in half.
void UniString::TrimAnyOf(const UniString& set) {
  if (IsEmpty() || set.IsEmpty()) return;
  const std::uint32_t length = m_unitLength;
  std::uint32_t from = 0;
  while (from < length) {
    if (set.FindChar(CodePointAtUnit(from), 0) < 0) break;
    from += CharUnitsAt(m_buffer, length, from);
  }
  std::uint32_t to = length;
  while (to > from) {
    std::uint32_t begin = to - 1;
    // Going backwards, a low surrogate is joined with the high one before it. The begin > from
    // test stops this from reaching into the part already trimmed.
    if (begin > from && IsLowSurrogate(m_buffer[begin]) && IsHighSurrogate(m_buffer[begin - 1])) {
      --begin;
    }
    if (set.FindChar(CodePointAtUnit(begin), 0) < 0) break;
    to = begin;
  }
  // If every character is in the set, from has reached length, the second loop does not run, and
  // the empty range clears the text.
  if (from != 0 || to != length) KeepUnitRange(from, to);
}

void UniString::Truncate(std::int32_t n) {
  // A negative n means no cut.
  if (n < 0) return;
  TruncateTo(static_cast<std::uint32_t>(n));
}

void UniString::KeepRight(std::int32_t n) {
  if (n == 0) {
    if (!IsEmpty()) Clear();
    return;
  }
  // A negative n, or one that covers the whole text, changes nothing.
  if (n < 0 || static_cast<std::uint32_t>(n) >= m_charLength) return;
  // n counts characters: with 5 characters and n = 2, the text is kept from character 3 on.
  KeepUnitRange(UnitOffsetOf(static_cast<std::int32_t>(m_charLength) - n), m_unitLength);
}

void UniString::KeepRange(std::int32_t start, std::int32_t n) {
  if (IsEmpty()) return;
  // The start > 0 test comes first because the cast would turn a negative start into a huge
  // number.
  if (n == 0 || (start > 0 && static_cast<std::uint32_t>(start) >= m_charLength)) {
    Clear();
    return;
  }
  // A negative start counts as 0 and does not shorten n. A negative n with such a start keeps
  // everything.
  if (start <= 0) {
    if (n > 0) TruncateTo(static_cast<std::uint32_t>(n));
    return;
  }
  const std::uint32_t rest = m_charLength - static_cast<std::uint32_t>(start);
  // Comparing n with the rest first keeps start + n below the character length.
  const std::uint32_t to = (n < 0 || static_cast<std::uint32_t>(n) >= rest)
                               ? m_unitLength
                               : UnitOffsetOf(start + n);
  KeepUnitRange(UnitOffsetOf(start), to);
}

void UniString::AssignSubstring(const UniString& source, std::int32_t start, std::int32_t n) {
  // Cutting in place avoids assigning from the very buffer that is being written.
  if (&source == this) {
    KeepRange(start, n);
    return;
  }
  if (start < 0) start = 0;
  // A start at or past the end leaves this string empty, not unchanged.
  if (source.IsEmpty() || static_cast<std::uint32_t>(start) >= source.m_charLength) {
    if (!IsEmpty()) Clear();
    return;
  }
  const std::uint32_t rest = source.m_charLength - static_cast<std::uint32_t>(start);
  const std::uint32_t from = source.UnitOffsetOf(start);
  const std::uint32_t to = (n < 0 || static_cast<std::uint32_t>(n) >= rest)
                               ? source.m_unitLength
                               : source.UnitOffsetOf(start + n);
  AssignUnits(source.m_buffer + from, to - from);
}

// ---------------------------------------------------------------------------
// Appending and inserting
// ---------------------------------------------------------------------------

void UniString::Append(const UniString& source) {
  if (source.IsEmpty()) return;
  // Taken before anything changes, because the source may be this string.
  const std::uint32_t flags = source.m_classFlags;
  const std::uint32_t n = source.m_unitLength;
  // InsertUnits counts pairs and copies units that lie in this buffer; both cases need it. The
  // direct path below does neither.
  if ((flags & CC_SURROGATE) != 0 || PointsIntoBuffer(source.m_buffer)) {
    InsertUnits(m_unitLength, source.m_buffer, n);
  } else {
    // Without a surrogate every unit is a character: nothing to count.
    GrowForUnits(std::uint64_t{m_unitLength} + n);
    OpenGap(m_buffer, m_unitLength, m_unitLength, n);
    std::memcpy(m_buffer + m_unitLength, source.m_buffer, 2 * std::size_t{n});
    m_unitLength += n;
    m_charLength += n;
  }
  // Appending removes no character, so adding the source's bits keeps the flags complete without a
  // scan.
  m_classFlags |= flags;
}

UniString& UniString::AppendChecked(const UniString& source) {
  // Appending a string to itself does nothing here, whereas Append doubles it.
  if (&source != this && !source.IsEmpty()) Append(source);
  return *this;
}

void UniString::AppendAscii(const char* text) { AppendAsciiN(text, -1); }

void UniString::AppendAsciiN(const char* text, std::int32_t n) {
  const std::uint64_t count = BoundedByteLength(text, n);
  if (count == 0) return;
  // Kept as an index because growing may move the buffer. It marks where the new units start, so
  // only they are scanned for flags.
  const std::uint32_t at = m_unitLength;
  InsertLatin1(at, text, count);
  m_classFlags |= ComputeCharClassFlags(m_buffer + at, m_unitLength - at);
}

void UniString::AppendUtf16N(const char16_t* text, std::int32_t n) {
  const std::uint64_t count = BoundedUnitLength(text, n);
  if (count == 0) return;
  const std::uint32_t at = m_unitLength;
  // The text may point into this string; InsertUnits then works from a copy.
  InsertUnits(at, text, count);
  m_classFlags |= ComputeCharClassFlags(m_buffer + at, m_unitLength - at);
}

void UniString::AppendCodePoint(std::uint32_t cp) {
  if (!IsValidCodePoint(cp)) return;
  char16_t units[2];
  // units is a local array, so InsertUnits takes its direct path with no copy.
  const std::uint32_t n = EncodeCodePoint(cp, units);
  InsertUnits(m_unitLength, units, n);
  m_classFlags |= CharClassOf(cp);
}

void UniString::AppendWithSeparator(const UniString& source, char16_t separator) {
  if (source.IsEmpty()) return;
  // Taken before the separator goes in: the source may be this string.
  const std::uint32_t units = source.m_unitLength;
  const std::uint32_t flags = source.m_classFlags;
  // The separator goes in only when neither side already has it at the join: "a" and "b" with ','
  // give "a,b", and so do "a," and "b".
  if (separator != 0 && !IsEmpty() && m_buffer[m_unitLength - 1] != separator &&
      source.m_buffer[0] != separator) {
    InsertUnits(m_unitLength, &separator, 1);
    m_classFlags |= CharClassTable[separator];
  }
  if (&source != this) {
    Append(source);
    return;
  }
  // The source is this string and may now end with the separator. Inserting the old count of units
  // leaves that out: "ab" with '-' becomes "ab-ab", not "ab-ab-".
  InsertUnits(m_unitLength, source.m_buffer, units);
  m_classFlags |= flags;
}

void UniString::AppendOverlapping(const UniString& source) {
  if (IsEmpty() || source.IsEmpty()) return;
  const std::uint32_t most = std::min(m_charLength, source.m_charLength);
  // Tries the longest overlap first: the end of this text against the start of the source. "ABCD"
  // and "CDEF" fail at 4 and 3 characters, match at 2, and give "ABCDEF". Without a match nothing
  // is appended.
  for (std::uint32_t k = most; k >= 1; --k) {
    // k counts characters, so the compared part ends between characters of the source and never
    // inside a pair.
    const std::uint32_t units = source.UnitOffsetOf(static_cast<std::int32_t>(k));
    if (units > m_unitLength ||
        std::memcmp(m_buffer + m_unitLength - units, source.m_buffer, 2 * std::size_t{units}) != 0) {
      continue;
    }
    const std::uint32_t rest = source.m_unitLength - units;
    // The text already ends with the whole source.
    if (rest == 0) return;
    const std::uint32_t at = m_unitLength;
    InsertUnits(at, source.m_buffer + units, rest);
    m_classFlags |= ComputeCharClassFlags(m_buffer + at, rest);
    return;
  }
}

void UniString::EnsureCapacity(std::uint32_t bytes) {
  // bytes includes the terminator: 48 bytes hold 23 units and the final 0.
  if (m_capacity < bytes) Reserve(bytes);
  m_buffer[m_unitLength] = 0;
}

void UniString::PrependN(const UniString& source, std::int32_t n) {
  if (&source == this || source.IsEmpty() || n == 0) return;
  // n counts characters, so the prefix taken from the source does not end inside a surrogate pair.
  const std::uint32_t units = (n < 0 || static_cast<std::uint32_t>(n) >= source.m_charLength)
                                  ? source.m_unitLength
                                  : source.UnitOffsetOf(n);
  InsertUnits(0, source.m_buffer, units);
  m_classFlags = ComputeCharClassFlags(m_buffer, m_unitLength);
}

void UniString::PrependAsciiN(const char* text, std::int32_t n) {
  const std::uint64_t count = BoundedByteLength(text, n);
  if (count == 0) return;
  InsertLatin1(0, text, count);
  m_classFlags = ComputeCharClassFlags(m_buffer, m_unitLength);
}

void UniString::PrependUtf16N(const char16_t* text, std::int32_t n) {
  const std::uint64_t count = BoundedUnitLength(text, n);
  if (count == 0) return;
  InsertUnits(0, text, count);
  // The new units are at the front, so scanning the first count units is enough; the old bits
  // still hold.
  m_classFlags |= ComputeCharClassFlags(m_buffer, static_cast<std::uint32_t>(count));
}

void UniString::Insert(const UniString& source, std::int32_t index, std::int32_t n) {
  // index counts characters and may equal the character length, which puts the source at the end.
  if (&source == this || index < 0 || static_cast<std::uint32_t>(index) > m_charLength ||
      source.IsEmpty() || n == 0) {
    return;
  }
  const bool whole = n < 0 || static_cast<std::uint32_t>(n) >= source.m_unitLength;
  const std::uint32_t units = whole ? source.m_unitLength : static_cast<std::uint32_t>(n);
  // The source's flags may include classes that occur only in the part left out, so a partial
  // insert scans the units it takes.
  const std::uint32_t flags =
      whole ? source.m_classFlags : ComputeCharClassFlags(source.m_buffer, units);
  InsertUnits(UnitOffsetOf(index), source.m_buffer, units);
  m_classFlags |= flags;
}

void UniString::InsertAsciiN(const char* text, std::int32_t index, std::int32_t n) {
  if (index < 0 || static_cast<std::uint32_t>(index) > m_charLength) return;
  const std::uint64_t count = BoundedByteLength(text, n);
  if (count == 0) return;
  InsertLatin1(UnitOffsetOf(index), text, count);
  m_classFlags = ComputeCharClassFlags(m_buffer, m_unitLength);
}

// ---------------------------------------------------------------------------
// Replacing and removing
// ---------------------------------------------------------------------------

void UniString::SetCodePointAt(std::int32_t index, std::uint32_t cp) {
  // A lone surrogate is refused, since it could pair up with a neighbour and change the character
  // count.
  if (index < 0 || static_cast<std::uint32_t>(index) >= m_charLength || !IsValidCodePoint(cp) ||
      IsSurrogateCodePoint(cp)) {
    return;
  }
  const std::uint32_t at = UnitOffsetOf(index);
  const std::uint32_t oldUnits = CharUnitsAt(m_buffer, m_unitLength, at);
  // Read before the buffer is overwritten, for the comparison at the end.
  const std::uint32_t oldClass = CharClassOf(CodePointAtUnit(at));
  char16_t units[2];
  const std::uint32_t newUnits = EncodeCodePoint(cp, units);
  if (newUnits != oldUnits) {
    // A character has one or two units, so the text grows by at most one.
    if (newUnits > oldUnits) GrowForUnits(std::uint64_t{m_unitLength} + 1);
    // Replacing 'A' in "xAy" by a pair: at = 1, tail = 1, so 'y' and the terminator move from
    // index 2 to 3 and the length becomes 4. The character length does not change.
    const std::uint32_t tail = m_unitLength - at - oldUnits;
    std::memmove(m_buffer + at + newUnits, m_buffer + at + oldUnits, 2 * (std::size_t{tail} + 1));
    m_unitLength = m_unitLength - oldUnits + newUnits;
  }
  std::memcpy(m_buffer + at, units, 2 * std::size_t{newUnits});
  // With equal classes the old flags still cover every character, and the scan is saved.
  if (CharClassOf(cp) != oldClass) m_classFlags = ComputeCharClassFlags(m_buffer, m_unitLength);
}

bool UniString::ReplaceCodePoint(std::uint32_t oldCp, std::uint32_t newCp) {
  // The last test needs no scan: if the string lacks a class bit of oldCp, the character cannot be
  // present.
  if (IsEmpty() || !IsValidCodePoint(oldCp) || !IsValidCodePoint(newCp) ||
      IsSurrogateCodePoint(oldCp) || IsSurrogateCodePoint(newCp) ||
      (CharClassOf(oldCp) & ~m_classFlags) != 0) {
    return false;
  }
  // Both fit one unit, so the text is changed in place. Surrogates were refused above, so half of
  // a pair cannot match.
  if (oldCp < 0x10000 && newCp < 0x10000) {
    bool replaced = false;
    for (std::uint32_t i = 0; i < m_unitLength; ++i) {
      if (m_buffer[i] == oldCp) {
        m_buffer[i] = static_cast<char16_t>(newCp);
        replaced = true;
      }
    }
    if (replaced && CharClassOf(oldCp) != CharClassOf(newCp)) {
      m_classFlags = ComputeCharClassFlags(m_buffer, m_unitLength);
    }
    return replaced;
  }
  char16_t oldUnits[2];
  char16_t newUnits[2];
  const std::uint32_t oldCount = EncodeCodePoint(oldCp, oldUnits);
  const std::uint32_t newCount = EncodeCodePoint(newCp, newUnits);
  // Handles a pair on either side, where the unit length may change. The local arrays keep pattern
  // and replacement outside the buffer.
  if (ReplaceUnitSequence(oldUnits, oldCount, newUnits, newCount) == 0) return false;
  // A pair and a single unit are each one character: the length stays.
  if (CharClassOf(oldCp) != CharClassOf(newCp)) {
    m_classFlags = ComputeCharClassFlags(m_buffer, m_unitLength);
  }
  return true;
}

void UniString::ReplaceAnyOf(const UniString& set, char16_t unit) {
  if (IsEmpty() || set.IsEmpty() || unit == 0) return;
  if (set.m_classFlags != 0 && (set.m_classFlags & m_classFlags) == 0) return;
  const std::uint32_t newClass = CharClassTable[unit];
  bool replaced = false;
  bool classChanged = false;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    const char16_t u = m_buffer[i];
    // Units equal to the replacement are passed over, so they count neither as replaced nor as a
    // class change.
    if (u == unit || !SetHoldsUnit(set, u)) continue;
    replaced = true;
    classChanged = classChanged || CharClassTable[u] != newClass;
    m_buffer[i] = unit;
  }
  if (classChanged) {
    RecomputeLengthsAndFlags();
  } else if (replaced) {
    // One surrogate unit put in place of another may change the count.
    m_charLength = CharLengthOf(m_buffer, m_unitLength, m_classFlags);
  }
}

bool UniString::ReplaceAll(const UniString& pattern, const UniString& replacement) {
  if (IsEmpty() || pattern.IsEmpty() || pattern.m_unitLength > m_unitLength ||
      (pattern.m_classFlags & ~m_classFlags) != 0) {
    return false;
  }
  // The rewrite would alter a pattern or replacement that is this very string. With both copied,
  // the nested call meets no such overlap and runs once.
  if (&pattern == this || &replacement == this) {
    const UniString p(pattern);
    const UniString r(replacement);
    return ReplaceAll(p, r);
  }
  const std::uint64_t count = ReplaceUnitSequence(pattern.m_buffer, pattern.m_unitLength,
                                                  replacement.m_buffer,
                                                  replacement.m_unitLength);
  if (count == 0) return false;
  // One unit replaced by another of equal class leaves the flags valid; only the character count
  // is taken again.
  const bool sameClass = pattern.m_unitLength == 1 && replacement.m_unitLength == 1 &&
                         CharClassTable[pattern.m_buffer[0]] ==
                             CharClassTable[replacement.m_buffer[0]];
  if (!sameClass) {
    RecomputeLengthsAndFlags();
  } else {
    m_charLength = CharLengthOf(m_buffer, m_unitLength, m_classFlags);
  }
  return true;
}

bool UniString::ReplaceAllFast(const UniString& pattern, const UniString& replacement) {
  if (IsEmpty() || pattern.IsEmpty()) return false;
  // Rejects on the first character's class alone before ReplaceAll makes its full checks.
  const std::uint32_t firstClass = CharClassOf(pattern.FirstCodePoint());
  if (firstClass != 0 && (firstClass & ~m_classFlags) != 0) return false;
  return ReplaceAll(pattern, replacement);
}

void UniString::RemoveAll(const UniString& pattern) {
  if (pattern.IsEmpty() || m_unitLength < pattern.m_unitLength ||
      (pattern.m_classFlags & ~m_classFlags) != 0) {
    return;
  }
  if (&pattern == this) {
    Clear();
    return;
  }
  // One pass without rescanning: removing "ab" from "aabb" leaves "ab", although a new match has
  // formed.
  if (ReplaceUnitSequence(pattern.m_buffer, pattern.m_unitLength, nullptr, 0) != 0) {
    RecomputeLengthsAndFlags();
  }
}

void UniString::RemoveAllFast(const UniString& pattern) {
  if (IsEmpty() || pattern.IsEmpty() || (pattern.m_classFlags & ~m_classFlags) != 0) return;
  RemoveAll(pattern);
}

void UniString::RemoveCodePoint(std::uint32_t cp) {
  if (IsEmpty() || !IsValidCodePoint(cp) || IsSurrogateCodePoint(cp) ||
      (CharClassOf(cp) & ~m_classFlags) != 0) {
    return;
  }
  char16_t units[2];
  const std::uint32_t n = EncodeCodePoint(cp, units);
  // Lengths and flags are recomputed only when something was removed.
  if (ReplaceUnitSequence(units, n, nullptr, 0) != 0) RecomputeLengthsAndFlags();
}

void UniString::RemoveWhiteSpace() {
  if ((m_classFlags & CC_SPACE) == 0) return;
  std::uint32_t w = 0;
  for (std::uint32_t r = 0; r < m_unitLength; ++r) {
    // w never runs ahead of r, so units can be moved down in the same buffer.
    if (!IsWhiteSpaceCodePoint(m_buffer[r])) m_buffer[w++] = m_buffer[r];
  }
  // White space units are never surrogates: both lengths drop alike.
  m_charLength -= m_unitLength - w;
  m_unitLength = w;
  m_buffer[w] = 0;
  // Only the two space bits are cleared. Other bits that a removed unit had set may remain, so the
  // flags can be a superset.
  m_classFlags &= ~std::uint32_t{CC_SPACE | CC_WIDE_SPACE};
}

void UniString::BlankNonLatin1() {
  if ((m_classFlags & CC_NON_LATIN1) == 0) return;
  std::uint32_t w = 0;
  for (std::uint32_t r = 0; r < m_unitLength;) {
    const char16_t u = m_buffer[r];
    if (u < 0x100) {
      m_buffer[w++] = u;
      ++r;
    } else {
      // A surrogate pair becomes one blank, not two, so each character outside Latin-1 leaves one
      // character behind.
      const std::uint32_t n = CharUnitsAt(m_buffer, m_unitLength, r);
      m_buffer[w++] = 0x20;
      r += n;
    }
  }
  m_unitLength = w;
  RecomputeLengthsAndFlags();
}

void UniString::Reverse() {
  if (m_charLength < 2) return;
  std::reverse(m_buffer, m_buffer + m_unitLength);
  if ((m_classFlags & CC_SURROGATE) == 0) return;
  // Each pair now reads low, high: put it back in order.
  for (std::uint32_t i = 0; i + 1 < m_unitLength; ++i) {
    if (IsLowSurrogate(m_buffer[i]) && IsHighSurrogate(m_buffer[i + 1])) {
      std::swap(m_buffer[i], m_buffer[i + 1]);
      // Steps over the low unit just put in place, which could otherwise be swapped with a high
      // surrogate that follows.
      ++i;
    }
  }
}

// ---------------------------------------------------------------------------
// Collapsing and filtering
// ---------------------------------------------------------------------------

void UniString::CollapseRuns(std::uint32_t cp) {
  // A run needs two characters, and a missing class bit shows that cp does not occur.
  if (m_charLength < 2 || !IsValidCodePoint(cp) || (CharClassOf(cp) & ~m_classFlags) != 0) {
    return;
  }
  char16_t units[2];
  const std::uint32_t n = EncodeCodePoint(cp, units);
  const std::size_t bytes = 2 * std::size_t{n};
  std::uint32_t w = 0;
  bool afterCp = false;
  if (n == 1) {
    // One unit (a blank, most often): compared as a unit, not through memcmp.
    const char16_t c = units[0];
    for (std::uint32_t r = 0; r < m_unitLength; ++r) {
      const char16_t u = m_buffer[r];
      // Only the first unit of a run is written: "A  B   C" with a blank becomes "A B C".
      if (u == c) {
        if (!afterCp) m_buffer[w++] = c;
        afterCp = true;
      } else {
        m_buffer[w++] = u;
        afterCp = false;
      }
    }
  }
  // The loop for surrogate pairs; the n != 1 test skips it when the single-unit loop has done the
  // work.
  for (std::uint32_t r = 0; n != 1 && r < m_unitLength;) {
    if (r + n <= m_unitLength && std::memcmp(m_buffer + r, units, bytes) == 0) {
      if (!afterCp) {
        std::memmove(m_buffer + w, units, bytes);
        w += n;
      }
      afterCp = true;
      r += n;
    } else {
      m_buffer[w++] = m_buffer[r++];
      afterCp = false;
    }
  }
  // Equal lengths mean that no run was shortened, so the contents are unchanged.
  if (w == m_unitLength) return;
  m_unitLength = w;
  m_buffer[w] = 0;
  // The flags stay valid because one character of every run remains.
  m_charLength = CharLengthOf(m_buffer, w, m_classFlags);
}

void UniString::CollapseRepeatedCharsAll() {
  if (m_charLength < 2) return;
  std::uint32_t w = 0;
  std::uint32_t lastAt = 0;     // where the last kept character starts
  std::uint32_t lastUnits = 0;  // 0 before the first character
  for (std::uint32_t r = 0; r < m_unitLength;) {
    const std::uint32_t n = CharUnitsAt(m_buffer, m_unitLength, r);
    // Compares with the last character kept, so any run shrinks to one: "aabbb" becomes "ab".
    // lastUnits is 0 at the start, so the first character never counts as a repeat.
    const bool repeat = n == lastUnits &&
                        std::memcmp(m_buffer + lastAt, m_buffer + r, 2 * std::size_t{n}) == 0;
    if (!repeat) {
      lastAt = w;
      lastUnits = n;
      // Copying upwards is right here, as the target never lies behind the source position.
      for (std::uint32_t k = 0; k < n; ++k) m_buffer[w++] = m_buffer[r + k];
    }
    r += n;
  }
  if (w == m_unitLength) return;
  m_unitLength = w;
  m_buffer[w] = 0;
  m_charLength = CharLengthOf(m_buffer, w, m_classFlags);
}

void UniString::CollapseRepeatedChars() {
  if ((m_classFlags & CC_DIGIT) == 0) {
    CollapseRepeatedCharsAll();
    return;
  }
  if (m_unitLength < 2) return;
  std::uint32_t w = 1;
  for (std::uint32_t r = 1; r < m_unitLength; ++r) {
    const char16_t u = m_buffer[r];
    // Repeated ASCII digits are kept because they carry a value: "AA1100" becomes "A1100".
    if (u == m_buffer[w - 1] && !(u >= u'0' && u <= u'9')) continue;
    m_buffer[w++] = u;
  }
  if (w == m_unitLength) return;
  m_unitLength = w;
  m_buffer[w] = 0;
  m_charLength = CharLengthOf(m_buffer, w, m_classFlags);
}

void UniString::KeepByTable(const std::array<std::uint8_t, 256>& table, bool blankNonLatin1) {
  if (IsEmpty()) return;
  const bool blank = blankNonLatin1 && (m_classFlags & CC_NON_LATIN1) != 0;
  bool changed = false;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    const char16_t u = m_buffer[i];
    // The table covers units below 0x100. Those above become blanks only on request; otherwise
    // they stay.
    const char16_t kept = u < 0x100 ? char16_t{table[u]} : (blank ? char16_t{0x20} : u);
    if (kept != u) {
      m_buffer[i] = kept;
      changed = true;
    }
  }
  // Must come before the two calls below: both return early when the flags show no blank, and the
  // table may just have written the first one.
  if (changed) RecomputeLengthsAndFlags();
  // With the strict table "A-1 (B)" becomes "A 1  B ", then "A 1 B " here, and "A 1 B" after the
  // trim.
  CollapseRuns(0x20);
  TrimSimple();  // TrimFull when the text holds wide white space
}

void UniString::KeepAlphanumeric(bool strict, bool blankNonLatin1) {
  KeepByTable(strict ? StrictKeepTable : LenientKeepTable, blankNonLatin1);
}

// Units above 0xFF stay, since blanking is switched off.
void UniString::KeepLatin1Alphanumeric() { KeepByTable(Latin1KeepTable, false); }

}  // namespace QV

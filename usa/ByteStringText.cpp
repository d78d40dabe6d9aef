// ByteString text operations: search, replace and remove, cuts and padding,
// word operations, character-class tests, filters, copy-out and splitting.
// All work in place on the string's buffer and keep the storage and flag
// rules of ByteString.h; the cutting and removing operations set
// m_bTrimPending only.
#include <cstring>

#include "usa/ByteString.h"

namespace QV {

namespace {

// Searches, edits, cuts, tests and copies out 8-bit text. The pattern searches meet in
// SearchBytes, the filters that drop bytes by a simple test share Compact, and the copy-out
// methods only choose a range for CopyBytesToBuffer. Editing methods move the surviving bytes to
// the front of the buffer and then record the new length with SetLength, so the length is stale
// between the two steps. Many methods accept the string itself as an argument and compare
// addresses to handle that case before they write.
bool IsDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }
// Plain A to Z only; IsLetter adds the bytes from 0xC0 up, so the two give different answers for
// accented text.
bool IsAsciiLetter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsLetter(std::uint8_t c) { return IsAsciiLetter(c) || c >= 0xC0; }
bool IsWordBlank(std::uint8_t c) { return c == ' '; }

// The bytes of `text` as unsigned values.
const std::uint8_t* Bytes(const char* text) { return reinterpret_cast<const std::uint8_t*>(text); }

// First index of the n-byte pattern in text[from, length); kNotFound when
// none. A one-byte pattern is sought byte-wise.
std::uint32_t SearchBytes(const char* text, std::uint32_t length, std::uint32_t from,
                          const char* pattern, std::uint32_t n) {
  // The order of the tests matters: from >= length is ruled out first, so length - from cannot
  // wrap. With length 5, from 4 and n 2, only one byte is left and the result is kNotFound.
  if (n == 0 || from >= length || n > length - from) return ByteString::kNotFound;
  const char* start = text + from;
  const void* hit = n == 1 ? std::memchr(start, pattern[0], length - from)
                           : memmem(start, length - from, pattern, n);
  return hit == nullptr ? ByteString::kNotFound
                        : static_cast<std::uint32_t>(static_cast<const char*>(hit) - text);
}

// Keeps the bytes for which keep(byte) holds; returns the new length.
template <class Keep>
std::uint32_t Compact(char* text, std::uint32_t length, Keep&& keep) {
  std::uint32_t out = 0;
  for (std::uint32_t i = 0; i < length; ++i) {
    // The write index never passes the read index, so no unread byte is overwritten. The caller
    // must still set the new length.
    if (keep(static_cast<std::uint8_t>(text[i]))) text[out++] = text[i];
  }
  return out;
}

// The plain letter of each Latin-1 byte from 0xC0 up (0xD7 and 0xF7 stay).
constexpr char kFoldedAccents[65] =
    "AAAAAAACEEEEIIIIDNOOOOO\xD7OUUUUYTsaaaaaaaceeeeiiiidnooooo\xF7ouuuuyty";

// CopyToBuffer of the n bytes at `text`.
void CopyBytesToBuffer(const char* text, std::uint32_t n, char* buffer, std::uint32_t* size) {
  // Without a buffer, *size stays as it was.
  if (buffer == nullptr) return;
  // An empty text reports size 0, not 1, although a terminator is written when there is room for
  // it.
  if (n == 0) {
    if (*size >= 1) buffer[0] = '\0';
    *size = 0;
    return;
  }
  if (*size == 0) return;
  // On input *size is the capacity, on output the bytes used with the terminator: "abc" in a
  // buffer of 10 gives 4.
  if (n < *size) {
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
    *size = n + 1;
    return;
  }
  // The text is cut to leave room for the terminator, and *size stays at the capacity: "abcd" with
  // size 3 gives "ab".
  std::memcpy(buffer, text, *size - 1);
  buffer[*size - 1] = '\0';
}

}  // namespace

// ---------------------------------------------------------------------------
// Search
// ---------------------------------------------------------------------------

std::uint32_t ByteString::FindChar(std::uint8_t byte) const {
  if (m_ui32Length == 0) return kNotFound;
  const void* hit = std::memchr(m_pchText, byte, m_ui32Length);
  return hit == nullptr ? kNotFound
                        : static_cast<std::uint32_t>(static_cast<const char*>(hit) - m_pchText);
}

// An empty text, an empty pattern and a start at or past the end all give kNotFound, so callers
// need no range check of their own.
std::uint32_t ByteString::Find(const ByteString& pattern, std::uint32_t start) const {
  if (m_ui32Length == 0 || pattern.m_ui32Length == 0) return kNotFound;
  return SearchBytes(m_pchText, m_ui32Length, start, pattern.m_pchText, pattern.m_ui32Length);
}

std::uint32_t ByteString::CountOccurrences(const ByteString& pattern) const {
  if (m_ui32Length == 0 || pattern.m_ui32Length == 0) return 0;
  std::uint32_t count = 0;
  std::uint32_t at = SearchBytes(m_pchText, m_ui32Length, 0, pattern.m_pchText,
                                 pattern.m_ui32Length);
  while (at != kNotFound) {
    ++count;
    // Stepping by one byte counts overlapping matches: "AA" occurs twice in "AAA". Replace steps
    // by the whole pattern and would find one.
    at = SearchBytes(m_pchText, m_ui32Length, at + 1, pattern.m_pchText, pattern.m_ui32Length);
  }
  return count;
}

std::uint32_t ByteString::FindConcat(const ByteString& first, const ByteString& second,
                                     std::uint32_t start) const {
  // The parts are joined in a temporary copy, so the arguments stay unchanged and a hit must hold
  // them back to back with nothing in between.
  ByteString joined(m_pAllocator, first);
  joined.Append(second);
  return Find(joined, start);
}

std::uint32_t ByteString::FindConcat3(const ByteString& first, const ByteString& second,
                                      const ByteString& third, std::uint32_t start) const {
  ByteString joined(m_pAllocator, first);
  joined.Append(second).Append(third);
  return Find(joined, start);
}

std::uint32_t ByteString::FindConcat4(const ByteString& first, const ByteString& second,
                                      const ByteString& third, const ByteString& fourth,
                                      std::uint32_t start) const {
  ByteString joined(m_pAllocator, first);
  joined.Append(second).Append(third).Append(fourth);
  return Find(joined, start);
}

// ---------------------------------------------------------------------------
// Replace and remove
// ---------------------------------------------------------------------------

ByteString& ByteString::Replace(const ByteString& pattern, const ByteString& replacement) {
  // This return leaves the flags alone; past it both flags are set, even when no occurrence is
  // found.
  if (m_ui32Length == 0 || pattern.m_ui32Length == 0) return *this;
  SetBothFlags();
  // Only the same object counts here, not equal text. It has to be handled apart because the
  // passes below read the pattern while they write this buffer.
  if (&pattern == this) {
    // The whole text is the one occurrence.
    if (&replacement == this) return *this;
    if (replacement.m_ui32Length == 0) {
      SetLength(0);
      return *this;
    }
    return Assign(replacement);
  }
  const std::uint32_t n = pattern.m_ui32Length;
  // Replacing a pattern by identical bytes would change nothing, so the scan is skipped.
  if (n == replacement.m_ui32Length &&
      std::memcmp(pattern.m_pchText, replacement.m_pchText, n) == 0) {
    return *this;
  }
  // Replacing the string by itself appends nothing in its place.
  const std::uint32_t r = &replacement == this ? 0 : replacement.m_ui32Length;
  const char* with = &replacement == this ? "" : replacement.m_pchText;

  std::uint32_t hits = 0;
  // Hits are counted from left to right without overlap, exactly as the copying passes below find
  // them; otherwise newLength would not match the bytes written.
  for (std::uint32_t at = SearchBytes(m_pchText, m_ui32Length, 0, pattern.m_pchText, n);
       at != kNotFound; at = SearchBytes(m_pchText, m_ui32Length, at + n, pattern.m_pchText, n)) {
    ++hits;
  }
  if (hits == 0) return *this;
  // Computed in 64 bits because growth can exceed 32. For "a-b-c" with "-" replaced by "::", it is
  // 5 - 2 * 1 + 2 * 2 = 7.
  const std::uint64_t newLength =
      static_cast<std::uint64_t>(m_ui32Length) - static_cast<std::uint64_t>(hits) * n +
      static_cast<std::uint64_t>(hits) * r;

  if (r <= n) {
    // The output never overtakes the input: one pass in place.
    std::uint32_t in = 0;
    std::uint32_t out = 0;
    while (in < m_ui32Length) {
      const std::uint32_t at = SearchBytes(m_pchText, m_ui32Length, in, pattern.m_pchText, n);
      const std::uint32_t stop = at == kNotFound ? m_ui32Length : at;
      // Source and target may overlap once something has been removed, hence memmove.
      std::memmove(m_pchText + out, m_pchText + in, stop - in);
      out += stop - in;
      if (at == kNotFound) break;
      if (r > 0) std::memcpy(m_pchText + out, with, r);
      out += r;
      in = at + n;
    }
    SetLength(out);
    return *this;
  }

  // Growing: build the result beside the text, then copy it back.
  ByteString result(m_pAllocator);
  // A longer replacement written in place would run over text not yet read, so the result gets a
  // buffer of its own.
  result.Reserve(newLength + 1);
  std::uint32_t in = 0;
  std::uint32_t out = 0;
  while (in < m_ui32Length) {
    const std::uint32_t at = SearchBytes(m_pchText, m_ui32Length, in, pattern.m_pchText, n);
    const std::uint32_t stop = at == kNotFound ? m_ui32Length : at;
    std::memcpy(result.m_pchText + out, m_pchText + in, stop - in);
    out += stop - in;
    if (at == kNotFound) break;
    if (r > 0) std::memcpy(result.m_pchText + out, with, r);
    out += r;
    in = at + n;
  }
  // The original text is no longer needed here, so the buffer may be enlarged and then
  // overwritten. m_pchText is read again only after this call.
  Reserve(newLength + 1);
  std::memcpy(m_pchText, result.m_pchText, out);
  SetLength(out);
  return *this;
}

// Repeats Replace until the pattern is gone, which also catches occurrences formed by an earlier
// pass. Replacing two blanks by one turns a run of four blanks into two, then into one.
ByteString& ByteString::ReplaceRepeatedly(const ByteString& pattern,
                                          const ByteString& replacement) {
  if (m_ui32Length == 0 || pattern.m_ui32Length == 0 || pattern.m_ui32Length > m_ui32Length) {
    return *this;
  }
  // When an argument is this string, its content would change with each pass, so one Replace has
  // to do.
  if (&pattern == this || &replacement == this) return Replace(pattern, replacement);
  // A replacement that holds the pattern would never stop: one pass only.
  const bool endless = replacement.Find(pattern, 0) != kNotFound;
  // The cap of length + 1 passes ends the loop even if the replacements keep forming new
  // occurrences.
  std::uint64_t rounds = static_cast<std::uint64_t>(m_ui32Length) + 1;
  while (rounds-- > 0 && Find(pattern, 0) != kNotFound) {
    Replace(pattern, replacement);
    if (endless || m_ui32Length == 0 || m_ui32Length < pattern.m_ui32Length) break;
  }
  return *this;
}

ByteString& ByteString::RemoveAll(const ByteString& pattern) {
  const std::uint32_t n = pattern.m_ui32Length;
  if (m_ui32Length == 0 || n == 0 || n > m_ui32Length) return *this;
  // The flag is set before the search, so it is set even if the pattern does not occur.
  m_bTrimPending = 1;
  if (&pattern == this) {
    SetLength(0);
    return *this;
  }
  if (n == 1) {
    const char c = pattern.m_pchText[0];
    // A single byte is filtered out in one pass, instead of moving the tail once for each hit. The
    // byte was copied out of the pattern beforehand.
    SetLength(Compact(m_pchText, m_ui32Length,
                      [c](std::uint8_t b) { return b != static_cast<std::uint8_t>(c); }));
    return *this;
  }
  std::uint32_t from = 0;
  // from never exceeds the current length, because a hit at index at needs n bytes behind it; the
  // subtraction cannot wrap.
  while (m_ui32Length - from >= n) {
    const std::uint32_t at = SearchBytes(m_pchText, m_ui32Length, from, pattern.m_pchText, n);
    if (at == kNotFound) break;
    std::memmove(m_pchText + at, m_pchText + at + n, m_ui32Length - at - n);
    SetLength(m_ui32Length - n);
    // The search resumes where the tail was joined, not before it. Removing "ab" from "aabb"
    // therefore leaves "ab", whose first byte lies before the join.
    from = at;
  }
  return *this;
}

ByteString& ByteString::RemoveChar(std::uint8_t byte) {
  if (m_ui32Length == 0) return *this;
  m_bTrimPending = 1;
  SetLength(Compact(m_pchText, m_ui32Length, [byte](std::uint8_t b) { return b != byte; }));
  return *this;
}

// ---------------------------------------------------------------------------
// Cuts and padding
// ---------------------------------------------------------------------------

ByteString& ByteString::Truncate(std::int32_t n) {
  if (m_ui32Length == 0) return *this;
  // A negative n, or one not below the length, cuts nothing, but the trim flag is still set below.
  if (n >= 0 && static_cast<std::uint32_t>(n) < m_ui32Length) SetLength(static_cast<std::uint32_t>(n));
  m_bTrimPending = 1;
  return *this;
}

ByteString& ByteString::KeepRight(std::int32_t n) {
  if (m_ui32Length == 0) return *this;
  if (n == 0) return Clear();
  // Unlike Truncate, a call that keeps the whole text leaves the flag alone.
  if (n < 0 || static_cast<std::uint32_t>(n) >= m_ui32Length) return *this;
  const std::uint32_t keep = static_cast<std::uint32_t>(n);
  std::memmove(m_pchText, m_pchText + (m_ui32Length - keep), keep);
  SetLength(keep);
  m_bTrimPending = 1;
  return *this;
}

// count = 0 or start at or past the end: Clear. start <= 0: the first count
// bytes (all when count < 0 or count > length), no flag changed. start > 0:
// min(count, length - start) bytes from start (count < 0: to the end), moved
// to the front, m_bTrimPending set.
ByteString& ByteString::KeepSubstring(std::int32_t start, std::int32_t count) {
  if (m_ui32Length == 0) return *this;
  // A signed 64-bit length keeps length - start from overflowing for a very negative start.
  const std::int64_t length = m_ui32Length;
  if (count == 0 || length - start <= 0) return Clear();
  if (start <= 0) {
    if (count > 0 && count < length) SetLength(static_cast<std::uint32_t>(count));
    return *this;
  }
  const std::int64_t rest = length - start;
  // For length 10 and start 6, rest is 4: a count of 3 keeps 3 bytes, while a count of 9 or -1
  // keeps 4.
  const std::int64_t keep = count < 0 || count > rest ? rest : count;
  std::memmove(m_pchText, m_pchText + start, static_cast<std::size_t>(keep));
  SetLength(static_cast<std::uint32_t>(keep));
  m_bTrimPending = 1;
  return *this;
}

ByteString& ByteString::TrimLeftAnyOf(const ByteString& set) {
  if (m_ui32Length == 0 || set.m_ui32Length == 0) return *this;
  std::uint32_t skip = 0;
  // The argument is a set of single bytes, not a prefix; their order and repetition do not matter.
  while (skip < m_ui32Length &&
         std::memchr(set.m_pchText, m_pchText[skip], set.m_ui32Length) != nullptr) {
    ++skip;
  }
  // Each byte belonged to the set, so nothing is left to move.
  if (skip == m_ui32Length) return Clear();
  if (skip == 0) return *this;
  std::memmove(m_pchText, m_pchText + skip, m_ui32Length - skip);
  SetLength(m_ui32Length - skip);
  m_bTrimPending = 1;
  return *this;
}

// Counts bytes and only ever lengthens: a text of n bytes or more stays as it is.
ByteString& ByteString::PadRight(std::uint32_t n) {
  while (m_ui32Length < n) AppendChar(' ');
  return *this;
}

char* PadWithBlanks(char* buffer, std::size_t bufferSize, std::uint32_t width) {
  if (buffer == nullptr) return nullptr;
  const std::size_t end = width < bufferSize ? width : bufferSize;
  // strnlen stops at bufferSize, so a buffer without a terminator counts as full and gets no
  // blanks.
  for (std::size_t i = strnlen(buffer, bufferSize); i < end; ++i) buffer[i] = ' ';
  return buffer;
}

// ---------------------------------------------------------------------------
// Words
// ---------------------------------------------------------------------------

std::uint16_t ByteString::CountWords() const {
  if (m_ui32Length == 0) return 0;
  if (m_ui32Length == 1) return 1;
  std::uint64_t changes = 0;
  for (std::uint32_t i = 1; i < m_ui32Length; ++i) {
    // Counts the borders between blanks and other bytes. In a text without outer blanks each
    // further word adds two, however wide the gap: "A  B C" has 4 changes, and (2 + 4) / 2 gives
    // 3.
    if (IsWordBlank(m_pchText[i - 1]) != IsWordBlank(m_pchText[i])) ++changes;
  }
  return static_cast<std::uint16_t>((2 + changes) / 2);
}

// Cuts just behind the first blank, so further blanks stay in front: "A  B" becomes " B". A text
// without a blank is kept whole.
ByteString& ByteString::DropFirstWord() {
  const std::uint32_t blank = FindChar(' ');
  if (blank == kNotFound) return *this;
  if (blank + 1 == m_ui32Length) return Clear();
  const std::uint32_t rest = m_ui32Length - blank - 1;
  std::memmove(m_pchText, m_pchText + blank + 1, rest);
  SetLength(rest);
  m_bTrimPending = 1;
  return *this;
}

// A text that starts with a blank becomes empty, since the cut falls on the first blank; without a
// blank nothing changes.
ByteString& ByteString::KeepFirstWord() {
  const std::uint32_t blank = FindChar(' ');
  if (blank == kNotFound) return *this;
  SetLength(blank);
  m_bTrimPending = 1;
  return *this;
}

ByteString& ByteString::DropLastWord() {
  if (m_ui32Length == 0) return *this;
  // Without a blank the cut stays 0 and the single word is dropped, whereas DropFirstWord keeps
  // such a text.
  std::uint32_t cut = 0;
  // Index 0 needs no look, as a blank there would also give cut 0. Stopping at 1 also keeps the
  // unsigned index from wrapping.
  for (std::uint32_t i = m_ui32Length - 1; i >= 1; --i) {
    if (IsWordBlank(m_pchText[i])) {
      cut = i;
      break;
    }
  }
  SetLength(cut);
  m_bTrimPending = 1;
  return *this;
}

ByteString& ByteString::KeepLastWord() {
  if (m_ui32Length == 0) return *this;
  std::uint32_t i = m_ui32Length;
  while (i > 0 && !IsWordBlank(m_pchText[i - 1])) --i;
  // After the scan i is the index behind the last blank: 0 means there is no blank, and the full
  // length means that the text ends in one.
  if (i == 0) return *this;
  if (i == m_ui32Length) return Clear();
  const std::uint32_t rest = m_ui32Length - i;
  std::memmove(m_pchText, m_pchText + i, rest);
  SetLength(rest);
  m_bTrimPending = 1;
  return *this;
}

// ---------------------------------------------------------------------------
// Character-class tests
// ---------------------------------------------------------------------------

bool ByteString::IsDigitsOrBlanks() const {
  for (std::uint32_t i = 0; i < m_ui32Length; ++i) {
    const std::uint8_t c = Bytes(m_pchText)[i];
    if (!IsDigit(c) && !IsWordBlank(c)) return false;
  }
  return true;
}

bool IsDigitsOrBlanksText(const char* text) {
  // Null fails, while an empty text passes as it does in the member version.
  if (text == nullptr) return false;
  for (const std::uint8_t* p = Bytes(text); *p != 0; ++p) {
    if (!IsDigit(*p) && !IsWordBlank(*p)) return false;
  }
  return true;
}

bool ByteString::IsLettersOrBlanks() const {
  for (std::uint32_t i = 0; i < m_ui32Length; ++i) {
    const std::uint8_t c = Bytes(m_pchText)[i];
    // IsLetter takes each byte from 0xC0 up, which includes the signs 0xD7 and 0xF7.
    if (!IsLetter(c) && !IsWordBlank(c)) return false;
  }
  return true;
}

bool ByteString::HasLettersAndDigits() const {
  bool letter = false;
  bool digit = false;
  // The scan ends as soon as both kinds have been seen; their order does not matter.
  for (std::uint32_t i = 0; i < m_ui32Length && !(letter && digit); ++i) {
    const std::uint8_t c = Bytes(m_pchText)[i];
    letter = letter || IsLetter(c);
    digit = digit || IsDigit(c);
  }
  return letter && digit;
}

bool ByteString::IsDigitsOrDashes() const {
  // Here an empty text fails, unlike in IsDigitsOrBlanks. A text of dashes alone passes.
  if (m_ui32Length == 0) return false;
  for (std::uint32_t i = 0; i < m_ui32Length; ++i) {
    const std::uint8_t c = Bytes(m_pchText)[i];
    if (!IsDigit(c) && c != '-') return false;
  }
  return true;
}

// Not the opposite of EndsWithEvenDigit: both are false for an empty text or one that ends in
// something other than a digit.
bool ByteString::EndsWithOddDigit() const {
  if (m_ui32Length == 0) return false;
  const std::uint8_t c = Bytes(m_pchText)[m_ui32Length - 1];
  return IsDigit(c) && (c - '0') % 2 == 1;
}

bool ByteString::EndsWithEvenDigit() const {
  if (m_ui32Length == 0) return false;
  const std::uint8_t c = Bytes(m_pchText)[m_ui32Length - 1];
  return IsDigit(c) && (c - '0') % 2 == 0;
}

// ---------------------------------------------------------------------------
// Filters
// ---------------------------------------------------------------------------

ByteString& ByteString::StripPunctuation() {
  if (m_ui32Length == 0) return *this;
  // Only plain letters count here, so accented ones are dropped too. Calling FoldAccents first
  // keeps them as their plain forms.
  SetLength(Compact(m_pchText, m_ui32Length,
                    [](std::uint8_t c) { return IsAsciiLetter(c) || IsDigit(c) || c == ' '; }));
  m_bTrimPending = 1;
  return *this;
}

ByteString& ByteString::KeepDigits() {
  if (m_ui32Length == 0) return *this;
  SetLength(Compact(m_pchText, m_ui32Length, IsDigit));
  m_bTrimPending = 1;
  return *this;
}

ByteString& ByteString::SquashForCompare() {
  if (m_ui32Length == 0) return *this;
  std::uint32_t out = 0;
  for (std::uint32_t i = 0; i < m_ui32Length; ++i) {
    std::uint8_t c = Bytes(m_pchText)[i];
    if (c >= 'a' && c <= 'z') c = static_cast<std::uint8_t>(c - 0x20);
    if (c >= 'A' && c <= 'Z') {
      // The comparison is with the last byte written, not the last one read, so letters parted
      // only by a dropped byte also merge: "O'Connor" becomes "OCONOR", and "L-L" becomes "L".
      // Digits and blanks are not merged.
      if (out > 0 && Bytes(m_pchText)[out - 1] == c) continue;
    } else if (!IsDigit(c) && c != ' ') {
      continue;
    }
    m_pchText[out++] = static_cast<char>(c);
  }
  SetLength(out);
  return *this;
}

ByteString& ByteString::RemoveVowels() {
  if (m_ui32Length <= 1) return *this;
  // The first byte stays even if it is a vowel, and only capitals are tested: "AVENUE" becomes
  // "AVN", while lower-case vowels remain.
  const std::uint32_t kept = 1 + Compact(m_pchText + 1, m_ui32Length - 1, [](std::uint8_t c) {
                               return c != 'A' && c != 'E' && c != 'I' && c != 'O' && c != 'U';
                             });
  if (kept != m_ui32Length) {
    SetLength(kept);
    m_bTrimPending = 1;
  }
  return *this;
}

ByteString& ByteString::FoldAccents() {
  for (std::uint32_t i = 0; i < m_ui32Length; ++i) {
    const std::uint8_t c = Bytes(m_pchText)[i];
    // The index runs from 0 to 63, within the table. One byte replaces one byte, so the length and
    // all positions hold.
    if (c >= 0xC0) m_pchText[i] = kFoldedAccents[c - 0xC0];
  }
  return *this;
}

// ---------------------------------------------------------------------------
// Copy-out
// ---------------------------------------------------------------------------

void ByteString::CopyToBuffer(char* buffer, std::uint32_t* size) const {
  CopyBytesToBuffer(m_pchText, m_ui32Length, buffer, size);
}

void ByteString::CopyFirstToBuffer(char* buffer, std::uint32_t* size, std::int32_t n) const {
  // A negative n, or one at or past the length, selects the whole text.
  const std::uint32_t count =
      n < 0 || static_cast<std::uint32_t>(n) >= m_ui32Length ? m_ui32Length : static_cast<std::uint32_t>(n);
  CopyBytesToBuffer(m_pchText, count, buffer, size);
}

void ByteString::CopyLastToBuffer(char* buffer, std::uint32_t* size, std::int32_t n) const {
  const std::uint32_t count =
      n < 0 || static_cast<std::uint32_t>(n) >= m_ui32Length ? m_ui32Length : static_cast<std::uint32_t>(n);
  CopyBytesToBuffer(m_pchText + (m_ui32Length - count), count, buffer, size);
}

// ---------------------------------------------------------------------------
// Splitting
// ---------------------------------------------------------------------------

bool ByteString::SplitAt(const ByteString& separator, ByteString& left, ByteString& right,
                         std::int32_t start) const {
  // The search starts one byte behind start, so -1 means the beginning, and passing the index of
  // one separator finds the next. The 64-bit sum holds even for the largest start.
  const std::int64_t from = static_cast<std::int64_t>(start) + 1;
  std::uint32_t found = kNotFound;
  if (m_ui32Length > 0 && from >= 0 && from < m_ui32Length && separator.m_ui32Length > 0 &&
      from + separator.m_ui32Length <= m_ui32Length) {
    found = SearchBytes(m_pchText, m_ui32Length, static_cast<std::uint32_t>(from),
                        separator.m_pchText, separator.m_ui32Length);
  }
  if (found == kNotFound) {
    // Without a separator the whole text counts as the left part. It is copied before right is
    // cleared, because right may be this string.
    left.Assign(*this);
    if (&right != &left) right.Clear();
    return false;
  }
  // Taken before either part is written, since the separator may be one of them. "A|B|C" with
  // start -1 has its hit at 1 and tail 5 - 1 - 1 = 3, giving "A" and "B|C".
  const std::uint32_t tail = m_ui32Length - found - separator.m_ui32Length;
  // Copy into the part that is not this string first, then cut this one.
  if (&right == this) {
    left.Assign(*this).Truncate(static_cast<std::int32_t>(found));
    right.KeepRight(static_cast<std::int32_t>(tail));
  } else {
    right.Assign(*this).KeepRight(static_cast<std::int32_t>(tail));
    left.Assign(*this).Truncate(static_cast<std::int32_t>(found));
  }
  return true;
}

}  // namespace QV

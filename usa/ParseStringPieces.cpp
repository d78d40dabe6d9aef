// ParseString: pieces into other strings, and the three whole-text
// converters of the number-converter table.
#include <cstring>

#include "usa/ParseString.h"

namespace QV {

namespace {

// Appends the characters [from, to) of `text` one at a time, skipping 0s.
void AppendSkippingZeros(ParseString& destination, const char* text, std::int32_t from,
                         std::int32_t to) {
  // A zero character inside the range is left out, so the destination can end up shorter than to -
  // from.
  for (std::int32_t i = from; i < to; ++i) {
    if (text[i] != '\0') destination.AppendChars(&text[i], 1);
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

ParseString& ParseString::AssignSubstring(const ParseString* source, std::uint32_t start,
                                          std::uint32_t count) {
  if (source == nullptr) return *this;
  // The clearing comes before the source is read, so a string given as its own source ends up
  // empty.
  Clear();
  if (source->m_length == 0) return *this;
  // The sum is taken in 64 bits so that a huge count cannot wrap. Start 2 with count 0xFFFFFFFF on
  // "12345" gives 4294967297, which is cut to 5, and the result is "345".
  const std::uint64_t end64 = static_cast<std::uint64_t>(start) + count;
  const std::int32_t end = end64 < static_cast<std::uint64_t>(source->m_length)
                               ? static_cast<std::int32_t>(end64)
                               : source->m_length;
  // A start at or past the end leaves this string empty.
  if (start < static_cast<std::uint32_t>(source->m_length)) {
    AppendSkippingZeros(*this, source->m_text, static_cast<std::int32_t>(start), end);
  }
  return *this;
}

// Puts the part before the boundary into this string and the remainder into `rest`. Both are
// cleared first, so the source must be a third string.
bool ParseString::SplitAtDigitBoundary(ParseString* rest, const ParseString& source) {
  Clear();
  rest->Clear();
  const std::int32_t n = source.m_length;
  if (n == 0) return false;
  const char* text = source.m_text;
  std::int32_t cut = 0;
  if (IsDigit(text[0])) {
    // A hyphen belongs to the number only when a digit follows: "123-45B" splits into "123-45" and
    // "B", while "123-B" splits into "123" and "-B". A text of digits alone leaves `rest` empty.
    while (cut < n && (IsDigit(text[cut]) || (text[cut] == '-' && cut + 1 < n &&
                                              IsDigit(text[cut + 1])))) {
      ++cut;
    }
  } else {
    // A text starting with something else must end in a digit; otherwise both parts stay empty.
    // That last digit also guarantees that the search below stops. "A1B2" splits into "A" and
    // "1B2".
    if (!IsDigit(text[n - 1])) return false;
    while (!IsDigit(text[cut])) ++cut;
  }
  AssignChars(text, static_cast<std::uint64_t>(cut));
  rest->AssignChars(text + cut, static_cast<std::uint64_t>(n - cut));
  return true;
}

ParseString* ParseString::CopySubstringTo(ParseString* destination, std::uint32_t start,
                                          std::uint32_t count) const {
  // An empty string leaves the destination as it was, whereas AssignSubstring would clear it.
  if (m_length == 0 || destination == nullptr) return destination;
  destination->AssignSubstring(this, start, count);
  return destination;
}

bool ParseString::SplitAt(ParseString* left, ParseString* right, std::int32_t n) const {
  if (left == nullptr && right == nullptr) return false;
  if (left != nullptr) left->Clear();
  if (right != nullptr) right->Clear();
  // A text shorter than n is not split at all, and both parts stay empty.
  if (m_length < n) return false;
  if (n >= 1 && left != nullptr) AppendSkippingZeros(*left, m_text, 0, n);
  // With n of 0 or less the whole text goes to the right; "12345" with n = 2 gives "12" and "345".
  if (right != nullptr) AppendSkippingZeros(*right, m_text, n >= 1 ? n : 0, m_length);
  return !(n <= 0 && m_length == 0);
}

bool ParseString::SplitAtChar(ParseString* left, ParseString* right, char c) const {
  if (m_length == 0) {
    if (left != nullptr) left->Clear();
    if (right != nullptr) right->Clear();
    return false;
  }
  std::int32_t i = FindChar(c);
  // When the character is missing, the cut lies at the end: left gets the whole text and right is
  // emptied.
  if (i < 0) i = m_length;
  if (left != nullptr) left->AssignChars(m_text, static_cast<std::uint64_t>(i));
  if (right != nullptr) {
    // The character itself goes to neither side, so "A/B" cut at '/' gives "A" and "B", and "A/"
    // gives "A" and an empty right.
    if (i + 1 < m_length) {
      right->AssignChars(m_text + i + 1, static_cast<std::uint64_t>(m_length - i - 1));
    } else {
      right->Clear();
    }
  }
  // A text made of the character alone has nothing on either side, which counts as no split.
  return !(m_length == 1 && i == 0);
}

// Only blanks end a word here, so "N-W ST" gives "N-W". A text of blanks gives an empty
// destination and false.
bool ParseString::FirstWord(ParseString& destination) const {
  std::int32_t start = 0;
  while (start < m_length && m_text[start] == ' ') ++start;
  std::int32_t end = start;
  while (end < m_length && m_text[end] != ' ') ++end;
  destination.AssignChars(m_text + start, static_cast<std::uint64_t>(end - start));
  return destination.m_length > 0;
}

// Has the same signature as the two converters below, so the three can be used interchangeably
// through one function pointer type.
const ParseString* ParseString::AssignPlain(ParseString& destination,
                                            const ParseString& source) {
  destination.Assign(source);
  return &destination;
}

const ParseString* ParseString::AssignWithOrdinalSuffix(ParseString& destination,
                                                        const ParseString& source) {
  // Read before the assignment, so the choice rests on the source text as it came in. "42" becomes
  // "42ND"; a text ending in a letter is copied as it is.
  const char last = source.LastChar();
  destination.Assign(source);
  switch (last) {
    case '1':
      destination.AppendCString("ST");
      break;
    case '2':
      destination.AppendCString("ND");
      break;
    case '3':
      destination.AppendCString("RD");
      break;
    case '0':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
      destination.AppendCString("TH");
      break;
    default:
      break;
  }
  return &destination;
}

const ParseString* ParseString::AssignWithoutOrdinalSuffix(ParseString& destination,
                                                           const ParseString& source) {
  const std::int32_t n = source.m_length;
  bool removable = false;
  // The suffix counts only behind a digit: "42ND" qualifies, but "EAST" has an A before its ST and
  // stays whole.
  if (n >= 3 && IsDigit(source.m_text[n - 3])) {
    const char a = Upper(source.m_text[n - 2]);
    const char b = Upper(source.m_text[n - 1]);
    removable = (a == 'S' && b == 'T') || (a == 'N' && b == 'D') || (a == 'R' && b == 'D') ||
                (a == 'T' && b == 'H');
  }
  destination.Assign(source);
  if (removable) {
    // Upper-casing reaches the remaining text too: "a5th" becomes "A5". A text without a removable
    // suffix keeps its case.
    destination.ToUpper();
    destination.SetLength(destination.m_length - 2);
    destination.ClearCache();
  }
  return &destination;
}

}  // namespace QV

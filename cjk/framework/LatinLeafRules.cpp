// The word and number leaf rules.

#include "cjk/framework/LatinLeafRules.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <new>

#include "base/Search.h"
#include "cjk/framework/LeafSupport.h"
#include "cjk/framework/MatchContext.h"
#include "cjk/framework/SkipSpaces.h"
#include "cjk/framework/StartShape.h"
#include "text/CharClass.h"
#include "text/NumeralHelpers.h"

namespace QV {

namespace {

// Signed, so that lengths can be mixed with positions and with ends that drop below zero in the
// rules' arithmetic.
std::int32_t CharLength(const UniString& s) { return static_cast<std::int32_t>(s.GetCharLength()); }

// Positions outside the text answer false. This lets a caller step past either end without a
// bounds check of its own, as ExtractMaxNumberIncludeWord does when it counts number characters
// back towards the text's start.
bool IsNumberAt(const UniString& text, std::int32_t i) {
  return i >= 0 && i < CharLength(text) && IsNumeralDigit(text.CodePointAt(i));
}

// A list length as a search count (lists never come near the limit).
std::int32_t SearchCount(std::uint64_t length) {
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
  return static_cast<std::int32_t>(length < kMax ? length : kMax);
}

// Whether the first `count` words of `list` are all real words: a search
// length past the list's empty end would read beyond the array. A sorted
// list may begin with an empty entry of its own (the given-name lists do),
// which is no end.
[[maybe_unused]] bool CountWithinList(const UniString* list, std::uint64_t count) {
  if (list == nullptr) return true;
  for (std::uint64_t i = 1; i < count; ++i) {
    if (list[i].IsEmpty()) return false;
  }
  return true;
}

// The character length of the longest of the first `count` words (0 for no
// list): no longer stretch of text can equal a word of the list.
std::int32_t LongestWord(const UniString* list, std::uint64_t count) {
  std::int32_t longest = 0;
  if (list == nullptr) return 0;
  for (std::uint64_t i = 0; i < count; ++i) longest = std::max(longest, CharLength(list[i]));
  return longest;
}

// Whether `word` stands at character p of `text` (never for a negative p or
// an empty word): the units there compared, nothing behind them read.
bool WordAt(const UniString& text, const UniString& word, std::int32_t p) {
  const std::uint32_t wordUnits = word.GetUnitLength();
  if (p < 0 || wordUnits == 0 || p >= CharLength(text)) return false;
  // The character p lies inside the text here, so its unit offset cannot exceed n and the unsigned
  // difference n - u does not wrap.
  const std::uint32_t u = text.UnitOffsetOf(p);
  const std::uint32_t n = text.GetUnitLength();
  return wordUnits <= n - u &&
         std::equal(word.GetUnits(), word.GetUnits() + wordUnits, text.GetUnits() + u);
}

// The first start at or after character p of `word` whose end lies within
// `maxLen` characters of p, or -1; `spaceBefore` tells whether a blank
// stands between p and that start. Only that span is walked, however long
// the text goes on.
std::int32_t FindWithinReach(const UniString& text, const UniString& word, std::int32_t p,
                             std::int32_t maxLen, bool& spaceBefore) {
  spaceBefore = false;
  const std::uint32_t wordUnits = word.GetUnitLength();
  if (p < 0 || wordUnits == 0) return -1;
  // The last character at which the word can begin and still end within the span: p = 2, maxLen =
  // 6 and a word of two characters give 6, so that the word covers characters 6 and 7. The sum is
  // made in 64 bits, so a large maxLen cannot overflow it.
  const std::int64_t lastStart = std::int64_t{p} + maxLen - CharLength(word);
  const char16_t* units = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  std::uint32_t u = text.UnitOffsetOf(p);
  // c counts characters and u counts units, and both move on together. u < n is tested before n -
  // u is formed, which keeps the unsigned difference from wrapping.
  for (std::int64_t c = p; c <= lastStart && u < n && wordUnits <= n - u; ++c) {
    if (std::equal(word.GetUnits(), word.GetUnits() + wordUnits, units + u)) {
      return static_cast<std::int32_t>(c);
    }
    // Tested after the comparison, so a blank that is itself the first character of the found word
    // does not count as one before it.
    if (units[u] == 0x20) spaceBefore = true;
    // One character on, as the string counts them: a low surrogate, paired
    // or lone, belongs to the character before it.
    ++u;
    while (u < n && IsLowSurrogate(units[u])) ++u;
  }
  return -1;
}

}  // namespace

// --- ExtractWordFromList ---------------------------------------------------

ExtractWordFromList::ExtractWordFromList(ZBRL::Allocator*, const UniString* list,
                                         std::uint64_t listLength, bool binarySearch)
    : Rule(NextId()),
      m_psWordList(list),
      m_stWordListLen(listLength),
      m_bBinarySearch(binarySearch),
      m_i32LongestWord(binarySearch ? LongestWord(list, listLength) : 0) {
  // Concerns the binary search only: the in-order form ends at the empty string of its list and
  // does not use the length.
  assert((!binarySearch || CountWithinList(list, listLength)) &&
         "search length past the word list's end");
}

// The copy keeps the id of its source, whereas a newly built rule draws one from NextId. The word
// list is shared by pointer and must outlive both rules; the longest word is carried over instead
// of being measured again.
ExtractWordFromList::ExtractWordFromList(const ExtractWordFromList& other)
    : Rule(other.GetId()),
      m_psWordList(other.m_psWordList),
      m_stWordListLen(other.m_stWordListLen),
      m_bBinarySearch(other.m_bBinarySearch),
      m_i32LongestWord(other.m_i32LongestWord) {}

// Builds the copy in storage supplied by the caller, which must be large enough and aligned for
// this type. Null storage gives null and no copy.
Rule* ExtractWordFromList::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) ExtractWordFromList(*this) : nullptr;
}

// A context that has already failed is refused before anything is read, as in each Parse below.
// Binary search with a list length goes to ParseSorted, binary search with length 0 to the
// character set, and the rest to the in-order walk. ParseSorted skips the spaces itself, after its
// test for an empty text.
bool ExtractWordFromList::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  if (m_bBinarySearch && m_stWordListLen > 0) return ParseSorted(context);
  SkipSpaces().Parse(context);
  if (m_bBinarySearch) return ParseCharacterSet(context);
  return ParseInOrder(context);
}

// Tries the stretches that begin at the position from the longest down, so the longest fitting
// word of the list wins. The list must be in the order the binary search expects.
bool ExtractWordFromList::ParseSorted(MatchContext& context) const {
  const UniString& text = *context.GetText();
  if (text.IsEmpty()) return false;
  SkipSpaces().Parse(context);
  const std::int32_t p = context.GetPosition();
  if (p >= 0) {
    // Stretches longer than the longest word cannot be in the list.
    const std::int32_t top = std::min(CharLength(text) - 1, p + m_i32LongestWord - 1);
    // With the position at 3, a text of 10 characters and a longest word of 4, the ends tried are
    // 6, 5, 4 and 3. In a text of 5 characters the first end would be 4.
    for (std::int32_t j = top; j >= p; --j) {
      const std::int32_t c =
          text.BinarySearchRange(m_psWordList, SearchCount(m_stWordListLen), p, j);
      if (c >= 0) {
        const std::int32_t n = CharLength(m_psWordList[c]);
        return TakeMatch(context, p, 1, n, p, n, p + n);
      }
    }
  }
  return FailAt(context, p + 1);
}

// The first string of the list is a set of characters here, not a word. One character of the text
// is looked up in its units by binary search, so the units must be in ascending order.
bool ExtractWordFromList::ParseCharacterSet(MatchContext& context) const {
  const UniString& text = *context.GetText();
  const std::int32_t p = context.GetPosition();
  if (p >= 0 && p < CharLength(text) && m_psWordList != nullptr) {
    const UniString& set = m_psWordList[0];
    // The set holds units of the Basic Multilingual Plane only: a character
    // above U+FFFF is never in it (its low 16 bits may equal a member).
    const std::uint32_t cp = context.CodePointAt(p);
    const auto unit = static_cast<std::uint16_t>(cp);
    const auto* units = reinterpret_cast<const std::uint16_t*>(set.GetUnits());
    // U+20041, for example, narrows to 0x0041 and would be found in a set that holds "A" if the
    // range were not tested first.
    if (cp <= 0xFFFF && units != nullptr &&
        ZBRL::BinarySearchRange(unit, units, 0, static_cast<std::int32_t>(set.GetUnitLength())) >= 0) {
      return TakeMatch(context, p, 1, 1, p, 1, p + 1);
    }
  }
  return FailAt(context, p + 1);
}

// The list has no length here and ends at its first empty string; without that string the walk
// would run past the array. The first word that fits wins, not the longest, so a word has to stand
// before its own prefixes to be found.
bool ExtractWordFromList::ParseInOrder(MatchContext& context) const {
  const UniString& text = *context.GetText();
  const std::int32_t p = context.GetPosition();
  if (m_psWordList != nullptr) {
    for (const UniString* word = m_psWordList; !word->IsEmpty(); ++word) {
      const std::int32_t n = CharLength(*word);
      // Both ends of the range are included: a word of three characters at position 5 is compared
      // with characters 5 to 7.
      if (p >= 0 && text.CompareRange(*word, p, p + n - 1) == 0) {
        return TakeMatch(context, p, 1, n, p, n, p + n);
      }
    }
  }
  return FailAt(context, p + 1);
}

void ExtractWordFromList::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

// --- ExtractMaxNumber ------------------------------------------------------

ExtractMaxNumber::ExtractMaxNumber(std::int32_t maxLen, bool skipFirstSpaces, bool ignoreSpace,
                                   bool skipFirstOtherCharacters)
    : Rule(NextId()),
      m_i32MaxLen(maxLen),
      m_bSkipFirstSpaces(skipFirstSpaces),
      m_bIgnoreSpace(ignoreSpace),
      m_bSkipFirstOtherCharacters(skipFirstOtherCharacters) {}

ExtractMaxNumber::ExtractMaxNumber(const ExtractMaxNumber& other)
    : Rule(other.GetId()),
      m_i32MaxLen(other.m_i32MaxLen),
      m_bSkipFirstSpaces(other.m_bSkipFirstSpaces),
      m_bIgnoreSpace(other.m_bIgnoreSpace),
      m_bSkipFirstOtherCharacters(other.m_bSkipFirstOtherCharacters) {}

Rule* ExtractMaxNumber::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) ExtractMaxNumber(*this) : nullptr;
}

// Reads the whole run of number characters and only then compares its length with the maximum, so
// a run that is too long fails instead of being cut. With a maximum of 3, "12345" at position 0
// fails, and the failure is set at 5, behind the run.
bool ExtractMaxNumber::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  if (m_bSkipFirstSpaces) SkipSpaces().Parse(context);
  const UniString& text = *context.GetText();
  const std::int32_t length = CharLength(text);
  const std::int32_t s = context.GetPosition();
  if (s < 0) return FailAt(context, s + 1);
  // k characters passed over before the first number character.
  std::int32_t k = 0;
  if (m_bSkipFirstOtherCharacters) {
    while (s + k < length && !IsNumberAt(text, s + k)) ++k;
  }
  // Collected apart from the text, because with m_bIgnoreSpace the number characters need not
  // stand side by side.
  UniString digits;
  std::int32_t n = 0;
  if (IsNumberAt(text, s + k)) {
    const std::int32_t d = s + k;
    std::int32_t i = d;
    for (; i < length; ++i) {
      const std::uint32_t c = context.CodePointAt(i);
      if (IsNumeralDigit(c)) {
        digits.AppendCodePoint(c);
      } else if (!(m_bIgnoreSpace && IsWhiteSpaceCodePoint(c))) {
        break;
      }
    }
    // Ignored blanks count in n but not in digits: "12 34" gives n = 5 and four digits, and the
    // maximum applies to the four. A blank behind the last digit is passed over too, so the next
    // position lies behind it.
    n = i - d;
  }
  const std::int32_t count = CharLength(digits);
  if (count > 0 && count <= m_i32MaxLen) return TakeText(context, s, count, count, digits, s + k + n);
  // When nothing was passed over or read, the failure is set one character on; otherwise it is set
  // behind the characters already seen. "ab" with other characters skipped gives k = 2 and n = 0,
  // hence s + 2.
  return FailAt(context, k + n == 0 ? s + 1 : s + k + n);
}

void ExtractMaxNumber::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

// --- ExtractMaxNumberIncludeWord -------------------------------------------

ExtractMaxNumberIncludeWord::ExtractMaxNumberIncludeWord(ZBRL::Allocator* allocator,
                                                         std::int32_t maxDigitLen,
                                                         const UniString& suffixWord,
                                                         bool skipOtherCharacters)
    : Rule(NextId()),
      m_i32MaxDigitLen(maxDigitLen),
      m_sSuffixWord(allocator, suffixWord),
      m_bSkipOtherCharacters(skipOtherCharacters) {}

// The suffix word is copied on the allocator of the source's word, so that allocator must outlive
// the copy as well.
ExtractMaxNumberIncludeWord::ExtractMaxNumberIncludeWord(const ExtractMaxNumberIncludeWord& other)
    : Rule(other.GetId()),
      m_i32MaxDigitLen(other.m_i32MaxDigitLen),
      m_sSuffixWord(other.m_sSuffixWord.GetAllocator(), other.m_sSuffixWord),
      m_bSkipOtherCharacters(other.m_bSkipOtherCharacters) {}

Rule* ExtractMaxNumberIncludeWord::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) ExtractMaxNumberIncludeWord(*this) : nullptr;
}

// Finds the first occurrence of the word from the position on, then counts the number characters
// backwards from it. Only this occurrence is examined: if its number is missing, too long or not
// where it has to be, the rule fails behind the word and does not try a later one.
bool ExtractMaxNumberIncludeWord::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  const UniString& text = *context.GetText();
  const std::int32_t p = context.GetPosition();
  const std::int32_t wordLength = CharLength(m_sSuffixWord);
  const std::int32_t w = text.Find(m_sSuffixWord, p);
  if (w < 0) return FailAt(context, p + 1);
  std::int32_t c = 0;
  while (IsNumberAt(text, w - 1 - c)) ++c;
  // Without m_bSkipOtherCharacters the number must begin exactly at the position. For p = 0 and
  // two digits, a word at w = 2 gives w - c = 0 and passes, while a word at 3 gives 1 and fails.
  if (c == 0 || (!m_bSkipOtherCharacters && w - c != p) || c > m_i32MaxDigitLen) {
    return FailAt(context, w + wordLength);
  }
  // The number and its word are taken as one stretch of c + wordLength characters; the digits are
  // not handed over separately.
  return TakeMatch(context, w - c, 2, c + wordLength, w - c, c + wordLength, w + wordLength);
}

void ExtractMaxNumberIncludeWord::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

// --- ExtractMaxWordWithPrefix ----------------------------------------------

ExtractMaxWordWithPrefix::ExtractMaxWordWithPrefix(ZBRL::Allocator* allocator, std::int32_t maxLen,
                                                   const UniString& searchedWord, bool crossSpaces)
    : Rule(NextId()),
      m_i32MaxLen(maxLen),
      m_rsSearchedWord(allocator, searchedWord),
      m_psWordList(nullptr),
      m_stListLen(0),
      m_bBinarySearch(false),
      m_bCrossSpaces(crossSpaces),
      m_i32LongestWord(0) {}

ExtractMaxWordWithPrefix::ExtractMaxWordWithPrefix(ZBRL::Allocator* allocator, std::int32_t maxLen,
                                                   const UniString* list, std::uint64_t listLength,
                                                   bool binarySearch, bool crossSpaces)
    : Rule(NextId()),
      m_i32MaxLen(maxLen),
      m_rsSearchedWord(allocator),
      m_psWordList(list),
      m_stListLen(listLength),
      m_bBinarySearch(binarySearch),
      m_bCrossSpaces(crossSpaces),
      m_i32LongestWord(binarySearch ? LongestWord(list, listLength) : 0) {
  assert((!binarySearch || CountWithinList(list, listLength)) &&
         "search length past the word list's end");
}

// A null list pointer is what selects the single-word form in Parse, so the word and the list are
// both carried over as they are.
ExtractMaxWordWithPrefix::ExtractMaxWordWithPrefix(const ExtractMaxWordWithPrefix& other)
    : Rule(other.GetId()),
      m_i32MaxLen(other.m_i32MaxLen),
      m_rsSearchedWord(other.m_rsSearchedWord.GetAllocator(), other.m_rsSearchedWord),
      m_psWordList(other.m_psWordList),
      m_stListLen(other.m_stListLen),
      m_bBinarySearch(other.m_bBinarySearch),
      m_bCrossSpaces(other.m_bCrossSpaces),
      m_i32LongestWord(other.m_i32LongestWord) {}

Rule* ExtractMaxWordWithPrefix::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) ExtractMaxWordWithPrefix(*this) : nullptr;
}

// Without a list the single word is searched, with binary search the sorted list, and otherwise
// the words one by one up to the empty string. In that last form the order of the list decides,
// not which word stands first in the text.
bool ExtractMaxWordWithPrefix::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  if (m_psWordList == nullptr) return MatchWord(context, m_rsSearchedWord);
  if (m_bBinarySearch) return MatchSorted(context);
  const std::int32_t p = context.GetPosition();
  for (const UniString* word = m_psWordList; !word->IsEmpty(); ++word) {
    if (MatchWord(context, *word)) return true;
    // A failed MatchWord leaves the context marked as failed and at another position. Both are
    // reset, because MatchWord starts from the context's position and the next word needs the same
    // start.
    context.ClearFailed();
    context.SetPosition(p);
  }
  // The reset after the last word cleared the mark, so it is set again; the position stays at p. A
  // list that begins with its empty string comes here directly.
  context.SetFailed(true);
  return false;
}

// The taken text runs from the position to the end of the word, so it includes what stands before
// the word. With p = 2 and a word of two characters found at 5, characters 2 to 6 are taken, five
// in all, and the next position is 7.
bool ExtractMaxWordWithPrefix::MatchWord(MatchContext& context, const UniString& word) const {
  const UniString& text = *context.GetText();
  const std::int32_t p = context.GetPosition();
  const std::int32_t wordLength = CharLength(word);
  bool spaceBefore = false;
  const std::int32_t w = FindWithinReach(text, word, p, m_i32MaxLen, spaceBefore);
  // A blank before the first occurrence stands before the later ones too, so when blanks may not
  // be crossed there is no point in searching further.
  if (w >= 0 && (m_bCrossSpaces || !spaceBefore)) {
    return TakeMatch(context, w, 1, wordLength, p, w + wordLength - p, w + wordLength);
  }
  return FailAt(context, p + 1);
}

// Starts are tried from left to right, and at each start the longest stretch first. The earliest
// word therefore wins, and among the words that begin there the longest one.
bool ExtractMaxWordWithPrefix::MatchSorted(MatchContext& context) const {
  const UniString& text = *context.GetText();
  if (text.IsEmpty()) return false;
  const std::int32_t p = context.GetPosition();
  const std::int32_t last = CharLength(text) - 1;
  // A word ending after position + maximum - 1 would not fit the span, and a
  // stretch longer than the longest word is in no list: neither is tried.
  const std::int64_t reach = std::int64_t{p < 0 ? 0 : p} + m_i32MaxLen - 1;
  const std::int32_t lastEnd = static_cast<std::int32_t>(std::min<std::int64_t>(last, reach));
  // From position 0 with a maximum of 5, a longest word of 3 and a text of 10 characters, lastEnd
  // is 4: start 0 tries the ends 2, 1 and 0, and start 4 only the end 4.
  for (std::int32_t i = p < 0 ? 0 : p; i <= lastEnd; ++i) {
    const std::int32_t top = std::min(lastEnd, i + m_i32LongestWord - 1);
    for (std::int32_t j = top; j >= i; --j) {
      const std::int32_t c = text.BinarySearchRange(m_psWordList, SearchCount(m_stListLen), i, j);
      if (c < 0) continue;
      const std::int32_t wordLength = CharLength(m_psWordList[c]);
      if (std::int64_t{i} - p + wordLength <= m_i32MaxLen) {
        return TakeMatch(context, i, 1, wordLength, p, i + wordLength - p, i + wordLength);
      }
    }
  }
  return FailAt(context, p + 1);
}

void ExtractMaxWordWithPrefix::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

// --- ExtractWord -----------------------------------------------------------

ExtractWord::ExtractWord(ZBRL::Allocator* allocator, const UniString& wantedWord,
                         bool matchCurrentPosition, bool skipSpaces)
    : Rule(NextId()),
      m_rsWantedWord(allocator, wantedWord),
      m_bMatchCurrentPosition(matchCurrentPosition),
      m_bSkipSpaces(skipSpaces) {}

ExtractWord::ExtractWord(const ExtractWord& other)
    : Rule(other.GetId()),
      m_rsWantedWord(other.m_rsWantedWord.GetAllocator(), other.m_rsWantedWord),
      m_bMatchCurrentPosition(other.m_bMatchCurrentPosition),
      m_bSkipSpaces(other.m_bSkipSpaces) {}

Rule* ExtractWord::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) ExtractWord(*this) : nullptr;
}

// Without m_bMatchCurrentPosition the word may stand anywhere from the position on. The text in
// between is passed over but does not become part of the match, which holds the word alone.
bool ExtractWord::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  if (m_bSkipSpaces) SkipSpaces().Parse(context);
  const std::int32_t p = context.GetPosition();
  const std::int32_t wordLength = CharLength(m_rsWantedWord);
  // At the position only: no need to look for the word further on.
  const std::int32_t f = m_bMatchCurrentPosition
                             ? (WordAt(*context.GetText(), m_rsWantedWord, p) ? p : -1)
                             : context.GetText()->Find(m_rsWantedWord, p);
  if (f < 0 || (m_bMatchCurrentPosition && f != p)) return FailAt(context, p + 1);
  return TakeMatch(context, f, 1, wordLength, f, wordLength, f + wordLength);
}

void ExtractWord::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

// --- ExtractNumber ---------------------------------------------------------

ExtractNumber::ExtractNumber(std::int32_t length, bool ignoreSpace, bool skipFirstOtherCharacters)
    : Rule(NextId()),
      m_i32Len(length),
      m_bIgnoreSpace(ignoreSpace),
      m_bSkipFirstOtherCharacters(skipFirstOtherCharacters) {}

ExtractNumber::ExtractNumber(const ExtractNumber& other)
    : Rule(other.GetId()),
      m_i32Len(other.m_i32Len),
      m_bIgnoreSpace(other.m_bIgnoreSpace),
      m_bSkipFirstOtherCharacters(other.m_bSkipFirstOtherCharacters) {}

Rule* ExtractNumber::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) ExtractNumber(*this) : nullptr;
}

// Takes exactly m_i32Len digits and does not look at what follows them. With a length of 3, "1234"
// gives "123" and the next position is at the 4, where ExtractMaxNumber with a maximum of 3 would
// fail.
bool ExtractNumber::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  SkipSpaces().Parse(context);
  const UniString& text = *context.GetText();
  const std::int32_t length = CharLength(text);
  const std::int32_t s = context.GetPosition();
  if (s < 0 || s >= length) return FailAt(context, s + 1);
  std::int32_t d = s;
  if (m_bSkipFirstOtherCharacters) {
    while (d < length && !IsNumberAt(text, d)) ++d;
  }
  if (!IsNumberAt(text, d)) return FailAt(context, s + 1);
  UniString digits;
  std::int32_t i = d;
  // The loop ends as soon as the count is reached, so blanks behind the last digit stay unread: "1
  // 23 " with a length of 3 and blanks ignored ends at i = 4.
  for (; i < length && CharLength(digits) < m_i32Len; ++i) {
    const std::uint32_t c = context.CodePointAt(i);
    if (IsNumeralDigit(c)) {
      digits.AppendCodePoint(c);
    } else if (!(m_bIgnoreSpace && IsWhiteSpaceCodePoint(c))) {
      break;
    }
  }
  if (CharLength(digits) == m_i32Len) return TakeText(context, d, m_i32Len, m_i32Len, digits, i);
  return FailAt(context, d > 0 ? i : s + 1);
}

void ExtractNumber::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

// --- ExtractWordUntilNumber ------------------------------------------------

ExtractWordUntilNumber::ExtractWordUntilNumber(ZBRL::Allocator* allocator,
                                               const UniString& searchedWord, bool trimRight)
    : Rule(NextId()), m_rsSearchedWord(allocator, searchedWord), m_bTrimRight(trimRight) {}

ExtractWordUntilNumber::ExtractWordUntilNumber(const ExtractWordUntilNumber& other)
    : Rule(other.GetId()),
      m_rsSearchedWord(other.m_rsSearchedWord.GetAllocator(), other.m_rsSearchedWord),
      m_bTrimRight(other.m_bTrimRight) {}

Rule* ExtractWordUntilNumber::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) ExtractWordUntilNumber(*this) : nullptr;
}

// Takes the text up to the next number character and leaves that character unread. Without a word
// the stretch begins at the position, once spaces are skipped.
bool ExtractWordUntilNumber::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  SkipSpaces().Parse(context);
  const UniString& text = *context.GetText();
  const std::int32_t length = CharLength(text);
  const std::int32_t p = context.GetPosition();
  // With a word, the taken text runs from the word to the number after it.
  std::int32_t from = p;
  if (!m_rsSearchedWord.IsEmpty()) {
    // What stands between the position and the word is passed over and is not part of the taken
    // text.
    from = text.Find(m_rsSearchedWord, p);
    if (from < 0) return FailAt(context, p + 1);
  }
  std::int32_t d = from < 0 ? 0 : from;
  while (d < length && !IsNumberAt(text, d)) ++d;
  // A number right at the start leaves nothing to take, and without a number there is no end to
  // take up to. The failure is set at d, which is the number or the text's end, and not at p + 1.
  if (d == from || d == length) return FailAt(context, d);
  // A word at 4 and a number at 9 take the five characters 4 to 8 and go on at 9.
  TakeMatch(context, from, 1, CharLength(m_rsSearchedWord), from, d - from, d);
  // Has to come after TakeMatch, which sets the matched text that is trimmed here.
  if (m_bTrimRight) context.TrimMatchedText();
  return true;
}

void ExtractWordUntilNumber::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

// --- ExtractWithoutWord ----------------------------------------------------

ExtractWithoutWord::ExtractWithoutWord(ZBRL::Allocator* allocator, const UniString& excludeWord,
                                       bool skipOverWord)
    : Rule(NextId()), m_sExcludeWord(allocator, excludeWord), m_bSkipOverWord(skipOverWord) {}

ExtractWithoutWord::ExtractWithoutWord(const ExtractWithoutWord& other)
    : Rule(other.GetId()),
      m_sExcludeWord(other.m_sExcludeWord.GetAllocator(), other.m_sExcludeWord),
      m_bSkipOverWord(other.m_bSkipOverWord) {}

Rule* ExtractWithoutWord::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) ExtractWithoutWord(*this) : nullptr;
}

// Takes what stands between the position and the excluded word. With an empty word the text's end
// serves as the boundary, so the whole rest of the text is taken.
bool ExtractWithoutWord::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  SkipSpaces().Parse(context);
  const UniString& text = *context.GetText();
  const std::int32_t p = context.GetPosition();
  const std::int32_t wordLength = CharLength(m_sExcludeWord);
  const std::int32_t w = m_sExcludeWord.IsEmpty() ? CharLength(text) : text.Find(m_sExcludeWord, p);
  // A word that stands right at the position, or a position already at the text's end, leaves
  // nothing to take; such a match would be empty and is refused like a word that is not found.
  if (w < 0 || w <= p) return FailAt(context, p + 1);
  // From position 2 with a word of two characters at 6, characters 2 to 5 are taken. The next
  // position is 8 with m_bSkipOverWord and 6 without it, where the word can still be read.
  return TakeMatch(context, w, 1, wordLength, p, w - p, m_bSkipOverWord ? w + wordLength : w);
}

void ExtractWithoutWord::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

// --- ExtractAlphaLetter ----------------------------------------------------

Rule* ExtractAlphaLetter::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) ExtractAlphaLetter(*this) : nullptr;
}

// Takes a single letter even when more letters follow it; the next position is right behind that
// letter.
bool ExtractAlphaLetter::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  if (m_bSkipSpaces) SkipSpaces().Parse(context);
  const UniString& text = *context.GetText();
  const std::int32_t p = context.GetPosition();
  if (p >= 0 && p < CharLength(text) && IsLatinLetter(context.CodePointAt(p))) {
    return TakeMatch(context, p, 1, 1, p, 1, p + 1);
  }
  return FailAt(context, p + 1);
}

void ExtractAlphaLetter::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

// --- MinMaxLen -------------------------------------------------------------

Rule* MinMaxLen::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) MinMaxLen(*this) : nullptr;
}

// Measures the text matched so far, not the text at the position, so its result depends on the
// rule that ran before it. Both limits are included: with 2 and 4, lengths 2, 3 and 4 pass. A pass
// leaves the context as it was.
bool MinMaxLen::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  const std::uint32_t n = context.GetMatchedText().GetCharLength();
  if (m_ui32MinLen <= n && n <= m_ui32MaxLen) return true;
  return FailAt(context, context.GetPosition() + 1);
}

void MinMaxLen::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

// --- EolMatch, BolMatch ----------------------------------------------------

Rule* EolMatch::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) EolMatch(*this) : nullptr;
}

// Tests the position without taking the line break, which stays unread. The text's end counts as a
// line end, and so an empty text passes at position 0.
bool EolMatch::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  if (m_bSkipSpaces) SkipSpaces().Parse(context);
  const UniString& text = *context.GetText();
  const std::int32_t p = context.GetPosition();
  const std::int32_t n = CharLength(text);
  if (p >= n) return true;
  if (p >= 0) {
    const std::uint32_t c = context.CodePointAt(p);
    // A carriage return counts only with a line feed right behind it; p + 1 < n keeps that look
    // ahead inside the text.
    if (c == '\n' || (c == '\r' && p + 1 < n && context.CodePointAt(p + 1) == '\n')) return true;
  }
  return FailAt(context, p + 1);
}

void EolMatch::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

Rule* BolMatch::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) BolMatch(*this) : nullptr;
}

// Position 0 passes only in a text that is not empty; any other position needs a line feed right
// before it. In "a\nb" position 2 passes and position 1 does not. The position may equal the
// length, so the place behind a final line feed passes as well.
bool BolMatch::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  if (m_bSkipSpaces) SkipSpaces().Parse(context);
  const UniString& text = *context.GetText();
  const std::int32_t p = context.GetPosition();
  const std::int32_t n = CharLength(text);
  if (n > 0 && p == 0) return true;
  // After "\r\n" the character before p is "\n" as well.
  if (p >= 1 && p - 1 < n && context.CodePointAt(p - 1) == '\n') return true;
  return FailAt(context, p + 1);
}

void BolMatch::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

// --- IsLatin ---------------------------------------------------------------

Rule* IsLatin::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) IsLatin(*this) : nullptr;
}

// Tests that the CJK classes are absent, not that Latin letters are present, so a text needs no
// letter to pass. An empty text does not pass.
bool IsLatin::WholeTextIsLatin(const UniString& text) {
  constexpr std::uint32_t kCjkClasses =
      CC_HAN | CC_HAN_GROUP_A | CC_HAN_GROUP_B | CC_JAPANESE_SPECIFIC | CC_KANA | CC_HANGUL;
  return !text.IsEmpty() && (text.GetClassFlags() & kCjkClasses) == 0;
}

// The length chooses between two tests of different strictness. With 0 the whole text is judged by
// WholeTextIsLatin, whatever the position; with a positive length each character tested from the
// position on must be a Latin letter. Neither test takes text.
bool IsLatin::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  if (m_bSkipSpaces) SkipSpaces().Parse(context);
  const UniString& text = *context.GetText();
  const std::int32_t p = context.GetPosition();
  const std::int32_t n = CharLength(text);
  if (m_i32CheckLen == 0) {
    if (WholeTextIsLatin(text)) return true;
    return FailAt(context, p + 1);
  }
  if (m_i32CheckLen < 0 || p < 0 || p >= n) return FailAt(context, p + 1);
  // Cut at the text's end, so fewer characters than m_i32CheckLen are enough there: from position
  // 8 with a length of 5 in a text of 10, only characters 8 and 9 are tested.
  const std::int64_t end = std::min<std::int64_t>(std::int64_t{p} + m_i32CheckLen, n);
  for (std::int32_t i = p; i < end; ++i) {
    if (!IsLatinLetter(context.CodePointAt(i))) return FailAt(context, p + 1);
  }
  return true;
}

void IsLatin::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

// --- LowerToUpperCase ------------------------------------------------------

Rule* LowerToUpperCase::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) LowerToUpperCase(*this) : nullptr;
}

// Looks up one bit for the position in the context's shared array; it neither reads nor changes
// the text. A missing array, a position beyond its words and a cleared bit all make the rule fail.
bool LowerToUpperCase::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  SharedWordArrayHandle bits = context.GetSharedArray();
  const std::int32_t p = context.GetPosition();
  bool set = false;
  if (!bits.IsEmpty() && p >= 0) {
    // Each word holds the bits of 32 positions, lowest bit first: position 37 is bit 5 of word 1.
    // The test p >= 0 above keeps the quotient and the shift count from going negative.
    const auto word = static_cast<std::uint64_t>(p / 32);
    if (word < bits.array->Count()) {
      set = ((static_cast<std::uint32_t>((*bits.array)[word]) >> (p % 32)) & 1u) != 0;
    }
  }
  // The answer is already held in set, so the array is no longer needed when the handle gives it
  // up.
  bits.Release();
  return set ? true : FailAt(context, p + 1);
}

void LowerToUpperCase::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

// --- Start shapes ----------------------------------------------------------
//
// Each follows its Parse above at a position before the text's end whose
// unit is outside the given start units.

namespace {

// A plain function of one code point, in the form in which FromCodePointTest receives its test.
bool IsLatinLetterTest(std::uint32_t cp) { return IsLatinLetter(cp); }
bool IsNumeralDigitTest(std::uint32_t cp) { return IsNumeralDigit(cp); }

// The set is built on the first call and shared by the later ones, since testing the code points
// again for each rule would be wasted work.
const UnitSet& LatinLetterUnits() {
  static const UnitSet set = UnitSet::FromCodePointTest(IsLatinLetterTest);
  return set;
}

const UnitSet& NumberUnits() {
  static const UnitSet set = UnitSet::FromCodePointTest(IsNumeralDigitTest);
  return set;
}

// The first units of the words; `count` of them, or up to the first empty
// one when `count` is 0.
UnitSet FirstUnitsOf(const UniString* list, std::uint64_t count) {
  std::vector<char16_t> units;
  if (list != nullptr) {
    // With count 0 an empty string is the end of the list. With a count it is an entry like the
    // others, which has no first unit to add and is passed over.
    for (std::uint64_t i = 0; count == 0 ? !list[i].IsEmpty() : i < count; ++i) {
      if (!list[i].IsEmpty()) units.push_back(list[i].GetUnits()[0]);
    }
  }
  return UnitSet::FromUnits(std::move(units));
}

}  // namespace

// The branches mirror the choice of form in Parse, and the two must change together: a start unit
// left out here would describe a failure where Parse can succeed.
void ExtractWordFromList::DescribeStart(StartShape& shape, StartAnalysis&) const {
  // Every form skips white space first.
  if (m_bBinarySearch && m_stWordListLen > 0) {
    shape = StartShape::Failing(FirstUnitsOf(m_psWordList, m_stWordListLen), true);
  } else if (m_bBinarySearch) {
    // One character of the set in the first string.
    std::vector<char16_t> units;
    if (m_psWordList != nullptr) {
      const UniString& set = m_psWordList[0];
      units.assign(set.GetUnits(), set.GetUnits() + set.GetUnitLength());
    }
    shape = StartShape::Failing(UnitSet::FromUnits(std::move(units)), true);
  } else {
    shape = StartShape::Failing(FirstUnitsOf(m_psWordList, 0), true);
  }
}

void ExtractMaxNumber::DescribeStart(StartShape& shape, StartAnalysis&) const {
  // When other characters are skipped, a match can be reached from any character, so no set of
  // start units applies and the shape stays as it was passed in.
  if (m_bSkipFirstOtherCharacters) return;
  shape = StartShape::Failing(NumberUnits(), m_bSkipFirstSpaces);
}

void ExtractWord::DescribeStart(StartShape& shape, StartAnalysis&) const {
  // A word looked for further on may begin anywhere.
  if (!m_bMatchCurrentPosition) return;
  UnitSet first;
  // An empty word leaves the set empty, in agreement with WordAt, which never finds one.
  if (!m_rsWantedWord.IsEmpty()) first.Add(m_rsWantedWord.GetUnits()[0]);
  shape = StartShape::Failing(first, m_bSkipSpaces);
}

void ExtractNumber::DescribeStart(StartShape& shape, StartAnalysis&) const {
  if (m_bSkipFirstOtherCharacters) return;
  shape = StartShape::Failing(NumberUnits(), true);
}

void ExtractAlphaLetter::DescribeStart(StartShape& shape, StartAnalysis&) const {
  // One letter is all that Parse asks for, so the first unit decides, once spaces are skipped if
  // m_bSkipSpaces is set.
  shape = StartShape::Failing(LatinLetterUnits(), m_bSkipSpaces);
}

void EolMatch::DescribeStart(StartShape& shape, StartAnalysis&) const {
  UnitSet breaks;
  breaks.Add(u'\n');
  // Listed although Parse also wants a line feed behind it. The set may admit a start at which
  // Parse still fails, but it must not leave out one at which Parse succeeds.
  breaks.Add(u'\r');
  shape = StartShape::Failing(breaks, m_bSkipSpaces);
}

void IsLatin::DescribeStart(StartShape& shape, StartAnalysis& analysis) const {
  if (m_i32CheckLen == 0) {
    // A test of the whole text: the same answer at every position.
    if (analysis.LatinText()) {
      // The test passes without taking text. With m_bSkipSpaces Parse may still move over white
      // space first, which is why those units are named.
      shape.outcome = StartOutcome::kEmpty;
      if (m_bSkipSpaces) shape.units = UnitSet::WhiteSpace();
    } else {
      shape.outcome = StartOutcome::kFails;
    }
    return;
  }
  // Parse refuses a negative length at every position.
  if (m_i32CheckLen < 0) {
    shape.outcome = StartOutcome::kFails;
    return;
  }
  // For a positive length the test begins with the character at the position, so a start that is
  // no Latin letter already decides the failure.
  shape = StartShape::Failing(LatinLetterUnits(), m_bSkipSpaces);
}

}  // namespace QV

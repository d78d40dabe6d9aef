/*
 * Recognises box phrases in two ways: IsPostBoxPhrase judges a whole segment, while
 * FindPostBoxWords and FindDeliveryServiceWord report positions in a list that is already split.
 * The two box readers share the keyword lookup and IsBoxNumberCode, but the segment reader takes
 * numbers through IsNumberWord and the list reader accepts plain digits only. Word tests with a
 * non-const UniString trim or cut the caller's word, so pass a copy if the word is still needed.
 */
#include "parse/grammars/PostBoxWords.h"

#include <string>
#include <vector>

#include "parse/RememberedSegmentTest.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/WordHelpers.h"
#include "text/CharClass.h"
#include "words/UnitView.h"

namespace QV {

namespace {

bool IsDigits(const UniString& text) {
  return (text.GetClassFlags() & CC_DIGIT) != 0 && IsAllDecimalDigits(text);
}

void TrimInPlace(UniString& word) {
  if ((word.GetClassFlags() & CC_SPACE) != 0) word.TrimIfSpaced();
}

bool IsBoxLetter(char16_t u) {
  return u == u'B' || u == u'C' || u == u'G' || u == u'L' || u == u'R' || u == u'S';
}

// IsBoxNumberCode cuts its argument down to the part after the hyphen; the copy keeps the list's
// words whole for later comparisons.
bool IsCodeCopy(const UniString& word) {
  UniString copy(word);
  return IsBoxNumberCode(copy);
}

bool IsOneOf(const UniString& word, std::initializer_list<const char*> list) {
  for (const char* w : list) {
    if (word.EqualsAscii(w)) return true;
  }
  return false;
}

// The follow-up after a box word: a code, or a keyword (with its digits
// unless it ends the list).
bool FollowUp(const StringListWords& w, std::size_t k, std::int32_t country,
              std::uint64_t& last) {
  if (k >= w.size()) return false;
  if (!IsLexiconClass1000000Word(*w[k], country)) {
    if (!IsCodeCopy(*w[k])) return false;
    last = k;
    return true;
  }
  // `last` moves before the digits are checked, so it counts only when the result is true: with RR
  // a keyword, "BOX 12 RR X" leaves it at 2 and fails.
  last = k;
  if (k + 1 == w.size()) return true;
  if (!IsDigits(*w[k + 1])) return false;
  last = k + 1;
  return true;
}

}  // namespace

bool MatchesStaticWordList(UniString& word, bool numbers) {
  TrimInPlace(word);
  const std::u16string_view text = UnitView(word);
  for (std::u16string_view particle : NameParticleList) {
    if (text == particle) return true;
  }
  return numbers && IsDigits(word);
}

// "#12" leaves "12" in the caller's word, and the sign stays removed even when the rest is not
// digits. A lone "#" becomes empty and fails.
bool IsHashNumber(UniString& word) {
  TrimInPlace(word);
  if (word.IsEmpty()) return false;
  if (word.GetUnits()[0] == u'#') word.KeepRight(static_cast<std::int32_t>(word.GetCharLength()) - 1);
  return IsDigits(word);
}

bool IsNumberWord(const UniString& word) {
  if (word.IsEmpty() || word.GetClassFlags() == CharClassOf(' ')) return false;
  if (IsDigits(word)) return true;
  // The letter test comes before the O replacement, so "1O5" reads as 105 but "O5" is refused.
  if (IsAsciiLetter(word.GetUnits()[0])) return false;
  std::u16string copy(UnitView(word));
  for (char16_t& u : copy) {
    if (u == u'O') u = u'0';
  }
  return IsDigits(UniString::ConstructFromUnitsCounted(copy.data(),
                                                      static_cast<std::uint32_t>(copy.size())));
}

bool IsBoxNumberCode(UniString& word) {
  const std::u16string_view text = UnitView(word);
  if (word.GetCharLength() == 2 && IsBoxLetter(text[0])) {
    return (CharClassOf(text[1]) & CC_DIGIT) != 0;
  }
  const std::int32_t hyphen = word.FindChar('-', 0);
  if (hyphen <= 0 || !IsBoxLetter(text[0])) return false;
  // In "BOX-12" the hyphen is at 3, so 6 - 3 - 1 = 2 characters stay and "12" is tested. The word
  // is cut even if that test fails, and `text` was taken before the cut, so it must not be read
  // from here on.
  word.KeepRight(static_cast<std::int32_t>(word.GetCharLength()) - hyphen - 1);
  return IsDigits(word);
}

static bool PostBoxPhraseTest(const TextSegment& s) {
  UniString text = s.GetText(0);
  // A phrase has two words at least: a text without a blank is none.
  if (text.FindChar(u' ', 0) < 0) return false;
  if ((text.GetClassFlags() & CC_LOWER) != 0) text.ToUpperRange(0, -1);
  StringListLease lease(text.GetAllocator());
  StringList& list = *lease;
  SplitIntoWords(text, UniString::ConstructFromUnitsCounted(u" ", 1), list);
  const StringListWords w(list);
  if (w.size() < 2) return false;
  const std::int32_t country = s.GetCountryIndex();
  auto keyword = [country](const UniString& word) { return IsLexiconClass1000000Word(word, country); };
  enum { kNone, kCode, kKeyword } stop = kNone;
  std::size_t at = 0;
  // Looks for the first designator. Only a hit at word 0 survives the check after the loop, so a
  // segment with other words before its designator is refused.
  for (std::size_t i = 0; i < w.size() && stop == kNone; ++i) {
    const UniString& word = *w[i];
    if (!keyword(word)) {
      if (IsCodeCopy(word)) stop = kCode, at = i;
    } else if (i > 0) {
      if (!(word.EqualsAscii("BOX") && IsOneOf(*w[i - 1], {"PO", "POST", "P.O.", "P O"}))) {
        stop = kKeyword, at = i;
      }
    } else if (!word.EqualsAscii("BOX")) {
      stop = kKeyword, at = 0;
    } else {
      // A BOX that opens the segment may belong to a "PO" just before it and is then no
      // designator. The offset checks come before the token reads.
      const bool before =
          s.IsUnitOffsetInText(-1) &&
          (IsOneOf(s.GetTokenAt(-1, true).matchText, {"PO", "P.O.", "P O", "POST"}) ||
           (s.IsUnitOffsetInText(-2) && s.GetTokenAt(-2, true).matchText.EqualsAscii("P") &&
            s.GetTokenAt(-1, true).matchText.EqualsAscii("O")));
      if (!before) stop = kKeyword, at = 0;
    }
  }
  if (stop == kNone || at > 0) return false;
  // In "BOX 5 SITE 2" word 1 is the number, so `next` becomes 2, SITE is the second keyword and
  // "2" its number. A code such as "S5" carries its own digit, so its follow-up is already at 1.
  std::size_t next = 1;
  if (stop == kKeyword) {
    if (!IsNumberWord(*w[1])) return false;
    if (w.size() == 2) return true;
    next = 2;
  }
  if (!keyword(*w[next])) return IsCodeCopy(*w[next]);
  if (next + 1 == w.size()) return true;
  return IsNumberWord(*w[next + 1]);
}

bool IsPostBoxPhrase(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return RememberedSegmentTest(SegmentTest::kPostBoxPhrase, s,
                               [&] { return PostBoxPhraseTest(s); });
}

bool FindPostBoxWords(const StringList& words, std::int32_t country, std::uint64_t& first,
                      std::uint64_t& last) {
  const StringListWords w(words);
  if (w.size() < 2) return false;
  for (std::size_t i = 0; i + 1 < w.size(); ++i) {
    const UniString& word = *w[i];
    if (IsLexiconClass1000000Word(word, country)) {
      if (i > 0 && word.EqualsAscii("BOX") && IsOneOf(*w[i - 1], {"PO", "POST"})) continue;
      first = last = i;
      // The first keyword decides: without digits after it the search ends instead of trying later
      // words.
      if (!IsDigits(*w[i + 1])) return false;
      last = i + 1;
      if (i + 2 == w.size()) return true;
      return FollowUp(w, i + 2, country, last);
    }
    if (IsCodeCopy(word)) {
      first = last = i;
      return FollowUp(w, i + 1, country, last);
    }
  }
  return false;
}

bool FindDeliveryServiceWord(const StringList& words, std::int32_t country,
                             std::uint64_t& first, std::uint64_t& last) {
  const StringListWords w(words);
  if (w.size() < 2) return false;
  for (std::size_t i = 0; i + 1 < w.size(); ++i) {
    std::uint32_t value = 0;
    if (!ParseDeliveryServiceWords(*w[i], country, value) || (value & 0x2) == 0) continue;
    first = last = i;
    UniString pair(*w[i]);
    pair.AppendAscii(" ");
    pair.Append(*w[i + 1]);
    // `last` stays on the single word unless the pair itself parses with bit 0x2 set.
    if (ParseDeliveryServiceWords(pair, country, value) && (value & 0x2) != 0) last = i + 1;
    return true;
  }
  return false;
}

}  // namespace QV

/*
 * Recognises the words that announce a house number and cuts such a marker with its number off
 * either end of a text. The splitters take blank-separated words one by one from a copy and test
 * each with IsHouseNumberMarker. The caller's text is shortened only when a number is found; an
 * empty result means that none was.
 */
#include "parse/grammars/HouseNumberMarkerWords.h"

#include "lexicon/WordClassDictionary.h"
#include "text/CharClass.h"
#include "words/UnitView.h"

namespace QV {

namespace {

constexpr std::int32_t kLatinToAsciiPass = 1;

bool HasDigit(const UniString& t) { return (t.GetClassFlags() & CC_DIGIT) != 0; }
bool HasLetter(const UniString& t) { return (t.GetClassFlags() & (CC_UPPER | CC_LOWER)) != 0; }

// Cuts the first word off `rest` (all of it without a blank).
UniString TakeWord(UniString& rest) {
  // Emptying rest after the last word is what lets the callers' loops come to an end.
  if (rest.FindChar(' ', 0) < 0) {
    UniString word(rest);
    rest.TruncateTo(0);
    return word;
  }
  return UniString::TakeHeadAt(' ', rest);
}

UniString Joined(const UniString& a, const UniString& b) {
  UniString out(a);
  out.AppendAscii(" ");
  out.Append(b);
  return out;
}

}  // namespace

bool MatchesPadded(std::span<const std::u16string_view> list, const UniString& text) {
  UniString padded = UniString::ConstructFromUnitsCounted(u" ", 1);
  if (!text.IsEmpty()) padded.Append(text);
  padded.AppendAscii(" ");
  padded.ApplyConversionPass(kLatinToAsciiPass, 0);
  const std::u16string_view t = UnitView(padded);
  for (std::u16string_view entry : list) {
    const std::size_t p = t.find(entry);
    // Also keeps back() and front() below from being called on an empty entry.
    if (p == std::u16string_view::npos || entry.empty()) continue;
    // "NR" is padded to 4 units and equals its entry. "NR 12" is padded to 7 and holds the same
    // entry at 0, but fails because that entry ends in a blank.
    if (p == 0 && (t.size() == entry.size() || entry.back() != u' ')) return true;
    if (p > 0 && entry.front() != u' ') return true;
  }
  return false;
}

bool IsHouseNumberMarker(const UniString& text) {
  return MatchesPadded(HouseNumberMarkerList, text);
}

bool MatchesCountryMarkerList(const UniString&, std::int32_t) { return false; }

bool HasLexiconClass2000(const UniString& word, std::int32_t country) {
  if (word.IsEmpty()) return false;
  UniString copy(word);
  std::uint32_t entry = 0;
  // The look-up stands left of && because it fills entry, which is read after it.
  return (LookupWordClass(copy, country, true, entry) & WORD_BUILDING) != 0 && entry != 0;
}

UniString SplitLeadingMarkerNumber(UniString& text) {
  UniString rest(text);
  UniString marker(text.GetAllocator());
  UniString word = TakeWord(rest);
  // Markers may follow one another, but only the last is kept: "NO NR 12" returns "NR 12".
  while (!HasDigit(word)) {
    if (word.IsEmpty() && rest.IsEmpty()) return UniString();
    if (!IsHouseNumberMarker(word)) return UniString();
    marker = word;
    word = TakeWord(rest);
  }
  // A number with a letter, such as "12A", is refused; text is still untouched at this point.
  if (HasLetter(word)) return UniString();
  text = rest;
  return marker.IsEmpty() ? word : Joined(marker, word);
}

UniString SplitTrailingMarkerNumber(UniString& text) {
  const UniString original(text);
  UniString rest(text);
  UniString before(text.GetAllocator());
  while (!rest.IsEmpty()) {
    UniString word = TakeWord(rest);
    if (IsHouseNumberMarker(word)) {
      UniString number(rest);
      number.TrimIfSpaced();
      // The first marker decides: all that follows it must be one word with a digit and no letter.
      // "HAUPTSTRASSE NR 12" gives "NR 12" and leaves "HAUPTSTRASSE".
      if (number.IsEmpty() || HasLetter(number) || (number.GetClassFlags() & CC_SPACE) != 0 ||
          !HasDigit(number)) {
        text = original;
        return UniString();
      }
      text = before;
      return Joined(word, number);
    }
    if (HasDigit(word)) {
      // The first word with a digit must also be the last, so "WEG 5 12" is refused as a whole
      // instead of yielding "12".
      if (!rest.IsEmpty() || HasLetter(word)) {
        text = original;
        return UniString();
      }
      text = before;
      return word;
    }
    if (!before.IsEmpty()) before.AppendAscii(" ");
    before.Append(word);
  }
  text = original;
  return UniString();
}

}  // namespace QV

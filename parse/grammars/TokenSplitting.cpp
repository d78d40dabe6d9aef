/*
 * Takes texts apart by scanning their characters and matches the pieces against the word-class
 * dictionary, then against a word list. The two token takers cut where digits meet letters or at a
 * border with separators; LeadingWord and TrailingWord join tokens while what they hold is just a
 * separator piece. The matchers split a working copy and test the word. Those that also shorten
 * the caller's text do so after a match, by the length of the matched output, so what a match puts
 * into that output decides how much is removed.
 */
#include "parse/grammars/TokenSplitting.h"

#include <algorithm>
#include <string>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/grammars/UnitText.h"
#include "words/UnitView.h"

namespace QV {

namespace {

using Units = std::u16string;

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// The character starting at unit i, and its unit count.
std::uint32_t CodePointAt(std::u16string_view s, std::size_t i, std::size_t& width) {
  width = 1;
  const char16_t u = s[i];
  // A surrogate without its partner is returned as it stands with width 1; being above U+00BF, it
  // then counts as a letter.
  if (IsHighSurrogate(u) && i + 1 < s.size() && IsLowSurrogate(s[i + 1])) {
    width = 2;
    return 0x10000 + ((static_cast<std::uint32_t>(u) - 0xD800) << 10) + (s[i + 1] - 0xDC00);
  }
  return u;
}

// The start of the character that ends just before unit i.
std::size_t PreviousStart(std::u16string_view s, std::size_t i) {
  // i must be at least 1, since the position before unit 0 would wrap around.
  if (i >= 2 && IsLowSurrogate(s[i - 1]) && IsHighSurrogate(s[i - 2])) return i - 2;
  return i - 1;
}

bool IsDigitChar(std::uint32_t c) {
  return (c >= '0' && c <= '9') || (c >= 0x2160 && c <= 0x217F) || (c >= 0xFF10 && c <= 0xFF19);
}
// Every code point above U+00BF is a letter, except the digits among them:
// a run of full-width digits is one number, not a digit after a letter.
bool IsLetterChar(std::uint32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c > 0xBF && !IsDigitChar(c));
}
bool IsBlankChar(std::uint32_t c) {
  return c == 0x20 || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F ||
         c == 0x3000 || c == 0xFEFF;
}
bool IsPunctuationChar(std::uint32_t c) {
  // Leaving out the apostrophe U+0027 keeps O'NEIL in one token. The sign # lies inside the first
  // range, so the token takers test for it before they ask whether a character is a separator.
  return (c >= 0x21 && c <= 0x2F && c != 0x27) || (c >= 0x3A && c <= 0x3F) ||
         (c >= 0x5B && c <= 0x5F);
}
bool IsSeparatorChar(std::uint32_t c) { return IsBlankChar(c) || IsPunctuationChar(c); }

struct Marks {
  bool content = false;
  bool separator = false;
  bool digit = false;
  bool letter = false;

  // digit and letter describe the last noted character alone, while content stays set once a digit
  // or letter was seen. A character of neither kind clears both, so A'5 has no border between
  // letter and digit and stays whole.
  void Note(bool isDigit, bool isLetter) {
    content = content || isDigit || isLetter;
    digit = isDigit;
    letter = isLetter;
  }
};

void Set(UniString& out, std::u16string_view units) { AssignUnitView(out, units); }

void TrimWhite(UniString& s) {
  const std::u16string_view view = UnitView(s);
  const std::u16string_view trimmed = TrimWhiteUnits(view);
  if (trimmed.size() != view.size()) Set(s, Units(trimmed));
}

// Only characters of the acute separator set, as one piece of it.
bool IsSeparatorPiece(std::u16string_view taken) {
  // The piece must be a run in the set's own order: -_ is found, -- is not. An empty piece is
  // found too, so the joining loops also test that text remains.
  return SeparatorCharsWithAcute.find(taken) != std::u16string_view::npos;
}

// The dictionary test of MatchWordByClassOrList.
bool IsClassWord(std::u16string_view word, std::uint32_t classMask, std::uint32_t value,
                 std::int32_t country) {
  if (word.empty()) return false;
  UniString copy;
  Set(copy, word);
  std::uint32_t entry = 0;
  const std::uint32_t flags = LookupWordClass(copy, country, true, entry);
  if (entry == 0 || (flags & classMask) == 0) return false;
  return value == 0 ||
         GetDictionaryEntryValue(static_cast<std::int32_t>(entry), classMask) == value;
}

// The first word as MatchLeadingWord builds it; `text` keeps the rest.
Units LeadingWord(UniString& text) {
  UniString head;
  TakeLeadingToken(head, text);
  Units taken(UnitView(head));
  // The text #5 splits into # and 5, because # counts as a letter before a digit; joining gives #5
  // as the word to look up.
  while (IsSeparatorPiece(taken) && !text.IsEmpty()) {
    TakeLeadingToken(head, text);
    taken += UnitView(head);
  }
  return taken;
}

// The last word as MatchWord builds it.
Units TrailingWord(UniString& text) {
  UniString tail;
  TakeTrailingToken(tail, text);
  Units taken(UnitView(tail));
  while (IsSeparatorPiece(taken) && !text.IsEmpty()) {
    TakeTrailingToken(tail, text);
    taken.insert(0, UnitView(tail));
  }
  return taken;
}

bool InSet(const UniString& set, std::uint32_t c) { return set.FindChar(c, 0) >= 0; }

}  // namespace

UniString SeparatorCharsText() {
  UniString s;
  Set(s, SeparatorChars);
  return s;
}

void TakeLeadingToken(UniString& head, UniString& text) {
  const Units units(UnitView(text));
  Marks m;
  std::size_t split = units.size();
  for (std::size_t i = 0, width = 1; i < units.size(); i += width) {
    const std::uint32_t c = CodePointAt(units, i, width);
    bool digit = IsDigitChar(c);
    bool letter = IsLetterChar(c);
    if (c == '#') {
      if (m.separator) {
        split = i;
        break;
      }
      letter = true;
    } else {
      if (m.separator && (digit || letter)) {
        split = i;
        break;
      }
      // Separators before the first digit or letter do not mark an end and go into the head, so
      // -12 stays together. In MAIN ST the blank sets the mark and the split falls at unit 5,
      // before the S.
      if (IsSeparatorChar(c) && m.content) {
        m.separator = true;
        continue;
      }
    }
    if ((digit && m.letter) || (letter && m.digit)) {
      split = i;
      break;
    }
    m.Note(digit, letter);
  }
  Set(head, std::u16string_view(units).substr(0, split));
  Set(text, std::u16string_view(units).substr(split));
}

void TakeTrailingToken(UniString& tail, UniString& text) {
  const Units units(UnitView(text));
  std::size_t first = 0;
  CodePointAt(units, 0, first);  // the first character's width
  if (units.size() <= first) {
    Set(tail, units);
    Set(text, {});
    return;
  }
  Marks m;
  std::size_t splitAfter = 0;  // the unit after which the tail starts; 0: none
  for (std::size_t i = PreviousStart(units, units.size()); i >= first;) {
    std::size_t width = 1;
    const std::uint32_t c = CodePointAt(units, i, width);
    const bool digit = IsDigitChar(c);
    const bool letter = IsLetterChar(c) || c == '#';
    // Separators at the very end are met before any content in this backward scan and stay in the
    // tail. MAIN ST. passes the dot, then T and S, and is cut behind the blank, at unit 5: the
    // tail is ST. and the text keeps MAIN with its blank.
    if (c != '#' && IsSeparatorChar(c) && m.content) {
      splitAfter = i + width;
      break;
    }
    if ((digit && m.letter) || (letter && m.digit)) {
      splitAfter = i + width;
      break;
    }
    m.Note(digit, letter);
    // The first character is not examined, so 5B goes whole into the tail, though TakeLeadingToken
    // would split it after the 5.
    if (i == first) break;
    i = PreviousStart(units, i);
  }
  if (splitAfter == 0) {
    Set(tail, units);
    Set(text, {});
    return;
  }
  Set(tail, std::u16string_view(units).substr(splitAfter));
  Set(text, std::u16string_view(units).substr(0, splitAfter));
}

bool TrimLeadingCharsOf(UniString& word, const UniString& set) {
  const Units units(UnitView(word));
  std::size_t i = 0;
  for (std::size_t width = 1; i < units.size(); i += width) {
    if (!InSet(set, CodePointAt(units, i, width))) break;
  }
  if (i == 0) return false;
  Set(word, std::u16string_view(units).substr(i));
  return true;
}

bool TrimTrailingCharsOf(UniString& word, const UniString& set) {
  const Units units(UnitView(word));
  std::size_t end = units.size();
  while (end > 0) {
    const std::size_t start = PreviousStart(units, end);
    std::size_t width = 1;
    if (!InSet(set, CodePointAt(units, start, width))) break;
    end = start;
  }
  if (end == units.size()) return false;
  Set(word, std::u16string_view(units).substr(0, end));
  return true;
}

bool TrimCharsOf(UniString& word, const UniString& set) {
  if (word.IsEmpty()) return false;
  // The calls stand apart because || would skip the trailing trim after a successful leading one.
  const bool leading = TrimLeadingCharsOf(word, set);
  const bool trailing = TrimTrailingCharsOf(word, set);
  return leading || trailing;
}

bool MatchWordByClassOrList(UniString& out, const UniString& candidate, std::uint32_t classMask,
                            std::uint32_t value, ConstWordList list, std::int32_t country) {
  if (candidate.IsEmpty()) return false;
  // out is emptied before the candidate is read, so the two must be different strings.
  Set(out, {});
  const std::u16string_view units = UnitView(candidate);
  if (IsClassWord(units, classMask, value, country)) {
    Set(out, units);
    return true;
  }
  const std::u16string_view trimmed = TrimWhiteUnits(units);
  if (!IsInWordList(list, trimmed)) return false;
  Set(out, trimmed);
  return true;
}

bool MatchLeadingWord(UniString& out, UniString& text, std::uint32_t classMask,
                      std::uint32_t value, ConstWordList list, std::int32_t country) {
  UniString rest(text);
  UniString word;
  Set(word, LeadingWord(rest));
  if (!MatchWordByClassOrList(out, word, classMask, value, list, country)) return false;
  const std::u16string_view units = UnitView(text);
  // The cut is as long as the matched output: with NO in the list, NO 12 loses its first two units
  // and the closing trim leaves 12.
  Set(text, units.substr(std::min<std::size_t>(out.GetUnitLength(), units.size())));
  TrimWhite(text);
  return true;
}

bool MatchWordSuffix(UniString& out, bool& glued, const UniString& text, std::uint32_t classMask,
                     std::uint32_t value, ConstWordList list, std::int32_t country) {
  if (text.IsEmpty()) return false;
  Set(out, {});
  glued = false;
  const std::u16string_view whole = UnitView(text);
  std::size_t kept = whole.size();
  while (kept > 0 && SeparatorChars.find(whole[kept - 1]) != std::u16string_view::npos) --kept;
  const std::u16string_view copy = whole.substr(0, kept);
  const std::size_t removed = whole.size() - kept;
  if (classMask == 0x1000) {
    // Starting from the front tests longer tails first. HAUPTSTR. is tested without its dot; if
    // STR is the first tail found, at from = 5, out gets STR. with the dot and glued is true, as 4
    // is less than 9. A tail of one unit is tested only when it is the whole text.
    for (std::size_t from = 0; from < copy.size(); ++from) {
      if (from > 0 && copy.size() - from < 2) break;
      if (IsClassWord(copy.substr(from), classMask, value, country)) {
        Set(out, whole.substr(from));
        glued = out.GetUnitLength() < whole.size();
        return true;
      }
    }
    for (std::u16string_view entry : list) {
      if (entry.empty()) break;
      const std::size_t at = copy.find(entry);
      if (at != std::u16string_view::npos && at + entry.size() == copy.size()) {
        Set(out, whole.substr(whole.size() - (entry.size() + removed)));
        return true;
      }
    }
    return false;
  }
  if (IsClassWord(copy, classMask, value, country)) {
    Set(out, whole);
    return true;
  }
  if (!IsInWordList(list, copy)) return false;
  Set(out, whole);
  return true;
}

bool MatchWord(UniString& out, const UniString& text, std::uint32_t classMask,
               std::uint32_t value, ConstWordList list, std::int32_t country) {
  UniString rest(text);
  UniString word;
  Set(word, LeadingWord(rest));
  if (MatchWordByClassOrList(out, word, classMask, value, list, country)) return true;
  UniString front(text);
  // For a text of a single word this second try still differs from the first: it sets trailing
  // separators aside and, for class 0x1000, looks for tails inside the word.
  Set(word, TrailingWord(front));
  bool glued = false;
  return MatchWordSuffix(out, glued, word, classMask, value, list, country);
}

bool MatchTrailingWord(bool& hyphen, UniString& out, UniString& text, std::uint32_t classMask,
                       std::uint32_t value, ConstWordList list, std::int32_t country) {
  UniString front(text);
  UniString word;
  // TrailingWord returns a temporary and the trimmed view points into it, so both calls must stay
  // in one statement.
  Set(word, TrimWhiteUnits(TrailingWord(front)));
  bool glued = false;
  if (!MatchWordSuffix(out, glued, word, classMask, value, list, country)) return false;
  TrimWhite(text);
  const std::u16string_view units = UnitView(text);
  const std::size_t cut = std::min<std::size_t>(out.GetUnitLength(), units.size());
  Set(text, units.substr(0, units.size() - cut));
  // Read before the closing trim, so the hyphen must stand directly before the word: MAIN-STR sets
  // the flag, MAIN- STR does not.
  hyphen = !text.IsEmpty() && UnitView(text).back() == u'-';
  TrimWhite(text);
  return true;
}

}  // namespace QV

// UsWordTests: single-word tests of the US line parser.
#include "usa/UsWordTests.h"

#include <cstring>

#include "usa/NumberConversions.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsKeywordSets.h"
#include "usa/UsTextHelpers.h"
#include "usa/WordClassTests.h"

namespace QV {

namespace {

bool ParseEquals(const ParseString& s, const char* text) { return s.EqualsCString(text); }

// The classes that disqualify a number word (in their order of testing).
bool HasNameClass(const ParseString& w) {
  // The street-type class 0x80 is left out on purpose: IsDesignatorNumber tests it separately,
  // because some street-type words are let through as number spellings.
  return HasWordClass(w, 0x400) || HasWordClass(w, 0x10) || HasWordClass(w, 0x2) ||
         HasWordClass(w, 0x1);
}

bool ContainsDigit(const ParseString& w) {
  for (std::int32_t i = 0; i < w.GetLength(); ++i) {
    if (UsText::IsDigitChar(static_cast<std::uint8_t>(w.CharAt(i)))) return true;
  }
  return false;
}

bool ContainsLetter(const ParseString& w) {
  for (std::int32_t i = 0; i < w.GetLength(); ++i) {
    if (UsText::IsAsciiLetter(static_cast<std::uint8_t>(w.CharAt(i)))) return true;
  }
  return false;
}

// Callers compare the result with the codes listed at GetNumberFormKind in the header; 1 (digits)
// and 4 (ordinal digits) decide most cases here.
std::int32_t FormKind(const ParseString& w) {
  return static_cast<std::int32_t>(ClassifyNumberWord(w.GetText()));
}

bool InKeySet(const UsKeySet& set, const ParseString& key) {
  return FindUsKey(set, reinterpret_cast<const std::uint8_t*>(key.GetText()),
                   static_cast<std::uint64_t>(key.GetLength()), false) != 0;
}

}  // namespace

bool HasWordClass(const ParseString& word, std::uint32_t mask) {
  return TestWordClasses(&word, mask) != 0;
}

bool HasWordClass(const ByteString& word, std::uint32_t mask) {
  if (word.IsEmpty()) return false;
  const ParseString w(word);
  return HasWordClass(w, mask);
}

std::int32_t GetNumberFormKind(const ByteString& text) {
  if (text.IsEmpty()) return 0;
  const ParseString w(text);
  return FormKind(w);
}

// The set number indexes UsKeywordSets directly, so it must be a valid index such as a
// UsKeywordSetIndex constant.
bool IsInKeywordSet(const ByteString& word, int set) {
  if (word.IsEmpty()) return false;
  const ParseString w(word);
  return FindKeyword(w, UsKeywordSets[set]) >= 0;
}

bool IsWingBasementOrStorageUnit(const ByteString& line) {
  for (const char* text :
       {"E WING BASEMENT", "W WING BASEMENT", "S WING BASEMENT", "N WING BASEMENT"}) {
    if (UsText::Equals(line, text)) return true;
  }
  // This is a prefix test, so "STORAGE UNIT 5" passes, while the four wing lines must match as a
  // whole.
  return UsText::StartsWith(line, "STORAGE UNIT");
}

// Works on an upper-cased copy, so the caller's word keeps its case. NORTH and SOUTH count
// anywhere in the word, which covers NORTHEAST but also NORTHERN; EAST and WEST count only as the
// whole word, so EASTON is refused.
bool IsCompassWord(const ParseString& word) {
  ParseString w(word.GetAllocator(), word);
  w.ToUpper();
  if (w.Find("NORTH") >= 0 || w.Find("SOUTH") >= 0) return true;
  for (const char* text : {"EAST", "WEST", "SW", "SE", "NW", "NE", "N", "S", "E", "W"}) {
    if (ParseEquals(w, text)) return true;
  }
  return false;
}

bool IsDesignatorNumber(ParseString& word, bool allowOrdinal) {
  if (word.IsEmpty() || word.CharAt(0) == '#') return false;
  ZBRL::Allocator* a = word.GetAllocator();
  // A hyphenated word is decided here alone. It fails if a piece is an ordinal, whatever
  // allowOrdinal says, or if one of the first two pieces is a unit word; no digit is required.
  // This must stay ahead of the length tests, which would otherwise accept a two-character word
  // such as "4-" unexamined.
  if (word.FindChar('-') >= 0) {
    ParseString p[4] = {ParseString(a), ParseString(a), ParseString(a), ParseString(a)};
    word.SplitFromFront(ParseString::kSeparators, &p[0], &p[1], &p[2], &p[3]);
    for (int i = 0; i < 4; ++i) {
      if (p[i].IsEmpty()) continue;
      p[i].Trim();
      if (FormKind(p[i]) == 4) return false;
      if (i < 2 && HasWordClass(p[i], UsWordClassBit::kUnit)) return false;
    }
    return true;
  }
  // A single character passes whatever it is, so "B" can be a unit number. Two characters need a
  // digit in either place: "4B" and "B4" pass at once, while two letters go on to the tests below.
  if (word.GetLength() == 1) return true;
  if (word.GetLength() == 2 &&
      (UsText::IsDigitChar(static_cast<std::uint8_t>(word.CharAt(0))) ||
       UsText::IsDigitChar(static_cast<std::uint8_t>(word.CharAt(1))))) {
    return true;
  }
  word.Trim();
  const std::int32_t kind = FormKind(word);
  if (kind == 1) return true;
  if (kind == 4) return allowOrdinal;
  // Text without letters, such as "1/2", needs no dictionary check.
  if (word.IsEmpty() || !ContainsLetter(word)) return true;
  if (HasNameClass(word)) return false;
  // A street-type word is refused unless it is listed among the number spellings; a listed one
  // still has to get past the piece tests and the digit test at the end.
  if (HasWordClass(word, UsWordClassBit::kStreetType) &&
      FindKeyword(word, UsKeywordSets[UsKeywordSetIndex::kStreetTypeNumberSpellings]) < 0) {
    return false;
  }
  ParseString p[4] = {ParseString(a), ParseString(a), ParseString(a), ParseString(a)};
  word.SplitFromFront(ParseString::kSeparators, &p[0], &p[1], &p[2], &p[3]);
  for (ParseString& part : p) {
    // Single characters and plain digits cannot disqualify the word, so only longer pieces are
    // looked up.
    if (part.GetLength() < 2 || part.IsAllDigits()) continue;
    if (HasNameClass(part)) return false;
    if (HasWordClass(part, UsWordClassBit::kStreetType) &&
        FindKeyword(part, UsKeywordSets[UsKeywordSetIndex::kStreetTypeNumberSpellings]) < 0) {
      return false;
    }
  }
  // A number written out in words, such as TWELVE, ends as false because a digit is required here.
  return ContainsDigit(word);
}

// Only the yes or no of the lookup matters, so both output pointers are null. A word counts as
// short when a full form is found for it; IsLongFormWord asks the reverse lookup.
bool IsShortFormWord(const ParseString& word, std::uint32_t mask, UsTableHandle tables) {
  if (word.IsEmpty()) return false;
  return FindFullFormOfAbbreviation(word.GetAllocator(), word, nullptr, nullptr, mask,
                                    tables);
}

bool IsLongFormWord(const ParseString& word, std::uint32_t mask, UsTableHandle tables) {
  if (word.IsEmpty()) return false;
  return FindAbbreviationOfFullForm(word.GetAllocator(), word, nullptr, nullptr, mask,
                                    tables);
}

// Splits the word after its leading letters and looks at what follows. "A5" and "A-5" give 1
// whatever the next word is; "A-B" gives 1 only before an all-digit word. The work is done on a
// copy because IsDesignatorNumber trims its argument.
std::int32_t ClassifyLetterPrefixNumber(const ParseString& word, const ParseString& next) {
  if (word.IsEmpty()) return 0;
  ParseString w(word.GetAllocator(), word);
  if (w.IsAllDigits()) return 1;
  if (!UsText::IsAsciiLetter(static_cast<std::uint8_t>(w.CharAt(0)))) {
    return IsDesignatorNumber(w, false) ? 1 : 0;
  }
  std::int32_t k = 0;
  while (k < w.GetLength() && UsText::IsAsciiLetter(static_cast<std::uint8_t>(w.CharAt(k)))) ++k;
  const char c = w.CharAt(k);
  ParseString tail(w.GetAllocator());
  tail.AssignSubstring(&w, static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(w.GetLength() - k));
  std::int32_t p = k;
  bool viaHyphen = false;
  if (c == '-') {
    p = k;
    while (p < w.GetLength() && w.CharAt(p) == '-') ++p;
    ParseString after(w.GetAllocator());
    after.AssignSubstring(&w, static_cast<std::uint32_t>(p), static_cast<std::uint32_t>(w.GetLength() - p));
    if (after.IsAllDigits()) return 1;
    viaHyphen = true;
  }
  if (!viaHyphen) {
    // Without a hyphen, a prefix may have at most three letters: "MAIN" gives 0 even when a number
    // follows.
    if ((w.IsAllLetters() && k > 3) || (c == ' ' && k > 3)) return 0;
    if (tail.IsAllDigits()) return 1;
  }
  ParseString n(next.GetAllocator(), next);
  if (!n.IsAllDigits()) return 0;
  // After hyphens, p stands on the first character behind them, so "A-B" before "5" gives 1.
  // Without a hyphen p still equals k, where the letters ended.
  if (UsText::IsAsciiLetter(static_cast<std::uint8_t>(w.CharAt(p)))) return 1;
  // Mask 130 is 0x82, the unit and street-type classes together; a word of either class forms one
  // designator with the number, and other words give 2.
  return TestWordClasses(&word, 130) != 0 ? 1 : 2;
}

bool IsLetterBeforeNumber(const ParseString& word, const ParseString& next, bool skipCompass) {
  if (word.IsEmpty() || next.IsEmpty()) return false;
  // With skipCompass true the compass test is left out, so "N" before "5" is accepted.
  if (!skipCompass &&
      FindKeyword(word, UsKeywordSets[UsKeywordSetIndex::kCompassAbbreviations]) >= 0) {
    return false;
  }
  ParseString w(word.GetAllocator(), word), n(next.GetAllocator(), next);
  if (w.GetLength() > 2 || w.IsAllDigits()) return false;
  return w.IsAllLetters() && n.IsAllDigits();
}

bool IsUnitNumber(const ParseString& word) {
  if (word.IsEmpty()) return false;
  // Accepted before any class lookup, so a two-letter word passes even if it has a name or
  // street-type class. Unlike IsDesignatorNumber, a leading '#' is welcome here.
  if (word.CharAt(0) == '#' || word.GetLength() <= 2) return true;
  for (std::uint32_t mask : {0x10u, 0x1u, 0x2u, 0x80u}) {
    if (HasWordClass(word, mask)) return false;
  }
  // Hyphenated words skip the piece tests and rely on the whole-word classes above. The piece
  // masks differ from those: they add the firm class 0x400 and drop the unit class 0x2.
  if (word.FindChar('-') < 0) {
    ZBRL::Allocator* a = word.GetAllocator();
    ParseString p[4] = {ParseString(a), ParseString(a), ParseString(a), ParseString(a)};
    word.SplitFromFront(ParseString::kSeparators, &p[0], &p[1], &p[2], &p[3]);
    for (ParseString& part : p) {
      if (part.GetLength() < 2 || part.IsAllDigits()) continue;
      for (std::uint32_t mask : {0x400u, 0x10u, 0x1u, 0x80u}) {
        if (HasWordClass(part, mask)) return false;
      }
    }
  }
  // Up to four characters need no digit; from five on, one is required.
  return word.GetLength() <= 4 || ContainsDigit(word);
}

bool IsUnitWord(const ParseString& word) {
  if (word.IsEmpty()) return false;
  return HasWordClass(word, UsWordClassBit::kUnit) ||
         FindKeyword(word, UsKeywordSets[UsKeywordSetIndex::kUnitWordsNoNumber]) >= 0 ||
         FindKeyword(word, UsKeywordSets[UsKeywordSetIndex::kUnitDesignators]) >= 0;
}

bool IsLowerNumberThan(const ParseString& word, const ParseString& other) {
  if (word.IsEmpty() || other.IsEmpty()) return false;
  // Tested before the length and zero checks, so any non-empty word counts as lower than "1/2".
  // Only a slash in second place is recognised.
  if (other.CharAt(1) == '/') return true;
  if (word.GetLength() > other.GetLength() || word.EqualsCString("0")) return false;
  // Reads digits up to the first other character: "12B" gives 12, and a word starting with a
  // letter gives 0. The sum is unsigned 32-bit and wraps above 4294967295.
  auto leadingNumber = [](const ParseString& s) {
    std::uint32_t value = 0;
    for (std::int32_t i = 0; i < s.GetLength(); ++i) {
      const char c = s.CharAt(i);
      if (c < '0' || c > '9') break;
      value = value * 10u + static_cast<std::uint32_t>(c - '0');
    }
    return value;
  };
  return leadingNumber(word) < leadingNumber(other);
}

bool ConvertNumberWordToDigits(ParseString& output, const ParseString& word, bool allowRoman) {
  if (word.IsEmpty()) return false;
  // Copied before the form is examined, so "V" stays "V" even with allowRoman. Longer digit words
  // are not converted and answer false.
  if (word.GetLength() == 1) {
    output.Assign(word);
    return true;
  }
  const std::int32_t kind = FormKind(word);
  // The result is built aside so that output keeps its old text when a conversion yields nothing.
  ParseString converted(word.GetAllocator());
  if (kind == 2) {
    CardinalWordsToDigits(converted, word);
  } else if (kind == 3 && allowRoman) {
    RomanToDigits(converted, word);
  } else {
    return false;
  }
  if (converted.IsEmpty()) return false;
  output.Assign(converted);
  return true;
}

// The order of the tests is the priority: a name found under several keys gets the first match, 1
// before 4 before 7 before 2.
std::int32_t LookupNameKindIn(ParseString& word, const UsKeySet& prefixed,
                              const UsKeySet& firstNames, const UsKeySet& secondNames) {
  word.Trim();
  if (word.IsEmpty()) return 0;
  ParseString upper(word.GetAllocator(), word);
  upper.ToUpper();
  if (InKeySet(firstNames, upper)) return 1;
  ParseString bare(upper.GetAllocator(), upper);
  // The prefixed keys are looked up without spaces, the plain sets with them: "De La Cruz" is
  // sought as "DE LA CRUZ" and as "1_DELACRUZ".
  bare.RemoveChar(' ');
  auto prefixedHas = [&](const char* prefix) {
    const ParseString key(prefix, bare);
    return InKeySet(prefixed, key);
  };
  if (prefixedHas("1_")) return 1;
  if (prefixedHas("4_")) return 4;
  if (prefixedHas("7_") || InKeySet(secondNames, upper)) return 7;
  if (prefixedHas("2_") || prefixedHas("8_")) return 2;
  return 0;
}

std::int32_t LookupNameKind(ParseString& word) {
  return LookupNameKindIn(word, UsWordKindPrefixedSet, UsWordKindPrimarySet,
                          UsWordKindSecondarySet);
}

}  // namespace QV

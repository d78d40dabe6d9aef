// French street-line splitters ("12 RUE DE LA PAIX", "12BD VOLTAIRE"), the
// CIDEX word, the numbers of a house-number text and the number tidying of
// delivery-service texts.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include <cstdint>

#include "processors/countries/fra/FrenchRuleTexts.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {


bool DigitsOnly(const UniString& x) { return (x.GetClassFlags() & CC_DIGIT) != 0 && IsAllDigits(x); }

using FrenchRuleText::IsLetterDigitNumberEndingInDigit;

// Works on a copy, so the caller's word stays as it was whatever the keyword test does to its
// argument.
bool IsStreetTypeWord(const UniString& word) {
  UniString copy(word);
  return IsElementKeyword(copy, Country::kFRA, 1, false);
}
bool IsSubBuildingWord(const UniString& word) {
  UniString copy(word);
  return IsElementKeyword(copy, Country::kFRA, 4, false);
}

// The text reduced to capitals, digits and single blanks.
UniString ReducedUpper(const UniString& text) {
  UniString w(text);
  w.KeepAlphanumerics(false, true);
  if ((w.GetClassFlags() & CC_LOWER) != 0) w.ToUpper();
  return w;
}

// The first `n` characters of `text` (n clamped to the text; empty for n < 1).
void KeepFirstChars(UniString& text, std::int64_t n) {
  // The scan passes p - 1, which is -1 when the number is the first word: nothing stood in front
  // of it, so the text becomes empty.
  if (n < 1) {
    text.TruncateTo(0);
    return;
  }
  if (n < static_cast<std::int64_t>(text.GetCharLength())) text.Truncate(static_cast<std::int32_t>(n));
}

}  // namespace

// Here a street-type or sub-building word after the number is compulsory.
bool CountryProcessorFRA::SplitStreetLine(CandidateRecord& candidate, UniString& text,
                                          UniString& number, UniString& type, UniString& name,
                                          bool allowRepair) {
  return SplitStreetLineSteps(candidate, text, number, type, name, allowRepair, false, true);
}

// With typeRequired false, a number followed by any words is accepted as number and name.
bool CountryProcessorFRA::SplitLocalityStreetLine(CandidateRecord& candidate, UniString& text,
                                                  UniString& number, UniString& type,
                                                  UniString& name, bool allowRepair,
                                                  bool typeRequired) {
  return SplitStreetLineSteps(candidate, text, number, type, name, allowRepair, true,
                              typeRequired);
}

// On success text keeps only what stood in front of the number. After false, number and type are
// empty and text is unchanged, while name may hold leftovers and must not be read.
bool CountryProcessorFRA::SplitStreetLineSteps(CandidateRecord& candidate, UniString& text,
                                               UniString& number, UniString& type,
                                               UniString& name, bool allowRepair,
                                               bool localityLine, bool typeRequired) {
  UniString w = ReducedUpper(text);
  number = UniString::ConstructFirstWord(w);
  type.TruncateTo(0);
  // An attached street type: '12BD'.
  const std::int32_t n = static_cast<std::int32_t>(number.GetCharLength());
  // The word must start with a digit and end in a digit and exactly two letters: '12BD' and '7BD'
  // pass, '12BIS' does not, as its third character from the end is a letter.
  if (n > 2 && IsAsciiDigit(number.CodePointAt(0)) && !IsAsciiDigit(number.CodePointAt(n - 1)) &&
      !IsAsciiDigit(number.CodePointAt(n - 2)) && IsAsciiDigit(number.CodePointAt(n - 3))) {
    type = UniString::ConstructRight(number, 2);
    if (IsStreetTypeWord(type)) {
      UniString::TakeFirstWord(w);
      name = w;
      // '12BD' has n = 4 and keeps two characters, '12'.
      number.Truncate(n - 2);
      text.TruncateTo(0);
      return true;
    }
    type.TruncateTo(0);
  } else if (allowRepair && n > 0 &&
             ((n == 1 && IsAsciiLetter(number.CodePointAt(0))) ||
              IsLetterDigitNumberEndingInDigit(number))) {
    // A digit typed as a letter: 'I2 RUE X'.
    RepairDigitLookalike(number, 0, n);
    // The repair counts only if the whole word is now digits and a street type follows; the
    // repaired number is then marked on the candidate, and a single letter also raises the review
    // flag.
    if (DigitsOnly(number)) {
      UniString::TakeFirstWord(w);
      type = UniString::TakeFirstWord(w);
      if (IsStreetTypeWord(type)) {
        if (n == 1) m_bReviewFlag = 1;
        name = w;
        text.TruncateTo(0);
        MarkHouseNumberCorrected(candidate);
        return true;
      }
      type.TruncateTo(0);
    }
  }
  auto fail = [&number, &type] {
    number.TruncateTo(0);
    type.TruncateTo(0);
    return false;
  };
  // The word scan: the first digits-only word followed by a street-type or
  // sub-building word and a name.
  std::int64_t position = 0;
  while (w.FindChar(u' ', 0) >= 0) {
    number = UniString::TakeFirstWord(w);
    std::int64_t p = position;
    // position is where the next word starts, one blank included. In 'LES PINS 12 RUE X' the
    // number starts at p = 9, and keeping p - 1 = 8 characters leaves 'LES PINS'.
    position += static_cast<std::int64_t>(number.GetCharLength()) + 1;
    while (DigitsOnly(number)) {
      // Two words must follow the number, a type and a name, so '12 RUE' fails.
      if (w.FindChar(u' ', 0) < 0) return fail();
      type = UniString::TakeFirstWord(w);
      if (IsStreetTypeWord(type) || IsSubBuildingWord(type)) {
        name = w;
        // A name of digits alone is refused: '12 RUE 5' is no street line.
        if (!name.IsEmpty() && DigitsOnly(name)) return fail();
        KeepFirstChars(text, p - 1);
        return true;
      }
      // '12 GRANDE PLACE' gives number '12' and name 'GRANDE PLACE' with an empty type, provided
      // GRANDE is no keyword.
      if (localityLine && !typeRequired) {
        name = type;
        name.AppendAscii(" ");
        name.Append(w);
        type.TruncateTo(0);
        KeepFirstChars(text, p - 1);
        return true;
      }
      // The word after the number may be the real number: '12 34 RUE X' ends with number '34' and
      // text '12'. If it is not digits, the outer scan goes on behind it.
      number = type;
      p = position;
      position += static_cast<std::int64_t>(number.GetCharLength()) + 1;
    }
  }
  return fail();
}

// CIDEX is looked for in a reduced copy, but the words are cut from the text itself, which changes
// only on success.
bool CountryProcessorFRA::SplitCidex(UniString& text, UniString& word, UniString& number) {
  UniString w = ReducedUpper(text);
  const UniString last = UniString::ConstructLastWord(w);
  if (last.EqualsAscii("CIDEX")) {
    number.TruncateTo(0);
    word = UniString::TakeLastWord(text);
    return true;
  }
  if (w.FindChar(u' ', 0) >= 0) {
    UniString::TakeLastWord(w);
    if (UniString::ConstructLastWord(w).EqualsAscii("CIDEX")) {
      // The number stands last and has to be taken first: 'X CIDEX 12' leaves 'X'. It is not
      // tested for digits.
      number = UniString::TakeLastWord(text);
      word = UniString::TakeLastWord(text);
      return true;
    }
  }
  word.TruncateTo(0);
  number.TruncateTo(0);
  return false;
}

// False means that no usable second number was found, though first may already be set. letter is
// written only when one is found, so the caller must initialize it.
bool CountryProcessorFRA::ParseHouseNumberPair(const UniString& text, std::uint32_t& first,
                                               std::uint32_t& second, char16_t& letter,
                                               bool bothNumbers) {
  first = 0;
  second = 0;
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  // The shortest pair has three characters, as '1-3'; shorter texts leave both numbers at 0.
  if (n < 3) return false;
  // Digits accumulate in 64 bits and saturate at the largest 32-bit value.
  auto readNumber = [&text, n](std::int32_t k, std::uint32_t& value) {
    std::uint64_t v = 0;
    while (k < n && IsAsciiDigit(text.CodePointAt(k))) {
      v = v * 10 + (text.CodePointAt(k) - '0');
      if (v > 0xFFFFFFFFull) v = 0xFFFFFFFFull;
      ++k;
    }
    value = static_cast<std::uint32_t>(v);
    return k;
  };
  std::int32_t k = 0;
  while (k < n && !IsAsciiDigit(text.CodePointAt(k))) ++k;
  k = readNumber(k, first);
  while (k < n && text.CodePointAt(k) == ' ') ++k;
  if (k < n) {
    const std::uint32_t c = text.CodePointAt(k);
    // 'A' is left out because it counts as a join below. '12B-14' gives the letter B, but '12 BIS
    // 14' and '12ET14' give none, as another capital follows.
    if (c >= 'B' && c <= 'Z') {
      const bool lastOrNotCapital =
          k + 1 >= n || !(text.CodePointAt(k + 1) >= 'A' && text.CodePointAt(k + 1) <= 'Z');
      if (lastOrNotCapital) letter = static_cast<char16_t>(c);
    } else if (IsAsciiDigit(c)) {
      // Reached only when blanks alone part two numbers, as in '12 14'.
      m_bReviewFlag = 1;
    }
  }
  while (k < n && !IsAsciiDigit(text.CodePointAt(k))) ++k;
  if (k >= n) return false;
  const bool joined = text.FindChar(u'-', 0) >= 0 || text.FindChar(u'A', 0) >= 0 ||
                      text.FindAscii("ET", 0) >= 0;
  // '12/14' always reads 14. '12-14' reads it only with bothNumbers; otherwise second repeats 12.
  // A second number of 0 counts as none.
  if (bothNumbers || !joined) {
    readNumber(k, second);
    return second != 0;
  }
  second = first;
  return true;
}

// Returns the index where a second number starts, or 0 without one. Blanks belong to the first
// number, so 'BP 12 34' gives 0 and 'BP 12 CEDEX 3' gives 12.
std::int32_t CountryProcessorFRA::FindNumberEnd(const UniString& text) {
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  std::int32_t k = 0;
  while (k < n && !IsAsciiDigit(text.CodePointAt(k))) ++k;
  if (k >= n) return 0;
  while (k < n && (IsAsciiDigit(text.CodePointAt(k)) || text.CodePointAt(k) == ' ')) ++k;
  if (k >= n) return 0;
  while (k < n && !IsAsciiDigit(text.CodePointAt(k))) ++k;
  return k < n ? k : 0;
}

void CountryProcessorFRA::CutAfterNumber(UniString& text) {
  const std::int32_t end = FindNumberEnd(text);
  if (end > 1) text.Truncate(end);
}

void CountryProcessorFRA::RemoveJoinBeforeNonDigit(UniString& text, char16_t join) {
  UniString out(text.GetAllocator());
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  bool changed = false;
  for (std::int32_t k = 0; k < n; ++k) {
    const std::uint32_t c = text.CodePointAt(k);
    // The following character is read from the unchanged text: '12-A' becomes '12A', '12-14'
    // stays, and a join at the end goes.
    if (c == join && (k + 1 >= n || !IsAsciiDigit(text.CodePointAt(k + 1)))) {
      changed = true;
      continue;
    }
    out.AppendCodePoint(c);
  }
  if (changed) text = out;
}

void CountryProcessorFRA::CleanDeliveryServiceText(UniString& text) {
  // The cut must come first: 'BP 12/14' is cut to 'BP 12/', and only then does the slash lack a
  // digit behind it and get removed.
  CutAfterNumber(text);
  RemoveJoinBeforeNonDigit(text, u'/');
  RemoveJoinBeforeNonDigit(text, u'-');
}

}  // namespace QV

// The splits of the texts of a new candidate: a bare street text into its
// name and street word, an Austrian house number with a door number after a
// slash, and a sub-building text into its designator and number.

#include "processors/base/CountryProcessor.h"
#include "processors/candidates/SubBuildingNumberWord.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

// True for a non-empty text of ASCII digits only.
bool IsDigitText(const UniString& text) { return !text.IsEmpty() && text.IsAllDigits(); }

// The upper-cased copy of `text`.
UniString UpperCopy(const UniString& text) {
  UniString upper(text.GetAllocator(), text);
  ToUpperIfLower(upper);
  return upper;
}

}  // namespace

void CountryProcessor::SplitBareStreetText(CandidateRecord& candidate) {
  for (std::uint64_t i = 0; i < candidate.GetStreetCount(); ++i) {
    if (!candidate.IsStreetEntryBare(i, false)) continue;
    UniString text = candidate.GetStreetElementList(i, 0).JoinText();
    auto take = [&](const UniString& name, int wordList, const UniString& word) {
      candidate.SetStreetElementListText(i, 2, name);
      if (wordList >= 0) candidate.SetStreetElementListText(i, wordList, word);
      candidate.GetStreetElementList(i, 0).Clear();
    };
    if (text.FindChar(u' ', 0) < 0) {
      if (!text.IsEmpty()) take(text, -1, text);
      continue;
    }
    if (text.HasCharAbove(0xFF)) {
      if (m_eCountry != Country::kKOR) continue;
      UniString number(m_pAllocator);
      candidate.GetStreetText(i, number, true);
      if (!number.IsEmpty()) continue;
      text.TrimFull();
      UniString last = UniString::TakeLastWord(text);
      if (!IsDigitText(last)) continue;
      text.TrimFull();
      const std::uint64_t part = candidate.AddStreetPart(i, 0, 0);
      candidate.SetStreetPartElementListText(i, part, 0, last);
      take(text, -1, text);
      continue;
    }
    if (m_eCountry == Country::kESP || m_eCountry == Country::kVEN ||
        m_bStreetWordPosition == 4 || m_bStreetWordPosition == 1) {
      UniString rest(m_pAllocator, text);
      const UniString first = UniString::TakeFirstWord(rest);
      UniString upper = UpperCopy(first);
      if (IsElementKeyword(upper, m_eCountry, 1, false)) {
        rest.TrimFull();
        take(rest, 3, first);
        continue;
      }
    }
    UniString rest(m_pAllocator, text);
    const UniString last = UniString::TakeLastWord(rest);
    UniString upper = UpperCopy(last);
    bool roman = false;
    upper.ParseRomanNumeral(&roman);
    if (upper.GetCharLength() < 2 && roman) continue;
    if (IsElementKeyword(upper, m_eCountry, 1, false)) {
      rest.TrimFull();
      take(rest, 4, last);
    }
  }
}

void CountryProcessor::SplitSlashHouseNumber(CandidateRecord& candidate) {
  if (m_eCountry != Country::kAUT) return;
  const std::uint64_t s = candidate.FindStreetEntryByLevel(0x1, true);
  if (s >= candidate.GetStreetCount() || candidate.GetStreetPartCount(s) == 0 ||
      candidate.GetSubBuildingCount() != 0 || !candidate.IsStreetPartElementListEmpty(s, 0, 2) ||
      !candidate.IsStreetPartElementListEmpty(s, 0, 3)) {
    return;
  }
  const UniString number = candidate.GetStreetPartElementList(s, 0, 0).JoinText();
  const std::int32_t length = static_cast<std::int32_t>(number.GetCharLength());
  const std::int32_t slash = length == 0 ? -1 : number.FindUnitBackward(u'/', length - 1);
  if (slash < 0) return;
  const UniString house = UniString::ConstructLeft(number, slash);
  const UniString door = UniString::ConstructSubstring(number, slash + 1, -1);
  // A house number with a letter ("12A/3") is not split: the part before
  // the slash must be a plain number.
  if (!IsDigitText(house) || !IsDigitText(door)) return;
  candidate.SetStreetPartElementListText(s, 0, 0, house);
  const std::uint64_t unit = candidate.AddSubBuildingEntry(0x41, 0, 1);
  const std::uint64_t part = candidate.AddSubBuildingPart(unit);
  candidate.SetSubBuildingPartElementListText(unit, part, 0, door);
}


namespace {

// Splits the number word off one end of `text` (the last word, or the
// first when `numberFirst`, which must then hold a digit); the other words
// are the designator.
bool SplitNumberWordOff(const UniString& text, bool numberFirst, UniString& designator,
                        UniString& number) {
  UniString rest(text.GetAllocator(), text);
  rest.TrimFull();
  if (rest.FindChar(u' ', 0) < 0) return false;
  UniString word = numberFirst ? UniString::TakeFirstWord(rest) : UniString::TakeLastWord(rest);
  rest.TrimFull();
  if (rest.IsEmpty() || !IsSubBuildingNumberWord(word) ||
      (numberFirst && !word.ContainsAsciiDigit())) {
    return false;
  }
  designator.AssignOrClear(rest);
  number.AssignOrClear(word);
  return true;
}

}  // namespace

// "FLAT 3", "BLOCK A FLAT 3B": the last word is the number, the words before
// it the designator. The flag is not read by the base form.
bool CountryProcessor::SplitSubBuildingDesignator(const UniString& text, bool /*flag*/,
                                                  UniString& designator, UniString& number) {
  return SplitNumberWordOff(text, false, designator, number);
}

// "3 REAR FLAT": a number with a digit stands first, the words after it are
// the designator. The flag is not read by the base form.
bool CountryProcessor::SplitSubBuildingDesignatorAlt(const UniString& text, bool /*flag*/,
                                                     UniString& designator, UniString& number) {
  return SplitNumberWordOff(text, true, designator, number);
}

void CountryProcessor::SplitSubBuildingNumbers(CandidateRecord& candidate) {
  if ((m_ui16SettingFlags & 0x40) == 0) return;
  for (std::uint64_t i = 0; i < candidate.GetSubBuildingCount(); ++i) {
    if (candidate.GetSubBuildingPartCount(i) != 0) continue;
    int list = -1;
    for (const int e : {3, 1, 2, 0}) {
      if (!candidate.IsSubBuildingElementListEmpty(i, e)) {
        list = e;
        break;
      }
    }
    if (list < 0) continue;
    UniString text = candidate.GetSubBuildingElementList(i, list).JoinText();
    ToUpperIfLower(text);
    auto addNumber = [&](const UniString& number) {
      const std::uint64_t part = candidate.AddSubBuildingPart(i);
      candidate.SetSubBuildingPartElementListText(i, part, 0, number);
    };
    UniString designator(m_pAllocator);
    UniString number(m_pAllocator);
    if (list != 0) {
      text.SeparateTrailingNumber();
      if (SplitSubBuildingDesignator(text, true, designator, number)) {
        candidate.SetSubBuildingElementListText(i, list, designator);
        addNumber(number);
      } else if (list == 1 && IsDigitText(text) && candidate.IsSubBuildingElementListEmpty(i, 2)) {
        addNumber(text);
        candidate.GetSubBuildingElementList(i, 1).Clear();
      }
      continue;
    }
    text.TrimFull();
    bool changed = true;
    if (IsDigitText(text)) {
      addNumber(text);
    } else if (text.GetCharLength() == 1) {
      candidate.SetSubBuildingElementListText(i, 1, text);
    } else if (text.FindChar(u' ', 0) >= 0 && [&] {
                 UniString rest(m_pAllocator, text);
                 const UniString last = UniString::TakeLastWord(rest);
                 UniString digits(m_pAllocator);
                 digits.AssignDigitsOf(last, 2);
                 return last.ContainsAsciiDigit() && !digits.IsEmpty();
               }()) {
      UniString rest(m_pAllocator, text);
      const UniString last = UniString::TakeLastWord(rest);
      rest.TrimFull();
      addNumber(last);
      candidate.SetSubBuildingAttr1(i, 0x1000);
      candidate.SetSubBuildingTokenInfo3(i, 0x800);
      UniString upper(m_pAllocator, rest);
      const bool keyword =
          rest.FindChar(u' ', 0) < 0 && IsElementKeyword(upper, m_eCountry, 4, false);
      candidate.SetSubBuildingElementListText(i, keyword ? 2 : 1, rest);
    } else {
      changed = false;
      text.SeparateTrailingNumber();
      if (SplitSubBuildingDesignator(text, true, designator, number)) {
        UniString upper(m_pAllocator, designator);
        candidate.SetSubBuildingElementListText(
            i, IsElementKeyword(upper, m_eCountry, 4, false) ? 3 : 1, designator);
        addNumber(number);
        changed = true;
      }
      if (SplitSubBuildingDesignatorAlt(text, false, designator, number)) {
        UniString head(m_pAllocator, designator);
        UniString last = UniString::TakeLastWord(head);
        if (IsElementKeyword(last, m_eCountry, 4, false)) {
          head.TrimFull();
          candidate.SetSubBuildingElementListText(i, 3, last);
          candidate.SetSubBuildingElementListText(i, 1, head);
        } else {
          candidate.SetSubBuildingElementListText(i, 1, designator);
        }
        addNumber(number);
        changed = true;
      }
    }
    if (changed) candidate.GetSubBuildingElementList(i, 0).Clear();
  }
}

}  // namespace QV

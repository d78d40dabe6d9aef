// The final form of the streets and house numbers of a result record:
// Taiwanese lane and alley words, open lane numbers and house-number ranges
// written with the Chinese range words, a house-number remainder kept by
// the term preparation, and Hong Kong sub-building texts that start with a
// slash.

#include "processors/base/CountryProcessor.h"
#include "processors/base/ProcessorWordConstants.h"

#include <string>

namespace QV {
namespace {

constexpr std::uint64_t kAbsent = AddressRecord::kNotFound;

void AppendUnits(UniString& text, const char16_t* units) {
  text.AppendUtf16N(units, static_cast<std::int32_t>(std::char_traits<char16_t>::length(units)));
}

UniString Units(ZBRL::Allocator* allocator, const char16_t* units) {
  UniString text(allocator);
  AppendUnits(text, units);
  return text;
}

// The street entry whose level flags are exactly `flag`; kAbsent when none.
std::uint64_t StreetOfLevel(const CandidateRecord& record, std::uint32_t flag) {
  const std::uint64_t i = record.FindStreetEntryByLevel(flag, true);
  return i < record.GetStreetCount() ? i : kAbsent;
}

bool HasDigit(const UniString& text) { return CountDigitCharacters(text) > 0; }

// The text after the last '-' of `text` when that '-' stands after the
// first character: `text` keeps what is before it; false otherwise.
bool SplitAtLastHyphen(UniString& text, UniString& after) {
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  const std::int32_t p = length == 0 ? -1 : text.FindUnitBackward(u'-', length - 1);
  if (p <= 0) return false;
  after = UniString::ConstructSubstring(text, p + 1, -1);
  text.Truncate(p);
  return true;
}

// Splits `text` at its first "\-" when it stands after the first
// character: `after` the rest, `text` what is before it.
bool SplitAtEscapedHyphen(UniString& text, UniString& after) {
  const std::int32_t p = text.FindAscii("\\-", 0);
  if (p <= 0) return false;
  after = UniString::ConstructSubstring(text, p + 2, -1);
  text.Truncate(p);
  return true;
}

}  // namespace

bool CountryProcessor::RewriteLaneWord(CandidateRecord& result, std::uint64_t entry,
                                       const char* word, const char16_t* chineseWord) {
  UniString text(m_pAllocator);
  result.GetFullStreetText(entry, text);
  ToUpperIfLower(text);
  const std::int32_t wordLength = static_cast<std::int32_t>(std::char_traits<char>::length(word));
  UniString rewritten(m_pAllocator);
  if (text.EqualsAscii(word)) {
    rewritten = Units(m_pAllocator, chineseWord);
  } else if (result.GetStreetPartCount(entry) == 0 && text.StartsWithAscii(word, wordLength) &&
             text.CodePointAt(wordLength) == u' ') {
    UniString rest = UniString::ConstructSubstring(text, wordLength + 1, -1);
    if (!HasDigit(rest) || !IsAllDigits(rest)) return false;
    rewritten = rest;
    AppendUnits(rewritten, chineseWord);
  } else {
    return false;
  }
  result.ClearStreetEntry(entry);
  result.SetStreetElementListText(entry, 2, rewritten);
  m_bResultChanged = 1;
  return true;
}

bool CountryProcessor::ExtendOpenLaneNumber(UniString& copy, const UniString& text,
                                            const UniString& pattern) {
  const std::int32_t p = static_cast<std::int32_t>(pattern.GetCharLength());
  if (p < 2) return false;
  const std::uint32_t last = pattern.CodePointAt(p - 1);
  const std::uint32_t digit = pattern.CodePointAt(p - 2);
  if (digit < u'0' || digit > u'9') return false;
  const char* suffix = nullptr;
  if (last == u'+') {
    if ((digit & 1u) != 0) return false;
    suffix = "-998";
  } else if (last == u'-' || last == u'~') {
    suffix = "-999";
  } else {
    return false;
  }
  // A pattern that does not occur in the text leaves it as it is.
  const std::int32_t position = copy.Find(pattern, 0);
  if (position < 0) return false;
  const std::int64_t tail = static_cast<std::int64_t>(text.GetCharLength()) - p - position;
  copy.Truncate(position + p - 1);
  copy.AppendAscii(suffix);
  if (tail > 0) copy.Append(UniString::ConstructRight(text, static_cast<std::int32_t>(tail)));
  return true;
}

// The variant pattern of a second-level street text: the first number
// pattern the country's pattern builder gives (an open range such as "12+"
// where the country writes one).
void CountryProcessor::OpenLaneNumberPattern(const UniString& text, UniString& pattern) {
  UniString second(m_pAllocator);
  m_wordContext.ExtractNumbers(text, pattern, second);
}

void CountryProcessor::ComposeChineseHouseNumber(const UniString& number, UniString& out) const {
  ZBRL::Allocator* a = m_pAllocator;
  UniString n(a, number), first(a), second(a), end(a), side(a), closing(a);
  // The first sub-number may carry the range end ("4\-3-27": 3 up to 27),
  // also when no second sub-number follows it.
  if (SplitAtEscapedHyphen(n, first)) {
    SplitAtEscapedHyphen(first, second);
    SplitAtLastHyphen(first, end);
  }
  if (end.IsEmpty()) SplitAtLastHyphen(n, end);
  if (end.IsEmpty()) AppendUnits(closing, kKeywordHAO2);
  auto upward = [&](const char16_t* sideWord, const char* all) {
    AppendUnits(side, sideWord);
    end.KeepRight(0);
    closing.KeepRight(0);
    if (n.EqualsAscii(all)) {
      n.KeepRight(0);
      AppendUnits(closing, kKeywordQUAN);
    } else {
      AppendUnits(closing, kKeywordHAO2);
      AppendUnits(closing, kKeywordYI);
      AppendUnits(closing, kKeywordSHANG);
    }
  };
  if (end.EqualsAscii("999999")) {
    upward(kKeywordDAN, "1");
  } else if (end.EqualsAscii("999998")) {
    upward(kKeywordSHUANG, "2");
  } else if (!end.IsEmpty()) {
    if (!n.EqualsAscii("1") && !n.EqualsAscii("2")) {
      const std::uint32_t last = n.CodePointAt(static_cast<std::int32_t>(n.GetCharLength()) - 1);
      AppendUnits(side, (last & 1u) == 0 ? kKeywordSHUANG : kKeywordDAN);
      AppendUnits(closing, kKeywordHAO2);
    } else {
      AppendUnits(side, n.EqualsAscii("1") ? kKeywordDAN : kKeywordSHUANG);
      n.KeepRight(0);
      AppendUnits(closing, kKeywordHAO2);
      AppendUnits(closing, kKeywordYI);
      AppendUnits(closing, kKeywordXIA);
    }
  }
  auto appendRangeEnd = [&] {
    if (end.IsEmpty()) return;
    AppendUnits(out, kKeywordHAO2);
    AppendUnits(out, kKeywordZHI);
    out.Append(end);
  };
  auto appendSubNumber = [&](const UniString& sub) {
    AppendUnits(out, kKeywordZHI2);
    out.Append(sub);
  };
  out.Assign(side);
  if (!n.IsEmpty()) {
    out.Append(n);
    if (!first.IsEmpty() && !second.IsEmpty()) {
      appendSubNumber(first);
      appendRangeEnd();
      appendSubNumber(second);
    } else if (!first.IsEmpty()) {
      appendRangeEnd();
      appendSubNumber(first);
    } else {
      appendRangeEnd();
      if (!second.IsEmpty()) appendSubNumber(second);
    }
  } else {
    if (!end.IsEmpty()) out.Append(end);
    if (!first.IsEmpty()) {
      appendSubNumber(first);
    } else if (!second.IsEmpty()) {
      appendSubNumber(second);
    }
  }
  if (!closing.IsEmpty()) out.Append(closing);
}

void CountryProcessor::FinishTaiwaneseStreets(CandidateRecord& result, MatchState& state) {
  const std::uint64_t rows = state.m_rows.Count();
  auto streetMatch = [&](std::uint64_t row) -> ElementMatch* {
    return state.MatchAt(row, kTermStreet);
  };
  const std::uint64_t l1 = StreetOfLevel(result, 0x1);
  const std::uint64_t l2 = StreetOfLevel(result, 0x2);
  const std::uint64_t l3 = StreetOfLevel(result, 0x4);
  const bool twoStreets = result.GetStreetCount() >= 2 && rows >= 2;

  // Lane and alley words of a Chinese street name.
  const bool laneKind = rows >= 2 && streetMatch(1)->m_i32Kind == 2;
  const bool alleyKind = rows > 2 && streetMatch(2)->m_i32Kind == 2;
  if (twoStreets && l1 != kAbsent && (laneKind || alleyKind) &&
      result.GetStreetElementList(l1, 2).JoinText().HasCharAbove(0xFF)) {
    if (laneKind && l2 != kAbsent && RewriteLaneWord(result, l2, "LANE", kKeywordXIANG)) {
      streetMatch(1)->m_i32Quality = 2;
    }
    if (alleyKind && l3 != kAbsent && RewriteLaneWord(result, l3, "ALLEY", kKeywordNONG)) {
      streetMatch(2)->m_i32Quality = 2;
    }
  }

  // Open lane numbers.
  if (twoStreets && l2 != kAbsent && result.GetStreetPartCount(l2) == 0 &&
      (streetMatch(1)->m_i32Quality == 7 || streetMatch(1)->m_i32Quality == 8)) {
    UniString text(m_pAllocator);
    result.GetFullStreetText(l2, text);
    UniString copy(m_pAllocator, text);
    UniString pattern(m_pAllocator);
    OpenLaneNumberPattern(copy, pattern);
    if (ExtendOpenLaneNumber(copy, text, pattern)) {
      result.SetStreetElementListText(l2, 2, copy);
      m_bResultChanged = 1;
    }
  }

  // House-number ranges.
  if (l1 == kAbsent || result.GetStreetPartCount(l1) == 0) return;
  const UniString number = result.GetStreetPartElementList(l1, 0, 0).JoinText();
  const UniString word = result.GetStreetPartElementList(l1, 0, 3).JoinText();
  if (number.HasCharAbove(0xFF)) return;
  UniString out(m_pAllocator);
  ComposeChineseHouseNumber(number, out);
  // The word written after the number is dropped when the number already
  // ends with it.
  if (out.EndsWith(word) || word.HasSameUnits(Units(m_pAllocator, kKeywordHAO))) {
    result.GetStreetPartElementList(l1, 0, 3).Clear();
  }
  result.SetStreetPartElementListText(l1, 0, 0, out);
  m_bResultChanged = 1;
}

void CountryProcessor::FinishResultStreetNumbers(CandidateRecord& result, MatchState& state,
                                                 std::int32_t /*flag*/) {
  if (m_eCountry == Country::kTWN && m_i32OutputCodeB != 1 && m_i32OutputCodeB != 4 &&
      (m_i32OutputCodeA == 3 || m_i32OutputCodeA == 8)) {
    const ElementMatch* street = state.MatchAt(0, kTermStreet);
    const ElementMatch* locality = state.MatchAt(0, kTermLocality);
    const bool coded = (street != nullptr && street->m_i64Value == 2) ||
                       (locality != nullptr && locality->m_i64Value == 2);
    if (m_i32OutputCodeB != 3 || !coded) FinishTaiwaneseStreets(result, state);
  }
  if (m_eCountry == Country::kIRL) RunIrishResultStep(result, state);

  // The house-number remainder that the term preparation kept.
  const std::uint64_t main = StreetOfLevel(result, 0x1);
  if (!m_usHouseNumberRemainder.IsEmpty() && main != kAbsent) {
    ElementResult& houseNumber = state.m_aResults[0];
    if (result.GetStreetPartCount(main) == 0) {
      result.AddStreetPart(main, 0, 0);
      result.SetStreetPartElementListText(main, 0, 0, m_usHouseNumberRemainder);
      houseNumber.m_i32Kind = 2;
      houseNumber.m_i32Quality = 4;
    } else {
      UniString number = result.GetStreetPartElementList(main, 0, 0).JoinText();
      if (!number.EndsWith(m_usHouseNumberRemainder)) {
        if (!number.IsEmpty() && !number.EndsWithAscii(" ")) number.AppendAscii(" ");
        number.Append(m_usHouseNumberRemainder);
        result.SetStreetPartElementListText(main, 0, 0, number);
        m_bResultChanged = 1;
      }
    }
    houseNumber.m_i32Code2 = 6;
  }

  // Hong Kong sub-building texts.
  if (m_eCountry != Country::kHKG) return;
  for (std::uint64_t i = 0; i < result.GetSubBuildingCount(); ++i) {
    UniString text(m_pAllocator);
    static_cast<const AddressRecord&>(result).GetSubBuildingText(i, text, false);
    if (text.HasCharAbove(0xFF)) {
      result.SetSubBuildingAttr3(i, result.GetSubBuildingAttr3(i) | 0x10);
    } else if (text.StartsWithAscii("/")) {
      result.SetSubBuildingAttr3(i, result.GetSubBuildingAttr3(i) | 0x30);
      text.KeepRight(static_cast<std::int32_t>(text.GetCharLength()) - 1);
      result.ClearSubBuildingEntry(i);
      result.SetSubBuildingElementListText(i, 3, text);
    }
  }
}

// The Irish result step: the unmatched words of the residue get their
// second chance as elements of the result.
void CountryProcessor::RunIrishResultStep(CandidateRecord& result, MatchState& state) {
  RedistributeResidueEntries(result, state);
}

}  // namespace QV

// British revisions of a result record built from a match record: the
// status code of an exact house number with a descriptor, a building that
// is only the word BLDG, a short second building before a number, and
// house numbers written with a '/' made exact.
//
// The second status code of an element result is its m_i32Code2; the
// result's changed-element mask is m_ui32ElementPositionMarks; the matched
// span of an element result is m_i64Value (start) and m_i64Count (length).

#include "processors/countries/gbr/CountryProcessorGBR.h"

#include <algorithm>

#include "processors/base/EntryErasers.h"

namespace QV {
namespace {

// Street, building and sub-building entries are found at level 1 by the
// level mask 1; a finder answers an index past the entries for none.
constexpr std::uint32_t kLevelOne = 1;


// The part of `text` under the span (start, length), clamped to the text.
UniString MatchedPart(const UniString& text, std::int64_t start, std::int64_t length) {
  const auto n = static_cast<std::int64_t>(text.GetCharLength());
  const std::int64_t from = std::clamp<std::int64_t>(start, 0, n);
  const std::int64_t count = std::clamp<std::int64_t>(length, 0, n - from);
  return UniString::ConstructSubstring(text, static_cast<std::int32_t>(from),
                                       static_cast<std::int32_t>(count));
}

}  // namespace

void CountryProcessorGBR::ReviseResultEntries(CandidateRecord& result, MatchState& record,
                                              std::int32_t /*call*/) {
  ElementResult& number = record.m_aResults[0];
  if (number.m_i32Quality == 13 && number.m_i32Code2 == 0) {
    const std::uint64_t s = result.FindStreetEntryByLevel(kLevelOne, false);
    if (s < result.GetStreetCount() && result.GetStreetPartCount(s) > 0 &&
        !result.GetStreetPartElementList(s, 0, 2).JoinText().IsEmpty()) {
      number.m_i32Code2 = 6;
    }
  }
  ElementMatch* building = record.MatchAt(0, kTermBuilding);
  if (building == nullptr || building->m_i32Kind != 2 || result.GetBuildingCount() != 1 ||
      result.GetBuildingPartCount(0) != 0) {
    return;
  }
  UniString text(m_pAllocator);
  static_cast<const AddressRecord&>(result).GetBuildingText(0, text, false, false);
  ToUpperIfLower(text);
  if (!text.EqualsAscii("BLDG")) return;
  building->Reset(false);
  EraseBuildingEntry(result, 0);
  ElementMatch* sub = record.MatchAt(0, kTermSubBuilding);
  if (sub != nullptr && !sub->m_usText.IsEmpty() && sub->m_i32Kind == 0) {
    sub->m_i32Kind = 4;
    sub->m_i32Quality = 7;
  }
}

void CountryProcessorGBR::ReviseResultLocalities(CandidateRecord& result, MatchState& record) {
  if (result.GetBuildingCount() <= 1) return;
  if (record.m_rows.Count() >= 2) {
    const ElementMatch* second = record.MatchAt(1, kTermBuilding);
    if (second != nullptr && (second->m_i32Quality >= 5 || !second->m_usText.IsEmpty())) return;
  }
  UniString text(m_pAllocator);
  static_cast<const AddressRecord&>(result).GetBuildingText(1, text, false, false);
  // A text without a blank is a number or a name, not a word before one.
  const std::int32_t blank = text.FindUnitBackward(u' ', static_cast<std::int32_t>(text.GetUnitLength()) - 1);
  if (blank < 0) return;
  const UniString head = UniString::ConstructLeft(text, blank);
  const UniString last = UniString::ConstructSubstring(
      text, blank + 1, static_cast<std::int32_t>(text.GetCharLength()) - blank - 1);
  if (last.IsEmpty() || !last.IsAllDigits() || head.ContainsAsciiDigit() || head.GetCharLength() > 4) return;
  result.MoveBuildingToResidue(1, false);
}

void CountryProcessorGBR::FinishResultStreet(CandidateRecord& result, MatchState& record,
                                             const UniString& term) {
  ElementResult& number = record.m_aResults[0];
  if (number.m_i32Quality != 9 || number.m_i64Count == 0 || result.GetStreetCount() != 1 ||
      result.GetStreetPartCount(0) != 1) {
    return;
  }
  const UniString n = result.GetStreetPartElementList(0, 0, 0).JoinText();
  const UniString matched = MatchedPart(term, number.m_i64Value, number.m_i64Count);
  UniString written(m_pAllocator);
  if (n.FindChar(u'-', 1) >= 1) {
    for (std::uint32_t i = 0; i < n.GetUnitLength(); ++i) {
      const char16_t u = n.GetUnits()[i];
      written.AppendUtf16N(u == u'-' ? u"/" : &n.GetUnits()[i], 1);
    }
    if (matched.StartsWith(written)) return;
  } else {
    const ElementMatch* sub = record.MatchAt(0, kTermSubBuilding);
    if (record.m_aResults[5].m_i32Quality != 4 || sub == nullptr || sub->m_i32Quality != 4 ||
        result.GetSubBuildingCount() != 1 || result.GetSubBuildingPartCount(0) != 1) {
      return;
    }
    UniString word(m_pAllocator);
    static_cast<const AddressRecord&>(result).GetSubBuildingText(0, word, false);
    if (!IsSubBuildingWord(word)) return;
    UniString full(m_pAllocator);
    static_cast<const AddressRecord&>(result).GetSubBuildingText(0, full, true);
    written.Append(n);
    written.AppendAscii("/");
    written.Append(full);
    if (matched.StartsWith(written)) return;
    EraseSubBuildingEntry(result, 0);
    record.MatchAt(0, kTermSubBuilding)->Reset(false);
    record.m_aResults[5].Reset();
  }
  result.SetStreetPartElementListText(0, 0, 0, written);
  number.m_i32Kind = 6;
  number.m_i32Quality = 13;
  number.m_i32Score = 1000000;
  number.m_i32Code2 = 3;
  result.m_ui32ElementPositionMarks |= 0x100;
}

// ---- Slot overrides ---------------------------------------------------------------

void CountryProcessorGBR::ApplyLaneAndAlleyWords(CandidateRecord& result, MatchState& state,
                                                 std::int32_t flag) {
  CountryProcessor::ApplyLaneAndAlleyWords(result, state, flag);
  // The result-record call only (flag 0), as the street line is written.
  if (flag == 0) ReviseResultEntries(result, state, flag);
}

void CountryProcessorGBR::WriteResultElements(CandidateRecord& result, MatchState& state) {
  CountryProcessor::WriteResultElements(result, state);
  ReviseResultLocalities(result, state);
}

}  // namespace QV

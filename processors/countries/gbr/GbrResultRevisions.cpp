// British revisions of a result record built from a match record: a house
// number moved into its building, the status code of an exact house number
// with a descriptor, a building that is only the word BLDG, an
// organisation's building one level up, a unit written as a building, a
// sub-building number of the building's own token, a short second building
// before a number, a re-evaluated building and sub-building, a nameless
// second street level, and house numbers written with a '/' made exact.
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
// Rule set 2's bit of the rule that exchanged two street levels.
constexpr std::uint64_t kSwappedStreetLevels = std::uint64_t{1} << 2;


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
  ElementResult& buildingNumber = record.m_aResults[4];
  bool numberCodesKept = true;
  // A house number that belongs to the building: the street's number parts
  // move into a building marked for them (level flag 0x200), and with them
  // the house-number result becomes the building's.
  if (number.m_i32Quality != 0 && buildingNumber.m_i32Quality == 0) {
    const std::uint64_t a = result.FindBuildingEntryByLevel(kLevelOne, false);
    const std::uint64_t b = result.FindStreetEntryByLevel(kLevelOne, false);
    if (a < result.GetBuildingCount() && b < result.GetStreetCount() &&
        (result.GetBuildingLevelFlags(a) & 0x200) != 0 && result.GetStreetPartCount(b) > 0 &&
        result.MoveStreetPartsToBuilding(b, a)) {
      buildingNumber.Assign(number);
      number.Reset();
      const std::uint32_t partOrigin = result.GetBuildingPartTokenInfo3(a, 0);
      const bool ownPart = partOrigin == 0 ||
                           (partOrigin == result.GetBuildingTokenInfo3(a) &&
                            result.GetBuildingPartTokenInfo1(a, 0) == result.GetBuildingTokenInfo1(a));
      if (ownPart) {
        if (result.statusCodes.GetDigit2(8) == 4) result.statusCodes.SetDigit2(8, 0);
      } else {
        number.m_i32Code2 = 4;
        buildingNumber.m_i32Code2 = 4;
        if (buildingNumber.m_i32Quality <= 8) numberCodesKept = false;
      }
      ElementMatch* building = record.MatchAt(0, kTermBuilding);
      if (buildingNumber.m_i32Quality >= 9 && building != nullptr && building->m_i32Kind == 0) {
        if (building->m_i32Quality != 0) {
          building->m_i32Kind = 4;
        } else {
          building->m_i32Quality = buildingNumber.m_i32Quality;
          building->m_i32Kind = buildingNumber.m_i32Kind;
        }
      }
    }
  }
  if (numberCodesKept && number.m_i32Quality == 13 && number.m_i32Code2 == 0) {
    const std::uint64_t s = result.FindStreetEntryByLevel(kLevelOne, false);
    if (s < result.GetStreetCount() && result.GetStreetPartCount(s) > 0 &&
        !result.GetStreetPartElementList(s, 0, 2).JoinText().IsEmpty()) {
      number.m_i32Code2 = 6;
    }
  }
  FinishResultRevision(result, record);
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

void CountryProcessorGBR::ReviseResultOrganization(CandidateRecord& result, MatchState& record) {
  ElementMatch* building = record.MatchAt(0, kTermBuilding);
  const ElementMatch* organization = record.MatchAt(0, kTermOrganization);
  if (building == nullptr) return;
  // The organisation's building stands one level up: an empty level-1
  // building takes its place.
  if (result.GetBuildingCount() == 1 && building->m_i32Kind == 3 &&
      record.m_emPostalCode.m_i32Quality == 13 && organization != nullptr &&
      organization->m_i32Quality == 13 && !HasMatchInRowWithSlot(record, 2, 1)) {
    result.SetBuildingLevel(0, 2);
    result.AddBuildingEntry(0x41, 0, 0);
    result.SortBuildingEntriesByLevel();
    if (record.m_rows.Count() < 2) record.m_rows.AppendNew();
    ElementMatch* second = record.MatchAt(1, kTermBuilding);
    second->m_i32Kind = 2;
    second->m_i32Quality = 4;
    building = record.MatchAt(0, kTermBuilding);
    building->m_i32Kind = 0;
    building->m_i32Quality = 8;
  }
  if (result.GetBuildingCount() != 1 || building->m_i32Kind != 2 ||
      (result.GetBuildingAttr1(0) & 0x20) == 0) {
    return;
  }
  const UniString descriptor = result.GetBuildingElementList(0, 3).JoinText();
  if (result.GetSubBuildingCount() == 0 &&
      (result.GetBuildingTokenInfo3(0) == 2048 || descriptor.EqualsAscii("UNIT"))) {
    // A unit written as a building is the sub-building, with the building's
    // match.
    result.MoveBuildingToSubBuilding(0, true);
    record.MatchAt(0, kTermSubBuilding)->Assign(*building);
    building->Reset(false);
    return;
  }
  if (result.IsBuildingElementListEmpty(0, 1) && result.IsBuildingElementListEmpty(0, 2) &&
      !descriptor.IsEmpty()) {
    result.SetBuildingElementListText(0, 2, descriptor);
    result.GetBuildingElementList(0, 3).Clear();
  }
}

void CountryProcessorGBR::ReviseResultLocalities(CandidateRecord& result, MatchState& record) {
  MergeSubBuildingNumberIntoBuilding(result, record);
  MoveShortSecondBuildingToResidue(result, record);
  RestoreReevaluatedUnits(result, record);
}

void CountryProcessorGBR::MergeSubBuildingNumberIntoBuilding(CandidateRecord& result,
                                                            MatchState& record) {
  ElementMatch* sub = record.MatchAt(0, kTermSubBuilding);
  if (sub == nullptr || result.GetBuildingCount() != 1 || result.GetBuildingPartCount(0) != 0 ||
      result.GetSubBuildingCount() != 1 || sub->m_i32Quality != 4 ||
      result.GetSubBuildingTokenInfo3(0) != result.GetBuildingTokenInfo3(0) ||
      result.GetSubBuildingTokenInfo1(0) != result.GetBuildingTokenInfo1(0)) {
    return;
  }
  if (result.GetSubBuildingPartCount(0) == 0) {
    UniString text(m_pAllocator);
    static_cast<const AddressRecord&>(result).GetSubBuildingText(0, text, false);
    if (!text.IsEmpty() && text.IsAllDigits()) {
      result.ClearSubBuildingEntry(0);
      const std::uint64_t part = result.AddSubBuildingPart(0);
      result.SetSubBuildingPartElementListText(0, part, 0, text);
    }
  }
  if (!result.AreSubBuildingElementsEmpty(0) || result.GetSubBuildingPartCount(0) != 1) return;
  result.MovePartsFromSubBuildingToBuilding(0, 0);
  EraseSubBuildingEntry(result, 0);
  sub->Reset(false);
  record.m_aResults[5].Reset();
  record.MatchAt(0, kTermBuilding)->m_i32ExtendedCode = 6;
}

void CountryProcessorGBR::MoveShortSecondBuildingToResidue(CandidateRecord& result,
                                                          MatchState& record) {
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

void CountryProcessorGBR::RestoreReevaluatedUnits(CandidateRecord& result, MatchState& record) {
  const ElementMatch* building = record.MatchAt(0, kTermBuilding);
  if (m_bInRematchEvaluation == 0 || building == nullptr || building->m_i32Quality > 4 ||
      m_candidates.Count() == 0 || result.GetBuildingCount() != 1 ||
      result.GetSubBuildingCount() != 0) {
    return;
  }
  const CandidateRecord& input = m_candidates[0];
  if (input.GetBuildingCount() != 1 || input.GetSubBuildingCount() != 1) return;
  UniString joined(m_pAllocator);
  static_cast<const AddressRecord&>(input).GetSubBuildingText(0, joined, true);
  UniString inputBuilding(m_pAllocator);
  static_cast<const AddressRecord&>(input).GetBuildingText(0, inputBuilding, true, false);
  joined.AppendAscii(" ");
  joined.Append(inputBuilding);
  UniString written(m_pAllocator);
  static_cast<const AddressRecord&>(result).GetBuildingText(0, written, true, false);
  ToUpperIfLower(joined);
  ToUpperIfLower(written);
  if (!joined.HasSameUnits(written)) return;
  result.buildingEntries.Assign(input.buildingEntries);
  result.subBuildingEntries.Assign(input.subBuildingEntries);
}

void CountryProcessorGBR::NormalizeResultElements(CandidateRecord& result, MatchState& record) {
  const std::uint64_t levels = record.m_rows.Count();
  if (result.GetStreetCount() > 1) {
    const ElementMatch* second = levels >= 2 ? record.MatchAt(1, kTermStreet) : nullptr;
    const bool secondMatched =
        second != nullptr && (second->m_i32Quality == 5 || second->m_i32Quality > 6);
    if (result.GetBuildingCount() == 0 && !secondMatched) {
      // A level-2 street without a number or text of its own is the
      // building.
      const std::uint64_t b = result.FindStreetEntryByLevel(0x2, false);
      if (b < result.GetStreetCount() && !result.HasStreetContent(b)) {
        result.MoveStreetToBuilding(b, true);
        ElementMatch* building = record.MatchAt(0, kTermBuilding);
        building->m_i32Kind = 2;
        building->m_i32Quality = 4;
        if (levels >= 2) record.MatchAt(1, kTermStreet)->Reset(false);
        CopyStreetLevelsToMatch(result, record);
      }
    }
    // Two street levels that the swap rule exchanged, both matched from the
    // street row: the reference's status 7 of either level is carried into
    // the element codes.
    ElementMatch* first = record.MatchAt(0, kTermStreet);
    second = levels >= 2 ? record.MatchAt(1, kTermStreet) : nullptr;
    if (second != nullptr && first->m_i32Quality > 6 && second->m_i32Quality > 6 &&
        record.m_stCurrentCandidate != 0 && (result.m_aui64RuleSets[2] & kSwappedStreetLevels) != 0 &&
        first->m_i64InputTermRow == 0 && second->m_i64InputTermRow == 0) {
      std::int32_t* codes[] = {&first->m_i32ExtendedCode, &record.MatchAt(1, kTermStreet)->m_i32ExtendedCode,
                               &record.m_aResults[0].m_i32Code2, &record.m_aResults[1].m_i32Code2};
      for (std::uint32_t k = 0; k < 4; ++k) {
        if (result.statusCodes.GetDigit2(6 + k) == 7) *codes[k] = 7;
      }
    }
  }
  // A second street level the reference gave no name is a residue.
  const ElementMatch* second = levels >= 2 ? record.MatchAt(1, kTermStreet) : nullptr;
  if (result.GetStreetCount() >= 2 && second != nullptr && second->m_usText.IsEmpty()) {
    result.SortStreetEntriesByLevel();
    result.MoveStreetToResidue(1, true, false);
    record.MatchAt(1, kTermStreet)->Reset(false);
    record.m_aResults[1].Reset();
  }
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
  // The result-record call (flag 0), as the street line is written, is the
  // British revision, which runs the base's own in its place; the candidate
  // calls keep the base's.
  if (flag == 0) {
    ReviseResultEntries(result, state, flag);
  } else {
    CountryProcessor::ApplyLaneAndAlleyWords(result, state, flag);
  }
}

// Near the end of the record assembly, after the house-number and status
// steps: the house-number spans point into the reference's element values,
// so those are the text the British finishing reads. It replaces the base's
// locality-word step.
void CountryProcessorGBR::WriteResultBuilding(CandidateRecord& result, MatchState& state,
                                              CandidateAttributes& /*snapshot*/,
                                              CandidateReference& reference) {
  FinishResultStreet(result, state, reference.m_ausTexts[kReferenceElementValues]);
}

void CountryProcessorGBR::AdjustResultUnit(CandidateRecord& result, MatchState& state) {
  CountryProcessor::AdjustResultUnit(result, state);
  ReviseResultOrganization(result, state);
}

void CountryProcessorGBR::WriteResultElements(CandidateRecord& result, MatchState& state) {
  CountryProcessor::WriteResultElements(result, state);
  ReviseResultLocalities(result, state);
}

void CountryProcessorGBR::PrepareStreetLevels(CandidateRecord& result, MatchState& state,
                                              CandidateAttributes& snapshot) {
  CountryProcessor::PrepareStreetLevels(result, state, snapshot);
  NormalizeResultElements(result, state);
}

}  // namespace QV

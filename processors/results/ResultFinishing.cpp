// Result finishing: the last edits of the match state for one result, the
// two 20-character element status strings ("ElementInputStatus" from the
// match kinds, "ElementResultStatus" from the quality codes), the resolution
// codes, process status, percentage and address type of the result.

#include "processors/base/CountryProcessor.h"

#include <cstring>

#include "processors/base/PatternText.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Turns a match state into the final status fields of one result. FinishResult first edits the
// state: it clears matches that have no entry in the result, rechecks the rest and folds level 3
// into level 2. BuildElementStatusStrings then writes one character per element and level into two
// strings, which the country check and the rule marks can still change. Process status, percentage
// and the copies in the result come from those strings, so an edit of the state has to happen
// before they are built.
constexpr int kStatusLength = 20;
// The index is the quality code. After '9' the digits go on with 'C', so quality 10 reads 'C' and
// quality 13 reads 'F'; 'A' and 'B' do not occur.
constexpr char kQualityDigits[] = "0123456789CDEF";

char KindDigit(std::int32_t kind) {
  return kind >= 0 && kind <= 6 ? static_cast<char>('0' + kind) : '0';
}
char QualityDigit(std::int32_t quality) {
  return quality >= 0 && quality <= 13 ? kQualityDigits[quality] : '0';
}

// A status text back into its 20-character string: ASCII digits and letters
// only, '0' where the text is shorter or holds anything else.
void CopyStatusText(const UniString& text, char* status) {
  // Exactly 20 characters are written whatever the length of the text, and the terminator after
  // them, so the buffer must hold 21.
  for (int i = 0; i < kStatusLength; ++i) {
    const char16_t u = static_cast<std::uint32_t>(i) < text.GetUnitLength() ? text.GetUnits()[i] : u'0';
    const bool plain = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z');
    status[i] = plain ? static_cast<char>(u) : '0';
  }
  status[kStatusLength] = '\0';
}

}  // namespace

// Both buffers must hold 21 characters. Every position starts as '0', so an element without a
// match, or a level without a row, needs no special case.
void CountryProcessor::BuildElementStatusStrings(const MatchState& state, std::int32_t country,
                                                 char* inputStatus, char* resultStatus) {
  std::memset(inputStatus, '0', kStatusLength);
  std::memset(resultStatus, '0', kStatusLength);
  inputStatus[kStatusLength] = resultStatus[kStatusLength] = '\0';
  auto put = [&](int position, std::int32_t kind, std::int32_t quality) {
    inputStatus[position] = KindDigit(kind);
    resultStatus[position] = QualityDigit(quality);
  };
  put(0, state.m_emPostalCode.m_i32Kind, state.m_emPostalCode.m_i32Quality);
  const bool twoRows = state.m_rows.Count() >= 2;
  // Position 1 is filled for these two countries only, and only when the state has a second row.
  if ((country == Country::kSAU || country == Country::kIRN) && twoRows) {
    put(1, state.m_emExtra.m_i32Kind, state.m_emExtra.m_i32Quality);
  }
  // Positions of the row matches, level 1 then level 2.
  static constexpr struct {
    int position;
    int group;
  } kRowPositions[] = {{2, kTermLocality},        {4, kTermProvince}, {6, kTermStreet},
                       {10, kTermDeliveryService}, {12, kTermBuilding}, {14, kTermSubBuilding},
                       {16, kTermOrganization}};
  // Level 1 goes to the listed position and level 2 to the one after it, so a level 2 street lands
  // at 7. Rows beyond the second have no position, which is why FinishResult folds level 3
  // beforehand.
  for (const auto& p : kRowPositions) {
    for (std::uint64_t row = 0; row < 2; ++row) {
      const ElementMatch* m = state.MatchAt(row, p.group);
      if (m != nullptr) put(p.position + static_cast<int>(row), m->m_i32Kind, m->m_i32Quality);
    }
  }
  // The house number results fill the gap at 8 and 9 between street and delivery service.
  put(8, state.m_aResults[0].m_i32Kind, state.m_aResults[0].m_i32Quality);
  if (twoRows) put(9, state.m_aResults[1].m_i32Kind, state.m_aResults[1].m_i32Quality);
}

void CountryProcessor::FinishResultWithinLimit(MatchState& state, std::uint64_t index) {
  const std::int32_t maxResults = MaxResultCount();
  // The negative limit is tested first, because the cast would turn it into a huge unsigned number
  // that no index exceeds.
  if (maxResults < 0 || index > static_cast<std::uint64_t>(maxResults)) {
    SetCountOverflow();
    return;
  }
  FinishResult(state, index);
}

void CountryProcessor::FinishResult(MatchState& state, std::uint64_t index) {
  if (index >= m_results.Count()) return;
  CandidateRecord& result = m_results[index];
  if (state.m_bWork != 0) {
    if (ResultLevel() < 2) SetResultLevel(2);
  } else if (m_eCountry == Country::kJPN && ResultLevel() < 2 && state.m_rows.Count() >= 2) {
    ElementMatch& first = state.m_rows[0].m_aMatches[kTermStreet];
    const ElementMatch& second = state.m_rows[1].m_aMatches[kTermStreet];
    // For Japan, an empty level 1 street match is reset when level 2 has the street text and the
    // result's first street is a bare level 1 entry.
    if (first.m_usText.IsEmpty() && !second.m_usText.IsEmpty() && result.GetStreetCount() != 0 &&
        LevelOfFlags(result.GetStreetLevelFlags(0)) == 1 && result.IsStreetEntryBare(0, false)) {
      first.Reset(false);
    }
  }
  // Runs before the resets below, so the codes are built from the building and sub-building
  // matches as they stood until then.
  BuildResolutionCodes(state);
  // A result without a building must not report a building match, so match and element result are
  // reset together. Quality 6 is exempt and stays visible in the status strings.
  if (result.GetBuildingCount() == 0) {
    if (state.m_rows.Count() == 0) state.m_rows.AppendNew();
    ElementMatch& building = state.m_rows[0].m_aMatches[kTermBuilding];
    if (building.m_i32Quality != 6) {
      building.Reset(true);
      state.m_aResults[4].Reset();
    }
  }
  // The same for sub-buildings, but for two levels: the quality of level 1 alone decides, and
  // unless it is 6, level 2 is cleared as well.
  if (result.GetSubBuildingCount() == 0 && state.m_rows.Count() != 0) {
    ElementMatch& unit = state.m_rows[0].m_aMatches[kTermSubBuilding];
    if (unit.m_i32Quality != 6) {
      unit.Reset(true);
      state.m_aResults[5].Reset();
      if (state.m_rows.Count() >= 2) state.m_rows[1].m_aMatches[kTermSubBuilding].Reset(true);
      state.m_aResults[6].Reset();
    }
  }
  // Comes after the resets and before the folding, so that each level is checked against its own
  // entries.
  if (const CandidateRecord* current = GetCandidate(state.m_stCurrentCandidate)) {
    RecheckResultEntries(state, *current, result);
  }
  if (state.m_rows.Count() > 2) {
    CandidateMatch& second = state.m_rows[1];
    const CandidateMatch& third = state.m_rows[2];
    for (int group : {kTermLocality, kTermStreet, kTermOrganization}) {
      FoldLowerLevel(second.m_aMatches[group], third.m_aMatches[group]);
    }
    ElementMatch& unit2 = second.m_aMatches[kTermSubBuilding];
    const ElementMatch& unit3 = third.m_aMatches[kTermSubBuilding];
    // When element result 7 and the level 3 sub-building both have quality 8, a level 2 quality
    // above 9 is replaced by kind 5 and quality 8 instead of being folded.
    if (state.m_aResults[7].m_i32Quality == 8 && unit3.m_i32Quality == 8 && unit2.m_i32Quality > 9) {
      unit2.m_i32Kind = 5;
      unit2.m_i32Quality = 8;
    } else {
      FoldLowerLevel(unit2, unit3);
    }
  }
  char inputStatus[kStatusLength + 1];
  char resultStatus[kStatusLength + 1];
  BuildElementStatusStrings(state, m_eCountry, inputStatus, resultStatus);
  // The country's check of the new strings (the match kinds against the
  // quality codes); its answer concerns only the country's own later checks,
  // and the strings it leaves are the ones written.
  {
    UniString kinds(m_pAllocator);
    UniString qualities(m_pAllocator);
    kinds.AssignLatin1(inputStatus, kStatusLength);
    qualities.AssignLatin1(resultStatus, kStatusLength);
    // Works on text copies; CopyStatusText then brings them back to 20 plain characters, whatever
    // length they have by now.
    ResidueStatusDigit(state, result, kinds, qualities);
    CopyStatusText(kinds, inputStatus);
    CopyStatusText(qualities, resultStatus);
  }
  ApplyRuleMarks(result, inputStatus, resultStatus);
  MergeStoredResolutionCodes(result);
  result.statusCodes.Assign(m_elementStatusCodes);
  if (m_eProcessMode == kProcessFastCompletion) {
    WriteCompletionStatus(state, result, resultStatus);
  } else {
    WriteProcessStatus(state, result, inputStatus, resultStatus);
  }
  // Comes after the process status, which still sees the real qualities, and before the
  // percentage, which gets only zeros. The terminator is not overwritten.
  if (!IsOutcomeLevelOpen()) std::memset(resultStatus, '0', kStatusLength);
  WriteResultPercentage(state, result, resultStatus);
  std::memcpy(result.elementResultStatus, resultStatus, kStatusLength + 1);
  std::memcpy(result.elementInputStatus, inputStatus, kStatusLength + 1);
  SetAddressType(result, state);
  // Sorting comes last, because the steps above address street entries by index, such as entry 0
  // in the check for Japan.
  result.SortStreetEntriesByLevel();
}

}  // namespace QV

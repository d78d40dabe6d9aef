// Reference word assignment: the coded values of a reference record
// ("values¤codes", each side a list separated by '|') handed pair by pair
// to the value writers of their element, and afterwards the element
// matches of every kind that received no value marked or reset.
//
// A code is the element letter ('S' street, 'D' delivery service, 'B'
// building, 'U' sub-building, 'O' organization, 'A' an addition to the
// preceding value), the level digit '1' to '6', then type and language
// numbers. A level digit outside '1' to '6' is invalid reference data
// (status 206) and nothing is assigned for its pair.

#include "processors/base/CountryProcessor.h"

#include <vector>

#include "processors/base/PatternText.h"
#include "processors/terms/TermTextRoles.h"
#include "processors/search/ValueParts.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kAliasPreserve = ValueCode(NameValue(kAliasNamesList, "PRESERVE"));
constexpr std::int32_t kScopeStreet = ValueCode(NameValue(kMatchingScopeNamesList, "STREET_LEVEL"));
constexpr std::int32_t kInvalidReferenceData = 206;
constexpr char16_t kCodeSeparator = u'\u00A4';

// Reading past the end gives a null character, which equals no letter or digit tested below. A
// code of one letter therefore fails the level test instead of reading outside the text.
char16_t UnitAt(const UniString& text, std::uint32_t i) {
  return i < text.GetUnitLength() ? text.GetUnits()[i] : u'\0';
}

void KeepInputOrigin(ElementMatch& m) {
  // An origin that is already set is kept; only 0 becomes 1.
  if (m.m_i32OriginCode == 0) m.m_i32OriginCode = 1;
}

}  // namespace

// Without coded values in a country whose reference data lists no
// delivery services, a numbered level-1 delivery service of the result
// takes the reference data's word the input used for it, or else the
// list's first word.
void CountryProcessor::AssignFallbackDeliveryServiceWord(CandidateRecord& result) {
  const std::uint64_t entry = result.FindDeliveryServiceEntryByLevel(0x1, false);
  // An index at or beyond the entry count means that no level-1 entry was found. An entry without
  // parts is left alone as well.
  if (entry >= result.deliveryServiceEntries.Count() || result.GetDeliveryServicePartCount(entry) == 0) return;
  SearchTerm term(m_pAllocator, m_eCountry, kTermDeliveryService, 0);
  if (ChooseDeliveryServiceWordTerm(term)) {
    result.SetDeliveryServiceElementListText(entry, 1, TermText(term));
  } else if (!m_lstDeliveryServiceWords.empty()) {
    result.SetDeliveryServiceElementListText(entry, 1, m_lstDeliveryServiceWords.front());
  }
}

// Works in three stages: a street the input does not back is withdrawn, the coded pairs are
// written, and the kinds left without a value are marked or reset. False means that at least one
// code had a bad level digit; the other pairs were still assigned. An index without a result
// counts as success.
bool CountryProcessor::AssignResultWords(MatchState& state, CandidateReference& reference,
                                         CandidateAttributes& snapshot, std::uint64_t index) {
  if (index >= m_results.Count()) return true;
  CandidateRecord& result = m_results[index];
  const UniString& coded = reference.m_ausTexts[kReferenceValuesCodes];
  if (coded.IsEmpty() && (m_usElementPresence & 0x10) == 0) {
    AssignFallbackDeliveryServiceWord(result);
    return true;
  }
  // The street test below and the closing steps read row 0, so it must exist even when no code
  // asks for it.
  if (state.m_rows.Count() == 0) state.m_rows.AppendNew();
  ElementMatch& street0 = state.m_rows[0].m_aMatches[kTermStreet];
  // A street match of kind 3 that has text but no input term is not backed by the input. Its
  // level-1 street leaves the result, and the match is unlinked and reset to kind 0 with quality
  // 8.
  if (street0.m_i32Kind == 3 && !street0.m_usText.IsEmpty() && street0.m_pInputTerm == nullptr) {
    for (std::uint64_t i = 0; i < result.GetStreetCount(); ++i) {
      if (LevelOfFlags(result.GetStreetLevelFlags(i)) != 1) continue;
      // Japan keeps the street in the result and records kind 2 with quality 4 on the first
      // element result instead, provided its quality was still 0.
      if (m_eCountry == Country::kJPN) {
        if (state.m_aResults[0].m_i32Quality == 0) {
          state.m_aResults[0].m_i32Kind = 2;
          state.m_aResults[0].m_i32Quality = 4;
        }
      } else {
        result.MoveStreetToResidue(i, false, false);
      }
      // Only the first level-1 street is handled. Stopping here also keeps the index from being
      // used after an entry has moved.
      break;
    }
    street0.Unlink();
    street0.m_i32Kind = 0;
    street0.m_i32Quality = 8;
  }

  // For "MAIN|PO BOX¤S1|D1" the separator is at 11 of 17 units: the values are the first 11 units
  // and the codes the remaining 17 - 11 - 1 = 5, "S1|D1". Without a separator everything is values
  // and the codes stay empty.
  const std::int32_t separator = coded.FindChar(kCodeSeparator, 0);
  UniString values(m_pAllocator);
  UniString codes(m_pAllocator);
  if (separator < 0) {
    values.Assign(coded);
  } else {
    values.AssignUnits(coded.GetUnits(), static_cast<std::uint32_t>(separator));
    codes.AssignUnits(coded.GetUnits() + separator + 1,
                      coded.GetUnitLength() - static_cast<std::uint32_t>(separator) - 1);
  }
  bool valid = true;
  bool seenStreet = false, seenDelivery = false, seenBuilding = false, seenUnit = false,
       seenOrganization = false;
  std::uint64_t lastRow = 0;
  // When this call handles the codes, the pair loop is skipped and the seen flags all stay false,
  // so the closing steps treat every kind as having received no value.
  if (AssignCodedText(codes, state)) {
    m_bCorrectionApplied = 1;
  } else {
    const std::vector<UniString> valueList = SplitPieces(m_pAllocator, values, u'|', true);
    const std::vector<UniString> codeList = SplitPieces(m_pAllocator, codes, u'|', true);
    const ResultSettings* settings = m_pResultParameters;
    const std::int32_t scope = m_pProcessParameters != nullptr ? m_pProcessParameters->MatchingScope : 0;
    const UniString empty(m_pAllocator);
    const bool gbr = m_eCountry == Country::kGBR;
    // The codes drive the loop: a code without a value gets an empty one, and surplus values are
    // ignored.
    for (std::size_t i = 0; i < codeList.size(); ++i) {
      const UniString& code = codeList[i];
      const UniString& value = i < valueList.size() ? valueList[i] : empty;
      const char16_t letter = UnitAt(code, 0);
      const char16_t digit = UnitAt(code, 1);
      // Additions are skipped before the level test because they carry no level of their own; a
      // case that needs them reads them through the lists and the index.
      if (letter == u'A') continue;
      if (digit < u'1' || digit > u'6') {
        // A bad digit costs only its own pair. The loop goes on, and the failure is reported
        // through the return value.
        SetStatus(kInvalidReferenceData);
        valid = false;
        continue;
      }
      // Digit '1' gives row 0 and '6' row 5; missing rows in between are appended.
      const std::uint64_t row = static_cast<std::uint64_t>(digit - u'1');
      while (state.m_rows.Count() <= row) state.m_rows.AppendNew();
      lastRow = row;
      CandidateMatch& matches = state.m_rows[row];
      // A match released for a Great Britain value takes the value as its text.
      auto release = [&value](ElementMatch& m) {
        // Clearing the unmatched mark and setting quality 8 lets the released match pass the tests
        // further down, so the value is then written.
        m.m_bUnmatched = 0;
        m.m_i32OriginCode = 0;
        m.m_i32Quality = 8;
        m.m_usText.AssignOrClear(value);
      };
      switch (letter) {
        case u'D': {
          // An unmatched delivery service or a post box of the result gets no words, yet it counts
          // as seen, so the closing steps leave the delivery matches alone.
          if (matches.m_aMatches[kTermDeliveryService].m_bUnmatched != 0 ||
              IsResultPostBox(state, reference, snapshot, value, code, index)) {
            m_bCorrectionApplied = 1;
          } else {
            AssignDeliveryServiceWords(state, value, code, index);
          }
          seenDelivery = true;
          break;
        }
        case u'S': {
          ElementMatch& street = matches.m_aMatches[kTermStreet];
          // The input's street is kept and seenStreet stays false, so the closing steps still
          // handle the street matches.
          if (street.m_i32Quality == 4 || street.m_bUnmatched != 0) {
            KeepInputOrigin(street);
            break;
          }
          // The language alternative is tried first; the route test runs only when none applied,
          // and the plain words are written only when both decline.
          if (ApplyLanguageAlternative(state, value, valueList, codeList, i, kTermStreet, index) ||
              IsResultRoute(state, snapshot, value, code, index)) {
            m_bCorrectionApplied = 1;
          } else {
            // An alias is kept only for a level-1 street of quality 10 or 11, with the PRESERVE
            // setting, and when the fifth character of the reference's last code is '1'. All of
            // these must hold.
            const bool keepAlias = row == 0 && (street.m_i32Quality == 10 || street.m_i32Quality == 11) &&
                                   settings != nullptr && settings->AliasStreet == kAliasPreserve &&
                                   UnitAt(reference.m_ausTexts[kReferenceLastCode], 4) == u'1';
            AssignStreetWords(state, snapshot, value, value, code, index, !keepAlias);
          }
          seenStreet = true;
          if (settings != nullptr && settings->ElementAbbreviation == kSwitchOn && i + 1 < codeList.size() &&
              UnitAt(codeList[i + 1], 0) == u'A' && UnitAt(codeList[i + 1], 2) == u'5') {
            AssignAbbreviatedStreetWords(result, i + 1 < valueList.size() ? valueList[i + 1] : empty,
                                         codeList[i + 1]);
            // The abbreviation has been used up together with its street, so the loop steps over
            // it.
            ++i;
          }
          break;
        }
        case u'B': {
          ElementMatch& first = state.m_rows[0].m_aMatches[kTermBuilding];
          // In Great Britain an unmatched level-1 building is released when the result has no
          // building and its building result has quality 8.
          if (gbr && first.m_bUnmatched != 0 && state.m_aResults[4].m_i32Quality == 8 &&
              result.GetBuildingCount() == 0) {
            release(first);
          }
          ElementMatch& building = matches.m_aMatches[kTermBuilding];
          if (building.m_i32Quality == 4 || building.m_bUnmatched != 0 ||
              (m_eCountry == Country::kMAC && building.m_i32Quality == 3)) {
            KeepInputOrigin(building);
          } else {
            if (!ApplyLanguageAlternative(state, value, valueList, codeList, i, kTermBuilding, index)) {
              // The building value goes to this writer only when no language alternative took its
              // place.
              FormatResultProvince(state, value, code, index);
            }
            seenBuilding = true;
          }
          break;
        }
        case u'U':
        case u'O': {
          const bool unit = letter == u'U';
          const std::int64_t kind = unit ? kTermSubBuilding : kTermOrganization;
          ElementMatch& first = state.m_rows[0].m_aMatches[kind];
          const std::uint64_t entries = unit ? result.GetSubBuildingCount() : result.GetOrganizationCount();
          std::uint64_t positive = 0;
          // Counts the saved states with a positive score, limited to those both in use and
          // present in the list.
          for (std::uint64_t s = 0; s < std::min<std::uint64_t>(m_stSavedStatesInUse, m_matchStates.Count()); ++s) {
            positive += m_matchStates[s].m_i32Score > 0;
          }
          // Outside fast completion the release needs more than one positive state and no second
          // text on results 4 and 5; a single candidate is not enough.
          if (gbr && first.m_bUnmatched != 0 && entries == 0 &&
              (m_eProcessMode == kProcessFastCompletion ||
               (positive > 1 && state.m_aResults[4].m_usText2.IsEmpty() &&
                state.m_aResults[5].m_usText2.IsEmpty()))) {
            release(first);
          }
          ElementMatch& m = matches.m_aMatches[kind];
          if (unit) {
            if (scope == kScopeStreet || m.m_i32Quality == 4 || m.m_bUnmatched != 0) {
              // The placeholder "___" does not make the input the origin of the match.
              if (!value.EqualsAscii("___")) KeepInputOrigin(m);
            } else {
              if (!ApplyLanguageAlternative(state, value, valueList, codeList, i, kind, index)) {
                FormatResultSubBuilding(state, value, code, index);
              }
              seenUnit = true;
            }
          } else {
            // In effect the value is refused only outside France, for a match with kind 0 and
            // quality 0 that is unmatched or whose reference has the organization flag set.
            const bool write = (m.m_i32Quality != 4 && m.m_bUnmatched == 0 && reference.m_bOrganizationFlag == 0) ||
                               m_eCountry == Country::kFRA || m.m_i32Kind != 0 || m.m_i32Quality != 0;
            if (write) {
              if (!ApplyLanguageAlternative(state, value, valueList, codeList, i, kind, index)) {
                FormatResultLocality(state, value, code, index);
              }
              seenOrganization = true;
            } else {
              KeepInputOrigin(m);
            }
          }
          break;
        }
        default:
          break;
      }
    }
  }

  // The kinds that received no value.
  const std::uint64_t rows = state.m_rows.Count();
  auto eachRow = [&](std::int64_t kind, auto&& action) {
    for (std::uint64_t r = 0; r < rows; ++r) action(state.m_rows[r].m_aMatches[kind]);
  };
  auto markFirstRows = [&](std::int64_t kind, std::uint64_t count) {
    for (std::uint64_t r = 0; r < count && r < rows; ++r) MarkRuleAccepted(state.m_rows[r].m_aMatches[kind]);
  };
  const std::int32_t level = ResultLevel();
  // Only these result levels touch the streets; at the others the street matches stay as they are.
  if (!seenStreet && (level == 0 || level == 1 || level == 5)) {
    // Quality 6 on the level-1 match empties the street list, from the end so that the remaining
    // indexes stay valid. Otherwise existing streets are accepted on the first three rows.
    if (result.GetStreetCount() != 0 && street0.m_i32Quality == 6) {
      while (result.GetStreetCount() != 0) result.streetEntries.RemoveAt(result.GetStreetCount() - 1);
    } else if (result.GetStreetCount() != 0) {
      markFirstRows(kTermStreet, 3);
    } else {
      eachRow(kTermStreet, [](ElementMatch& m) {
        if (m.m_i32Quality != 6) m.Reset(true);
      });
    }
  }
  auto resetUnchanged = [](ElementMatch& m) {
    // Matches of quality 6 or marked unmatched keep their outcome. The street and delivery resets
    // spare only quality 6.
    if (m.m_i32Quality != 6 && m.m_bUnmatched == 0) m.Reset(true);
  };
  if (!seenBuilding) {
    if (result.GetBuildingCount() == 0) {
      // For Macao nothing is marked when the building match in the row of the last valid code has
      // quality 3.
      eachRow(kTermBuilding, resetUnchanged);
    } else if (!(m_eCountry == Country::kMAC && state.m_rows[lastRow].m_aMatches[kTermBuilding].m_i32Quality == 3)) {
      markFirstRows(kTermBuilding, 2);
    }
  }
  if (!seenUnit) {
    if (result.GetSubBuildingCount() != 0) {
      markFirstRows(kTermSubBuilding, 2);
    } else {
      eachRow(kTermSubBuilding, resetUnchanged);
    }
  }
  if (!seenOrganization) {
    if (result.GetOrganizationCount() != 0) {
      markFirstRows(kTermOrganization, 2);
    } else {
      eachRow(kTermOrganization, resetUnchanged);
    }
  }
  if (!seenDelivery) {
    if (result.GetDeliveryServiceCount() != 0) {
      markFirstRows(kTermDeliveryService, 2);
    } else {
      eachRow(kTermDeliveryService, [](ElementMatch& m) {
        if (m.m_i32Quality != 6) m.Reset(true);
      });
    }
  }
  // Runs after the marks and resets so that it sees the final matches, and also when some codes
  // were invalid.
  FinishWordAssignment(codes, state);
  return valid;
}

}  // namespace QV

// The two further 20-digit strings of a result, "AddressResolutionCode" (R)
// and "ExtElementStatus" (X), built in the processor's working record from
// the resolution and extended codes that matching left in the element
// matches and result slots; the merge with what the candidate carries, the
// additional-information marks and the country rules' position marks.

#include "processors/base/CountryProcessor.h"

#include "processors/base/PatternText.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Fills the R and X digits of the shared m_elementStatusCodes record, R through GetDigit1 and
// SetDigit1, X through GetDigit2 and SetDigit2. BuildResolutionCodes takes R from the element
// matches first and the number slots second, then clears X and rebuilds it from the extended
// codes. A nonzero digit is generally kept, so the order of calls decides which source wins.
// MarkAdditionalInfoCodes has to run before that build for its codes to show in X, while
// MergeStoredResolutionCodes fills gaps from the candidate. ApplyRuleMarks works on character
// strings instead.
constexpr int kPositions = 18;

// Positions of the row matches: (position, group).
constexpr struct {
  // Position for the first row; the second row uses position + 1, so the street has 6 and 7.
  // Positions 0, 1, 8 and 9 are absent because the postal code, m_emExtra and slots 0 and 1 fill
  // them.
  std::uint32_t position;
  std::int64_t group;
} kRowPositions[] = {{2, kTermLocality}, {4, kTermProvince},  {6, kTermStreet},
                     {10, kTermDeliveryService}, {12, kTermBuilding}, {14, kTermSubBuilding},
                     {16, kTermOrganization}};

}  // namespace

void CountryProcessor::SetExtDigitFromMatch(std::uint32_t n, const ElementMatch& m) {
  const std::int32_t code = m.m_i32ExtendedCode;
  // A match with neither kind nor quality has nothing for codes 2 to 10 to describe, so the digit
  // is cleared, even one that was set earlier. Codes outside that range go on to the normal path.
  if (m.m_i32Kind == 0 && m.m_i32Quality == 0 && code >= 2 && code <= 10) {
    m_elementStatusCodes.SetDigit2(n, 0);
    return;
  }
  if (m_elementStatusCodes.GetDigit2(n) != 0) return;
  const std::int32_t q = m.m_i32Quality;
  const bool weak = q == 1 || q == 2 || q == 4;
  // Qualities 1, 2 and 4 turn code 0 or 3 into 11: code 3 with quality 2 gives 11, with quality 7
  // it stays 3. Negative codes become 0 before the unsigned cast.
  const std::int32_t digit = (code == 0 || code == 3) && weak ? 11 : code;
  m_elementStatusCodes.SetDigit2(n, static_cast<std::uint16_t>(digit < 0 ? 0 : digit));
}

void CountryProcessor::SetExtDigitFromResult(std::uint32_t n, const ElementResult& e) {
  const std::int32_t code = e.m_i32Code2;
  if (e.m_i32Kind == 0 && e.m_i32Quality == 0 && code >= 2 && code <= 10) {
    // Differs from the match variant in two ways: code 4 survives on an empty slot, and below only
    // code 0, not 3, can become 11.
    m_elementStatusCodes.SetDigit2(n, code == 4 ? 4 : 0);
    return;
  }
  if (m_elementStatusCodes.GetDigit2(n) != 0) return;
  const std::int32_t q = e.m_i32Quality;
  const std::int32_t digit = code == 0 && (q == 1 || q == 2 || q == 4) ? 11 : code;
  m_elementStatusCodes.SetDigit2(n, static_cast<std::uint16_t>(digit < 0 ? 0 : digit));
}

// Writes the R digit from a number slot unless a digit is already there. For a slot with kind 0
// and quality 7 or 8 it may also change the slot's own status digit, so later readers of the state
// see the new value.
void CountryProcessor::SetResolutionDigitFromResult(std::uint32_t n, ElementResult& s, int index) {
  if (m_elementStatusCodes.GetDigit1(n) != 0) return;
  auto take = [&] {
    if (s.m_i32StatusDigit > 0) m_elementStatusCodes.SetDigit1(n, static_cast<std::uint16_t>(s.m_i32StatusDigit));
  };
  if (s.m_i32Kind != 0 || (s.m_i32Quality != 7 && s.m_i32Quality != 8)) return take();
  bool covered = false;
  for (std::uint64_t k = 0; k < m_termCoverage.Count() && !covered; ++k) {
    // The index is the slot number; one coverage entry with a row from 0 to 7 in that column is
    // enough to count as covered.
    const std::int64_t row = m_termCoverage[k].m_ai64Rows[index];
    covered = row >= 0 && row < 8;
  }
  if (covered || m_eProcessMode == kProcessFastCompletion) return take();
  // Uncovered slots get 2 in place of whatever status digit they had, except in fast completion,
  // where the existing digit is taken.
  s.m_i32StatusDigit = 2;
  m_elementStatusCodes.SetDigit1(n, 2);
}

// Copies slot codes into the matches, since the row positions of X are read from matches only.
// Slots 2, 4 and 5 belong to the first row, 3 and 6 to the second; slots 0 and 1 are not needed
// here because they have positions 8 and 9 of their own.
void CountryProcessor::TakeResultExtCodes(MatchState& state) {
  if (state.m_rows.Count() == 0) return;
  auto takeCode = [](ElementMatch& m, const ElementResult& slot) {
    if (m.m_i32ExtendedCode == 0) {
      if (slot.m_i32Code2 != 0) m.m_i32ExtendedCode = slot.m_i32Code2;
    } else if (m.m_i32ExtendedCode == 13 && slot.m_i32Code2 == 0) {
      m.m_i32ExtendedCode = 0;
    }
  };
  takeCode(state.m_rows[0].m_aMatches[kTermDeliveryService], state.m_aResults[2]);
  takeCode(state.m_rows[0].m_aMatches[kTermBuilding], state.m_aResults[4]);
  takeCode(state.m_rows[0].m_aMatches[kTermSubBuilding], state.m_aResults[5]);
  if (state.m_rows.Count() >= 2) {
    takeCode(state.m_rows[1].m_aMatches[kTermDeliveryService], state.m_aResults[3]);
    takeCode(state.m_rows[1].m_aMatches[kTermSubBuilding], state.m_aResults[6]);
  }
}

// Prepares X for a rebuild. Digits 9, 1 at position 3, and 12 in fast completion with the
// completion flag survive, and the setters then treat them as already taken. Positions from 18 up
// are not touched.
void CountryProcessor::ClearExtDigits() {
  const bool keep12 = m_bCompletionFlag != 0 && m_eProcessMode == kProcessFastCompletion;
  for (std::uint32_t n = 0; n < kPositions; ++n) {
    const int d = m_elementStatusCodes.GetDigit2(n);
    if (d == 9 || (d == 12 && keep12) || (n == 3 && d == 1)) continue;
    m_elementStatusCodes.SetDigit2(n, 0);
  }
}

void CountryProcessor::MarkStrongExtCode(ElementMatch& m, std::uint8_t& flag) {
  // Quality 10 and above counts whatever the score; quality 7 needs at least 900000. The flag is
  // raised even when an existing code prevents the 10, and it is never lowered here, so the caller
  // must initialise it.
  if (m.m_i32Quality > 9 || (m.m_i32Quality == 7 && m.m_i32Score > 899999)) {
    flag = 1;
    if (m.m_i32ExtendedCode == 0) m.m_i32ExtendedCode = 10;
  }
}

// Gives a strong postal code the extended code 10, but only beside a first-row street of kind 3
// and quality 7. It must run before position 0 is read from the postal match. The local flag is
// required by the call and not used further.
void CountryProcessor::ApplyPostalExtRule(MatchState& state) {
  const ElementMatch* street = state.MatchAt(0, kTermStreet);
  if (street == nullptr || street->m_i32Kind != 3 || street->m_i32Quality != 7) return;
  ElementMatch& postal = state.m_emPostalCode;
  if (postal.m_i32ExtendedCode != 0) return;
  std::uint8_t strong = 0;
  MarkStrongExtCode(postal, strong);
}

void CountryProcessor::BuildResolutionCodes(MatchState& state) {
  ElementStatusCodes& codes = m_elementStatusCodes;
  const std::int32_t level = ResultLevel();
  const std::int32_t mode = m_eProcessMode;
  const std::uint64_t rows = state.m_rows.Count();
  // The first nonzero value wins, so the sequence of setR calls below is a priority list. Negative
  // codes are stored as 0 and leave the position open for a later source.
  auto setR = [&](std::uint32_t n, std::int32_t value) {
    if (codes.GetDigit1(n) == 0) codes.SetDigit1(n, static_cast<std::uint16_t>(value < 0 ? 0 : value));
  };
  auto matchAt = [&](std::uint64_t row, std::int64_t group) -> const ElementMatch* {
    return state.MatchAt(row, group);
  };
  if (level < 2 || (mode == kProcessFastCompletion && level != 8)) {
    codes.ResetDigits1();
  } else {
    AdjustStatusCodes(state);
    setR(0, state.m_emPostalCode.m_i32ResolutionCode);
    for (const auto& p : kRowPositions) {
      if (const ElementMatch* m = matchAt(0, p.group)) setR(p.position, m->m_i32ResolutionCode);
    }
    const ElementMatch* street1 = matchAt(0, kTermStreet);
    const ElementResult& house = state.m_aResults[0];
    const AddressRecord& input = GetInputRecord();
    const CandidateRecord* candidate = GetCandidate(state.m_stCurrentCandidate);
    bool noInputParts = input.GetStreetCount() == 0 || input.GetStreetPartCount(0) == 0;
    bool candidateFlags = candidate != nullptr &&
                          (TestBit(candidate->bitSets[0], 0) ||
                           (m_eCountry == Country::kBRA && TestBit(candidate->bitSets[1], 5)));
    // Looks at the first two street entries of the candidate: both must lack parts, or the first
    // alone if there is only one. A missing candidate counts as having none.
    bool noCandidateParts =
        candidate == nullptr || candidate->GetStreetCount() == 0 ||
        (candidate->GetStreetPartCount(0) == 0 &&
         (candidate->GetStreetCount() == 1 || candidate->GetStreetPartCount(1) == 0));
    // Position 8 gets 2 when a street was matched but neither the input nor the candidate has
    // street parts and slot 0 carries no status digit. The quality or score test and the
    // candidate's flag bits narrow this further.
    if (street1 != nullptr && street1->m_i32Kind != 0 && house.m_i32Kind == 0 &&
        house.m_i32StatusDigit == 0 && noInputParts &&
        (house.m_i32Quality == 8 || house.m_i32Quality == 7 || house.m_i32Score == 200000) &&
        !candidateFlags && noCandidateParts) {
      setR(8, 2);
    }
    const ElementMatch* street2 = matchAt(1, kTermStreet);
    // The uncovered-slot rule applies to slot 1 only with a matched second street; without one,
    // the plain setR for position 9 further down still takes its status digit.
    if (rows >= 2 && street2 != nullptr && street2->m_i32Kind != 0) {
      SetResolutionDigitFromResult(9, state.m_aResults[1], 1);
    }
    SetResolutionDigitFromResult(10, state.m_aResults[2], 2);
    SetResolutionDigitFromResult(12, state.m_aResults[4], 4);
    SetResolutionDigitFromResult(14, state.m_aResults[5], 5);
    setR(8, state.m_aResults[0].m_i32StatusDigit);
    setR(9, state.m_aResults[1].m_i32StatusDigit);
    if (rows >= 2) {
      for (const auto& p : kRowPositions) {
        // Second-row matches land on the odd positions, for example locality on 3 and organisation
        // on 17. They precede slots 3 and 6, which therefore fill positions 11 and 15 only if
        // these are still 0.
        if (const ElementMatch* m = matchAt(1, p.group)) setR(p.position + 1, m->m_i32ResolutionCode);
      }
      SetResolutionDigitFromResult(11, state.m_aResults[3], 3);
      SetResolutionDigitFromResult(15, state.m_aResults[6], 6);
    }
    // Nothing set yet: the postal code and the locality give the codes of
    // the area (the level-2 locality only with two or more rows).
    const ElementMatch& postal = state.m_emPostalCode;
    if (!codes.HasNonZeroDigit1() && postal.m_i32Kind != 0 && !postal.m_usText.IsEmpty()) {
      const ElementMatch* locality1 = matchAt(0, kTermLocality);
      const ElementMatch* locality2 = rows >= 2 ? matchAt(1, kTermLocality) : nullptr;
      const bool postalStrong = postal.m_i32Score > 799999;
      // Scores from 800000 count as strong. Postal code 850000 with locality 750000 gives 6 at
      // positions 0 and 2; both below 800000 gives 7. If both are strong, or the locality has no
      // kind, the second-level locality is considered instead.
      bool fallback = locality1 == nullptr || locality1->m_i32Kind == 0;
      if (!fallback) {
        if (locality1->m_i32Score > 799999) {
          if (!postalStrong) {
            codes.SetDigit1(0, 6);
            codes.SetDigit1(2, 6);
          } else {
            fallback = true;
          }
        } else {
          const std::uint16_t v = postalStrong ? 6 : 7;
          codes.SetDigit1(0, v);
          codes.SetDigit1(2, v);
        }
      }
      // The second level is used only when the first locality has quality 8, and its digit goes to
      // position 3 instead of 2. If postal code and second locality are both strong, R stays all
      // zero.
      if (fallback && locality1 != nullptr && locality1->m_i32Quality == 8 &&
          locality2 != nullptr && locality2->m_i32Kind != 0) {
        if (locality2->m_i32Score < 800000) {
          const std::uint16_t v = postalStrong ? 6 : 7;
          codes.SetDigit1(0, v);
          codes.SetDigit1(3, v);
        } else if (!postalStrong) {
          codes.SetDigit1(0, 6);
          codes.SetDigit1(3, 6);
        }
      }
    }
  }

  // In these cases X is emptied and nothing below runs, so the extended codes in the match state
  // stay as matching left them.
  if (ForceStatusCodes() || level == 4 || level == 8 ||
      (level >= 2 && (mode == kProcessCertified || mode == kProcessBatch))) {
    codes.ResetDigits2();
    return;
  }
  // The clearing comes first because the setters skip nonzero digits. The next three calls may
  // change extended codes in the state and therefore must precede the first SetExtDigitFromMatch.
  ClearExtDigits();
  AdjustMalaysianStreet(state);
  TakeResultExtCodes(state);
  ApplyPostalExtRule(state);
  SetExtDigitFromMatch(0, state.m_emPostalCode);
  SetExtDigitFromMatch(1, state.m_emExtra);
  for (const auto& p : kRowPositions) {
    if (const ElementMatch* m = matchAt(0, p.group)) SetExtDigitFromMatch(p.position, *m);
  }
  SetExtDigitFromResult(8, state.m_aResults[0]);
  SetExtDigitFromResult(9, state.m_aResults[1]);
  // An 11 is not reported for the first-row street; the second-row street at position 7 can still
  // show it.
  if (codes.GetDigit2(6) == 11) codes.SetDigit2(6, 0);
  if (rows < 2) return;
  if (m_eCountry == Country::kTWN && rows >= 3) {
    const ElementMatch& third = state.m_rows[2].m_aMatches[kTermLocality];
    ElementMatch& second = state.m_rows[1].m_aMatches[kTermLocality];
    // For Taiwan, a third locality that has a kind but no text is shown through the second one,
    // whose code 0 or 5 becomes 6. This has to happen before the second row is read into position
    // 3.
    if (third.m_i32Kind != 0 && third.m_usText.IsEmpty() &&
        (second.m_i32ExtendedCode == 0 || second.m_i32ExtendedCode == 5)) {
      second.m_i32ExtendedCode = 6;
    }
  }
  for (const auto& p : kRowPositions) {
    if (const ElementMatch* m = matchAt(1, p.group)) SetExtDigitFromMatch(p.position + 1, *m);
  }
  if (rows >= 3) {
    for (const auto& p : kRowPositions) {
      if (p.group != kTermLocality && p.group != kTermProvince && p.group != kTermBuilding &&
          p.group != kTermSubBuilding) {
        continue;
      }
      // The third row has no positions of its own. It shares 3, 5, 13 and 15 with the second row
      // and fills them only where that row left 0.
      if (codes.GetDigit2(p.position + 1) != 0) continue;
      if (const ElementMatch* m = matchAt(2, p.group)) SetExtDigitFromMatch(p.position + 1, *m);
    }
  }
}

void CountryProcessor::MergeStoredResolutionCodes(const CandidateRecord& candidate) {
  ElementStatusCodes& codes = m_elementStatusCodes;
  const ElementStatusCodes& stored = candidate.statusCodes;
  // A 2 at position 14 is dropped when the candidate does have sub-buildings, unless the first
  // sub-building match has quality 8. Doing this before the scan matters: if it was the only R
  // digit, the stored R string is taken over.
  if (candidate.GetSubBuildingCount() != 0 && codes.GetDigit1(14) == 2 && m_matchStates.Count() != 0) {
    const ElementMatch* unit = m_matchStates[0].MatchAt(0, kTermSubBuilding);
    if (unit == nullptr || unit->m_i32Quality != 8) codes.SetDigit1(14, 0);
  }
  bool anyR = false;
  for (std::uint32_t n = 0; n < kPositions; ++n) {
    // X is merged position by position, whereas R below is copied whole and only if every one of
    // its 18 digits is 0, so current and stored R digits never mix.
    if (codes.GetDigit2(n) == 0) codes.SetDigit2(n, static_cast<std::uint16_t>(stored.GetDigit2(n)));
    anyR = anyR || codes.GetDigit1(n) != 0;
  }
  if (!anyR) {
    for (std::uint32_t n = 0; n < kPositions; ++n) {
      codes.SetDigit1(n, static_cast<std::uint16_t>(stored.GetDigit1(n)));
    }
  }
  // Runs after the merge so that a 7 taken from the candidate is removed as well.
  if (m_bCompassWords != 0) {
    for (std::uint32_t n : {2u, 3u}) {
      if (codes.GetDigit2(n) == 7) codes.SetDigit2(n, 0);
    }
  }
}

void CountryProcessor::MarkAdditionalInfoCodes(const CandidateRecord& candidate, MatchState& state) {
  auto mark = [&](std::int64_t group, std::uint32_t level, bool info, bool partInfo) {
    // Levels start at 1 and the matching row is level - 1, so level 0 would wrap around in the
    // unsigned subtraction.
    if (level == 0 || level > 6) return;
    if (info) {
      if (ElementMatch* m = state.MatchAt(level - 1, group)) {
        if (m->m_i32ExtendedCode == 0) m->m_i32ExtendedCode = 6;
      }
    }
    if (!partInfo) return;
    const std::int64_t slot = GetResultSlotIndex(group, level);
    // Number slots exist for two levels of streets, delivery services and buildings and three of
    // sub-buildings. Deeper levels can still mark the match above, but must not index m_aResults.
    const bool valid = slot >= 0 && slot < kNumberSlots &&
                       !((group == kTermStreet || group == kTermDeliveryService || group == kTermBuilding) &&
                         level > 2) &&
                       !(group == kTermSubBuilding && level > 3);
    if (valid && state.m_aResults[slot].m_i32Code2 == 0) state.m_aResults[slot].m_i32Code2 = 6;
  };
  for (std::uint64_t i = 0; i < candidate.streetEntries.Count(); ++i) {
    mark(kTermStreet, LevelOfFlags(candidate.GetStreetLevelFlags(i)),
         !candidate.GetStreetElementList(i, 9).IsEmpty(),
         candidate.GetStreetPartCount(i) != 0 && !candidate.GetStreetPartElementList(i, 0, 4).IsEmpty());
  }
  for (std::uint64_t i = 0; i < candidate.deliveryServiceEntries.Count(); ++i) {
    mark(kTermDeliveryService, LevelOfFlags(candidate.GetDeliveryServiceLevelFlags(i)),
         !candidate.GetDeliveryServiceElementList(i, 7).IsEmpty(),
         candidate.GetDeliveryServicePartCount(i) != 0 &&
             !candidate.GetDeliveryServicePartElementList(i, 0, 4).IsEmpty());
  }
  for (std::uint64_t i = 0; i < candidate.buildingEntries.Count(); ++i) {
    mark(kTermBuilding, LevelOfFlags(candidate.GetBuildingLevelFlags(i)),
         !candidate.GetBuildingElementList(i, 8).IsEmpty(),
         candidate.GetBuildingPartCount(i) != 0 && !candidate.GetBuildingPartElementList(i, 0, 4).IsEmpty());
  }
  for (std::uint64_t i = 0; i < candidate.subBuildingEntries.Count(); ++i) {
    mark(kTermSubBuilding, LevelOfFlags(candidate.GetSubBuildingLevelFlags(i)),
         !candidate.GetSubBuildingElementList(i, 6).IsEmpty(),
         candidate.GetSubBuildingPartCount(i) != 0 &&
             !candidate.GetSubBuildingPartElementList(i, 0, 4).IsEmpty());
  }
}

// Rewrites both strings in place, with bit n of each mask standing for character n; each buffer
// needs at least 18 characters.
void CountryProcessor::ApplyRuleMarks(const CandidateRecord& candidate, char* in, char* rs) {
  const std::uint32_t corrected = candidate.m_ui32ElementPositionMarks;
  const std::uint32_t adjusted = candidate.m_ui32AdjustedPositionMarks;
  for (int n = 0; n < kPositions; ++n) {
    // Position 8 is exempt, and so are positions whose input character is '0', '3' or '4'. If the
    // result level was 0 it is raised to 1. The '7' written here matches none of the cases below,
    // so a corrected position is not adjusted as well.
    if (n != 8 && (corrected >> n & 1u) != 0 && in[n] != '0' && in[n] != '3' && in[n] != '4') {
      in[n] = '4';
      rs[n] = '7';
      if (ResultLevel() != 0) continue;
      SetResultLevel(1);
    }
    if ((adjusted >> n & 1u) == 0) continue;
    // Only 'F', '4' and '1' react to an adjustment mark: 'F' becomes 'E' with input '5', the other
    // two become '2' in both strings.
    if (rs[n] == 'F') {
      rs[n] = 'E';
      in[n] = '5';
    } else if (rs[n] == '4' || rs[n] == '1') {
      rs[n] = '2';
      in[n] = '2';
    }
  }
}

}  // namespace QV

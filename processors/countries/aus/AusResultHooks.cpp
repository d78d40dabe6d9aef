// The Australian and New Zealand hooks of grading, ranking and result
// writing: weak Australian sub-building results counted as partial, the
// preference veto (a New Zealand rural-delivery reading without its house
// number, an Australian unit word that matched another word), a partly
// matched single building moved to the second building level, the
// Australian street levels, and the one-letter address type.

#include "processors/countries/aus/CountryProcessorAUS.h"

namespace QV {
namespace {

// Bit of the run flags: the reference data gave a rural delivery type.
constexpr std::uint32_t kRuralDeliveryWritten = 0x8u;

std::int32_t QualityAt(const MatchState& state, std::uint64_t row, std::int64_t kind) {
  const ElementMatch* m = state.MatchAt(row, kind);
  return m != nullptr ? m->m_i32Quality : 0;
}

std::int32_t ScoreAt(const MatchState& state, std::uint64_t row, std::int64_t kind) {
  const ElementMatch* m = state.MatchAt(row, kind);
  return m != nullptr ? m->m_i32Score : 0;
}

std::int32_t UnitCodeAt(const MatchState& state, std::uint64_t row) {
  const ElementMatch* m = state.MatchAt(row, kTermSubBuilding);
  return m != nullptr ? m->m_i32UnitCode : 0;
}

// Whether a side's street decides nothing further: false without reference
// text; true for a street of quality 6 or less; false for a house number
// of kind 3 or a matched one of quality 7, and for a building of quality 7
// with no score; else true.
bool IsStreetSettled(const CandidateComparison& side) {
  if (side.m_pState == nullptr || side.m_pReference == nullptr ||
      side.m_pReference->m_ausTexts[kReferenceValuesCodes].IsEmpty()) {
    return false;
  }
  const MatchState& s = *side.m_pState;
  if (QualityAt(s, 0, kTermStreet) <= 6) return true;
  const ElementResult& number = s.m_aResults[0];
  if (number.m_i32Kind == 3 || (number.m_i32Kind != 0 && number.m_i32Quality == 7)) return false;
  return !(QualityAt(s, 0, kTermBuilding) == 7 && ScoreAt(s, 0, kTermBuilding) == 0);
}

bool StartsWithRuralDelivery(const UniString& text) {
  return text.StartsWithAscii("R D") || text.StartsWithAscii("RD");
}

}  // namespace

void CountryProcessorAUS::AddRelaxedElementKinds() {
  if (!IsAustralia() || m_referenceKinds.WordCount() == 0) return;
  m_referenceKinds.Words()[0] |= 0x20u | 0x40u;
}

bool CountryProcessorAUS::VetoPreference(CandidateComparison& a, CandidateComparison& b) {
  if (IsClearlyWeakerStreet(a, b)) return true;
  if (a.m_pState == nullptr || b.m_pState == nullptr) return false;
  const MatchState& sa = *a.m_pState;
  const MatchState& sb = *b.m_pState;
  if (IsNewZealand()) {
    const ElementMatch* da = sa.MatchAt(0, kTermDeliveryService);
    const ElementMatch* db = sb.MatchAt(0, kTermDeliveryService);
    return da != nullptr && db != nullptr && StartsWithRuralDelivery(da->m_usText) &&
           db->m_i32Index == da->m_i32Index && QualityAt(sb, 0, kTermStreet) > 6 &&
           sb.m_aResults[0].m_i32Kind != 0 && sa.m_aResults[0].m_i32Kind == 0;
  }
  if (!IsAustralia()) return false;
  if (a.m_ePostal != 1 || a.m_eLocalitySame != 1 || a.m_eStreetSame != 1 || a.m_eBuilding != 1 ||
      a.m_eResult2 != 1 || sa.m_i32Score != sb.m_i32Score) {
    return false;
  }
  if (!IsStreetSettled(a) || !IsStreetSettled(b)) return false;
  if (QualityAt(sa, 0, kTermDeliveryService) != QualityAt(sb, 0, kTermDeliveryService))
    return false;
  if (sa.m_rows.Count() >= 2 && sb.m_rows.Count() >= 2 && UnitCodeAt(sb, 1) == 15 &&
      UnitCodeAt(sa, 1) == 2) {
    return true;
  }
  return UnitCodeAt(sb, 0) == 15 && UnitCodeAt(sa, 0) == 2;
}

void CountryProcessorAUS::PrepareResultRecord(CandidateRecord& candidate, MatchState& state) {
  if (candidate.GetBuildingCount() != 1 || state.m_rows.Count() == 0) return;
  ElementMatch& first = state.m_rows[0].m_aMatches[kTermBuilding];
  if (first.m_i32Kind != 3 || first.m_i32Quality < 7) return;
  candidate.SetBuildingLevel(0, 2);
  candidate.AddBuildingEntry(0x41, 0, 0);
  candidate.SortBuildingEntriesByLevel();
  if (state.m_rows.Count() < 2) state.m_rows.AppendNew();
  ElementMatch& second = state.m_rows[1].m_aMatches[kTermBuilding];
  second.m_i32Kind = 2;
  second.m_i32Quality = 4;
  ElementMatch& moved = state.m_rows[0].m_aMatches[kTermBuilding];
  moved.m_i32Kind = 0;
  moved.m_i32Quality = 8;
}

void CountryProcessorAUS::PrepareStreetLevelMatchesForCountry(CandidateRecord& candidate,
                                                              MatchState& state) {
  if (IsAustralia()) ReleaseUpperStreetLevels(candidate, state, false);
}

void CountryProcessorAUS::SetAddressType(CandidateRecord& result, MatchState& state,
                                         const CandidateReference& /*reference*/) {
  const std::int32_t level = ResultLevel();
  const std::int32_t o = QualityAt(state, 0, kTermOrganization);
  const std::int32_t s = QualityAt(state, 0, kTermStreet);
  const std::int32_t b = QualityAt(state, 0, kTermBuilding);
  const ElementResult& delivery = state.m_aResults[2];
  const char* letter = nullptr;
  if (m_eProcessMode == kProcessFastCompletion ? level >= 7 : level >= 2) {
    letter = "U";
  } else if (o > 6 && s <= 6 && b <= 6) {
    letter = "L";
  } else if (o > 9 || (o == 7 && ScoreAt(state, 0, kTermOrganization) >= 700000)) {
    letter = "F";
  } else if ((delivery.m_i32Score > 0 && delivery.m_i32Quality > 6) ||
             (delivery.m_i32Quality == 0 && QualityAt(state, 0, kTermDeliveryService) > 6)) {
    letter = (m_ui32RunFlags & kRuralDeliveryWritten) != 0 ? "R" : "P";
  } else if (b > 9 || (b == 7 && ScoreAt(state, 0, kTermBuilding) >= 700000)) {
    letter = "B";
  } else if (s >= 10 || (s == 7 && ScoreAt(state, 0, kTermStreet) >= 750000)) {
    letter = "S";
  } else {
    SetAddressTypeByEntries(result);
    return;
  }
  result.resultTexts[kAddressType].AssignLatin1(letter, 1);
}

}  // namespace QV

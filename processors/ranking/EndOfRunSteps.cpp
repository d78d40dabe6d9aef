// Sub-steps of the end of a run over the saved candidate states: dropping
// states a clear locality leader outscores, merging states that differ only
// in their dependent locality (the level repair), marking results that
// hold alternatives, and the clean-score test of the best state.

#include "processors/base/CountryProcessor.h"

#include <algorithm>
#include <vector>

#include "processors/results/StringProbes.h"
#include "processors/search/LookupTextLists.h"
#include "processors/search/ReferenceRecordCodes.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"
#include "words/ProvinceRecognition.h"

namespace QV {
namespace {

ElementMatch& Slot(MatchState& s, std::uint64_t row, std::int64_t kind) {
  return s.m_rows[row].m_aMatches[kind];
}

}  // namespace

void CountryProcessor::DropStatesOfOtherPlaces() {
  const std::uint64_t inUse = std::min<std::uint64_t>(m_stSavedStatesInUse, m_matchStates.Count());
  if (inUse < 2) return;
  const bool provinceGiven = m_inputTermRows[kTermProvince].Count() != 0;
  const auto areaOnly = [this](const MatchState& s) { return !MatchesStreetSide(s); };
  const auto provinceKind = [](const MatchState& s) {
    const ElementMatch* m = s.MatchAt(0, kTermProvince);
    return m != nullptr ? m->m_i32Kind : 0;
  };
  bool asWritten = false;
  for (std::uint64_t i = 0; i < inUse && provinceGiven && !asWritten; ++i) {
    const MatchState& s = m_matchStates[i];
    asWritten = s.m_i32Score > 0 && areaOnly(s) && provinceKind(s) == 6;
  }
  // Where a state names the locality (and the province) as written, an
  // area-only state whose locality matched nothing of the input (one
  // reached through the postal code alone) is no candidate either. With
  // the locality alone against the code, the code's place goes only where
  // it scored no higher than the named one.
  std::int32_t named = 0;
  for (std::uint64_t i = 0; i < inUse; ++i) {
    const MatchState& s = m_matchStates[i];
    if (s.m_i32Score > named && areaOnly(s) && NamesAreaAsWritten(s)) named = s.m_i32Score;
  }
  for (std::uint64_t i = 0; i < inUse; ++i) {
    MatchState& s = m_matchStates[i];
    if (s.m_i32Score <= 0 || !areaOnly(s)) continue;
    const std::int32_t kind = provinceKind(s);
    const ElementMatch* locality = s.MatchAt(0, kTermLocality);
    const bool unnamed = named > 0 && (locality == nullptr || locality->m_i32Score <= 0) &&
                         (provinceGiven || s.m_i32Score <= named);
    if ((asWritten && kind != 0 && kind != 6) || unnamed) s.m_i32Score = 0;
  }
}

void CountryProcessor::DecideLocalityFromPostalCode(MatchState& state) {
  if (m_eProcessMode == kProcessFastCompletion || state.m_i32Score <= 0 || state.m_rows.Count() == 0) return;
  // The certified New Zealand run checks the place letter for letter as
  // typed: its answer stands.
  if (m_eCountry == Country::kNZL && m_eProcessMode == kProcessCertified) return;
  if (m_inputTermRows[kTermLocality].Count() == 0 || m_inputTermRows[kLookupTermRow].Count() == 0) return;
  const ElementMatch& postal = state.m_emPostalCode;
  ElementMatch& locality = Slot(state, 0, kTermLocality);
  if (postal.m_i32Index < 0 || postal.m_i32Kind != 6 || locality.m_i32Index < 0 || locality.m_i32Kind == 6 ||
      locality.m_i32Score >= 860000) {
    return;
  }
  // A typed locality that a lower level of the code holds (a suburb, a
  // district) names that part of the place, not a misspelt place.
  for (std::uint64_t r = 1; r < state.m_rows.Count(); ++r) {
    const ElementMatch& lower = Slot(state, r, kTermLocality);
    if (lower.m_i32Kind != 0 && lower.m_i32Score >= 860000) return;
  }
  // A typed locality that the word index holds as a key (exactly, or
  // with letters dropped from its end) names another place of the file
  // under another's code, judged as such, not a misspelling.
  for (const WordHitList* hits : {&m_candidateSets.FirstWordHits(), &m_candidateSets.SecondWordHits()}) {
    for (std::uint64_t g = 0; g < hits->Count(); ++g) {
      if ((*hits)[g].info.sourceIndex == kTermLocality) return;
    }
  }
  // A code of several places leaves a state for each, and a typed
  // locality that another place of the file answers leaves that place's:
  // every live state must be of this one place under this code.
  const std::uint64_t inUse = std::min<std::uint64_t>(StatesInUse(), m_matchStates.Count());
  for (std::uint64_t i = 0; i < inUse; ++i) {
    const MatchState& other = m_matchStates[i];
    if (other.m_i32Score <= 0) continue;
    const ElementMatch* named = other.MatchAt(0, kTermLocality);
    if (named == nullptr || named->m_i32Index != locality.m_i32Index ||
        other.m_emPostalCode.m_i32Index != postal.m_i32Index) {
      return;
    }
  }
  // The code names the place: the locality is the code's, corrected, at
  // the least score a matched locality is accepted with.
  locality.m_i32Score = 860000;
  locality.m_i32Quality = 7;
  state.m_i32Score = ComputeCandidateScore(state, true, m_ui32CandidateOptions);
}

void CountryProcessor::DropOutscoredByLocality() {
  const std::uint64_t inUse = std::min<std::uint64_t>(m_stSavedStatesInUse, m_matchStates.Count());
  if (inUse == 0) return;
  if (m_matchStates[0].m_i32Score < 0) m_matchStates[0].m_i32Score = 0;
  if (inUse == 1) return;
  // A state without rows has an empty locality and street match.
  const ElementMatch none(m_pAllocator);
  auto slot = [&](std::uint64_t i, std::int64_t kind) -> const ElementMatch& {
    return m_matchStates[i].m_rows.Count() != 0 ? Slot(m_matchStates[i], 0, kind) : none;
  };
  std::uint64_t leader = 0;
  for (std::uint64_t i = 1; i < inUse; ++i) {
    const ElementMatch& lead = slot(leader, kTermLocality);
    if (m_matchStates[i].m_rows.Count() == 0) continue;
    ElementMatch& locality = Slot(m_matchStates[i], 0, kTermLocality);
    if (locality.m_i32Score == kExactScore && lead.m_i32Quality == 13) break;
    if (locality.m_i32Score < 0) {
      locality.m_i32Score = 0;
      if (lead.m_i32Score >= 0) continue;
    }
    if (locality.m_i32Score > lead.m_i32Score && locality.m_i32Quality >= lead.m_i32Quality) {
      leader = i;
    }
  }
  const ElementMatch& lead = slot(leader, kTermLocality);
  if (lead.m_i32Score <= 900000) return;
  std::uint64_t same = 0;
  for (std::uint64_t i = 0; i < inUse; ++i) {
    const ElementMatch& l = slot(i, kTermLocality);
    if (l.m_i32Score == lead.m_i32Score && l.m_i32Quality == lead.m_i32Quality) ++same;
  }
  if (same != 1) return;
  const std::int32_t leadStreet = slot(leader, kTermStreet).m_i32Score;
  const bool leadPostalExact = m_matchStates[leader].m_emPostalCode.m_i32Quality == 13;
  for (std::uint64_t i = 0; i < inUse; ++i) {
    if (i == leader) continue;
    MatchState& s = m_matchStates[i];
    if (leadStreet >= slot(i, kTermStreet).m_i32Score &&
        (s.m_emPostalCode.m_i32Quality != 13 || leadPostalExact)) {
      s.m_i32Score = 0;
    }
  }
}

void CountryProcessor::MergeDependentLocalityStates() {
  const std::uint64_t inUse = std::min<std::uint64_t>(m_stSavedStatesInUse, m_matchStates.Count());
  std::int64_t keeper = -1;
  bool difference = false;
  for (std::uint64_t i = 0; i < inUse; ++i) {
    MatchState& s = m_matchStates[i];
    if (s.m_i32Score == 0) continue;
    if (s.m_aResults[0].m_i32Quality == 7 || s.m_aResults[0].m_i32Quality == 8) return;
    if (s.m_rows.Count() == 0) return;
    if (keeper < 0) {
      keeper = static_cast<std::int64_t>(i);
      continue;
    }
    MatchState& k = m_matchStates[static_cast<std::uint64_t>(keeper)];
    const std::uint64_t ki = static_cast<std::uint64_t>(keeper);
    if (ki >= m_savedReferences.Count() || i >= m_savedReferences.Count() ||
        m_savedReferences[ki].m_i32LookupId != m_savedReferences[i].m_i32LookupId ||
        k.m_emPostalCode.m_i32Index != s.m_emPostalCode.m_i32Index ||
        !SameUnits(Slot(k, 0, kTermLocality).m_usText, Slot(s, 0, kTermLocality).m_usText) ||
        !SameUnits(Slot(k, 0, kTermProvince).m_usText, Slot(s, 0, kTermProvince).m_usText)) {
      return;
    }
    const std::uint64_t keeperRows = k.m_rows.Count();
    const std::uint64_t rows = s.m_rows.Count();
    if (keeperRows == 1 && rows > 1 && Slot(s, 1, kTermLocality).m_i32Quality >= 7) difference = true;
    if (keeperRows > 1 &&
        (rows == 1 || !SameUnits(Slot(k, 1, kTermLocality).m_usText, Slot(s, 1, kTermLocality).m_usText))) {
      difference = true;
    }
  }
  if (!difference) return;
  MatchState& k = m_matchStates[static_cast<std::uint64_t>(keeper)];
  if (k.m_rows.Count() == 1) k.m_rows.AppendNew();
  for (std::uint64_t row = 1; row < k.m_rows.Count(); ++row) {
    ElementMatch& locality = Slot(k, row, kTermLocality);
    locality.Reset(false);
    locality.m_bStrong = 1;
    locality.m_i32ExtendedCode = 1;
  }
  for (std::uint64_t i = static_cast<std::uint64_t>(keeper) + 1; i < inUse; ++i) {
    if (m_matchStates[i].m_i32Score > 0) m_matchStates[i].Reset();
  }
}

// The element of the ambiguity walk: 0-5 row 0's slots, 6 the dependent
// locality (row 1, slot 5), 7 the postal code; null when the row is absent.
static ElementMatch* AmbiguityElement(MatchState& s, int e) {
  if (e == 7) return &s.m_emPostalCode;
  const std::uint64_t row = e == 6 ? 1 : 0;
  if (row >= s.m_rows.Count()) return nullptr;
  return &s.m_rows[row].m_aMatches[e == 6 ? kTermLocality : e];
}

void CountryProcessor::MarkAmbiguousElements() {
  const std::uint64_t inUse = std::min<std::uint64_t>(m_stSavedStatesInUse, m_matchStates.Count());
  auto live = [this](std::uint64_t i) { return m_matchStates[i].m_i32Score > 0; };
  // 1. Exact localities written differently.
  std::int64_t first = -1;
  UniString firstText(m_pAllocator);
  UniString text(m_pAllocator);
  for (std::uint64_t i = 0; i < inUse; ++i) {
    MatchState& s = m_matchStates[i];
    if (!live(i) || s.m_rows.Count() == 0) continue;
    ElementMatch& locality = Slot(s, 0, kTermLocality);
    if (locality.m_i32Quality != 13 || HasCharacterAboveLatin1(locality.m_usText)) continue;
    text.AssignOrClear(locality.m_usText);
    text.ApplyConversionPass(18, m_eCountry);
    if (first < 0) {
      first = static_cast<std::int64_t>(i);
      firstText.AssignOrClear(text);
    } else if (!SameUnits(firstText, text)) {
      m_elementStatusCodes.SetDigit1(2, 4);
      Slot(m_matchStates[static_cast<std::uint64_t>(first)], 0, kTermLocality).m_i32ResolutionCode = 4;
      locality.m_i32ResolutionCode = 4;
      break;
    }
  }
  // 2. Elements whose texts differ between the live states.
  for (int e = 0; e < 8; ++e) {
    const ElementMatch* reference = nullptr;
    bool ambiguous = false;
    for (std::uint64_t i = 0; i < inUse && !ambiguous; ++i) {
      if (!live(i)) continue;
      MatchState& s = m_matchStates[i];
      const ElementMatch* m = AmbiguityElement(s, e);
      if (m == nullptr) continue;
      if (m->m_i32Quality == 13) break;
      if (e < 6 && s.m_rows.Count() >= 2 && s.m_rows[1].m_aMatches[e].m_i32Quality == 13) break;
      if (reference == nullptr && m->m_i32Quality > 6 && !m->m_usText.IsEmpty()) {
        reference = m;
        continue;
      }
      if (m->m_usText.IsEmpty()) continue;
      ambiguous = reference != nullptr ? !SameUnits(m->m_usText, reference->m_usText)
                                       : m->m_i32Quality < 7;
    }
    if (!ambiguous) continue;
    // 3. Every state in use gets its digit where it has none yet.
    for (std::uint64_t i = 0; i < inUse; ++i) {
      MatchState& s = m_matchStates[i];
      ElementMatch* m = AmbiguityElement(s, e);
      if (m == nullptr || m->m_i32ResolutionCode != 0) continue;
      if (m->m_i32Kind == 0) {
        const bool row0Allowed =
            e >= 6 || s.m_rows.Count() < 2 || s.m_rows[1].m_aMatches[e].m_i32Kind == 0;
        const bool dependentAllowed = e != 6 || !m->m_usText.IsEmpty();
        if (row0Allowed && dependentAllowed) m->m_i32ResolutionCode = 2;
      } else if (e != 7 || m_currentElementMatch.m_i32Index == -1) {
        m->m_i32ResolutionCode = 5;
      }
    }
  }
}

bool CountryProcessor::MarkAlternativeResults(MatchState& state) {
  const int count = m_eCountry == Country::kAUS ? 4 : kNumberSlots;
  bool marked = false;
  const bool exactBuilding =
      state.m_rows.Count() != 0 && Slot(state, 0, kTermBuilding).m_i32Quality == 13;
  for (int r = 0; r < count; ++r) {
    ElementResult& result = state.m_aResults[r];
    if (result.m_i32Quality != 3 && result.m_i32Kind != 3) continue;
    if (r == 0 && result.m_i32Kind == 3 && exactBuilding && result.m_i32Quality == 7 &&
        ((m_eCountry == Country::kCZE && IsAllAsciiDigits(Slot(state, 0, kTermBuilding).m_usText)) ||
         m_eCountry == Country::kHKG)) {
      continue;
    }
    result.m_i32StatusDigit = 3;
    marked = true;
  }
  return marked;
}

bool CountryProcessor::HasCleanResultScores(MatchState& state) {
  if (!IsLocalityChainExact(state) || !IsCandidateComplete(state, true) || GetLevelValue() > 1) {
    return false;
  }
  for (const ElementResult& result : state.m_aResults) {
    if (result.m_i32Score == 200000 || result.m_i32Score == 250000 || result.m_i32Score == 500000) {
      return false;
    }
  }
  return true;
}

bool CountryProcessor::HasCorrectedPostalCode(const MatchState& state) {
  const ElementMatch& postal = state.m_emPostalCode;
  return (postal.m_i32Kind == 3 || postal.m_i32Kind == 4) && postal.m_i32Quality == 7 &&
         !postal.m_usText.IsEmpty();
}

bool CountryProcessor::HasCorrectedProvince(const MatchState& state) const {
  const ElementMatch* province = state.MatchAt(0, kTermProvince);
  if (province == nullptr || (province->m_i32Kind != 3 && province->m_i32Kind != 4) ||
      province->m_i32Quality != 7 || province->m_usText.IsEmpty()) {
    return false;
  }
  UniString reference(m_pAllocator, province->m_usText);
  reference.ToUpper();
  const InputTermRow& provinces = m_inputTermRows[kTermProvince];
  for (std::uint64_t i = 0; i < provinces.Count(); ++i) {
    UniString written(m_pAllocator, TermText(provinces[i]));
    written.TrimFull();
    if (written.IsEmpty()) continue;
    UniString code(m_pAllocator);
    GetProvinceAbbreviation(code, m_pAllocator, written, m_eCountry);
    written.ToUpper();
    code.ToUpper();
    if (SameUnits(written, reference) || SameUnits(code, reference)) return false;
  }
  return provinces.Count() != 0;
}

bool CountryProcessor::ReplacesInputStreet(const MatchState& state) const {
  const ElementMatch* street = state.MatchAt(0, kTermStreet);
  if (street == nullptr || street->m_usText.IsEmpty() || m_inputTermRows[kTermStreet].Count() == 0) {
    return false;
  }
  // Put in place of the input's street: unlinked (quality 8), or linked
  // to it by the reference's text alone (match kind 3), as the postal
  // code's one street is held for an input street its name did not find.
  if (street->m_i32Quality == 8 && street->m_pInputTerm == nullptr) return true;
  return street->m_i32Kind == 3 && street->m_pInputTerm != nullptr &&
         street->m_i64InputTermRow == kTermStreet;
}

bool CountryProcessor::RestoreInputPostalCode(MatchState& state) const {
  if (!HasCorrectedPostalCode(state) || m_inputTermRows[kLookupTermRow].Count() == 0) return false;
  // The cache holds this run's matches of the input's code against the
  // postal-code entries the search read: an exact one is the input's own.
  for (std::uint64_t i = 0; i < m_cachedPostalCodeMatches.Count(); ++i) {
    const ElementMatch& own = m_cachedPostalCodeMatches[i].match;
    if (own.m_i32Kind != 6 || own.m_i32Index < 0 || own.m_i32Index == state.m_emPostalCode.m_i32Index) continue;
    state.m_emPostalCode.Assign(own);
    return true;
  }
  return false;
}

void CountryProcessor::DropReferenceStreet(MatchState& state, CandidateReference& reference) const {
  if (state.m_rows.Count() != 0) state.m_rows[0].m_aMatches[kTermStreet].Reset(false);
  // A lower locality level (a district) the input does not name came from
  // that street's record: it goes with the street.
  for (std::uint64_t r = 1; r < state.m_rows.Count(); ++r) {
    ElementMatch& lower = state.m_rows[r].m_aMatches[kTermLocality];
    if (lower.m_i32Kind == 0 && lower.m_pInputTerm == nullptr) lower.Reset(false);
  }
  // A house number compared in that street's range is still the input's,
  // now checked against nothing (match kind 1, as where no range exists).
  const bool numberGiven = state.m_aResults[0].m_i32Kind != 0;
  for (ElementResult& result : state.m_aResults) result.Reset();
  if (numberGiven) state.m_aResults[0].m_i32Kind = 1;
  // The record text is "entries¤codes", code k belonging to entry k ("S1.."
  // a street, "L1.." a locality): the street entries go.
  UniString& text = reference.m_ausTexts[0];
  if (text.FindChar(0x00A4, 0) < 0) return;
  StringList entries(m_pAllocator);
  StringList codes(m_pAllocator);
  if (!SplitLookupText(text, entries, codes)) return;
  std::vector<std::uint32_t> streets;
  std::uint32_t index = 0;
  for (const StringList::Node* node = codes.GetHead(); node != nullptr; node = node->next, ++index) {
    if (CodeUnit(node->text, 0) == u'S') streets.push_back(index);
  }
  for (auto at = streets.rbegin(); at != streets.rend(); ++at) {
    entries.RemoveRange(*at, *at);
    codes.RemoveRange(*at, *at);
  }
  const UniString bar = UniString::ConstructFromUnitsCountedWithAllocator(m_pAllocator, u"|", 1);
  const std::uint32_t count = codes.GetCount();
  UniString kept(m_pAllocator);
  if (count != 0) kept.Append(entries.Join(0, count - 1, bar));
  const char16_t separator = 0x00A4;
  kept.AppendUtf16N(&separator, 1);
  if (count != 0) kept.Append(codes.Join(0, count - 1, bar));
  text.Assign(kept);
  // The house-number range the street's entry gave.
  reference.m_ausTexts[3].AssignUnits(nullptr, 0);
}

}  // namespace QV

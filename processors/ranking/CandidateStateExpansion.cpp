// The expansion of the candidate states in the modes that return several
// results: a state whose reference records offered alternatives becomes
// one state per alternative (each with its own reference, attributes and
// alternatives entry, kept at the same index as the state), an
// organisation the reference only supposes gives a state without it, and
// the level-keep marks of the building matches are settled. Also the step
// that applies one reference record to a state.

#include "processors/base/CountryProcessor.h"

namespace QV {
namespace {

constexpr char16_t kFieldSeparator = 0x00A4;

bool HasUntakenReferencePiece(const MatchState& state) {
  for (const ElementResult& r : state.m_aResults) {
    if (r.m_bRuleFlag == 0 && r.m_i64Count != 0) return true;
  }
  return false;
}

// A building match of row 1 keeps its level only with row 0's.
bool ClearsSecondBuildingKeep(MatchState& state) {
  if (state.m_rows.Count() < 2) return false;
  ElementMatch& first = state.m_rows[0].m_aMatches[kTermBuilding];
  ElementMatch& second = state.m_rows[1].m_aMatches[kTermBuilding];
  if (first.m_bStrong != 0 || second.m_bStrong == 0) return false;
  second.m_bStrong = 0;
  return true;
}

// The organisation of a state copied without it: an unlinked empty match of
// kind 0; row 1's organisation goes as well.
void DropSuppliedOrganization(MatchState& state) {
  ElementMatch* organization = state.MatchAt(0, kTermOrganization);
  if (organization == nullptr) return;
  organization->m_i32Kind = 0;
  if (state.m_rows.Count() >= 2) state.m_rows[1].m_aMatches[kTermOrganization].Reset(false);
}

void MarkOrganizationSupplied(MatchState& state) {
  ElementMatch* organization = state.MatchAt(0, kTermOrganization);
  if (organization == nullptr) return;
  organization->m_bStrong = 0;
  organization->m_i32Quality = 8;
  organization->m_usText.AssignUnits(nullptr, 0);
}

void MakeResultExact(ElementResult& r) {
  if (r.m_i32Quality == 12) {
    r.m_i32Kind = 6;
    r.m_i32Quality = 13;
    r.m_i32Score = 1000000;
  }
}

void DropReferencePiece(ElementResult& r) {
  r.m_i64Value = 0;
  r.m_i64Count = 0;
}

}  // namespace

void CountryProcessor::AlignStateRecords(std::uint64_t n) {
  while (m_matchStates.Count() < n) m_matchStates.AppendNew();
  while (m_savedReferences.Count() < n) m_savedReferences.AppendNew();
  while (m_savedAttributes.Count() < n) m_savedAttributes.AppendNew();
  while (m_rankedAlternatives.Count() < n) m_rankedAlternatives.AppendNew();
}

void CountryProcessor::RemoveStateRecords(std::uint64_t i) {
  m_matchStates.RemoveAt(i);
  m_savedReferences.RemoveAt(i);
  m_savedAttributes.RemoveAt(i);
  m_rankedAlternatives.RemoveAt(i);
}

void CountryProcessor::CopyStateRecords(std::uint64_t from, std::uint64_t to) {
  AlignStateRecords(to + 1);
  m_matchStates[to].Assign(m_matchStates[from]);
  m_savedReferences[to].Assign(m_savedReferences[from]);
  m_savedAttributes[to].Assign(m_savedAttributes[from]);
  // A copy stands for one reference: it offers no alternatives of its own.
  m_rankedAlternatives[to].Clear();
}

void CountryProcessor::ExpandCandidateStates() {
  std::uint64_t inUse = StatesInUse();
  const std::uint64_t maximum =
      MaxResultCount() > 0 ? static_cast<std::uint64_t>(MaxResultCount()) : 0;
  bool expand = false;
  for (std::uint64_t j = 0; j < inUse && j < m_rankedAlternatives.Count(); ++j) {
    if (m_rankedAlternatives[j].Count() != 0 && m_matchStates[j].m_i32Score > 0) {
      expand = true;
      break;
    }
  }
  if (expand) {
    AlignStateRecords(inUse);
    for (std::uint64_t i = 0; i < inUse;) {
      if (m_matchStates[i].m_i32Score < 1) {
        RemoveStateRecords(i);
        --inUse;
      } else {
        ++i;
      }
    }
    m_stSavedStatesInUse = inUse;
    if (inUse >= 2 && inUse < maximum) {
      m_stSavedStatesInUse = AddAlternativeStates(inUse, maximum);
    }
  }
  SettleBuildingLevelKeeps();
}

std::uint64_t CountryProcessor::AddAlternativeStates(std::uint64_t inUse, std::uint64_t maximum) {
  std::uint64_t count = inUse;
  // Reaching the limit ends the walk: more results exist than are given.
  const auto full = [&] {
    if (count < maximum) return false;
    SetCountOverflow();
    return true;
  };
  for (std::uint64_t l = 0; l < inUse; ++l) {
    const bool untaken = HasUntakenReferencePiece(m_matchStates[l]);
    ClearsSecondBuildingKeep(m_matchStates[l]);
    const ElementMatch* organization = m_matchStates[l].MatchAt(0, kTermOrganization);
    const CandidateRecord* candidate = GetCandidate(m_matchStates[l].m_stCurrentCandidate);
    const bool split = organization != nullptr &&
                       (organization->m_bStrong != 0 || organization->m_i32ExtendedCode == 1) &&
                       candidate != nullptr && candidate->GetOrganizationCount() >= 1;
    if (split) {
      CopyStateRecords(l, count);
      MatchState& copy = m_matchStates[count];
      MarkOrganizationSupplied(copy);
      ApplyReferenceRecord(copy, m_savedReferences[count], m_savedReferences[count].m_i32RecordIndex);
      DropSuppliedOrganization(copy);
      ++count;
      if (full()) return count;
    }
    // Copying states below moves no record of state l: the items are read
    // from a copy of its list.
    AlternativeList items(m_pAllocator, m_rankedAlternatives[l]);
    for (std::uint64_t k = 0; k < items.Count(); ++k) {
      const CandidateAlternative& item = items.Items()[k];
      m_stSavedStatesInUse = count;
      if (IsAlternativeRanked(item.m_i32SecondId, item.m_i32LocalityIndex)) continue;
      CopyStateRecords(l, count);
      MatchState& copy = m_matchStates[count];
      CandidateReference& reference = m_savedReferences[count];
      copy.m_stCurrentCandidate = static_cast<std::uint64_t>(item.m_i64Candidate);
      if (ElementMatch* locality = copy.MatchAt(0, kTermLocality)) {
        locality->m_i32Index = item.m_i32LocalityIndex;
      }
      reference.m_i32LookupId = item.m_i32SecondId;
      ReadLocalityText(static_cast<std::uint32_t>(item.m_i32SecondId), reference.m_ausTexts[1]);
      ReadLocalityText(static_cast<std::uint32_t>(item.m_i32LocalityIndex),
                       reference.m_ausTexts[2]);
      if (split) {
        MarkOrganizationSupplied(copy);
        DropSuppliedOrganization(copy);
      }
      if (untaken && copy.m_emPostalCode.m_i32Index != -1 &&
          item.m_i32FirstId != reference.m_i32RecordIndex) {
        ApplyReferenceRecord(copy, reference, item.m_i32FirstId);
      }
      ++count;
      if (full()) return count;
    }
  }
  return count;
}

void CountryProcessor::SettleBuildingLevelKeeps() {
  const std::uint64_t inUse = StatesInUse();
  if (inUse <= 1) return;
  for (std::uint64_t i = 0; i < inUse; ++i) {
    MatchState& s = m_matchStates[i];
    if (!ClearsSecondBuildingKeep(s)) continue;
    const CandidateRecord* candidate = GetCandidate(s.m_stCurrentCandidate);
    if (candidate != nullptr && candidate->GetBuildingCount() < 2) {
      s.m_rows[1].m_aMatches[kTermBuilding].m_i32ResolutionCode = 2;
    }
  }
}

void CountryProcessor::MatchReferenceTexts(UniString, UniString, bool) {}

void CountryProcessor::ApplyReferenceRecord(MatchState& state, CandidateReference& reference,
                                            std::int32_t index) {
  reference.m_i32RecordIndex = index;
  UniString& block = reference.m_ausTexts[kReferenceElementValues];
  block.AssignUnits(nullptr, 0);
  // The country step gets copies: the reference keeps its texts whatever it
  // does with them.
  MatchReferenceTexts(UniString(m_pAllocator, reference.m_ausTexts[2]),
                      UniString(m_pAllocator, reference.m_ausTexts[1]), false);
  const std::int64_t term = FindSearchTerm(kTermOrganization, 0);
  ElementMatch* organization = state.MatchAt(0, kTermOrganization);
  if (term >= 0 && static_cast<std::uint64_t>(term) < m_searchTerms.Count() &&
      organization != nullptr && organization->m_usText.IsEmpty()) {
    const SearchTerm& t = m_searchTerms[static_cast<std::uint64_t>(term)];
    organization->m_usText.AssignOrClear(t.m_usMatchText.IsEmpty() ? t.m_usKeyText : t.m_usMatchText);
    organization->m_i32Quality = 8;
    organization->m_bStrong = 0;
  }
  UniString text(m_pAllocator);
  ZBRL::BitSet filled(m_pAllocator, 8, 8, 1);
  ReadReferencePartBits(static_cast<std::uint32_t>(state.m_emPostalCode.m_i32Index),
                        static_cast<std::uint32_t>(index), text, filled);
  block.AssignOrClear(text);
  const bool withText = !block.IsEmpty();
  for (int k = 0; k < kNumberSlots; ++k) {
    ElementResult& r = state.m_aResults[k];
    const bool handled = r.m_i32Quality != 9 || ((k == 5 || k == 6) && m_bSubBuildingOption != 0);
    if (!withText) {
      if (r.m_i32Quality != 12) continue;
      MakeResultExact(r);
      r.m_bRuleFlag = 1;
      DropReferencePiece(r);
    } else if (r.m_bRuleFlag == 0) {
      if (!handled) continue;
      MakeResultExact(r);
      r.m_bRuleFlag = 1;
      DropReferencePiece(r);
    } else if (r.m_i32Quality == 0) {
      DropReferencePiece(r);
    }
  }
  // The record's fields, one per section, give the results their pieces.
  const char16_t* units = block.GetUnits();
  const std::int64_t length = block.GetUnitLength();
  std::int64_t start = 0;
  for (int field = 0; field < kNumberSlots && start <= length; ++field) {
    std::int64_t end = start;
    while (end < length && units[end] != kFieldSeparator) ++end;
    const std::int64_t r = m_ai64NumberSlotMap[field];
    if (r >= 0 && r < kNumberSlots && TestBit(filled, static_cast<std::uint64_t>(r))) {
      ElementResult& result = state.m_aResults[r];
      if (result.m_i32Quality <= 9) {
        result.m_usText2.AssignUnits(nullptr, 0);
        if (result.m_i32Quality != 9) result.m_bRuleFlag = 0;
        result.m_i64Value = start;
        result.m_i64Count = end - start;
      }
    }
    start = end + 1;
  }
}

}  // namespace QV

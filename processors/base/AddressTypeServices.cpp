// Services that the hooks and country processors call at fixed points of a
// run: the one-letter address type of a result, the delivery-service type
// of a reference record, the status mark of the area matches, the lowering
// of a province written out in full and the street-type words of the first
// candidate.

#include "processors/base/CountryProcessor.h"

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "processors/base/PatternText.h"
#include "processors/search/ValueParts.h"

namespace QV {
namespace {

constexpr std::uint32_t kStreetTypeClass = 0x800;

void SetType(CandidateRecord& result, char letter) {
  const char text[2] = {letter, 0};
  result.resultTexts[kAddressType].AssignLatin1(text, 1);
}

std::int32_t Quality(const MatchState& s, std::uint64_t row, std::int64_t kind) {
  const ElementMatch* m = s.MatchAt(row, kind);
  return m != nullptr ? m->m_i32Quality : 0;
}

std::int32_t Score(const MatchState& s, std::uint64_t row, std::int64_t kind) {
  const ElementMatch* m = s.MatchAt(row, kind);
  return m != nullptr ? m->m_i32Score : 0;
}

// A match of quality above 9, or of quality 7 with a score above `score`.
bool IsStrong(const MatchState& s, std::int64_t kind, std::int32_t score) {
  const std::int32_t q = Quality(s, 0, kind);
  return q > 9 || (q == 7 && Score(s, 0, kind) > score);
}

// A delivery-service number result above quality 6, or without quality
// while the delivery-service match of its level is.
bool IsDeliveryResult(const MatchState& s, int slot, std::uint64_t row) {
  const ElementResult& r = s.m_aResults[slot];
  return r.m_i32Quality > 6 || (r.m_i32Quality == 0 && Quality(s, row, kTermDeliveryService) > 6);
}

// Whether one of `entries` holds text in any of its lists or has a number
// part. The matching steps leave empty street and building entries on a
// candidate as places to write into; those do not make an address a street
// address.
template <typename Entries, typename PartCount>
bool AnyEntryHoldsText(const Entries& entries, std::uint64_t count, PartCount parts) {
  for (std::uint64_t i = 0; i < count; ++i) {
    if (parts(i) != 0) return true;
    for (int e = 0; e < Entries::Entry::kListCount; ++e) {
      if (!entries[i].List(e).IsEmpty()) return true;
    }
  }
  return false;
}

}  // namespace

void CountryProcessor::SetAddressTypeByEntries(CandidateRecord& result) {
  const auto streetParts = [&](std::uint64_t i) { return result.GetStreetPartCount(i); };
  const auto buildingParts = [&](std::uint64_t i) { return result.GetBuildingPartCount(i); };
  const bool street =
      AnyEntryHoldsText(result.streetEntries, result.GetStreetCount(), streetParts) ||
      AnyEntryHoldsText(result.buildingEntries, result.GetBuildingCount(), buildingParts) ||
      result.GetDeliveryServiceCount() == 0;
  SetType(result, street ? 'S' : 'P');
}

void CountryProcessor::SetAddressType(CandidateRecord& result, MatchState& state,
                                      const CandidateReference& reference) {
  const std::int32_t level = ResultLevel();
  if (m_eProcessMode == kProcessFastCompletion ? level >= 7 : level >= 2) {
    SetType(result, 'U');
    return;
  }
  const ElementMatch* organization = state.MatchAt(0, kTermOrganization);
  const std::int32_t o = organization != nullptr ? organization->m_i32Quality : 0;
  const bool changed = organization != nullptr && organization->m_bChanged != 0;
  if (!reference.m_ausTexts[kReferenceValuesCodes].IsEmpty() && (o > 6 || changed)) {
    // The match state's term flags are the candidate's flag word.
    if ((Quality(state, 0, kTermStreet) <= 6 && Quality(state, 0, kTermBuilding) <= 6) ||
        state.m_i32OutcomeFlags == 16) {
      SetType(result, 'L');
      return;
    }
  }
  if (o > 9 || (o == 7 && Score(state, 0, kTermOrganization) > 699999)) {
    SetType(result, 'F');
  } else if (IsDeliveryResult(state, 2, 0)) {
    SetType(result, 'P');
  } else if (IsStrong(state, kTermBuilding, 699999)) {
    SetType(result, 'B');
  } else if (IsStrong(state, kTermStreet, 749999)) {
    SetType(result, 'S');
  } else if (state.m_aResults[3].m_i32Quality > 6 ||
             (state.m_aResults[3].m_i32Quality == 0 && state.m_rows.Count() >= 2 &&
              Quality(state, 1, kTermDeliveryService) > 6)) {
    SetType(result, 'P');
  } else {
    SetAddressTypeByEntries(result);
  }
}

void CountryProcessor::GetDeliveryServiceTypeCode(UniString& out, const UniString& valuesCodes) {
  UniString separator(m_pAllocator);
  separator.AppendCodePoint(0xA4);
  UniString values(m_pAllocator);
  UniString codes(m_pAllocator);
  if (!valuesCodes.SplitAtString(separator, values, codes)) return;
  const std::vector<UniString> valueList = SplitPieces(m_pAllocator, values, u'|', true);
  const std::vector<UniString> codeList = SplitPieces(m_pAllocator, codes, u'|', true);
  for (std::size_t i = 0; i < codeList.size(); ++i) {
    const UniString& code = codeList[i];
    if (code.GetCharLength() < 2 || code.CodePointAt(0) != u'D' || code.CodePointAt(1) != u'1') continue;
    if (i >= valueList.size()) return;
    const UniString& value = valueList[i];
    const std::int32_t first = value.FindChar(u'_', 0);
    const std::int32_t second = first < 0 ? -1 : value.FindChar(u'_', first + 1);
    if (second > first) out = UniString::ConstructSubstring(value, first + 1, second - first - 1);
    return;
  }
}

// True when the input's postal codes and its level-1 locality words were
// both found in the reference index, yet no reference id lies under both.
static bool AreaGroupsLackIds(const CandidateSetStore& sets) {
  return sets.PostalCodeHits().Count() != 0 && sets.FirstWordHits().Count() != 0 &&
         !sets.HasPostalCodeSets();
}

void CountryProcessor::MarkAreaMatchStatus(MatchState& state) {
  const std::int32_t level = ResultLevel();
  if ((m_eProcessMode == kProcessFastCompletion || m_eProcessMode == kProcessInteractive) &&
      level != 2 && level != 3 && level != 4 && level != 8) {
    return;
  }
  ElementMatch* locality = state.MatchAt(0, kTermLocality);
  ElementMatch& postal = state.m_emPostalCode;
  if (locality == nullptr || locality->m_i32Kind == 0 || postal.m_i32Kind == 0) return;
  if (!AreaGroupsLackIds(m_candidateSets)) return;
  const ElementMatch* upper = state.MatchAt(1, kTermLocality);
  if (upper != nullptr && upper->m_i32Status != 0) return;
  if (locality->m_i32Status == 0) locality->m_i32Status = 6;
  if (postal.m_i32Status == 0 || postal.m_i32Status == 7) postal.m_i32Status = 6;
}

void CountryProcessor::LowerLongProvinceMatch(const AddressRecord& record, std::uint64_t province,
                                              MatchState& state) {
  if (province >= record.GetProvinceCount()) return;
  if (!record.GetProvinceElementList(province, 2).IsEmpty()) return;
  UniString text = record.GetProvinceElementList(province, 0).JoinText();
  if (text.IsEmpty()) text = record.GetProvinceElementList(province, 3).JoinText();
  ElementMatch* match = state.MatchAt(0, kTermProvince);
  if (match == nullptr || text.GetCharLength() <= 3) return;
  LowerElementMatch(*match);
}

void CountryProcessor::CollectStreetTypeWords(const CandidateRecord& candidate) {
  for (std::uint64_t i = 0; i < candidate.GetStreetCount(); ++i) {
    UniString word = candidate.GetStreetElementList(i, 4).JoinText();
    UpperCaseIfNeeded(word);
    if (word.IsEmpty()) continue;
    UniString probe(word);
    std::uint32_t entry = 0;
    if ((LookupWordClass(probe, m_eCountry, false, entry) & kStreetTypeClass) == 0) continue;
    const std::uint32_t value = GetDictionaryEntryValue(static_cast<std::int32_t>(entry), kStreetTypeClass);
    if ((value & 1u) != 0) {
      m_usStreetTypeWordA.Assign(word);
    } else if ((value & 2u) != 0) {
      m_usStreetTypeWordB.Assign(word);
    }
  }
  m_bBothStreetTypeWords = !m_usStreetTypeWordA.IsEmpty() && !m_usStreetTypeWordB.IsEmpty() ? 1 : 0;
}

}  // namespace QV

// Residue words of an Irish or British result get a second chance: a word
// that the first candidate holds as a contact or sub-building, or that can
// serve as an organisation or building name, moves into that element; a
// word carrying the input's locality or province text upgrades that match
// and stays in the residue.
//
// Without a first candidate (an empty candidate list) the candidate holds
// nothing, so only the building, organisation and contact fallbacks apply.

#include "processors/base/CountryProcessor.h"

#include "words/KeywordHelpers.h"

namespace QV {
namespace {

constexpr std::uint32_t kOrganizationToken = 8192;
constexpr std::uint32_t kLocalityToken = 32;
constexpr std::uint32_t kProvinceToken = 128;

void UpperCase(UniString& text) {
  if (text.GetClassFlags() & CC_LOWER) text.ToUpper();
}

bool Occurs(const UniString& needle, const UniString& text) {
  return !needle.IsEmpty() && text.Find(needle, 0) >= 0;
}

}  // namespace

void CountryProcessor::RedistributeResidueEntries(CandidateRecord& result, MatchState& state) {
  if (m_bIgnoreCandidateIndex == 0 || result.GetResidueCount() == 0) return;
  const CandidateRecord* first = m_candidates.Count() != 0 ? &m_candidates[0] : nullptr;
  const AddressRecord& input = GetInputRecord();
  if (state.m_rows.Count() == 0) state.m_rows.AppendNew();
  ElementMatch& locality = state.m_rows[0].m_aMatches[kTermLocality];
  ElementMatch& province = state.m_rows[0].m_aMatches[kTermProvince];
  const bool firstHasOrganization = first != nullptr && first->GetOrganizationCount() != 0;
  const bool firstHasContact = first != nullptr && first->GetContactCount() != 0;
  const bool firstHasSubBuilding = first != nullptr && first->GetSubBuildingCount() != 0;

  // An entry that is taken leaves the list, so the index stays; every pass
  // either advances or shrinks the residue, which bounds the walk.
  for (std::uint64_t i = 0; i < result.GetResidueCount();) {
    UniString t = result.GetResidueElementList(i, 0).JoinText();
    UpperCase(t);
    if (t.IsEmpty() || t.EqualsAscii("THE")) {
      ++i;
      continue;
    }
    const std::uint32_t token = result.GetResidueTokenInfo3(i);
    if (token == kOrganizationToken && firstHasOrganization) {
      UniString o = first->GetOrganizationElementList(0, 3).JoinText();
      if (o.IsEmpty()) o = first->GetOrganizationElementList(0, 2).JoinText();
      UpperCase(o);
      if (Occurs(o, t)) {
        ++i;
        continue;
      }
    } else if (token == kLocalityToken || token == kProvinceToken) {
      const bool isLocality = token == kLocalityToken;
      ElementMatch& match = isLocality ? locality : province;
      const bool present = isLocality ? input.GetLocalityCount() != 0 : input.GetProvinceCount() != 0;
      if (match.m_i32Quality == 8 && present) {
        UniString area(m_pAllocator);
        if (isLocality) {
          input.GetLocalityText(0, area, false);
        } else {
          input.GetProvinceText(0, area);
        }
        UpperCase(area);
        if (Occurs(area, t)) {
          match.m_i32Kind = 3;
          match.m_i32Quality = 7;
        }
      }
      ++i;
      continue;
    }

    bool taken = false;
    if (result.GetOrganizationCount() == 0 && firstHasOrganization) {
      result.AddOrganization(t, 0);
      taken = true;
    }
    if (!taken && result.GetContactCount() == 0 && firstHasContact) {
      UniString contact(m_pAllocator);
      first->GetContactText(0, contact);
      UpperCase(contact);
      if (contact.HasSameUnits(t)) {
        result.AddRecipientEntry(t, 0);
        taken = true;
      }
    }
    if (!taken && result.GetSubBuildingCount() == 0 && firstHasSubBuilding) {
      UniString unit(m_pAllocator);
      first->AddressRecord::GetSubBuildingText(0, unit, true);
      UpperCase(unit);
      if (unit.HasSameUnits(t)) {
        result.AddSubBuilding(t, 0);
        taken = true;
      }
    }
    if (!taken) {
      UniString word(t);
      const bool keyword = t.FindChar(u' ', 0) < 0 && (IsElementKeyword(word, m_eCountry, 3, false) ||
                                                       IsElementKeyword(word, m_eCountry, 4, false));
      if (!keyword) {
        if (result.GetBuildingCount() < 2) {
          result.AddBuilding(t, 0, 0);
          taken = true;
        } else if (result.GetOrganizationCount() == 1) {
          result.AddOrganization(t, 0);
          taken = true;
        } else if (result.GetContactCount() == 0) {
          result.AddRecipientEntry(t, 0);
          taken = true;
        }
      }
    }
    if (taken) {
      result.residueEntries.RemoveAt(i);
    } else {
      ++i;
    }
  }
}

}  // namespace QV

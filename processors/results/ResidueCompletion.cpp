// What is left over in a result record: an unconfirmed postal code where
// the reference data has none, input words that no reference element
// accounts for (into the residue), and residue words that merely repeat an
// element of the result (taken back into that element).

#include "processors/base/CountryProcessor.h"

#include "processors/base/PatternText.h"
#include "processors/base/ProcessorUtilities.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::uint32_t kResidueFlags = 0x80000000u;
// Bits of the switch word for the levels 1 to 5 of locality input terms.
constexpr std::uint32_t kLocalityLevelSwitches[5] = {0x2000000, 0x4000000, 0x8000000, 0x10000000,
                                                     0x20000000};

bool IsBlankText(const UniString& text) {
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(text.GetCharLength()); ++i) {
    if (text.CodePointAt(i) != ' ') return false;
  }
  return true;
}

UniString Upper(const UniString& text) {
  UniString out(text);
  UpperCaseIfNeeded(out);
  return out;
}

bool EqualsEither(const UniString& text, const UniString& r, const UniString* s) {
  const UniString upper = Upper(text);
  return (!upper.IsEmpty() && upper.HasSameUnits(r)) || (s != nullptr && !upper.IsEmpty() && upper.HasSameUnits(*s));
}

}  // namespace

void CountryProcessor::MoveUnmatchedInputToResidue(MatchState& state, std::uint64_t n) {
  if (n >= m_results.Count()) return;
  CandidateRecord& result = m_results[n];
  if ((m_usElementPresence & 0x4) == 0 && result.GetPostalCodeCount() != 0 &&
      result.GetPostalCodeLevelFlags(0) != 0) {
    if (m_eCountry == Country::kIRL) {
      m_ui32ElementFlags |= 1;
    } else {
      UniString code(m_pAllocator);
      result.GetPostalCodeText(0, code);
      if (!code.IsEmpty() && !IsBlankText(code)) {
        state.m_emPostalCode.m_i32Kind = 3;
        state.m_emPostalCode.m_i32Quality = 6;
      }
      while (result.postalCodeEntries.Count() != 0) ErasePostalCodeEntry(result, 0);
    }
  }
  const std::uint64_t candidate = state.m_stCurrentCandidate;
  UniString text(m_pAllocator);
  for (std::int64_t r = kTermLocality; r <= kTermPostalCode; ++r) {
    InputTermRow& terms = m_inputTermRows[r];
    for (std::uint64_t t = 0; t < terms.Count(); ++t) {
      const InputTerm& term = terms[t];
      const bool secondLevelOpen = r == kTermLocality && state.m_rows.Count() >= 2 &&
                                   state.m_rows[1].m_aMatches[kTermLocality].m_i32Quality == 6 &&
                                   term.m_i64Level == 2;
      if (!secondLevelOpen && (terms.Count() == 1 || HasInputElement(r))) continue;
      if (m_eCountry == Country::kFRA &&
          (term.m_i64Level == 2 ||
           (r == kTermLocality && state.m_rows.Count() != 0 &&
            state.m_rows[0].m_aMatches[kTermLocality].m_bLocked != 0))) {
        continue;
      }
      if (!TestBit(term.m_bsCandidates, candidate)) continue;
      if (r == kTermLocality && term.m_i64Level >= 1) {
        bool excluded = false;
        for (std::int64_t l = 1; l <= term.m_i64Level && l <= 5 && !excluded; ++l) {
          excluded = (m_ui32CountrySwitches & kLocalityLevelSwitches[l - 1]) != 0;
        }
        if (excluded) continue;
      }
      if (IsInputTermMatched(state, r, static_cast<std::int64_t>(t), false)) continue;
      const UniString name = Upper(term.m_usEntryText);
      bool moved = false;
      if (r == kTermLocality) {
        for (std::uint64_t i = result.localityEntries.Count(); i > 1 && !moved; --i) {
          result.GetLocalityText(i - 1, text, true);
          if (Upper(text).HasSameUnits(name)) {
            result.MoveLocalityToResidue(i - 1, false);
            moved = true;
          }
        }
      }
      if (!moved && !term.m_usEntryText.IsEmpty() && !result.ResidueContains(term.m_usEntryText)) {
        const std::uint64_t e = result.AddResidueEntry(kResidueFlags, 0);
        result.SetResidueElementListText(e, 1, term.m_usEntryText);
      }
    }
  }
}

void CountryProcessor::AbsorbResidueDuplicates(MatchState& state, std::uint64_t n) {
  if (n >= m_results.Count()) return;
  CandidateRecord& result = m_results[n];
  const std::uint64_t candidate = state.m_stCurrentCandidate;
  UniString text(m_pAllocator);
  std::uint64_t k = 0;  // the search-text count, advancing with every residue entry
  for (std::uint64_t i = 0; i < result.GetResidueCount(); ++k) {
    UniString residue(m_pAllocator);
    result.GetResidueText(i, residue);
    UpperCaseIfNeeded(residue);
    const std::uint64_t si = k < 5 ? k : 5;
    const IndexedText* search = si < state.m_texts.Count() ? &state.m_texts[si] : nullptr;
    UniString searchText(m_pAllocator);
    if (search != nullptr) searchText = Upper(search->m_usText);
    const UniString* s = search != nullptr && !searchText.IsEmpty() ? &searchText : nullptr;
    auto rowMatch = [&](std::uint32_t level, std::int64_t group) -> ElementMatch* {
      return level >= 1 && level <= 6 ? state.MatchAt(level - 1, group) : nullptr;
    };
    std::int64_t group = -1;
    std::uint32_t level = 0;
    std::uint64_t entry = 0;
    std::int32_t similarity = 1000000;
    bool equal = true;
    for (std::uint64_t j = 0; j < result.streetEntries.Count() && group < 0; ++j) {
      const std::uint32_t l = LevelOfFlags(result.GetStreetLevelFlags(j));
      const ElementMatch* m = rowMatch(l, kTermStreet);
      if (l == 0 || (m != nullptr && (m->m_usText.IsEmpty() || m->m_pInputTerm != nullptr))) continue;
      result.AddressRecord::GetStreetText(j, text, false, false);
      if (EqualsEither(text, residue, s)) group = kTermStreet, level = l, entry = j;
    }
    for (std::uint64_t j = 0; j < result.localityEntries.Count() && group < 0; ++j) {
      const std::uint32_t l = LevelOfFlags(result.GetLocalityLevelFlags(j));
      if (l == 0) continue;
      while (state.m_rows.Count() < l) state.m_rows.AppendNew();
      ElementMatch& m = state.m_rows[l - 1].m_aMatches[kTermLocality];
      if (m_eCountry != Country::kGBR && m.m_pInputTerm != nullptr &&
          TestBit(m.m_pInputTerm->m_bsCandidates, candidate)) {
        continue;
      }
      result.GetLocalityText(j, text, true);
      if (EqualsEither(text, residue, s)) {
        group = kTermLocality, level = l, entry = j;
        break;
      }
      const std::int32_t score = ScoreTextPair(Upper(text), residue);
      if (score >= 900000 && score >= m.m_i32Score) {
        group = kTermLocality, level = l, entry = j, similarity = score, equal = false;
      }
    }
    for (std::uint64_t j = 0; j < result.provinceEntries.Count() && group < 0; ++j) {
      const std::uint32_t l = LevelOfFlags(result.GetProvinceLevelFlags(j));
      const ElementMatch* m = rowMatch(l, kTermProvince);
      if (l == 0 || (m != nullptr && m->m_pInputTerm != nullptr)) continue;
      text = result.GetProvinceElementList(j, 3).JoinText();
      if (text.IsEmpty()) text = result.GetProvinceElementList(j, 2).JoinText();
      if (EqualsEither(text, residue, s)) group = kTermProvince, level = l, entry = j;
    }
    for (std::uint64_t j = 0; j < result.buildingEntries.Count() && group < 0; ++j) {
      const std::uint32_t l = LevelOfFlags(result.GetBuildingLevelFlags(j));
      const ElementMatch* m = rowMatch(l, kTermBuilding);
      if (m == nullptr || m->m_i32Quality != 8) continue;
      result.AddressRecord::GetBuildingText(j, text, true, false);
      if (EqualsEither(text, residue, s)) group = kTermBuilding, level = l, entry = j;
    }
    for (std::uint64_t j = 0; j < result.organizationEntries.Count() && group < 0; ++j) {
      const std::uint32_t l = result.GetOrganizationLevel(j);
      const ElementMatch* m = l <= 3 ? rowMatch(l, kTermOrganization) : nullptr;
      if (m == nullptr || m->m_i32Quality != 8) continue;
      result.GetOrganizationText(j, text);
      if (EqualsEither(text, residue, s)) group = kTermOrganization, level = l, entry = j;
    }
    if (group < 0 && m_eCountry == Country::kJPN && result.GetStreetCount() == 1 &&
        result.GetStreetPartCount(0) == 0 && IsAllDigits(residue) && !residue.IsEmpty()) {
      result.SetStreetPartElementListText(0, result.AddStreetPart(0, 0, 0), 0, residue);
      state.m_aResults[0].m_i32Kind = 2;
      state.m_aResults[0].m_i32Quality = 4;
      result.residueEntries.RemoveAt(i);
      continue;
    }
    if (group < 0) {
      ++i;
      continue;
    }
    const std::int64_t position = result.GetResidueTokenInfo1(i);
    switch (group) {
      case kTermStreet: result.SetStreetTokenInfo1(entry, position); break;
      case kTermLocality: result.SetLocalityTokenInfo1(entry, position); break;
      case kTermProvince: result.SetProvinceTokenInfo1(entry, position); break;
      case kTermBuilding: result.SetBuildingTokenInfo1(entry, position); break;
      default: result.SetOrganizationTokenInfo1(entry, position); break;
    }
    result.residueEntries.RemoveAt(i);
    while (state.m_rows.Count() < level) state.m_rows.AppendNew();
    ElementMatch& m = state.m_rows[level - 1].m_aMatches[group];
    if (group == kTermLocality && !equal && similarity < 1000000) {
      m.m_i32Kind = 4;
      m.m_i32Quality = 7;
      m.m_i32Score = similarity;
      SubtractClampedAtZero(state.m_i32Score, 10000);
    } else {
      m.m_i32Kind = 6;
      m.m_i32Quality = 13;
      m.m_i32Score = 1000000;
    }
    if (search != nullptr && search->m_i64Index2 >= 1) {
      ElementMatch* origin = state.MatchAt(static_cast<std::uint64_t>(search->m_i64Index2 - 1), search->m_i64Index1);
      if (origin != nullptr && origin->m_i32Quality == 6) origin->Reset(false);
    }
    ComputeCandidateScore(state, false, m_ui32ScoreOptions);
  }
}

}  // namespace QV

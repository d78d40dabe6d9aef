// The last country repairs of a result record. Turkish addresses often name
// a main street (CADDE) and the side street (SOKAK) that holds the house:
// the street levels and their status characters are reordered so that the
// street with the house comes first. Spanish sub-buildings come as
// staircase, floor and door: sub-buildings whose type word is none of the
// Spanish ones are emptied (their text kept as residue when they were not
// matched at all), bare numbered ones get the type word of their level, and
// their status characters follow. While candidates are evaluated, the
// strongest street matched through a term of each of the two street-type
// words is kept for the reordering.

#include "processors/base/CountryProcessor.h"

#include <utility>

#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Status positions of the street levels, their house numbers and the
// sub-building levels.
constexpr int kStreet1 = 6;
constexpr int kStreet2 = 7;
constexpr int kNumber1 = 8;
constexpr int kNumber2 = 9;

bool EndsWithWord(const UniString& text, const char* word) { return text.EndsWithAscii(word); }

void Exchange(char* status, int a, int b) { std::swap(status[a], status[b]); }

std::int32_t QualityOf(const MatchState& state, std::uint64_t row, std::int64_t kind) {
  const ElementMatch* m = state.MatchAt(row, kind);
  return m == nullptr ? 0 : m->m_i32Quality;
}
std::int32_t KindOf(const MatchState& state, std::uint64_t row, std::int64_t kind) {
  const ElementMatch* m = state.MatchAt(row, kind);
  return m == nullptr ? 0 : m->m_i32Kind;
}

bool IsSpanishUnitWord(const UniString& word) {
  for (const char* w : {"ESCALERA", "PLANTA", "PISO", "PUERTA"}) {
    if (word.EqualsAscii(w)) return true;
  }
  return false;
}

// The Spanish repair of sub-building level k + 1 (k = 0, 1, 2).
void AdjustSpanishSubBuilding(CandidateRecord& result, const MatchState& state, std::uint64_t k) {
  static const char* const kDefaultTypes[3] = {"ESCALERA", "PLANTA", "PUERTA"};
  const std::uint64_t b = result.FindSubBuildingEntryByLevel(std::uint32_t{1} << k, false);
  if (b >= result.subBuildingEntries.Count()) return;
  const ElementResult& e = state.m_aResults[5 + k];
  UniString moved(result.GetAllocator());
  if (e.m_i32Quality == 0 || e.m_i32Quality > 6) {
    UniString type = result.GetSubBuildingElementList(b, 2).JoinText();
    ToUpperIfLower(type);
    if (!type.IsEmpty() && !IsSpanishUnitWord(type)) {
      if (e.m_i32Quality == 0) {
        result.AddressRecord::GetSubBuildingText(b, moved, false);
        const std::uint64_t r = result.AddResidueEntry(0x80000000u, 0);
        result.SetResidueElementListText(r, 1, moved);
      }
      result.ClearSubBuildingEntry(b);
    }
  }
  const int p = k == 0 ? 14 : 15;
  if (result.AreSubBuildingElementsEmpty(b) && result.GetSubBuildingPartCount(b) != 0) {
    UniString type(result.GetAllocator());
    type.AppendAscii(kDefaultTypes[k]);
    result.SetSubBuildingElementListText(b, 2, type);
  } else if (moved.IsEmpty()) {
    return;
  }
  char* is = result.elementInputStatus;
  char* rs = result.elementResultStatus;
  if (!moved.IsEmpty()) {
    if (is[p] > '0') is[p] = rs[p] = '3';
  } else if (rs[p] == 'F') {
    is[p] = '5';
    rs[p] = 'E';
  } else if (rs[p] == '4') {
    is[p] = rs[p] = '2';
  }
}

}  // namespace

// The first candidate's two streets tell the street-type words of the
// address.
void CountryProcessor::MergeTwoStreets(CandidateRecord& candidate) { CollectStreetTypeWords(candidate); }

void CountryProcessor::KeepTurkishStreetTypeStreets(const MatchState& state) {
  if (m_eCountry != Country::kTUR || m_bBothStreetTypeWords == 0) return;
  const ElementMatch* street = state.MatchAt(0, kTermStreet);
  if (street == nullptr || street->m_i32Score <= 879999) return;
  const ElementMatch* locality = state.MatchAt(0, kTermLocality);
  if (state.m_emPostalCode.m_i32Quality != 13 &&
      (locality == nullptr || locality->m_i32Score <= 879999)) {
    return;
  }
  if (street->m_i64InputTermColumn < 0) return;
  const auto column = static_cast<std::uint64_t>(street->m_i64InputTermColumn);
  if (TestBit(m_bsStreetTypeTermsA, column) && street->m_i32Kind > m_i32StreetTypeStatusA) {
    m_i32StreetTypeStatusA = street->m_i32Kind;
    m_usStreetTypeStreetA.Assign(street->m_usText);
  }
  if (TestBit(m_bsStreetTypeTermsB, column) && street->m_i32Kind > m_i32StreetTypeStatusB) {
    m_i32StreetTypeStatusB = street->m_i32Kind;
    m_usStreetTypeStreetB.Assign(street->m_usText);
  }
}

void CountryProcessor::FinishCountryResult(CandidateRecord& result, MatchState& state) {
  char* is = result.elementInputStatus;
  char* rs = result.elementResultStatus;
  if (m_eCountry == Country::kTUR && result.streetEntries.Count() == 2 && state.m_rows.Count() > 1) {
    const std::uint64_t s1 = result.FindStreetEntryByLevel(0x1, false);
    const std::uint64_t s2 = result.FindStreetEntryByLevel(0x2, false);
    const std::uint64_t n = result.streetEntries.Count();
    const ElementMatch* street = state.MatchAt(0, kTermStreet);
    if (s1 < n && s2 < n && street != nullptr &&
        (street->m_i32Quality > 6 || result.GetStreetPartCount(s1) != 0)) {
      const UniString& t = street->m_usText;
      const bool s1Numbered = result.GetStreetPartCount(s1) != 0;
      const bool s2Numbered = result.GetStreetPartCount(s2) != 0;
      if (EndsWithWord(t, " CADDE")) {
        if (!s1Numbered && s2Numbered && rs[kNumber2] == '0') {
          if (rs[kNumber1] == '0') {
            is[kNumber2] = '2';
            rs[kNumber2] = '4';
          } else {
            rs[kNumber2] = rs[kNumber1];
            rs[kNumber1] = '0';
            Exchange(is, kNumber1, kNumber2);
          }
        }
      } else if (EndsWithWord(t, " SOKAK") && EndsWithWord(m_usStreetTypeStreetB, " SOKAK")) {
        const std::int32_t second = KindOf(state, 1, kTermStreet);
        if (m_i32StreetTypeStatusA < 4 || second == 0 || second > 2) {
          Exchange(is, kStreet1, kStreet2);
          Exchange(rs, kStreet1, kStreet2);
        } else {
          is[kStreet2] = is[kStreet1];
          rs[kStreet2] = rs[kStreet1];
          is[kStreet1] = static_cast<char>('0' + (m_i32StreetTypeStatusA % 10));
          rs[kStreet1] = '9';
          if (second != 6) {
            result.ClearStreetEntry(s2);
            result.SetStreetElementListText(s2, 2, m_usStreetTypeStreetA);
          }
        }
        Exchange(is, kNumber1, kNumber2);
        Exchange(rs, kNumber1, kNumber2);
        result.SetStreetLevel(s1, 2);
        result.SetStreetLevel(s2, 1);
        if (result.GetStreetPartCount(s1) != 0 && result.GetStreetPartCount(s2) == 0 &&
            rs[kNumber1] != '0') {
          is[kNumber1] = rs[kNumber1] = '0';
        }
        result.SortStreetEntriesByLevel();
      } else if (s1Numbered && !s2Numbered && rs[kNumber1] != '0' && rs[kNumber2] == '0' &&
                 state.m_aResults[0].m_i32Kind == 2) {
        result.MoveStreetParts(s1, s2);
        Exchange(is, kNumber1, kNumber2);
        Exchange(rs, kNumber1, kNumber2);
      }
    }
  }

  if (m_eCountry != Country::kESP) return;
  if (m_bSubBuildingTriples != 0 &&
      (state.m_aResults[5].m_i32Quality > 6 || state.m_aResults[6].m_i32Quality > 6 ||
       state.m_aResults[7].m_i32Quality > 6)) {
    for (std::uint64_t k = 0; k < 3 && k < state.m_rows.Count(); ++k) {
      AdjustSpanishSubBuilding(result, state, k);
    }
  }
  if (QualityOf(state, 0, kTermBuilding) < 5 && result.buildingEntries.Count() != 0 &&
      !result.HasBuildingContent(0) && (result.GetBuildingAttr1(0) & 0x20) != 0) {
    result.SetBuildingAttr1(0, result.GetBuildingAttr1(0) & ~0x20u);
  }
}

}  // namespace QV

// The status codes of the best result. Once the result records exist, the
// first result's postal-code (position 0), locality (position 2) and
// province (position 4) digits are settled: a digit the matching decided is
// taken as it is; otherwise the input's postal-code and locality keys are
// looked up again and the best match kind any reference id of the groups
// found reaches becomes the digit. Canada maps the first digit string onto
// the second; a result with a sub-building gets its sub-building digit.
//
// The first string holds digits 0-6, the second hexadecimal digits (15 a
// perfect element, 14 a Canadian element of kind 5). Without reference
// tables no key finds a group.

#include "processors/base/CountryProcessor.h"

#include "processors/terms/TermKeyRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Groups of more postal-code ids than this only count by how they were
// found; locality groups of more ids than the second are not read at all.
constexpr std::uint64_t kMaxPostalCodeGroupIds = 30;
constexpr std::uint64_t kMaxLocalityGroupIds = 100;
// A locality key of at most this many characters names no group worth
// reading.
constexpr std::uint32_t kShortLocalityKey = 2;
// Positions of the codes this step writes.
constexpr std::uint32_t kPostalPosition = 0;
constexpr std::uint32_t kLocalityPosition = 2;
constexpr std::uint32_t kUpperLocalityPosition = 3;
constexpr std::uint32_t kProvincePosition = 4;
constexpr std::uint32_t kStreetPosition = 6;
constexpr std::uint32_t kSubBuildingPosition = 14;
// The positions of address elements (the last two are the country's).
constexpr std::uint32_t kElementPositions = 18;

constexpr std::uint16_t kPerfectDigit = 15;

// Writes the digit of n (0-6) at `position` of the first string; any other
// value writes '0', so a stray status never leaves a character outside the
// digits.
void SetDigitUpTo6(ElementStatusCodes& codes, std::uint32_t position, std::int64_t n) {
  codes.SetDigit1(position, n >= 0 && n <= 6 ? static_cast<std::uint16_t>(n) : 0);
}

char Digit1At(const ElementStatusCodes& codes, std::uint32_t position) {
  return codes.GetText1()[position];
}

char Digit2At(const ElementStatusCodes& codes, std::uint32_t position) {
  return codes.GetText2()[position];
}

// Canada's second string after a result of level 0: a perfect first digit
// is 'F' whatever stood there; an empty second digit follows the first.
void MapCanadianDigits(ElementStatusCodes& codes) {
  for (std::uint32_t p = 0; p < kElementPositions; ++p) {
    const char d1 = Digit1At(codes, p);
    if (d1 == '6') {
      codes.SetDigit2(p, kPerfectDigit);
      continue;
    }
    if (Digit2At(codes, p) != '0') continue;
    switch (d1) {
      case '2': codes.SetDigit2(p, 4); break;
      case '1': codes.SetDigit2(p, 1); break;
      case '3': codes.SetDigit2(p, 3); break;
      case '5': codes.SetDigit2(p, 14); break;
      default: break;
    }
  }
}

}  // namespace

void CountryProcessor::EvaluateLocalityGroup(const WordHit& group, int& best) {
  const std::uint64_t n = group.ids.Count();
  if (n == 0 || n > kMaxLocalityGroupIds) return;
  for (std::uint64_t i = 0; i < n; ++i) {
    const std::uint32_t id = group.Id(i);
    if (m_candidateSets.MarkSeenInSet1(id) == 0) continue;
    m_searchTerms.Clear();
    if (!MatchSearchTerms(id, false) && i > 0) continue;
    const ElementMatch* locality = m_matchState.MatchAt(0, kTermLocality);
    const int k = locality != nullptr ? locality->m_i32Kind : 0;
    if (k == 6) {
      best = 6;
      return;
    }
    if (k <= best) continue;
    if (k == 4 && locality->m_i32Score <= 800000) continue;
    best = k;
  }
}

void CountryProcessor::SetBestResultStatusCodes() {
  if (m_results.Count() == 0) return;
  CandidateRecord* const first = &m_results[0];
  ElementStatusCodes& codes = first->statusCodes;
  const bool levelZero = ResultLevel() == 0;

  // Postal code.
  [&] {
    if (m_i32ReferenceIndex != -1) {
      codes.SetDigit1(kPostalPosition, 6);
      return;
    }
    if (codes.GetDigit1(kPostalPosition) == 0) return;
    if ((m_usElementPresence & 0x4) == 0) {
      codes.SetDigit1(kPostalPosition, 3);
      return;
    }
    if (m_i32PostalCodeStatus > 3) {
      SetDigitUpTo6(codes, kPostalPosition, m_i32PostalCodeStatus);
    } else {
      if (m_tlPostalKeys.Count() == 0) ComposePostalKeys(m_tlPostalKeys);
      WordHitList& groups = m_candidateSets.PostalCodeHits();
      m_candidateSets.ClearWordHits(groups);
      if (HasReferenceTables()) {
        m_candidateSets.LookupPostalCodeTokens(m_tlPostalKeys, m_bPostalCodeLength, 0);
      }
      if (groups.Count() == 0) {
        codes.SetDigit1(kPostalPosition, 3);
        if (levelZero) {
          codes.SetDigit1(kLocalityPosition, 2);
          codes.SetDigit2(kLocalityPosition, 4);
        }
      } else {
        int best = 3;
        bool perfect = false;
        for (std::uint64_t g = 0; g < groups.Count() && !perfect; ++g) {
          const WordHit& group = groups[g];
          if (group.info.dropCount == 1 && best <= 3) best = 4;
          if (group.info.keyText.GetCharLength() < m_bPostalCodeLength) continue;
          const std::uint64_t n = group.ids.Count();
          if (n == 0 || n > kMaxPostalCodeGroupIds) continue;
          for (std::uint64_t i = 0; i < n; ++i) {
            const auto id = static_cast<std::int32_t>(group.Id(i));
            const std::int64_t cached = FindCachedPostalCodeMatch(id);
            int kind = 0;
            if (cached >= 0) {
              kind = m_cachedPostalCodeMatches[static_cast<std::uint64_t>(cached)].match.m_i32Kind;
            } else {
              MatchElementAgainstReference(group.Id(i));
              kind = m_matchState.m_emPostalCode.m_i32Kind;
            }
            if (kind == 6) {
              perfect = true;
              break;
            }
            if (kind > best) best = kind;
          }
          if (best == 6) perfect = true;
        }
        if (perfect) {
          codes.SetDigit1(kPostalPosition, 6);
          if (levelZero) codes.SetDigit2(kPostalPosition, kPerfectDigit);
        } else {
          SetDigitUpTo6(codes, kPostalPosition, best);
          if (levelZero && (best == 3 || best == 4)) {
            codes.SetDigit1(kLocalityPosition, 2);
            codes.SetDigit2(kLocalityPosition, 4);
          }
        }
      }
    }
    // The processor's own codes go with the result when they show no
    // digit yet; the area the result reached is marked in them first.
    if (!m_elementStatusCodes.HasNonZeroDigit1()) {
      if (codes.GetDigit1(kLocalityPosition) != 0) {
        m_elementStatusCodes.SetDigit1(kPostalPosition, 6);
        m_elementStatusCodes.SetDigit1(kLocalityPosition, 6);
      } else if (codes.GetDigit1(kUpperLocalityPosition) != 0) {
        m_elementStatusCodes.SetDigit1(kPostalPosition, 6);
        m_elementStatusCodes.SetDigit1(kUpperLocalityPosition, 6);
      }
      first->m_secondStatusCodes.Assign(m_elementStatusCodes);
    }
  }();

  // Locality.
  [&] {
    const std::int32_t k = m_i32LocalityStatus;
    if (k == 6 || k == 5) {
      codes.SetDigit1(kLocalityPosition, static_cast<std::uint16_t>(k));
      return;
    }
    if (k == 3 && codes.GetDigit1(kLocalityPosition) == 3) return;
    if (m_tlLocalityKeys.Count() == 0) ComposeLocalityKeys();
    WordHitList& groups = m_candidateSets.FirstWordHits();
    m_candidateSets.ClearWordHits(groups);
    if (HasReferenceTables()) {
      m_candidateSets.LookupWordList(m_tlLocalityKeys, m_tlLocalityKeyParts, m_tlProvinceKeys,
                                     groups, m_eCountry, false, false);
    }
    int best = m_tlLocalityKeys.Count() != 0 ? 3 : 0;
    if (groups.Count() == 0 && best == 0) return;
    const InputTermRow& localities = m_inputTermRows[kTermLocality];
    for (std::uint64_t g = 0; g < groups.Count(); ++g) {
      const WordHit& group = groups[g];
      const std::uint32_t keyLength = group.info.keyText.GetCharLength();
      if (keyLength <= kShortLocalityKey) continue;
      if (best <= 3 && group.info.dropCount == 1 && localities.Count() != 0 &&
          SecondKey(localities[0]).GetCharLength() <= std::uint64_t{keyLength} + 4) {
        best = 4;
      }
      EvaluateLocalityGroup(group, best);
      if (best == 6) break;
    }
    if (best == 0) return;
    SetDigitUpTo6(codes, kLocalityPosition, best);
    if (!levelZero) return;
    if (best == 6) {
      codes.SetDigit2(kLocalityPosition, kPerfectDigit);
    } else if (best == 3 || best == 4) {
      codes.SetDigit2(kLocalityPosition, 4);
    }
  }();

  // Province.
  if (m_i32ProvinceStatus != 0) SetDigitUpTo6(codes, kProvincePosition, m_i32ProvinceStatus);

  if (m_eCountry == Country::kCAN && levelZero) {
    MapCanadianDigits(codes);
  } else if (ResultLevel() > 1) {
    const char locality = Digit1At(codes, kLocalityPosition);
    if ((locality == '1' || locality == '2' || locality == '3') &&
        Digit1At(codes, kStreetPosition) != '0') {
      codes.SetDigit1(kStreetPosition, 2);
    }
  }

  // Sub-building.
  if (Digit1At(codes, kSubBuildingPosition) == '0' && Digit2At(codes, kSubBuildingPosition) == '0' &&
      first->GetSubBuildingCount() != 0 &&
      (first->GetSubBuildingPartCount(0) != 0 || !first->AreSubBuildingElementsEmpty(0))) {
    codes.SetDigit1(kSubBuildingPosition, 2);
  }

  // The steps above may have reordered the results: the record first now
  // shows the settled digits too.
  if (m_results.Count() != 0 && &m_results[0] != first) {
    for (std::uint32_t p = 0; p < ElementStatusCodes::kDigitCount; ++p) {
      m_results[0].statusCodes.SetDigit1(p, static_cast<std::uint16_t>(codes.GetDigit1(p)));
    }
  }
}

}  // namespace QV

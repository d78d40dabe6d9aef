// British ranking: the organisation and building matches weigh decisively
// in the pair decisions, an organisation candidate that gave up its
// organisation match makes every later record it stands for redundant, and
// a single remaining record may still ask for a further search.
//
// Verdicts of a comparison record, in the order they are read here:
// postal code m_ePostal, street m_eStreet, building m_eBuilding, level-1
// house numbers m_eHouseNumber, level-2 ones m_eResult2, the results
// m_eResults; agreements: localities m_eLocalitySame, streets
// m_eStreetSame, level-2 localities m_eAreaSame, level-1 house numbers
// m_eHouseRangeSame, level-2 ones m_eResult1Same. Flags A-C of a match
// reference are the street-term snapshot's bytes A-C; the per-match code
// is the snapshot's m_ui64MatchCode.

#include "processors/countries/gbr/CountryProcessorGBR.h"

#include "processors/ranking/CandidateComparison.h"
#include "processors/ranking/CandidateComparisonReads.h"

namespace QV {

namespace {

using namespace comparison;

std::int32_t Q(const CandidateComparison& x, int slot, std::uint64_t level = 0) {
  return Quality(Match(x, level, slot));
}
std::int32_t Kind(const ElementMatch* m) { return m != nullptr ? m->m_i32Kind : 0; }
std::int32_t Length(const ElementMatch* m) { return Text(m).GetCharLength(); }
std::uint64_t PerMatchCode(const CandidateComparison& x) {
  return x.m_pStreetTerm != nullptr ? x.m_pStreetTerm->m_ui64MatchCode : 0;
}
bool Flag(const CandidateComparison& x, int which) {
  return x.m_pStreetTerm != nullptr && TermByte(x, which);
}
const InputTerm* Term(const ElementMatch* m) { return m != nullptr ? m->m_pInputTerm : nullptr; }

// The text of a match with every blank removed.
UniString WithoutBlanks(ZBRL::Allocator* allocator, const UniString& text) {
  UniString out(allocator, text);
  out.RemoveWhiteSpace();
  return out;
}

bool BeginsWithEither(const UniString& a, const UniString& b) {
  return (!b.IsEmpty() && a.StartsWith(b)) || (!a.IsEmpty() && b.StartsWith(a));
}

}  // namespace

bool CountryProcessorGBR::VetoCandidatePreference(CandidateComparison& P, CandidateComparison& R) {
  const ElementMatch* pb = Match(P, 0, kTermBuilding);
  const ElementMatch* rb = Match(R, 0, kTermBuilding);
  const ElementMatch* ps = Match(P, 0, kTermStreet);
  const ElementMatch* rs = Match(R, 0, kTermStreet);
  const std::int32_t pPostal = Postal(P).m_i32Quality;
  const std::int32_t rPostal = Postal(R).m_i32Quality;
  // 1. The same candidate at the same total: a longer exact building wins.
  if (Total(P) == Total(R) && CandidateIndex(P) == CandidateIndex(R) && Quality(rb) == 13 &&
      Length(pb) < Length(rb) &&
      !(ResultQuality(P, 5) == 13 && ResultQuality(R, 5) != 13)) {
    return true;
  }
  if (P.m_eLocalitySame != 1) return false;
  enum class Next { kNumbers, kPostal, kOrganization };
  Next next;
  if (P.m_eStreet != 2) {
    if (rPostal == 13) {
      if (P.m_ePostal == 3) {
        if (PerMatchCode(P) == 4 && PerMatchCode(R) == 0 && Quality(pb) == 8) return true;
        const std::int32_t kind0 = Result(P, 0).m_i32Kind;
        if (Quality(rs) == 13 && Quality(pb) != 13 && Q(P, kTermOrganization) != 13 &&
            ((P.m_eStreetSame == 1 && kind0 >= 1 && kind0 <= 4) ||
             (P.m_eStreetSame != 1 && (P.m_eStreet == 3 || Length(ps) < Length(rs))))) {
          return true;
        }
      }
      next = Next::kOrganization;
      if (P.m_eHouseNumber != 2) {
        if (P.m_eResults != 2 && Q(R, kTermOrganization) == 13 &&
            Q(P, kTermOrganization) != 13 &&
            (Quality(pb) != 13 || Term(rb) != nullptr)) {
          return true;
        }
        if (P.m_ePostal == 1) next = Next::kNumbers;
      }
    } else {
      if (P.m_ePostal != 1) return false;
      next = P.m_eHouseNumber == 2 ? Next::kPostal : Next::kNumbers;
    }
  } else if (P.m_ePostal != 1) {
    next = Next::kPostal;
  } else {
    next = P.m_eHouseNumber == 2 ? Next::kPostal : Next::kNumbers;
  }
  if (next == Next::kNumbers) {
    // 4. Against an exact street of R.
    if (Quality(rs) == 13 && Total(R) >= Total(P) && Kind(rb) == 0 &&
        (Quality(ps) == 7 ||
         (Quality(ps) != 13 && Kind(pb) != 0 && Quality(pb) == 7 && Score(pb) <= 949999))) {
      return true;
    }
    if (P.m_eAreaSame == 1 && P.m_eBuilding != 2 && Result(R, 0).m_i32Kind != 3 &&
        Q(R, kTermSubBuilding) == 13 && Q(P, kTermSubBuilding) != 13) {
      return true;
    }
    next = Next::kPostal;
  }
  // 5.
  if (next == Next::kPostal && rPostal != 13) return false;
  // 6. P without an exact postal code.
  if (pPostal != 13) {
    if (Score(Match(R, 0, kTermOrganization)) > 949999 && Flag(R, 1) && !Flag(R, 2) &&
        !Flag(P, 1) && Flag(P, 2)) {
      return true;
    }
    if (CandidateIndex(P) != CandidateIndex(R) && Quality(rs) == 13 && ResultQuality(R, 0) == 13 &&
        ResultQuality(P, 0) != 13 && Quality(pb) != 13 && Q(P, kTermOrganization) != 13) {
      return Q(P, kTermDeliveryService) != 13;
    }
  }
  return false;
}

std::int32_t CountryProcessorGBR::CompareOrganizations(CandidateComparison& P,
                                                       CandidateComparison& R) {
  const ElementMatch* po = Match(P, 0, kTermOrganization);
  const ElementMatch* ro = Match(R, 0, kTermOrganization);
  if (po == nullptr || ro == nullptr) return 0;
  // 1. The two records agree on everything but the organisation.
  if (Postal(P).m_i32Index != Postal(R).m_i32Index) return 0;
  if (Index(Match(P, 0, kTermLocality)) != Index(Match(R, 0, kTermLocality)) &&
      P.m_eAreaSame != 1) {
    return 0;
  }
  if (CandidateIndex(P) != CandidateIndex(R)) return 0;
  if (P.m_eStreetSame != 1 || P.m_eResults != 1 || P.m_eBuilding != 1 || P.m_eResult2 != 1) {
    return 0;
  }
  if (P.m_eHouseRangeSame != 1 && Result(P, 0).m_bRuleFlag == 0) return 0;
  if (P.m_eResult1Same != 1 && Result(P, 1).m_bRuleFlag == 0) return 0;
  if (po->m_pInputTerm != ro->m_pInputTerm) return 0;
  const int others[] = {kTermDeliveryService, kTermBuilding, kTermSubBuilding};
  for (const int slot : others) {
    if (!SameText(Match(P, 0, slot), Match(R, 0, slot))) return 0;
  }
  // 2. The same at level 2 when both have it.
  if (Levels(P) >= 2 && Levels(R) >= 2) {
    for (const int slot : others) {
      if (!SameText(Match(P, 1, slot), Match(R, 1, slot))) return 0;
    }
  }
  const UniString& o1 = po->m_usText;
  const UniString& o2 = ro->m_usText;
  // 3.
  if (o1.GetCharLength() == o2.GetCharLength() && SameUnits(o1, o2)) return 0;
  // 4. Results present on one side only, or under different spans.
  for (int k = 0; k < kNumberSlots; ++k) {
    const ElementResult& a = Result(P, k);
    const ElementResult& b = Result(R, k);
    if ((a.m_i32Quality == 8 && b.m_i32Quality == 0) ||
        (b.m_i32Quality == 8 && a.m_i32Quality == 0)) {
      return 0;
    }
    if (a.m_i32Quality != 8 || b.m_i32Quality != 8) continue;
    if (a.m_i64Value != b.m_i64Value || a.m_i64Count != b.m_i64Count) return 0;
    if (Id1(P) != Id1(R)) {
      UniString x(m_pAllocator), y(m_pAllocator);
      SpanText(P, k, x);
      SpanText(R, k, y);
      if (!SameUnits(x, y)) return 0;
    }
  }
  // 5. How alike the two names are.
  std::int32_t score = ScoreElementTexts(kTermOrganization, kTermOrganization, o1, o2, 1);
  if (score < 900000) {
    const UniString a = WithoutBlanks(m_pAllocator, o1);
    const UniString b = WithoutBlanks(m_pAllocator, o2);
    if (BeginsWithEither(a, b)) {
      score = 900000;
    } else {
      score = ScoreElementTexts(kTermOrganization, kTermOrganization, a, b, 1);
      if (score <= 899999) {
        UniString x(m_pAllocator, o1), y(m_pAllocator, o2);
        x.NormalizeForCompare(false);
        y.NormalizeForCompare(false);
        x.TrimFull();
        y.TrimFull();
        // A name against its initials (INTERNATIONAL BUSINESS MACHINES, IBM),
        // each way round.
        ScoreInitials(score, x, y);
        if (score <= 899999) ScoreInitials(score, y, x);
      }
    }
  }
  // 6. Two different organisations: both give their match up.
  if (score <= 899999) {
    if (po->m_i32Quality == 8 && ro->m_i32Quality == 8) return 0;
    if (m_eProcessMode == kProcessFastCompletion) return 0;
    const bool noTerms = po->m_pInputTerm == nullptr && ro->m_pInputTerm == nullptr;
    const bool code13 = po->m_i32UnitCode == 13 && ro->m_i32UnitCode == 13;
    if (!noTerms && !code13) return 0;
    for (CandidateComparison* x : {&P, &R}) {
      for (std::uint64_t level = 0; level < std::min<std::uint64_t>(Levels(*x), 2); ++level) {
        ElementMatch* m = Match(*x, level, kTermOrganization);
        if (m == nullptr) continue;
        m->Reset(false);
        m->m_bReleased = 1;
      }
      if (x->m_pStreetTerm != nullptr) x->m_pStreetTerm->m_abFlags[0] = 1;
    }
    return 2;
  }
  // 7. One name: the shorter form wins.
  if (o2.GetCharLength() < o1.GetCharLength()) return 1;
  if (o1.GetCharLength() < o2.GetCharLength()) return 2;
  return o2.IsLess(o1) ? 1 : 2;
}

bool CountryProcessorGBR::NeedsFurtherSearch() {
  if (RankedStateCount() != 1) return true;
  const MatchState& m = m_matchStates[0];
  const std::int32_t postal = m.m_emPostalCode.m_i32Quality;
  const ElementMatch* organization = m.MatchAt(0, kTermOrganization);
  const ElementMatch* building = m.MatchAt(0, kTermBuilding);
  const ElementMatch* street = m.MatchAt(0, kTermStreet);
  const std::int32_t orgKind = Kind(organization);
  const bool reference = m_i32ReferenceIndex >= 0;
  if (postal == 7 && (m.m_aResults[0].m_i32Kind == 3 ||
                      (m.m_aResults[0].m_i32Quality == 8 && orgKind == 2 &&
                       Quality(building) != 13))) {
    return true;
  }
  if (Text(street).IsEmpty() && organization != nullptr && organization->m_i64InputTermRow == 0 &&
      organization->m_i32Quality <= 9 && organization->m_bMadeByRule == 0) {
    return true;
  }
  if (m.m_aResults[4].m_i32Quality == 8 && orgKind == 2) return reference;
  return postal == 7 && reference && Kind(building) == 2;
}

std::uint64_t CountryProcessorGBR::PruneEquivalentCandidates() {
  const std::uint64_t n = RankedStateCount();
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  const bool localityTexts = m_rankingSwitches.m_bCompareLocalityTexts != 0;
  std::uint64_t pruned = 0;
  for (std::uint64_t i = 0; i < n; ++i) {
    for (std::uint64_t j = i + 1; j < n; ++j) {
      // The first record is tested again before each pair: an earlier pair
      // may have zeroed it through a record it shares with j.
      const MatchState& first = m_matchStates[i];
      const ElementMatch* organization = first.MatchAt(0, kTermOrganization);
      if (first.m_i32Score <= 0 || organization == nullptr || organization->m_bReleased == 0) break;
      if (m_matchStates[j].m_i32Score <= 0) continue;
      CandidateComparison a(m_pAllocator, &m_matchStates[i], &m_savedReferences[i],
                            &m_savedAttributes[i], m_eCountry, m_eProcessMode);
      CandidateComparison b(m_pAllocator, &m_matchStates[j], &m_savedReferences[j],
                            &m_savedAttributes[j], m_eCountry, m_eProcessMode);
      if (a.IsSameCandidate(b, fast, localityTexts, false)) {
        m_matchStates[j].m_i32Score = 0;
        ++pruned;
      }
      if (a.m_i32Status != 0) SetStatus(a.m_i32Status);
      if (b.m_i32Status != 0) SetStatus(b.m_i32Status);
    }
  }
  return pruned;
}

void CountryProcessorGBR::OnResultsBuilt() { PruneEquivalentCandidates(); }

bool CountryProcessorGBR::CompareCandidates(CandidateComparison& a, CandidateComparison& b) {
  return VetoCandidatePreference(a, b);
}

std::int32_t CountryProcessorGBR::RankB(CandidateComparison& a, CandidateComparison& b) {
  return CompareOrganizations(a, b);
}

bool CountryProcessorGBR::CompareMergedTexts() { return NeedsFurtherSearch(); }

}  // namespace QV

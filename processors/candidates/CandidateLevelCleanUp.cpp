// The level clean-up of a candidate before the rules see it: entries
// without a level get one, the lowest street and locality move to level 1
// where the reference settings ask for it, and a level-2 entry that only
// repeats its level-1 entry goes to the residue. With them the Japanese
// processor's retirement of the candidates that lack a locality.

#include "processors/candidates/CandidateRecordMoveRules.h"
#include "processors/base/CountryProcessor.h"
#include "processors/base/EntryErasers.h"
#include "processors/base/PatternText.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr std::uint32_t kResidueLevelFlags = 0x80000000u;

// The index of the first entry on the lowest level (entries without one are
// passed over); kNoLevel when no entry has a level.
template <typename LevelOf>
std::uint64_t FindLowestLevelEntry(std::uint64_t count, LevelOf levelOf) {
  std::uint64_t best = kNoLevel;
  std::uint32_t bestLevel = kNoLevel;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint32_t level = levelOf(i);
    if (level < bestLevel) {
      bestLevel = level;
      best = i;
    }
  }
  return best;
}

// The first entry on exactly `level`; kNoLevel when there is none.
template <typename LevelOf>
std::uint64_t FindEntryOnLevel(std::uint64_t count, std::uint32_t level, LevelOf levelOf) {
  for (std::uint64_t i = 0; i < count; ++i) {
    if (levelOf(i) == level) return i;
  }
  return kNoLevel;
}

// The comparison of a repeated entry: both texts trimmed when they hold a
// blank and upper-cased when they hold lower-case letters, then equal unit
// by unit. Two empty texts are equal.
bool AreRepeatedTexts(UniString a, UniString b) {
  for (UniString* t : {&a, &b}) {
    if (t->FindChar(u' ', 0) >= 0) t->TrimFull();
    UpperCaseIfNeeded(*t);
  }
  return SameUnits(a, b);
}

bool KeepsDigitStreetRepeats(std::int32_t country) {
  return country == Country::kCHN || country == Country::kJPN || country == Country::kTWN ||
         country == Country::kKOR;
}

}  // namespace

void CountryProcessor::NormaliseCandidateLevels(CandidateRecord& candidate) {
  const std::uint64_t subBuildings = candidate.subBuildingEntries.Count();
  for (std::uint64_t i = 0; i < subBuildings && i <= 5; ++i) {
    if (candidate.GetSubBuildingLevel(i) == kNoLevel) {
      candidate.SetSubBuildingLevel(i, static_cast<std::uint32_t>(i + 1));
    }
  }
  if (m_ui8StreetLevelMode != 0) {
    const std::uint64_t s = FindLowestLevelEntry(
        candidate.streetEntries.Count(), [&](std::uint64_t i) { return candidate.GetStreetLevel(i); });
    if (s != kNoLevel && m_ui8StreetLevelMode < candidate.GetStreetLevel(s)) {
      candidate.SetStreetLevel(s, 1);
    }
  }
  if (m_ui8LocalityLevelMode != 0) {
    const std::uint64_t l =
        FindLowestLevelEntry(candidate.localityEntries.Count(),
                             [&](std::uint64_t i) { return candidate.GetLocalityLevel(i); });
    if (l != kNoLevel && m_ui8LocalityLevelMode < candidate.GetLocalityLevel(l)) {
      candidate.SetLocalityLevel(l, 1);
    }
  }
}

void CountryProcessor::MoveRepeatedLevel2ToResidue(CandidateRecord& candidate) {
  UniString a(m_pAllocator);
  UniString b(m_pAllocator);
  const bool withNumber = m_bStreetWithNumber != 0;

  // Streets.
  {
    auto level = [&](std::uint64_t i) { return candidate.GetStreetLevel(i); };
    const std::uint64_t n = candidate.streetEntries.Count();
    const std::uint64_t s1 = FindEntryOnLevel(n, 1, level);
    const std::uint64_t s2 = FindEntryOnLevel(n, 2, level);
    if (s1 != kNoLevel && s2 != kNoLevel) {
      candidate.AddressRecord::GetStreetText(s1, a, withNumber, true);
      candidate.AddressRecord::GetStreetText(s2, b, withNumber, true);
      const bool kept = KeepsDigitStreetRepeats(m_eCountry) && a.IsAllDigits();
      if (AreRepeatedTexts(a, b) && !kept) {
        // The residue takes the text as it was compared.
        if (!b.IsEmpty() && !candidate.ResidueContains(b)) {
          const std::uint64_t r = candidate.AddResidueEntry(kResidueLevelFlags, 0);
          candidate.SetResidueElementListText(r, 1, b);
          candidate_detail::CopyOrigin(candidate.residueEntries[r], candidate.streetEntries[s2]);
        }
        EraseStreetEntry(candidate, s2);
      }
    }
  }

  // Delivery services.
  {
    auto level = [&](std::uint64_t i) { return candidate.GetDeliveryServiceLevel(i); };
    const std::uint64_t n = candidate.deliveryServiceEntries.Count();
    const std::uint64_t d1 = FindEntryOnLevel(n, 1, level);
    const std::uint64_t d2 = FindEntryOnLevel(n, 2, level);
    if (d1 != kNoLevel && d2 != kNoLevel) {
      candidate.GetDeliveryServiceText(d1, a, true, false);
      candidate.GetDeliveryServiceText(d2, b, true, false);
      if (AreRepeatedTexts(a, b)) candidate.MoveDeliveryServiceToResidue(d2, false);
    }
  }

  // Buildings, unless one of them is marked 0x200.
  {
    auto level = [&](std::uint64_t i) { return candidate.GetBuildingLevel(i); };
    const std::uint64_t n = candidate.buildingEntries.Count();
    const std::uint64_t b1 = FindEntryOnLevel(n, 1, level);
    const std::uint64_t b2 = FindEntryOnLevel(n, 2, level);
    if (b1 != kNoLevel && b2 != kNoLevel &&
        ((candidate.GetBuildingLevelFlags(b1) | candidate.GetBuildingLevelFlags(b2)) & 0x200u) ==
            0) {
      candidate.AddressRecord::GetBuildingText(b1, a, true, true);
      candidate.AddressRecord::GetBuildingText(b2, b, true, true);
      if (AreRepeatedTexts(a, b)) candidate.MoveBuildingToResidue(b2, false);
    }
  }

  // Sub-buildings, unless one of them is marked 0x10000; with sub-building
  // triples two empty texts are no repetition.
  {
    auto level = [&](std::uint64_t i) { return candidate.GetSubBuildingLevel(i); };
    const std::uint64_t n = candidate.subBuildingEntries.Count();
    const std::uint64_t u1 = FindEntryOnLevel(n, 1, level);
    const std::uint64_t u2 = FindEntryOnLevel(n, 2, level);
    if (u1 != kNoLevel && u2 != kNoLevel &&
        ((candidate.GetSubBuildingLevelFlags(u1) | candidate.GetSubBuildingLevelFlags(u2)) &
         0x10000u) == 0) {
      candidate.AddressRecord::GetSubBuildingText(u1, a, true);
      candidate.AddressRecord::GetSubBuildingText(u2, b, true);
      if ((m_bSubBuildingTriples == 0 || !a.IsEmpty() || !b.IsEmpty()) && AreRepeatedTexts(a, b)) {
        candidate.MoveSubBuildingToResidue(u2, false);
      }
    }
  }

  // Organizations.
  {
    auto level = [&](std::uint64_t i) { return candidate.GetOrganizationLevel(i); };
    const std::uint64_t n = candidate.organizationEntries.Count();
    const std::uint64_t o1 = FindEntryOnLevel(n, 1, level);
    const std::uint64_t o2 = FindEntryOnLevel(n, 2, level);
    if (o1 != kNoLevel && o2 != kNoLevel) {
      candidate.GetOrganizationText(o1, a);
      candidate.GetOrganizationText(o2, b);
      if (AreRepeatedTexts(a, b)) candidate.MoveOrganizationToResidue(o2, false);
    }
  }
}

bool CountryProcessor::KeepCandidatesWithLocality(const UniString& text) {
  bool found = false;
  UniString locality(m_pAllocator);
  for (std::uint64_t c = 0; c < m_candidates.Count(); ++c) {
    CandidateRecord& candidate = m_candidates[c];
    bool has = false;
    for (std::uint64_t i = 0; i < candidate.localityEntries.Count() && !has; ++i) {
      candidate.GetLocalityText(i, locality, false);
      has = SameUnits(locality, text);
    }
    if (has) {
      found = true;
    } else {
      candidate.m_bActive = 0;
    }
  }
  return found;
}

std::uint32_t CountryProcessor::FindFreeLocalityLevel(const CandidateRecord& candidate) {
  for (std::uint32_t level = 1; level <= 5; ++level) {
    bool held = false;
    for (std::uint64_t i = 0; i < candidate.localityEntries.Count() && !held; ++i) {
      held = candidate.GetLocalityLevel(i) == level;
    }
    if (!held) return level;
  }
  return 6;
}

}  // namespace QV

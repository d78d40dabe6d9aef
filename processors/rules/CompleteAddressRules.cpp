// The complete-address rules: when the input's complete address shows that
// two entries of a candidate stand together (two locality levels, a
// building and a locality, a street and a building), a copy with the two
// joined into one entry is added; in the United States a joined text the
// reference data knows takes the starting candidate out of the rules, and
// a building whose text is a known locality becomes the locality.

#include "processors/base/CountryProcessor.h"

#include "processors/base/EntryErasers.h"
#include "refdata/IdSet.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Rule bits: set 1 bit 10, set 0 bits 10, 11 and 12.
constexpr std::uint32_t kJoinLocalityLevelsBit = 10;
// Shares the number 10 with the locality-level bit without a clash: that one is set in
// m_aui64RuleSets[1], this one in m_aui64RuleSets[0].
constexpr std::uint32_t kJoinBuildingLocalityBit = 10;
constexpr std::uint32_t kBuildingAsLocalityBit = 11;
constexpr std::uint32_t kJoinStreetBuildingBit = 12;

// Appends the copy, marks it with the rule that made it and hands back the list's own entry, so
// that the caller's edits land in the candidate list and not in a temporary.
CandidateRecord& AppendMarkedCopy(CandidateList& candidates, const CandidateRecord& candidate,
                                  int set, std::uint32_t bit) {
  CandidateRecord& copy = candidates.AppendCopy(candidate);
  // The one is widened to 64 bits before the shift, as a plain int could not reach the upper half
  // of the set. Bit 10 adds 1024, and the OR keeps marks inherited from the starting candidate.
  copy.m_aui64RuleSets[set] |= std::uint64_t{1} << bit;
  // Set outright, because the starting candidate may have been taken out of the rules before it
  // was copied, as RuleBuildingAsLocality does.
  copy.m_bTakesRules = 1;
  copy.m_ui64RuleDepth += 1;
  return copy;
}

UniString JoinTexts(const UniString& first, const UniString& second) {
  UniString joined(first.GetAllocator(), first);
  joined.AppendWithSeparator(second, u' ');
  return joined;
}

// The text, then the text after character filter 11, as `load` finds it.
template <typename Load>
bool FoundAsIsOrFiltered(const UniString& text, Load load) {
  // `load` takes a modifiable reference, so it works on a copy. The second attempt starts again
  // from `text`, whatever the first did to its key.
  UniString key(text.GetAllocator(), text);
  if (load(key)) return true;
  UniString filtered(text.GetAllocator(), text);
  filtered.ApplyFilterPass(11);
  return load(filtered);
}

}  // namespace

bool CountryProcessor::IsKnownUsLocality(const UniString& text) {
  // Without reference tables each text counts as unknown: a joined copy can still be added, but
  // the starting candidate then stays in the rules.
  if (!HasReferenceTables()) return false;
  IdSet set(m_pAllocator, m_referenceTables, Country::kUSA);
  return FoundAsIsOrFiltered(text, [&](UniString& key) { return set.LoadKind(key, 1); });
}

bool CountryProcessor::IsKnownUsText(const UniString& text) {
  if (!HasReferenceTables()) return false;
  IdSet set(m_pAllocator, m_referenceTables, Country::kUSA);
  return FoundAsIsOrFiltered(text, [&](UniString& key) { return set.LoadCompound(key, false); });
}

// A true result means that the candidate list has reached its limit and the caller should stop; it
// does not mean that a rule applied. A rule that added a copy with room to spare returns false,
// and the next rule is tried on the same starting candidate.
bool CountryProcessor::ApplyCompleteAddressRules(CandidateRecord& candidate) {
  if (candidate.m_bTakesRules == 0) return false;
  // The positions are looked up once for all rules. They stay valid because the joining rules
  // remove entries from the appended copy and change only m_bTakesRules on the starting candidate.
  const std::uint64_t l1 = candidate.FindLocalityEntryByLevel(0x1, false);
  const std::uint64_t l2 = candidate.FindLocalityEntryByLevel(0x2, false);
  const std::uint64_t s1 = candidate.FindStreetEntryByLevel(0x1, false);
  const std::uint64_t s2 = candidate.FindStreetEntryByLevel(0x2, false);
  const std::uint64_t b1 = candidate.FindBuildingEntryByLevel(0x1, false);
  const std::uint64_t d1 = candidate.FindDeliveryServiceEntryByLevel(0x1, false);
  constexpr std::uint64_t kNone = AddressRecord::kNotFound;
  // Must come before the read of element list (0, 0), which needs at least one entry.
  if (m_inputCandidate.addressCompleteEntries.Count() == 0) return false;
  const UniString complete = m_inputCandidate.GetAddressCompleteElementList(0, 0).JoinText();
  if (complete.IsEmpty()) return false;

  // Needs no locality, so it runs before the test on l1. A second street level rules it out.
  if (s1 != kNone && s2 == kNone && b1 != kNone &&
      RuleJoinStreetBuilding(candidate, complete, s1, b1)) {
    return true;
  }
  // The building is tried as the locality only when there is no level 1 locality. The remaining
  // rules all need l1, so the method ends here either way.
  if (l1 == kNone) return b1 != kNone && RuleBuildingAsLocality(candidate, b1);
  if (b1 != kNone && RuleJoinBuildingLocality(candidate, complete, b1, l1)) return true;
  if (l2 == kNone) return false;
  if (RuleJoinLocalityLevels(candidate, complete, l1, l2)) return true;
  // Call only after s1 has been tested against kNone; the order of the && chain below ensures
  // that.
  const auto held = [&](int list) { return !candidate.IsStreetElementListEmpty(s1, list); };
  if (m_bCompleteStreetOption != 0 && candidate.GetStreetCount() == 1 && s1 != kNone &&
      held(4) && held(6) && held(3) && held(5) &&
      RuleCompleteAddressStreet(candidate, complete, s1,
                                candidate.FindLocalityEntryByLevel(0x1, false),
                                candidate.FindLocalityEntryByLevel(0x2, false))) {
    return true;
  }
  return d1 != kNone && RuleCompleteAddressDeliveryService(candidate, complete, d1, l1, l2);
}

bool CountryProcessor::RuleCompleteAddressStreet(CandidateRecord& /*candidate*/,
                                                 const UniString& /*complete*/,
                                                 std::uint64_t /*entry*/, std::uint64_t /*l1*/,
                                                 std::uint64_t /*l2*/) {
  return false;
}

bool CountryProcessor::RuleCompleteAddressDeliveryService(CandidateRecord& /*candidate*/,
                                                          const UniString& /*complete*/,
                                                          std::uint64_t /*entry*/,
                                                          std::uint64_t /*l1*/,
                                                          std::uint64_t /*l2*/) {
  return false;
}

// Shared tail of the three joining rules: `edit` replaces the two entries in the new copy, and
// `known` decides whether the starting candidate is retired. The caller checks the limit
// beforehand, since nothing here does so before appending.
template <typename Edit>
bool CountryProcessor::AddJoinedCopy(CandidateRecord& candidate, const UniString& complete,
                                     const UniString& joined, int set, std::uint32_t bit,
                                     bool (CountryProcessor::*known)(const UniString&),
                                     Edit edit) {
  // The joined text must occur as one run, in this order and with one separating space. "NEW" and
  // "YORK" pass for "5 MAIN ST NEW YORK", but not for "YORK NEW".
  if (complete.Find(joined, 0) < 0) return false;
  edit(AppendMarkedCopy(m_candidates, candidate, set, bit));
  // Outside the United States both readings, separate and joined, go on through the rules.
  if (known != nullptr && m_eCountry == Country::kUSA && (this->*known)(joined)) {
    candidate.m_bTakesRules = 0;
  }
  return !IsCandidateCountWithinLimit();
}

bool CountryProcessor::RuleJoinLocalityLevels(CandidateRecord& candidate,
                                              const UniString& complete, std::uint64_t a,
                                              std::uint64_t b) {
  // A full list gives true before any text is built, which ends the caller's sequence with nothing
  // added.
  if (!IsCandidateCountWithinLimit()) return true;
  UniString first(m_pAllocator);
  UniString second(m_pAllocator);
  candidate.GetLocalityText(a, first, false);
  candidate.GetLocalityText(b, second, false);
  const UniString joined = JoinTexts(first, second);
  return AddJoinedCopy(candidate, complete, joined, 1, kJoinLocalityLevelsBit,
                       &CountryProcessor::IsKnownUsLocality,
                       [&](CandidateRecord& copy) {
                         // The higher position goes first, so the lower one does not shift. With a
                         // = 0 and b = 2, removing 0 first would move the second entry to 1.
                         copy.localityEntries.RemoveAt(a > b ? a : b);
                         copy.localityEntries.RemoveAt(a > b ? b : a);
                         copy.AddLocality(joined, 0);
                       });
}

bool CountryProcessor::RuleJoinBuildingLocality(CandidateRecord& candidate,
                                                const UniString& complete, std::uint64_t a,
                                                std::uint64_t b) {
  if (!IsCandidateCountWithinLimit()) return true;
  UniString building(m_pAllocator);
  UniString locality(m_pAllocator);
  candidate.AddressRecord::GetBuildingText(a, building, true, false);
  candidate.GetLocalityText(b, locality, false);
  const UniString joined = JoinTexts(building, locality);
  return AddJoinedCopy(candidate, complete, joined, 0, kJoinBuildingLocalityBit,
                       &CountryProcessor::IsKnownUsLocality,
                       [&](CandidateRecord& copy) {
                         // The two positions belong to different lists, so neither removal shifts
                         // the other.
                         copy.localityEntries.RemoveAt(b);
                         EraseBuildingEntry(copy, a);
                         copy.AddLocality(joined, 0);
                       });
}

bool CountryProcessor::RuleJoinStreetBuilding(CandidateRecord& candidate,
                                              const UniString& complete, std::uint64_t a,
                                              std::uint64_t b) {
  if (!IsCandidateCountWithinLimit()) return true;
  UniString street(m_pAllocator);
  UniString building(m_pAllocator);
  candidate.AddressRecord::GetStreetText(a, street, true, false);
  candidate.AddressRecord::GetBuildingText(b, building, true, false);
  const UniString joined = JoinTexts(street, building);
  return AddJoinedCopy(candidate, complete, joined, 0, kJoinStreetBuildingBit,
                       &CountryProcessor::IsKnownUsText,
                       [&](CandidateRecord& copy) {
                         EraseStreetEntry(copy, a);
                         EraseBuildingEntry(copy, b);
                         // `joined` was built from the starting candidate beforehand, so erasing
                         // both entries of the copy does not affect it.
                         copy.AddStreet(joined);
                       });
}

// Needs no match in the complete address, unlike the joining rules; the reference data alone
// decides.
bool CountryProcessor::RuleBuildingAsLocality(CandidateRecord& candidate, std::uint64_t a) {
  if (!IsCandidateCountWithinLimit()) return true;
  if (m_eCountry != Country::kUSA) return false;
  UniString building(m_pAllocator);
  candidate.AddressRecord::GetBuildingText(a, building, true, false);
  if (!IsKnownUsLocality(building)) return false;
  // Cleared before copying; AppendMarkedCopy switches the flag on again for the copy, so only the
  // version with the locality goes on.
  candidate.m_bTakesRules = 0;
  CandidateRecord& copy = AppendMarkedCopy(m_candidates, candidate, 0, kBuildingAsLocalityBit);
  EraseBuildingEntry(copy, a);
  copy.AddLocality(building, 0);
  return !IsCandidateCountWithinLimit();
}

}  // namespace QV

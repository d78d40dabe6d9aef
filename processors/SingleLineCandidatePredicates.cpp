// Predicates of the single-line candidate filter that read only the
// candidate and the single-line text: placeless candidates, the count of
// filled entries, and a street that is the whole input.

#include "processors/CountryProcessor.h"
#include "processors/TermBase.h"

namespace QV {

// A candidate with a postal code or locality stays as it is. Otherwise strict mode deactivates it
// at once, while the other mode keeps it if a street, building or organization entry holds
// something. Delivery services, sub-buildings and provinces do not save it.
void CountryProcessor::DropPlacelessCandidate(CandidateRecord& candidate) const {
  if (candidate.GetPostalCodeCount() != 0 || candidate.GetLocalityCount() != 0) return;
  if (m_bSingleLineStrict != 0) {
    candidate.m_bActive = 0;
    return;
  }
  for (std::uint64_t i = 0; i < candidate.GetStreetCount(); ++i) {
    if (!candidate.IsStreetEntryBare(i, true)) return;
  }
  for (std::uint64_t i = 0; i < candidate.GetBuildingCount(); ++i) {
    if (!candidate.AreBuildingElementsEmpty(i)) return;
  }
  for (std::uint64_t i = 0; i < candidate.GetOrganizationCount(); ++i) {
    if (!candidate.AreOrganizationElementsEmpty(i)) return;
  }
  candidate.m_bActive = 0;
}

std::uint64_t CountryProcessor::CountFilledEntries(const CandidateRecord& candidate) const {
  std::uint64_t n = 0;
  for (std::uint64_t i = 0; i < candidate.GetStreetCount(); ++i) {
    // A street counts its words and its parts separately: 0 for a bare entry without parts, 1 with
    // either, 2 with both. The other kinds below add at most 1 for each entry.
    std::uint64_t e = 1;
    if (!candidate.IsStreetEntryBare(i, true)) ++e;
    if (candidate.GetStreetPartCount(i) == 0) --e;
    n += e;
  }
  for (std::uint64_t i = 0; i < candidate.GetDeliveryServiceCount(); ++i) {
    n += !candidate.AreDeliveryServiceElementsEmpty(i) || candidate.GetDeliveryServicePartCount(i) != 0;
  }
  for (std::uint64_t i = 0; i < candidate.GetBuildingCount(); ++i) {
    n += !candidate.AreBuildingElementsEmpty(i) || candidate.GetBuildingPartCount(i) != 0;
  }
  for (std::uint64_t i = 0; i < candidate.GetSubBuildingCount(); ++i) {
    n += !candidate.AreSubBuildingElementsEmpty(i) || candidate.GetSubBuildingPartCount(i) != 0;
  }
  for (std::uint64_t i = 0; i < candidate.GetOrganizationCount(); ++i) {
    n += !candidate.AreOrganizationElementsEmpty(i);
  }
  // Postal codes, localities and provinces count by entry, without a look at their text.
  return n + candidate.GetPostalCodeCount() + candidate.GetLocalityCount() +
         candidate.GetProvinceCount();
}

bool CountryProcessor::IsWholeInputStreet(const CandidateRecord& candidate) const {
  if (candidate.GetLocalityCount() != 0 || candidate.GetPostalCodeCount() != 0 ||
      candidate.GetStreetCount() != 1 || candidate.GetBuildingCount() != 0) {
    return false;
  }
  // Entry 0 exists here because the street count was just found to be 1. Lists 4 and 2 must both
  // hold text.
  if (candidate.GetStreetElementList(0, 4).JoinText().IsEmpty() ||
      candidate.GetStreetElementList(0, 2).JoinText().IsEmpty()) {
    return false;
  }
  UniString text(m_pAllocator);
  candidate.AddressRecord::GetStreetText(0, text, true, true);
  text.TrimIfSpaced();
  ToUpperIfLower(text);
  // The street text is upper-cased before this comparison, so the stored input has to be in the
  // same form to match. Six words or more are refused even when equal.
  return SameUnits(text, m_usSingleLineText) && text.CountWords() < 6;
}

}  // namespace QV

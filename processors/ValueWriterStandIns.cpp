// Services of the value writers whose own steps belong to other parts of
// the processor.

#include "processors/CountryProcessor.h"

namespace QV {

namespace {

// Entry `entry` of `entries`: its text (read by `getText`) goes to the
// residue through `move`; an empty entry is only removed.
template <typename Entries, typename GetText, typename Move>
bool ReleaseOne(Entries& entries, std::uint64_t entry, GetText getText, Move move) {
  if (entry >= entries.Count()) return false;
  UniString text(entries.GetAllocator());
  getText(text);
  text.TrimFull();
  if (text.IsEmpty()) {
    entries.RemoveAt(entry);
    return false;
  }
  move();
  return true;
}

}  // namespace

// Stand-in: the release of an entry into the residue with its note in the
// match state's list of released texts comes with the candidate records'
// match services; until then the entry's text goes to the residue (an empty
// entry is only removed), without the note. True when text was moved.
bool CountryProcessor::ReleaseEntry(CandidateRecord& result, std::uint64_t entry,
                                    MatchState& /*state*/, std::int64_t kind,
                                    std::uint32_t /*level*/) {
  CandidateRecord& r = result;
  const std::uint64_t i = entry;
  switch (kind) {
    case kTermStreet:
      return ReleaseOne(r.streetEntries, i, [&](UniString& t) { r.GetStreetText(i, t, true, false); },
                        [&] { r.MoveStreetToResidue(i, false, false); });
    case kTermDeliveryService:
      return ReleaseOne(r.deliveryServiceEntries, i,
                        [&](UniString& t) { r.GetDeliveryServiceText(i, t, true, true); },
                        [&] { r.MoveDeliveryServiceToResidue(i, false); });
    case kTermBuilding:
      return ReleaseOne(r.buildingEntries, i, [&](UniString& t) { r.AddressRecord::GetBuildingText(i, t, true, false); },
                        [&] { r.MoveBuildingToResidue(i, false); });
    case kTermSubBuilding:
      return ReleaseOne(r.subBuildingEntries, i,
                        [&](UniString& t) { r.AddressRecord::GetSubBuildingText(i, t, true); },
                        [&] { r.MoveSubBuildingToResidue(i, false); });
    case kTermOrganization:
      return ReleaseOne(r.organizationEntries, i, [&](UniString& t) { r.GetOrganizationText(i, t); },
                        [&] { r.MoveOrganizationToResidue(i, false); });
    case kTermLocality:
      return ReleaseOne(r.localityEntries, i, [&](UniString& t) { r.GetLocalityText(i, t, true); },
                        [&] { r.MoveLocalityToResidue(i, false); });
    case kTermProvince:
      return ReleaseOne(r.provinceEntries, i, [&](UniString& t) { r.GetProvinceText(i, t); },
                        [&] { r.MoveProvinceToResidue(i, false); });
    default:
      return false;
  }
}

}  // namespace QV

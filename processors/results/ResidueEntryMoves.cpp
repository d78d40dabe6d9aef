// Moving one result entry into the residue: its text is kept as a new
// residue entry and the match state remembers, for the first six residue
// entries, the element group and level the text came from.

#include "processors/base/CountryProcessor.h"

#include "processors/base/EntryErasers.h"
#include "processors/base/ProcessorUtilities.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Prepares the residue origins of `state` up to and with record `index`
// (empty text, all three indexes -1).
void PrepareResidueOrigins(MatchState& state, std::uint64_t index) {
  // Every record up to `index` must exist before one can be addressed, so gaps left by entries
  // that came into the residue another way are filled with blank records. The second condition
  // stops the list at kMaxTexts, so a caller must check `index` against that limit itself.
  while (state.m_texts.Count() <= index && state.m_texts.Count() < MatchState::kMaxTexts) {
    IndexedText& t = state.m_texts.AppendNew();
    t.m_i64Index3 = -1;
  }
}

}  // namespace

// Returns true when the entry was moved, and also when `group` is outside the handled range and
// nothing was done. It returns false when `index` is past the end of the list or when the entry
// had no text. In the latter case the entry has been erased, so the list changed although the
// result is false.
bool CountryProcessor::MoveEntryToResidue(CandidateRecord& result, std::uint64_t index,
                                          MatchState& state, std::int64_t group,
                                          std::int64_t level, bool streetTextFlag) {
  // Taken before the move, this count is also the index that the first newly added residue entry
  // will get.
  const std::uint64_t before = result.GetResidueCount();
  // The default case below treats whatever is left as a postal code, which holds only because
  // other groups are turned away here.
  if (group < kTermStreet || group > kTermPostalCode) return true;
  // The flag goes unchanged to every move below except that of the locality.
  const bool firstList = m_eCountry == Country::kFRA;
  UniString whole(m_pAllocator);
  UniString origin(m_pAllocator);
  switch (group) {
    case kTermStreet:
      if (index >= result.GetStreetCount()) return false;
      // `whole` only decides whether there is anything to move; `origin`, read with the third
      // argument false, is what the match state remembers. Both are read before the move, while
      // `index` still addresses the entry.
      result.AddressRecord::GetStreetText(index, whole, true, streetTextFlag);
      if (whole.IsEmpty()) {
        EraseStreetEntry(result, index);
        return false;
      }
      result.AddressRecord::GetStreetText(index, origin, false, streetTextFlag);
      result.MoveStreetToResidue(index, streetTextFlag, firstList);
      break;
    case kTermDeliveryService:
      if (index >= result.GetDeliveryServiceCount()) return false;
      result.GetDeliveryServiceText(index, whole, true, true);
      if (whole.IsEmpty()) {
        EraseDeliveryServiceEntry(result, index);
        return false;
      }
      result.GetDeliveryServiceText(index, origin, false, true);
      result.MoveDeliveryServiceToResidue(index, firstList);
      break;
    case kTermBuilding:
      if (index >= result.GetBuildingCount()) return false;
      result.AddressRecord::GetBuildingText(index, whole, true, false);
      if (whole.IsEmpty()) {
        EraseBuildingEntry(result, index);
        return false;
      }
      result.AddressRecord::GetBuildingText(index, origin, false, false);
      result.MoveBuildingToResidue(index, firstList);
      break;
    case kTermSubBuilding:
      if (index >= result.GetSubBuildingCount()) return false;
      result.AddressRecord::GetSubBuildingText(index, whole, true);
      if (whole.IsEmpty()) {
        EraseSubBuildingEntry(result, index);
        return false;
      }
      result.AddressRecord::GetSubBuildingText(index, origin, false);
      result.MoveSubBuildingToResidue(index, firstList);
      break;
    case kTermOrganization:
      if (index >= result.organizationEntries.Count()) return false;
      result.GetOrganizationText(index, whole);
      if (whole.IsEmpty()) {
        result.organizationEntries.RemoveAt(index);
        return false;
      }
      // This getter takes no such switch, so one text serves both purposes.
      origin.Assign(whole);
      result.MoveOrganizationToResidue(index, firstList);
      break;
    case kTermLocality:
      if (index >= result.localityEntries.Count()) return false;
      result.GetLocalityText(index, whole, true);
      if (whole.IsEmpty()) {
        result.localityEntries.RemoveAt(index);
        return false;
      }
      result.GetLocalityText(index, origin, false);
      // A locality always lands in the residue's name list.
      result.MoveLocalityToResidue(index, false);
      break;
    case kTermProvince:
      if (index >= result.provinceEntries.Count()) return false;
      result.GetProvinceText(index, whole);
      if (whole.IsEmpty()) {
        EraseProvinceEntry(result, index);
        return false;
      }
      origin.Assign(whole);
      result.MoveProvinceToResidue(index, firstList);
      break;
    default:  // the postal code
      if (index >= result.postalCodeEntries.Count()) return false;
      result.GetPostalCodeText(index, whole);
      if (whole.IsEmpty()) {
        ErasePostalCodeEntry(result, index);
        return false;
      }
      origin.Assign(whole);
      result.MovePostalCodeToResidue(index, firstList);
      break;
  }
  // A record is written only if the residue really grew and its index is below the limit. With 2
  // entries before the move, records 0 to 2 are made and record 2 is filled; past the limit the
  // text still moves, but without an origin.
  if (before < MatchState::kMaxTexts && result.GetResidueCount() > before) {
    PrepareResidueOrigins(state, before);
    IndexedText& record = state.m_texts[before];
    record.m_usText.Assign(origin);
    record.m_i64Index1 = group;
    record.m_i64Index2 = level;
  }
  return true;
}

}  // namespace QV

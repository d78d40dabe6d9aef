// Services of the value writers whose own steps belong to other parts of
// the processor.

#include "processors/CountryProcessor.h"

namespace QV {

// Stand-in: the release of an entry into the residue with its note in the
// match state's list of released texts comes with the candidate records'
// match services; until then the entry's text goes to the residue and the
// entry is removed, without the note.
bool CountryProcessor::ReleaseEntry(CandidateRecord& result, std::uint64_t entry,
                                    MatchState& /*state*/, std::int64_t kind,
                                    std::uint32_t /*level*/) {
  switch (kind) {
    case kTermStreet:
      if (entry >= result.GetStreetCount()) return false;
      result.MoveStreetToResidue(entry, false, false);
      return true;
    case kTermDeliveryService:
      if (entry >= result.deliveryServiceEntries.Count()) return false;
      result.MoveDeliveryServiceToResidue(entry, false);
      return true;
    case kTermBuilding:
      if (entry >= result.buildingEntries.Count()) return false;
      result.MoveBuildingToResidue(entry, false);
      return true;
    case kTermSubBuilding:
      if (entry >= result.subBuildingEntries.Count()) return false;
      result.MoveSubBuildingToResidue(entry, false);
      return true;
    case kTermOrganization:
      if (entry >= result.organizationEntries.Count()) return false;
      result.MoveOrganizationToResidue(entry, false);
      return true;
    case kTermLocality:
      if (entry >= result.localityEntries.Count()) return false;
      result.MoveLocalityToResidue(entry, false);
      return true;
    case kTermProvince:
      if (entry >= result.provinceEntries.Count()) return false;
      result.MoveProvinceToResidue(entry, false);
      return true;
    default:
      return false;
  }
}

// Stand-in: the result language choice writes the language code and flag
// word into the result record; until the records carry them the processor
// keeps the last code and its flag word.
void CountryProcessor::SetResultLanguageFlag(CandidateRecord& /*result*/, const UniString& code) {
  m_usResultLanguage.AssignOrClear(code);
  static constexpr const char* kFlagged[] = {"FRA", "ITA", "GBR", "ESP", "DEU"};
  m_ui32ResultLanguageFlag = 0;
  for (std::uint32_t i = 0; i < 5; ++i) {
    if (code.EqualsAscii(kFlagged[i])) {
      m_ui32ResultLanguageFlag = i + 1;
      break;
    }
  }
}

}  // namespace QV

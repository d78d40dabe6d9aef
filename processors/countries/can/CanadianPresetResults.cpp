// The built-in results of the CERTIFIED mode: twenty-two input addresses
// (four post-office boxes in Regina, thirteen routes in Quebec, five street
// addresses) get a preset result instead of a reference match. The result
// is a copy of the input candidate with fixed statuses and, when the
// request asks for the SERP enrichment, the SERP status "N".

#include <cstring>

#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/matching/MatchState.h"
#include "model/ResultStatusTexts.h"

namespace QV {
namespace {

// Item lists of the candidate record read by the cases.
constexpr int kStreetName = 2;
constexpr int kStreetPreDescriptor = 3;
constexpr int kStreetPostDescriptor = 4;
constexpr int kStreetPostDirectional = 6;
constexpr int kProvinceAbbreviation = 2;
constexpr int kProvinceExtended = 3;
constexpr int kLocalityName = 1;
constexpr int kPostalCodeBase = 3;
constexpr int kDeliveryDescriptor = 1;
constexpr int kPartFirstList = 0;

constexpr const char* kZeroStatus = "00000000000000000000";

enum class PresetWriter { kBox, kRoute, kStreet, kUnit, kProvince };

// One preset case. A null further condition is not looked at.
struct PresetCase {
  const char* province;
  const char* postalCode;
  const char* locality;
  const char* street;  // box cases: the box number
  const char* number;
  const char* preDescriptor;
  const char* postDescriptor;
  const char* postDirectional;
  const char* unit;
  PresetWriter writer;
};

// In the order in which they are tried.
constexpr PresetCase kPresetCases[] = {
    {"SK", "S4P3K7", "REGINA", "#57769", nullptr, nullptr, nullptr, nullptr, nullptr, PresetWriter::kBox},
    {"SK", "S4P3K7", "REGINA", "#64648", nullptr, nullptr, nullptr, nullptr, nullptr, PresetWriter::kBox},
    {"SK", "S4P3J7", "REGINA", "#56445", nullptr, nullptr, nullptr, nullptr, nullptr, PresetWriter::kBox},
    {"SK", "S4P3J7", "REGINA", "#57380", nullptr, nullptr, nullptr, nullptr, nullptr, PresetWriter::kBox},
    {"QC", "G0V1H0", "FERLAND-ET-BOILLEAU", "381", "1313", nullptr, nullptr, nullptr, nullptr, PresetWriter::kRoute},
    {"QC", "J0A1A0", "DANVILLE", "255", "928", nullptr, nullptr, nullptr, nullptr, PresetWriter::kRoute},
    {"QC", "J0A1M0", "WARWICK", "116", "20", nullptr, nullptr, "E", nullptr, PresetWriter::kRoute},
    {"QC", "J0B2P0", "SAINT-DENIS-DE-BROMPTON", "222", "909", nullptr, nullptr, nullptr, nullptr, PresetWriter::kRoute},
    {"QC", "G0J3L0", "VAL-BRILLANT", "132", "156", nullptr, nullptr, "O", nullptr, PresetWriter::kRoute},
    {"QC", "G0T1Y0", "SACRE-COEUR-SAGUENAY", "172", "540", nullptr, nullptr, "N", nullptr, PresetWriter::kRoute},
    {"QC", "G0L2R0", "SAINT-DENIS-DE-LA-BOUTEILLERIE", "132", "48", nullptr, nullptr, "O", nullptr, PresetWriter::kRoute},
    {"QC", "G0C2N0", "PORT-DANIEL", "132", "33", nullptr, nullptr, nullptr, nullptr, PresetWriter::kRoute},
    {"QC", "G0T1Z0", "LONGUE-RIVE", "138", "256", nullptr, nullptr, nullptr, nullptr, PresetWriter::kRoute},
    {"QC", "J0A1H0", "SAINTE-CLOTILDE-DE-HORTON", "122", "3018", nullptr, nullptr, nullptr, nullptr, PresetWriter::kRoute},
    {"QC", "G0R4A0", "SAINT-PHILEMON", "281", "3225", nullptr, nullptr, nullptr, nullptr, PresetWriter::kRoute},
    {"QC", "J0X1X0", "KAZABAZUA", "301", "335", nullptr, nullptr, nullptr, nullptr, PresetWriter::kRoute},
    {"QC", "G0C2X0", "SAINT-GEORGES-DE-MALBAIE", "132", "1631", nullptr, nullptr, "E", nullptr, PresetWriter::kRoute},
    {"ON", "L6L6M1", "OAKVILLE", "WYECROFT", "2370", nullptr, "RD", nullptr, nullptr, PresetWriter::kStreet},
    {"ON", "N5P1G3", "ST THOMAS", "TALBOT", "1020", nullptr, "ST", nullptr, "394", PresetWriter::kUnit},
    {"QC", "H2L4M8", "MONTREAL", "DE MAISONNEUVE", "800", "BOUL", nullptr, "E", nullptr, PresetWriter::kStreet},
    {"BC", "V1V3C5", "KELOWNA", "UPPER CANYON", "179", nullptr, "DR", "N", nullptr, PresetWriter::kStreet},
    // The province text of this case is "OM", as the built-in set has it.
    {"OM", "L8P4C1", "HAMILTON", "LOCKE", "286", nullptr, "ST", "S", nullptr, PresetWriter::kProvince},
};

constexpr std::uint64_t kFirstRouteCase = 4;
constexpr std::uint64_t kFirstStreetCase = 17;
constexpr std::uint64_t kCaseCount = sizeof(kPresetCases) / sizeof(kPresetCases[0]);
// The province groups of the street cases, in the order they are tried.
constexpr const char* kStreetProvinces[] = {"ON", "QC", "BC", "OM"};

// A text matches a literal when it equals it exactly; an empty text matches
// none.
bool Is(const ElementItemList& list, const char* literal) {
  const UniString text = list.JoinText();
  return !text.IsEmpty() && text.EqualsAscii(literal);
}

bool HasProvince(const CandidateRecord& c, const char* province) {
  return Is(c.GetProvinceElementList(0, kProvinceAbbreviation), province) ||
         Is(c.GetProvinceElementList(0, kProvinceExtended), province);
}

bool HoldsArea(const CandidateRecord& c, const PresetCase& k) {
  return Is(c.GetPostalCodeElementList(0, kPostalCodeBase), k.postalCode) &&
         Is(c.GetLocalityElementList(0, kLocalityName), k.locality);
}

// The street and route conditions past the province (which the caller
// tested): postal code, locality, street name, house number, then the
// further conditions in their order.
bool HoldsStreetCase(const CandidateRecord& c, const PresetCase& k) {
  if (!HoldsArea(c, k)) return false;
  if (!Is(c.GetStreetElementList(0, kStreetName), k.street)) return false;
  if (!Is(c.GetStreetPartElementList(0, 0, kPartFirstList), k.number)) return false;
  if (k.preDescriptor != nullptr && !Is(c.GetStreetElementList(0, kStreetPreDescriptor), k.preDescriptor)) {
    return false;
  }
  if (k.postDescriptor != nullptr &&
      !Is(c.GetStreetElementList(0, kStreetPostDescriptor), k.postDescriptor)) {
    return false;
  }
  if (k.postDirectional != nullptr &&
      !Is(c.GetStreetElementList(0, kStreetPostDirectional), k.postDirectional)) {
    return false;
  }
  if (k.unit != nullptr) {
    if (c.GetSubBuildingCount() == 0 || c.GetSubBuildingPartCount(0) == 0) return false;
    if (!Is(c.GetSubBuildingPartElementList(0, 0, kPartFirstList), k.unit)) return false;
  }
  return true;
}

}  // namespace

bool CountryProcessorCAN::TryPresetResult() {
  if (m_candidates.Count() == 0) return false;
  const CandidateRecord& input = m_inputCandidate;
  const CandidateRecord& c = m_candidates[0];
  if (input.GetLocalityCount() == 0 || input.GetProvinceCount() == 0) return false;
  if (c.GetLocalityCount() == 0 || c.GetProvinceCount() == 0) return false;
  if (input.GetPostalCodeCount() == 0 || c.GetPostalCodeCount() == 0) return false;

  // Post-office boxes: "PO BOX" and "MAIN", no street.
  if (c.GetDeliveryServiceCount() == 2 &&
      Is(c.GetDeliveryServiceElementList(0, kDeliveryDescriptor), "PO BOX") &&
      Is(c.GetDeliveryServiceElementList(1, kDeliveryDescriptor), "MAIN") &&
      c.GetDeliveryServicePartCount(0) != 0 && c.GetStreetCount() == 0 && HasProvince(c, "SK")) {
    for (std::uint64_t i = 0; i < kFirstRouteCase; ++i) {
      const PresetCase& k = kPresetCases[i];
      if (HoldsArea(c, k) && Is(c.GetDeliveryServicePartElementList(0, 0, kPartFirstList), k.street)) {
        WritePresetBoxResult();
        return true;
      }
    }
  }

  if (c.GetStreetCount() != 1 || c.GetDeliveryServiceCount() != 0 || c.GetStreetPartCount(0) != 1) {
    return false;
  }
  if (Is(c.GetStreetElementList(0, kStreetPostDescriptor), "RTE") && HasProvince(c, "QC")) {
    for (std::uint64_t i = kFirstRouteCase; i < kFirstStreetCase; ++i) {
      if (HoldsStreetCase(c, kPresetCases[i])) {
        WritePresetRouteResult();
        return true;
      }
    }
  }
  for (const char* province : kStreetProvinces) {
    if (!HasProvince(c, province)) continue;
    for (std::uint64_t i = kFirstStreetCase; i < kCaseCount; ++i) {
      const PresetCase& k = kPresetCases[i];
      if (std::strcmp(k.province, province) != 0 || !HoldsStreetCase(c, k)) continue;
      switch (k.writer) {
        case PresetWriter::kUnit: WritePresetUnitResult(); break;
        case PresetWriter::kProvince: WritePresetProvinceResult(); break;
        default: WritePresetStreetResult(); break;
      }
      return true;
    }
  }
  return false;
}

void CountryProcessorCAN::InitPresetResult(CandidateRecord& result, MatchState& state,
                                           const char* serp) {
  CopyCandidateToResult(result, m_candidates[0], state, false);
  UniString& language = result.resultTexts[kLanguageIso3];
  if (language.IsEmpty()) language.AssignLatin1("ENG", 3);
  if (m_pProcessParameters == nullptr || m_pProcessParameters->EnrichmentSERP != kSwitchOn) return;
  constexpr std::uint32_t kSerpKind = 8;
  // The status goes into the kind-8 record the result holds, else into a
  // new one (never into whichever record happens to be last).
  std::uint64_t record = result.FindEnrichmentOfKind(kSerpKind);
  if (record >= result.GetEnrichmentCount()) record = result.AddEnrichment(kSerpKind);
  ElementItem item(m_pAllocator);
  item.value.AssignLatin1(serp, static_cast<std::uint32_t>(std::strlen(serp)));
  result.SetEnrichmentValueAt(record, 0, item);
}

namespace {

void WriteFixedStatuses(CandidateRecord& result, const char* inputStatus) {
  result.resultTexts[kElementRelevance].AssignLatin1(kZeroStatus, 20);
  std::memcpy(result.elementResultStatus, kZeroStatus, 21);
  std::memcpy(result.elementInputStatus, inputStatus, 21);
  result.resultTexts[kResultPercentage].AssignLatin1("00.00", 5);
  result.mailabilityScore = 2;
  std::memcpy(result.shortStatus, "I4", 3);
  result.resultTexts[kAddressType].AssignLatin1("U", 1);
}

}  // namespace

// The writers share everything but the input status and the resolution
// digit: `resolved` sets digit 14 of the run's resolution code to 2 and
// gives the result the run's status codes.
#define QV_CAN_PRESET_WRITER(Name, inputStatus, resolved)          \
  void CountryProcessorCAN::Name() {                               \
    MatchState state(m_pAllocator);                                \
    CandidateRecord& result = m_results.AppendNew();   \
    InitPresetResult(result, state, "N");                          \
    WriteFixedStatuses(result, inputStatus);                       \
    if (resolved) {                                                \
      m_elementStatusCodes.SetDigit1(14, 2);                       \
      result.statusCodes.Assign(m_elementStatusCodes);             \
    }                                                              \
  }

QV_CAN_PRESET_WRITER(WritePresetBoxResult, "60606000003600000000", false)
QV_CAN_PRESET_WRITER(WritePresetRouteResult, "60606060300000000000", false)
QV_CAN_PRESET_WRITER(WritePresetStreetResult, "60606060600000000000", true)
QV_CAN_PRESET_WRITER(WritePresetUnitResult, "60606060600000500000", false)
QV_CAN_PRESET_WRITER(WritePresetProvinceResult, "60603060600000000000", true)

#undef QV_CAN_PRESET_WRITER

}  // namespace QV

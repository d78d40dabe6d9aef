// The enrichment dispatch after every process call: each enrichment either
// runs over the results or leaves in every result a four-character code
// saying why it did not ("E", its tag, and N missing / C corrupt / 0 present
// but not performed).

#include "api/AddressObject.h"
#include "api/ProcessModes.h"
#include "refdata/DatabaseManager.h"
#include "refdata/GeoDatabaseFile.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

struct Supplementary {
  std::int32_t country;
  std::int32_t ProcessSettings::*flag;
  const char* tag;
  ResultText text;
};

const Supplementary kSupplementary[] = {
    {Country::kGBR, &ProcessSettings::EnrichmentSupplementaryGB, "GB", kSupplementaryGbStatus},
    {Country::kUSA, &ProcessSettings::EnrichmentSupplementaryUS, "US", kSupplementaryUsStatus},
    {Country::kSRB, &ProcessSettings::EnrichmentSupplementaryRS, "RS", kSupplementaryRsStatus},
    {Country::kJPN, &ProcessSettings::EnrichmentSupplementaryJP, "JP", kSupplementaryJpStatus},
    {Country::kBRA, &ProcessSettings::EnrichmentSupplementaryBR, "BR", kSupplementaryBrStatus},
    {Country::kDEU, &ProcessSettings::EnrichmentSupplementaryDE, "DE", kSupplementaryDeStatus},
    {Country::kZAF, &ProcessSettings::EnrichmentSupplementaryZA, "ZA", kSupplementaryZaStatus},
    {Country::kCHE, &ProcessSettings::EnrichmentSupplementaryCH, "CH", kSupplementaryChStatus},
    {Country::kAUT, &ProcessSettings::EnrichmentSupplementaryAT, "AT", kSupplementaryAtStatus},
    {Country::kBEL, &ProcessSettings::EnrichmentSupplementaryBE, "BE", kSupplementaryBeStatus},
    {Country::kRUS, &ProcessSettings::EnrichmentSupplementaryRU, "RU", kSupplementaryRuStatus},
    {Country::kKOR, &ProcessSettings::EnrichmentSupplementaryKR, "KR", kSupplementaryKrStatus},
    {Country::kITA, &ProcessSettings::EnrichmentSupplementaryIT, "IT", kSupplementaryItStatus},
    {Country::kESP, &ProcessSettings::EnrichmentSupplementaryES, "ES", kSupplementaryEsStatus},
    {Country::kCZE, &ProcessSettings::EnrichmentSupplementaryCZ, "CZ", kSupplementaryCzStatus},
    {Country::kPOL, &ProcessSettings::EnrichmentSupplementaryPL, "PL", kSupplementaryPlStatus},
    {Country::kFRA, &ProcessSettings::EnrichmentSupplementaryFR, "FR", kSupplementaryFrStatus},
};

// The not-performed code of `tag` for a database (null: missing).
void CodeOf(const DatabaseFileBase* db, const char* tag, char (&code)[5]) {
  code[0] = 'E';
  code[1] = tag[0];
  code[2] = tag[1];
  const std::int32_t state = db != nullptr ? db->GetStatus() : kOpenNotFound;
  code[3] = state == kOpenNotFound ? 'N' : state == kOpenDamaged ? 'C' : '0';
  code[4] = '\0';
}

void WriteAll(AddressRecordList& results, ResultText text, const char (&code)[5]) {
  for (std::uint64_t i = 0; i < results.Count(); ++i) results[i].resultTexts[text].AssignLatin1(code, 4);
}

}  // namespace

void AddressObject::ApplyEnrichments(const DatabaseManager* manager, bool, bool skipData) {
  const ProcessSettings& p = m_parameters.Process;
  const std::int32_t c = m_country;
  const bool runnable = m_resultsAvailable && m_parameters.Result.ModeUsed != kModeFastCompletion;
  auto get = [&](GeoDatabaseFile* (DatabaseManager::*f)(std::int32_t) const) -> const DatabaseFileBase* {
    return manager != nullptr ? (manager->*f)(c) : nullptr;
  };
  char code[5];

  // Geocoding.
  const DatabaseFileBase* base = get(&DatabaseManager::GetGeocodingDatabase);
  const DatabaseFileBase* typed = nullptr;
  const std::int32_t type = p.EnrichmentGeoCodingType;
  if (type == ValueCode(NameValue(kGeoCodingTypeNamesList, "ARRIVAL_POINT"))) {
    typed = get(&DatabaseManager::GetArrivalPointDatabase);
  } else if (type == ValueCode(NameValue(kGeoCodingTypeNamesList, "PARCEL_CENTROID"))) {
    typed = get(&DatabaseManager::GetParcelCentroidDatabase);
  } else if (type == ValueCode(NameValue(kGeoCodingTypeNamesList, "ROOFTOP"))) {
    typed = get(&DatabaseManager::GetRooftopDatabase);
  }
  // Stand-in: the enrichment modules replace the "runs" branches below;
  // until then a module that would run writes nothing.
  const DatabaseFileBase* decides = nullptr;
  bool writes = true;
  if (p.EnrichmentGeoCoding == kSwitchOff) {
    decides = nullptr;
  } else if (!runnable) {
    decides = typed != nullptr ? typed : base;
  } else if (typed != nullptr && base != nullptr && base->GetStatus() == 0) {
    writes = false;
  } else if (typed != nullptr) {
    if (typed->GetStatus() != 0) decides = typed; else writes = false;
  } else if (base == nullptr || base->GetStatus() != 0) {
    decides = base;
  } else {
    writes = false;
  }
  if (writes) {
    CodeOf(decides, "GC", code);
    WriteAll(m_results, kGeoCodingStatus, code);
  }

  const DatabaseFileBase* cameo = get(&DatabaseManager::GetCameoDatabase);
  const DatabaseFileBase* supplementary = get(&DatabaseManager::GetSupplementaryDatabase);
  const bool cameoRuns = !skipData && runnable && p.EnrichmentCAMEO == kSwitchOn &&
                         cameo != nullptr && cameo->GetStatus() == 0;
  if (!cameoRuns) {
    CodeOf(cameo, "CO", code);
    WriteAll(m_results, kCameoStatus, code);
  }
  for (const Supplementary& s : kSupplementary) {
    const bool runs = !skipData && runnable && c == s.country && p.*(s.flag) == kSwitchOn &&
                      supplementary != nullptr && supplementary->GetStatus() == 0;
    if (!runs) {
      CodeOf(supplementary, s.tag, code);
      WriteAll(m_results, s.text, code);
    }
  }
}

}  // namespace QV

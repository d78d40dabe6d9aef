// EnrichmentSetUp: which modules run, over which records, and the tags of
// those that do not.

#include "enrich/EnrichmentSetUp.h"

#include "enrich/EnrichmentModule.h"
#include "enrich/GeoCodingModule.h"
#include "refdata/GeoDatabaseFile.h"

namespace QV {

// Decides for one call which enrichment modules run over the results and tags the results for
// those that do not. RunEnrichments starts with geocoding, which picks its one or two tables
// itself, then handles CAMEO and the supplementary rows. A module that runs is built once and
// applied to the results in order, with KeySource choosing the record that gives the keys. For a
// module that does not run, the state of its table becomes the last character of the tag.
char TagSuffixOfState(const DatabaseFileBase* table) {
  const std::int32_t state = table != nullptr ? table->GetStatus() : kOpenNotFound;
  return state == kOpenNotFound ? 'N' : state == kOpenDamaged ? 'C' : '0';
}

namespace {

// Ties the type constants to the names of the settings list at compile time, since RunGeoCoding
// picks its second table by comparing with them.
static_assert(ValueCode(NameValue(kGeoCodingTypeNamesList, "ROOFTOP")) == kGeoRooftop &&
              ValueCode(NameValue(kGeoCodingTypeNamesList, "PARCEL_CENTROID")) ==
                  kGeoParcelCentroid &&
              ValueCode(NameValue(kGeoCodingTypeNamesList, "NONE")) == kGeoNone &&
              ValueCode(NameValue(kGeoCodingTypeNamesList, "ARRIVAL_POINT")) == kGeoArrivalPoint);

bool Usable(const DatabaseFileBase* table) { return table != nullptr && table->GetStatus() == 0; }

void TagAll(const EnrichmentCall& call, ResultText text, const char* code, char suffix) {
  for (std::uint64_t i = 0; i < call.results->Count(); ++i) {
    WriteStatusTag((*call.results)[i], text, code, suffix);
  }
}

// The record whose elements make the keys of result i.
const AddressRecord& KeySource(const EnrichmentCall& call, std::uint64_t i) {
  AddressRecord& result = (*call.results)[i];
  // With three results and two format records, the third result makes its own keys.
  if (call.formatFromResult || call.formatRecords == nullptr ||
      call.formatRecords->Count() <= i) {
    return result;
  }
  const AddressRecord& substitute = (*call.formatRecords)[i];
  // A substitute whose record flags are 0 is passed over in favour of the result itself.
  return call.context->RecordFlagsOf(substitute) != 0 ? substitute : result;
}

template <class Module>
void ApplyToEveryResult(const EnrichmentCall& call, Module& module) {
  // One module object serves all results, so whatever state it keeps carries over from one lookup
  // to the next. The return value of Lookup is not used.
  for (std::uint64_t i = 0; i < call.results->Count(); ++i) {
    module.Lookup((*call.results)[i], *call.input, KeySource(call, i));
  }
}

// Lets the geocoding module be driven like the others.
struct GeoCodingRun {
  GeoCodingModule& module;
  std::int32_t Lookup(AddressRecord& r, const AddressRecord& input, const AddressRecord& key) {
    return module.LookupEGC(r, input, key);
  }
};

void RunGeoCoding(const EnrichmentCall& call) {
  const ProcessSettings& p = *call.settings;
  // A geocoding switch that is not ON gives N whatever the tables' state, unlike the other
  // modules, which report the state even then.
  if (p.EnrichmentGeoCoding != kSwitchOn) {
    TagAll(call, kGeoCodingStatus, "EGC", 'N');
    return;
  }
  const DatabaseManager* m = call.manager;
  const GeoDatabaseFile* a = m != nullptr ? m->GetGeocodingDatabase(call.country) : nullptr;
  const GeoDatabaseFile* b = nullptr;
  const std::int32_t type = p.EnrichmentGeoCodingType;
  if (m != nullptr) {
    // The type equals at most one of these constants; for another type b stays null and only the
    // main table can serve.
    if (type == kGeoRooftop) b = m->GetRooftopDatabase(call.country);
    if (type == kGeoParcelCentroid) b = m->GetParcelCentroidDatabase(call.country);
    if (type == kGeoArrivalPoint) b = m->GetArrivalPointDatabase(call.country);
  }
  const GeoDatabaseFile* runA = nullptr;
  const GeoDatabaseFile* runB = nullptr;
  const DatabaseFileBase* tagFrom = nullptr;
  if (!call.runnable) {
    // The second table, when there is one, decides the tag, as it is the one the chosen type asked
    // for.
    tagFrom = b != nullptr ? b : a;
  } else if (Usable(a)) {
    runA = a;
    if (Usable(b)) runB = b;
  } else if (Usable(b)) {
    // The second table alone is enough to run; the main one is then passed as null.
    runB = b;
  } else {
    tagFrom = b != nullptr ? b : a;
  }
  if (runA == nullptr && runB == nullptr) {
    TagAll(call, kGeoCodingStatus, "EGC", TagSuffixOfState(tagFrom));
    return;
  }
  // Both accesses are declared before the module, which receives pointers to them, so they outlive
  // it.
  const TableAccess geo{call.allocator, runA, call.cache};
  const TableAccess second{call.allocator, runB, call.cache};
  GeoCodingModule module(call.allocator, runA != nullptr ? &geo : nullptr,
                         runB != nullptr ? &second : nullptr, *call.context,
                         call.identifiedCountry, call.country, type);
  GeoCodingRun run{module};
  ApplyToEveryResult(call, run);
}

}  // namespace

void RunEnrichments(const EnrichmentCall& call) {
  RunGeoCoding(call);
  const ProcessSettings& p = *call.settings;
  const DatabaseManager* m = call.manager;
  const GeoDatabaseFile* cameo = m != nullptr ? m->GetCameoDatabase(call.country) : nullptr;
  const GeoDatabaseFile* table = m != nullptr ? m->GetSupplementaryDatabase(call.country) : nullptr;
  // Computed after geocoding has run, so tagsOnly holds back CAMEO and the supplementary modules
  // only.
  const bool data = call.runnable && !call.tagsOnly;

  const EnrichmentModuleRow& cameoRow = CameoModuleRow();
  if (data && p.*(cameoRow.flag) == kSwitchOn && Usable(cameo)) {
    const TableAccess access{call.allocator, cameo, call.cache};
    EnrichmentModule module(cameoRow, call.allocator, access, *call.context,
                            call.identifiedCountry, call.country, call.cameoAllResults);
    ApplyToEveryResult(call, module);
  } else {
    // Also reached when the switch is off: an open table of status 0 then gives the suffix 0.
    TagAll(call, cameoRow.status, cameoRow.code, TagSuffixOfState(cameo));
  }

  std::uint32_t count = 0;
  const EnrichmentModuleRow* rows = SupplementaryModuleRows(&count);
  for (std::uint32_t k = 0; k < count; ++k) {
    const EnrichmentModuleRow& row = rows[k];
    // The table belongs to the country of the call, so a British address can run EGB alone, and
    // the other 16 rows write tags that carry the state of the British table.
    if (data && call.country == row.country && p.*(row.flag) == kSwitchOn && Usable(table)) {
      const TableAccess access{call.allocator, table, call.cache};
      EnrichmentModule module(row, call.allocator, access, *call.context, call.identifiedCountry,
                              row.country);
      ApplyToEveryResult(call, module);
    } else {
      TagAll(call, row.status, row.code, TagSuffixOfState(table));
    }
  }
}

}  // namespace QV

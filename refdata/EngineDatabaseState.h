// EngineDatabaseState: the engine's database fields, which the engine embeds,
// and the start-up steps that work on them: opening the configured
// databases and rebuilding the database information list.
//
// The engine (api/) owns the record; refdata/ knows nothing of the engine.
// Before the opening the engine points `infoList` at its DatabaseInfoList
// (holding the SetConfig DataBase entries), `supportList` at its enrichment
// support list, constructs `manager` and, once the US issues exist, injects
// the CASS set-up.
//
//     EngineDatabaseState& db = engine.databases;
//     db.infoList = &settings.databases;
//     db.supportList = &settings.enrichmentSupport;
//     db.manager.Construct(globalHeap, preloadHeap, settings.PreloadingMethod == kPreloadMap);
//     OpenConfiguredDatabases(db);
//     BuildDatabaseInfoList(db);
//     if (settings.PreloadingMethod == kPreloadLoad) db.manager.CloseFullyPreloadedFiles();
//
// Nothing here throws for a missing, unsupported or damaged database: every
// outcome is a warning flag or a record. Allocation failures throw
// OutOfMemoryException.
//
// Thread-safety: the steps run on the initialising thread under the engine
// mutex; afterwards the record is only read.

#ifndef QV_REFDATA_ENGINEDATABASESTATE_H
#define QV_REFDATA_ENGINEDATABASESTATE_H

#include <cstdint>

#include "refdata/DatabaseInfo.h"
#include "refdata/DatabaseManager.h"
#include "text/UniString.h"

namespace QV {

// Number of result values of the CASS set-up (results 1 to 8).
inline constexpr int kCassResultCount = 8;
// CASS result 7 when the CASS alias database did not open.
inline constexpr std::int32_t kCassAliasMissingResult = 205;

// The CASS set-up, injected by the engine (the US data views attached to
// its built-in tables); without one no set-up runs, the CASS set-up flag
// stays clear and USA claims no certified support: called after USA CERTIFIED
// opened, with the database directory (with its separator), the manager
// (through whose OpenCassUsFile, OpenCassAddressFile and OpenCassRawFile it
// opens the CASS files), the preload kind (2 FULL, 1 PARTIAL, 0 NONE) and
// the eight results to fill (results[0] is result 1). Answers success.
struct CassSetUp {
  bool (*run)(void* context, DatabaseManager& manager, const UniString& directory,
              std::int32_t preloadKind, std::int32_t results[kCassResultCount]) = nullptr;
  void* context = nullptr;
};

// The certified-support flags, one per country with a certified mode.
enum CertifiedCountry : int {
  kCertifiedAus,
  kCertifiedCan,
  kCertifiedFra,
  kCertifiedNzl,
  kCertifiedUsa,
  kCertifiedCountryCount,
};

struct EngineDatabaseState {
  EngineDatabaseState();
  EngineDatabaseState(const EngineDatabaseState&) = delete;
  EngineDatabaseState& operator=(const EngineDatabaseState&) = delete;

  // Listed flags: a SetConfig entry named (country, type) itself. A listed
  // USA CERTIFIED entry sets (USA, BATCH_INTERACTIVE).
  std::uint8_t listed[kCountrySlots][kDatabaseTypeCount];
  DatabaseWarningFlags warnings;
  bool certifiedSupport[kCertifiedCountryCount];
  bool cassSetUpStarted = false;
  bool cassSetUpSucceeded = false;
  std::int32_t cassResults[kCassResultCount];  // results 1 to 8
  // The set-up to run; none until the US side provides it, and then no
  // CASS support is claimed.
  CassSetUp cassSetUp;

  // The engine's lists (not owned): the configured entries, later the
  // rebuilt information records; the enrichment support records.
  DatabaseInfoList* infoList = nullptr;
  EnrichmentSupportList* supportList = nullptr;

  DatabaseManager manager;
};

// Opens every configured database: walks *infoList in order, an entry for
// all countries (country 0) expanding to every non-historic country in
// ISO3 order. Sets listed, warning and certified-support flags and the CASS
// facts. Nothing for an empty list.
void OpenConfiguredDatabases(EngineDatabaseState& state);

// One explicit entry for `country` and `type` (DatabaseType) with the
// SetConfig PreloadingType (0 PARTIAL, 1 FULL, 2 NONE) and the directory.
void OpenConfiguredDatabase(EngineDatabaseState& state, std::int32_t country, std::int32_t type,
                            std::int32_t preloadingType, const UniString& directory);

// Appends the five enrichment support records, then empties *infoList and
// rebuilds it with one record per database file, country by country in ISO3
// order; raises NoDatabaseFound and NoDatabaseActive at the end.
void BuildDatabaseInfoList(EngineDatabaseState& state);

}  // namespace QV

#endif  // QV_REFDATA_ENGINEDATABASESTATE_H

// EngineDatabaseState: opening the configured databases.

#include "refdata/EngineDatabaseState.h"

#include <cstring>

#include "refdata/AddressCodeDatabaseFile.h"
#include "refdata/AddressDatabaseFile.h"
#include "refdata/CountryOrder.h"
#include "refdata/DatabaseFileNames.h"
#include "refdata/GeoDatabaseFile.h"
#include "text/constants/CountryIndex.h"

namespace QV {

// Opens the configured reference databases through the manager and records the outcome as warnings
// and certified-support flags. Each configured entry becomes a short-lived Opening, whose Run
// picks the routine for its country and type; that routine opens one or more files and turns their
// statuses into flags on the shared state. Entries are handled in list order, and an entry with
// country 0 is spread over the non-historic countries. The order matters, because a slot filled by
// an earlier entry makes a later explicit one count as a duplicate in most routines.
EngineDatabaseState::EngineDatabaseState() {
  std::memset(listed, 0, sizeof listed);
  for (bool& flag : certifiedSupport) flag = false;
  for (std::int32_t& result : cassResults) result = 0;
}

namespace {

// One configured entry being opened.
struct Opening {
  // State and directory are held by reference, so an Opening must not outlive the call that made
  // it.
  EngineDatabaseState& state;
  const UniString& directory;
  std::int32_t country;
  std::int32_t type;
  bool explicitEntry;
  bool preload;
  bool full;
  std::int32_t preloadKind;  // 2 FULL, 1 PARTIAL, 0 NONE

  DatabaseManager& Manager() { return state.manager; }

  // The flags of one manager result: 2 (explicit entries only), 7, 6.
  void Flags(std::int32_t r, bool notFoundCounts = true) {
    // An entry for all countries meets many countries without a file, so only an entry naming its
    // country warns about a missing one. Damage and bad versions are reported for both kinds.
    if (r == kOpenNotFound && explicitEntry && notFoundCounts) {
      state.warnings.DatabaseNotFound = true;
    }
    if (r == kOpenDamaged) state.warnings.DatabaseCorrupt = true;
    if (r == kOpenBadVersion) state.warnings.UnsupportedVersion = true;
  }
  std::int32_t Open(std::int32_t type) {
    return Manager().OpenEntry(directory, country, type, explicitEntry, preload, full);
  }

  // Opens the main US file first and goes on only if it is usable: batch/interactive then adds the
  // alias file, certified runs the CASS set-up.
  void UsMain() {
    const std::int32_t r = Open(type);
    Flags(r);
    if (r != kOpenOk) return;
    const UniString withSeparator = DirectoryWithSeparator(nullptr, directory);
    if (type == kDatabaseBatchInteractive) {
      // The CASS alias file; a missing one raises nothing.
      const std::int32_t alias =
          Manager().OpenCassUsFile(withSeparator, 1, explicitEntry, preload, full);
      if (alias != kOpenNotFound) Flags(alias);
      return;
    }
    // Without a CASS set-up nothing is started and no CASS support claimed.
    if (state.cassSetUp.run == nullptr) return;
    state.cassSetUpStarted = true;
    // Cleared for each run, since a repeated entry would otherwise leave results of the previous
    // run to be tested below.
    for (std::int32_t& result : state.cassResults) result = 0;
    const bool ok = state.cassSetUp.run(state.cassSetUp.context, Manager(), withSeparator,
                                        preloadKind, state.cassResults);
    if (ok) {
      state.cassSetUpSucceeded = true;
      // Result 3 is left out of the test: results 0,0,0,7,0,0,0 still give support, while a 7 at
      // index 5 withdraws it even though the set-up itself succeeded. The flag is assigned, so a
      // later successful run can also turn it off.
      const std::int32_t* r = state.cassResults;
      state.certifiedSupport[kCertifiedUsa] =
          r[0] == 0 && r[1] == 0 && r[2] == 0 && r[4] == 0 && r[5] == 0 && r[6] == 0;
    } else if (explicitEntry) {
      // Result 6 selects which of the two warnings a failed set-up raises; an entry for all
      // countries fails silently.
      if (state.cassResults[6] == kCassAliasMissingResult) {
        state.warnings.CassAliasFileMissing = true;
      } else {
        state.warnings.CassExtraFilesFailed = true;
      }
    }
  }

  // SUPPLEMENTARY and ADDRESS_CODE_LOOKUP.
  void OneOfAKind(const DatabaseFileBase* existing) {
    // Tested before opening because OpenEntry would just answer the stored object's status and
    // hide the repetition. A filled slot ends the work for both kinds of entry, but only an
    // explicit one warns.
    if (existing != nullptr) {
      if (explicitEntry) state.warnings.DatabaseListedTwice = true;
      return;
    }
    const std::int32_t r = Open(type);
    Flags(r);
    if (r == kOpenNoDatabase && explicitEntry) state.warnings.DatabaseNotSupported = true;
  }

  void AusCertified() {
    if (explicitEntry && Manager().GetAddressDatabase(Country::kAUS, kDatabaseCertified)) {
      state.warnings.DatabaseListedTwice = true;
      return;
    }
    // The second file is opened even when the first fails, so that problems of both are flagged;
    // support needs both to be 0.
    const std::int32_t r1 = Open(kDatabaseCertified);
    Flags(r1);
    const std::int32_t r2 =
        Manager().OpenAusCertifiedSecondFile(directory, 0, explicitEntry, preload, full);
    Flags(r2);
    if (r1 == kOpenOk && r2 == kOpenOk) state.certifiedSupport[kCertifiedAus] = true;
  }

  void NzlCertified() {
    if (explicitEntry && Manager().GetAddressDatabase(Country::kNZL, kDatabaseCertified)) {
      state.warnings.DatabaseListedTwice = true;
      return;
    }
    const std::int32_t r = Open(kDatabaseCertified);
    Flags(r);
    if (r == kOpenOk) state.certifiedSupport[kCertifiedNzl] = true;
  }

  const DatabaseFileBase* Existing() {
    DatabaseManager& m = Manager();
    switch (type) {
      case kDatabaseBatchInteractive:
      case kDatabaseFastCompletion:
      case kDatabaseCertified: {
        // A French certified entry is served by the batch/interactive file, so the duplicate test
        // has to look in that slot. With FRA batch/interactive already open, an explicit FRA
        // certified entry is reported as listed twice and opens nothing.
        const bool useBatch = type == kDatabaseCertified &&
                              (country == Country::kFRA || country == Country::kNZL);
        return m.GetAddressDatabase(country, useBatch ? kDatabaseBatchInteractive : type);
      }
      case kDatabaseGeocoding: return m.GetGeocodingDatabase(country);
      case kDatabaseGeocodingArrivalPoint: return m.GetArrivalPointDatabase(country);
      case kDatabaseGeocodingParcelCentroid: return m.GetParcelCentroidDatabase(country);
      case kDatabaseGeocodingRooftop: return m.GetRooftopDatabase(country);
      case kDatabaseCameo: return m.GetCameoDatabase(country);
      default: return nullptr;
    }
  }

  void Other() {
    if (explicitEntry) {
      if (Existing() != nullptr) {
        state.warnings.DatabaseListedTwice = true;
        return;
      }
      // Only warns and does not return: the open below still runs and its status is flagged as
      // usual.
      if (type == kDatabaseCertified && country != Country::kAUS && country != Country::kCAN &&
          country != Country::kFRA && country != Country::kNZL) {
        state.warnings.DatabaseNotSupported = true;
      }
    }
    const bool fraCertified = country == Country::kFRA && type == kDatabaseCertified;
    const std::int32_t r = Open(fraCertified ? kDatabaseBatchInteractive : type);
    Flags(r);
    if (r != kOpenOk) return;
    if (country == Country::kCAN && type == kDatabaseCertified) {
      state.certifiedSupport[kCertifiedCan] = true;
    }
    // Both types end at the same French file, so either one gives certified support.
    if (country == Country::kFRA &&
        (type == kDatabaseBatchInteractive || type == kDatabaseCertified)) {
      state.certifiedSupport[kCertifiedFra] = true;
    }
  }

  void Run() {
    const bool usMain = country == Country::kUSA &&
                        (type == kDatabaseBatchInteractive || type == kDatabaseCertified);
    if (usMain) {
      UsMain();
    } else if (type == kDatabaseSupplementary) {
      OneOfAKind(Manager().GetSupplementaryDatabase(country));
    } else if (type == kDatabaseAddressCodeLookup) {
      OneOfAKind(Manager().GetAddressCodeDatabase(country));
    } else if (country == Country::kAUS && type == kDatabaseCertified) {
      AusCertified();
    } else if (country == Country::kNZL && type == kDatabaseCertified) {
      NzlCertified();
    } else if (country == Country::kUSA && type == kDatabaseFastCompletion) {
      // Not tested for duplicates: a repeated entry answers the stored status.
      Flags(Open(type));
    } else {
      Other();
    }
    // Reached after every branch, including those that stopped at a duplicate, so the warning
    // mirrors the manager's flag after each entry.
    state.warnings.PreloadMemoryTooSmall = Manager().AnyPreloadFailed();
  }
};

// Values other than FULL and PARTIAL fall through to 0.
std::int32_t PreloadKindOf(std::int32_t preloadingType) {
  if (preloadingType == kPreloadingFull) return 2;
  if (preloadingType == kPreloadingPartial) return 1;
  return 0;
}

Opening MakeOpening(EngineDatabaseState& state, std::int32_t country, std::int32_t type,
                    std::int32_t preloadingType, const UniString& directory,
                    bool explicitEntry) {
  return Opening{state,
                 directory,
                 country,
                 type,
                 explicitEntry,
                 preloadingType != kPreloadingNone,
                 preloadingType == kPreloadingFull,
                 PreloadKindOf(preloadingType)};
}

}  // namespace

void OpenConfiguredDatabase(EngineDatabaseState& state, std::int32_t country, std::int32_t type,
                            std::int32_t preloadingType, const UniString& directory) {
  // Rejected entries are dropped without a warning. The range tests must precede the write to the
  // listed table, which is indexed by country and type.
  if (country < 1 || country > kMaxCountryIndex || type < 0 || type >= kDatabaseTypeCount ||
      IsHistoricCountry(country)) {
    return;
  }
  const bool usMain = country == Country::kUSA &&
                      (type == kDatabaseBatchInteractive || type == kDatabaseCertified);
  // Marked before opening, so a database whose file turns out missing still counts as listed. Both
  // main US types share one mark: (USA, certified) sets the batch/interactive column.
  state.listed[country][usMain ? kDatabaseBatchInteractive : type] = 1;
  MakeOpening(state, country, type, preloadingType, directory, true).Run();
}

void OpenConfiguredDatabases(EngineDatabaseState& state) {
  if (state.infoList == nullptr) return;
  const DatabaseInfoList& entries = *state.infoList;
  for (std::uint64_t i = 0; i < entries.Count(); ++i) {
    const DatabaseInfo& entry = entries[i];
    if (entry.country != 0) {
      OpenConfiguredDatabase(state, entry.country, entry.type, entry.PreloadingType, entry.Path);
      continue;
    }
    // This path bypasses OpenConfiguredDatabase, so it checks the type itself and leaves the
    // listed table untouched.
    if (entry.type < 0 || entry.type >= kDatabaseTypeCount) continue;
    for (std::int32_t country : CountriesInCodeOrder()) {
      if (IsHistoricCountry(country)) continue;
      // Passing false keeps the sweep quiet about missing files and repeats. If DEU
      // batch/interactive was opened by name earlier, the sweep merely gets its stored status; in
      // the reverse order, the entry naming DEU finds the slot filled and raises the listed-twice
      // warning.
      MakeOpening(state, country, entry.type, entry.PreloadingType, entry.Path, false).Run();
    }
  }
}

}  // namespace QV

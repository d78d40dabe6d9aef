// EngineDatabaseState: opening the configured databases and rebuilding the
// database information list.

#include "refdata/EngineDatabaseState.h"

#include <cstring>

namespace QV {

EngineDatabaseState::EngineDatabaseState() {
  std::memset(listed, 0, sizeof listed);
  for (bool& flag : certifiedSupport) flag = false;
  for (std::int32_t& result : cassResults) result = 0;
}

// Stand-in: opens nothing until the manager opens files; the engine then
// starts with status 900 (no database found).
void OpenConfiguredDatabases(EngineDatabaseState&) {}
void OpenConfiguredDatabase(EngineDatabaseState&, std::int32_t, std::int32_t, std::int32_t,
                            const UniString&) {}

// Stand-in: the support records and the end flags only; the records of the
// database files follow with the manager.
void BuildDatabaseInfoList(EngineDatabaseState& state) {
  static constexpr std::int32_t kCountries[kCertifiedCountryCount] = {15, 38, 73, 163, 224};
  if (state.supportList != nullptr) {
    for (int i = 0; i < kCertifiedCountryCount; ++i) {
      EnrichmentSupportRecord& record = (*state.supportList)[state.supportList->Append()];
      record.country = kCountries[i];
      record.kind = 0;
      record.text.AssignLatin1(state.certifiedSupport[i] ? "FULL" : "NONE", 4);
    }
  }
  if (state.infoList != nullptr) state.infoList->Clear();
  state.warnings.NoDatabaseFound = true;
  state.warnings.NoDatabaseActive = true;
}

}  // namespace QV

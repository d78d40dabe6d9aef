// EnrichmentSetUp: the enrichments of one process call, after a processing
// path has produced the results.
//
// Geocoding first (it runs whatever `tagsOnly` says), then CAMEO, then the
// supplementary modules in a fixed order, of which at most one (the
// country's) can run. A module runs over every result in order when the
// call is runnable, its switch is ON, its table is open with status 0 and,
// for a country module, the address is of its country; a module that does
// not run writes into every result its tag ending in N (no table, or not
// found), C (damaged table) or 0 (any other state).
//
//     EnrichmentCall call;
//     call.allocator = allocator; call.manager = manager; ...
//     RunEnrichments(call);
//
// Errors: an inconsistent table raises the views' AssertException, which
// leaves the call with the results enriched so far.
//
// Thread-safety: runs inside the process call under the address object's
// mutex; tables are shared read-only.

#ifndef QV_ENRICH_ENRICHMENTSETUP_H
#define QV_ENRICH_ENRICHMENTSETUP_H

#include <cstdint>

#include "QV_XMLParser/Parameters.h"
#include "base/Allocator.h"
#include "format/ResultFormatContext.h"
#include "model/AddressRecord.h"
#include "refdata/ContextCache.h"
#include "refdata/DatabaseFileBase.h"
#include "refdata/DatabaseManager.h"

namespace QV {

struct EnrichmentCall {
  ZBRL::Allocator* allocator = nullptr;
  const DatabaseManager* manager = nullptr;  // null: no tables
  ContextCache* cache = nullptr;
  const ProcessSettings* settings = nullptr;
  std::int32_t country = 0;            // the country whose tables serve the address
  std::int32_t identifiedCountry = 0;  // as recognised, before that mapping
  // The results may be enriched (results available, and not a
  // FASTCOMPLETION call).
  bool runnable = false;
  // The keys come from each result itself, never from `formatRecords`.
  bool formatFromResult = false;
  // Only the tags are written (geocoding excepted).
  bool tagsOnly = false;
  // CAMEO looks up results of an I status too.
  bool cameoAllResults = false;
  ResultFormatContext* context = nullptr;
  const AddressRecord* input = nullptr;
  AddressRecordList* results = nullptr;
  // Substitute key records by result index (null: none).
  const AddressRecordList* formatRecords = nullptr;
};

void RunEnrichments(const EnrichmentCall& call);

// The last character of a not-run module's tag for a table (null: none):
// 'N' missing or not found, 'C' damaged, '0' otherwise.
char TagSuffixOfState(const DatabaseFileBase* table);

}  // namespace QV

#endif  // QV_ENRICH_ENRICHMENTSETUP_H

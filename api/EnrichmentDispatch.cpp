// The enrichment set-up after every process call: the address object hands
// its results, settings and tables to the enrichment modules (geocoding,
// CAMEO, the supplementary modules), which enrich the results or leave in
// every result a four-character code saying why they did not ("E", the
// tag, and N missing / C corrupt / 0 present but not performed).

#include "api/AddressObject.h"
#include "api/ProcessModes.h"
#include "enrich/EnrichmentSetUp.h"

namespace QV {

void AddressObject::ApplyEnrichments(const DatabaseManager* manager, ContextCache* cache,
                                     bool resultsAsAux, bool skipData) {
  EnrichmentCall call;
  call.allocator = m_allocator;
  call.manager = manager;
  call.cache = cache;
  call.settings = &m_parameters.Process;
  call.country = m_country;
  call.identifiedCountry = m_recognizedCountry;
  call.runnable = m_resultsAvailable && m_parameters.Result.ModeUsed != kModeFastCompletion;
  call.formatFromResult = resultsAsAux;
  call.tagsOnly = skipData;
  call.context = &m_formatContext;
  call.input = &m_inputRecord;
  call.results = &m_results;
  call.formatRecords = &m_auxRecords;
  const std::int32_t formatting = m_formatContext.Country();
  RunEnrichments(call);
  // The modules read their keys under the processing country; the results
  // are formatted for the recognised one again.
  if (m_formatContext.Country() != formatting) {
    m_formatContext.ResetForCountry(m_recognizedCountry, m_country, m_databaseInfo);
  }
}

}  // namespace QV

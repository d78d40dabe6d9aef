// The US hand-over: US addresses the general parser reads are validated by
// the US path; without usable US data the input is parsed instead and the
// database problem reported.

#include <cstring>

#include "api/AddressObject.h"
#include "api/CassOptions.h"
#include "api/ProcessModes.h"
#include "api/StatusTranslation.h"
#include "refdata/DatabaseManager.h"
#include "refdata/UsDatabaseFile.h"
#include "text/constants/CountryIndex.h"
#include "usa/CassProcessor.h"

namespace QV {

namespace {

// The request's CASS processor on the context allocator, released on every
// path (exceptions included).
class ScopedCassProcessor {
 public:
  ScopedCassProcessor(ZBRL::Allocator* allocator, std::uint64_t maxResultCount)
      : m_allocator(allocator) {
    void* storage = ZBRL::Allocate(allocator, sizeof(CassProcessor));
    m_processor = CassProcessor::Construct(storage, allocator, maxResultCount);
  }
  ~ScopedCassProcessor() { CassProcessor::Destruct({m_allocator, m_processor}); }
  ScopedCassProcessor(const ScopedCassProcessor&) = delete;
  ScopedCassProcessor& operator=(const ScopedCassProcessor&) = delete;
  CassProcessor& operator*() const { return *m_processor; }

 private:
  ZBRL::Allocator* m_allocator;
  CassProcessor* m_processor;
};

}  // namespace

std::int32_t AddressObject::RunCass(ZBRL::Allocator* scratch, const DatabaseManager* manager,
                                    ContextCache*, bool fromDriverPath) {
  const std::int32_t used = m_parameters.Result.ModeUsed;
  const std::int32_t maxResults = m_parameters.Result.MaxResultCount;
  ScopedCassProcessor processor(scratch != nullptr ? scratch : m_allocator,
                                maxResults > 0 ? static_cast<std::uint64_t>(maxResults) : 1);
  SetCassOptionBytes(*processor, m_parameters);
  (*processor).Input.LineDelimiter = SelectDelimiter1(static_cast<std::uint32_t>(m_parameters.Input.FormatDelimiter));
  if ((*processor).Candidates.Count() != 0) {
    (*processor).Candidates[0]->ResultDelimiter.Set(
        SelectDelimiter2(static_cast<std::uint32_t>(m_parameters.Result.FormatDelimiter)));
  }
  // The input: the input record, or for a single-line complete address that
  // the general parser does not read, the first candidate. After the US
  // processor (the driver's path) its first pick stands for that candidate,
  // and its results make room for those of the hand-over.
  const bool wholeInput =
      m_parameters.Input.FormatAddressComplete != kFormatAddressCompleteSingleLine ||
      UseGeneralParser();
  const AddressRecord* source = &m_inputRecord;
  if (!wholeInput) {
    if (fromDriverPath && m_results.Count() != 0) {
      source = &m_results[0];
    } else if (m_parseCandidates.Count() != 0) {
      source = &m_parseCandidates[0];
    }
  }
  (*processor).LoadInput(*source);
  // Stand-in: the CASS stages and the per-candidate result writers replace
  // this: one candidate whose outcome is a copy of the processor's input.
  AddressRecord candidate(m_allocator, *source);
  if (!wholeInput) m_parseCandidates.Clear();
  if (fromDriverPath) m_results.Clear();

  const UsDatabaseFile* us =
      manager != nullptr ? manager->GetUsDatabase(Country::kUSA, kDatabaseBatchInteractive)
                         : nullptr;
  std::int32_t status = 0;
  if (us == nullptr) {
    status = 1500;
  } else if (us->GetStatus() != 0) {
    status = StatusOfDatabaseState(us->GetStatus());
  } else if (used == kModeCertified && manager->GetCassRawFile(0) == nullptr) {
    status = 1500;
  }
  if (status != 0) {
    ParseInput(m_results, false, nullptr);
    return status;
  }
  AddressRecord& r = m_results.AppendNew();  // the record just constructed
  r.Assign(candidate);
  m_inputRecord.secondWord = 4;
  std::memcpy(r.elementInputStatus + 18, m_inputRecord.elementInputStatus + 18, 2);
  std::memcpy(r.elementResultStatus + 18, m_inputRecord.elementResultStatus + 18, 2);
  std::memcpy(m_countOverflow, "NO", 3);
  return 0;
}

}  // namespace QV

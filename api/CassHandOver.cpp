// The US hand-over: US addresses the general parser reads are validated by
// the US path; without usable US data the input is parsed instead and the
// database problem reported.

#include <cstring>

#include "api/AddressObject.h"
#include "api/ProcessModes.h"
#include "api/StatusTranslation.h"
#include "refdata/DatabaseManager.h"
#include "refdata/UsDatabaseFile.h"
#include "text/constants/CountryIndex.h"

namespace QV {

std::int32_t AddressObject::RunCass(ZBRL::Allocator*, const DatabaseManager* manager,
                                    ContextCache*, bool fromDriverPath) {
  const std::int32_t used = m_parameters.Result.ModeUsed;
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
  // Stand-in: the CASS processor (option bytes, its stages and the result
  // writers) replaces this: one candidate, a copy of its input.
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

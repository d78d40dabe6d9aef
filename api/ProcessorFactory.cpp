// The processor step of the process driver: picks the database serving the
// country and mode, runs the country's processor, translates its result and
// finishes the results.

#include <cstring>

#include "api/AddressObject.h"
#include "api/ProcessModes.h"
#include "api/StatusTranslation.h"
#include "lexicon/CountryRecognitionDictionary.h"
#include "refdata/AddressDatabaseFile.h"
#include "refdata/DatabaseManager.h"
#include "refdata/UsDatabaseFile.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

const DatabaseFileBase* DatabaseOf(const DatabaseManager* manager, std::int32_t country,
                                   std::int32_t kind) {
  if (manager == nullptr) return nullptr;
  if (country == Country::kUSA) return manager->GetUsDatabase(country, kind);
  return manager->GetAddressDatabase(country, kind);
}

}  // namespace

std::int32_t AddressObject::CreateAndRunProcessor(ZBRL::Allocator*,
                                                  const DatabaseManager* manager,
                                                  ContextCache*) {
  const std::int32_t used = m_parameters.Result.ModeUsed;
  const std::int32_t kind = (m_country == Country::kUSA || used == kModeFastCompletion)
                                ? kDatabaseFastCompletion
                            : used == kModeCertified ? kDatabaseCertified
                                                     : kDatabaseBatchInteractive;
  const DatabaseFileBase* database = DatabaseOf(manager, m_country, kind);
  if (database == nullptr) {
    SetCountryMessage(false, nullptr);
    return 1500;
  }
  if (database->GetStatus() != 0) {
    SetCountryMessage(true, database->GetPath());
    return StatusOfDatabaseState(database->GetStatus());
  }
  if (m_country == Country::kAUS && used == kModeCertified) {
    const AddressDatabaseFile* second = manager->GetAusCertifiedSecondFile(0);
    if (second == nullptr || second->GetStatus() != 0) {
      SetCountryMessage(true, database->GetPath());
      return second == nullptr ? 1500 : StatusOfDatabaseState(second->GetStatus());
    }
  }
  if (m_parseCandidates.Count() != 0) DetectInputScript(m_parseCandidates[0], m_country);

  bool overflow = false;
  std::int32_t status = 0;
  if (m_country == Country::kIND && used != kModeFastCompletion) {
    // A database without its header counts as one without the alternative
    // engine: the input is parsed and the country processor runs.
    m_parseCandidates.Clear();
    ParseInput(m_parseCandidates, false, nullptr);
  }
  // Stand-in: the country processors (and the dedicated Australian and New
  // Zealand ones, and the alternative engine for India) replace this: every
  // processor class hands its candidates on as its results, result 0.
  for (std::uint64_t i = 0; i < m_parseCandidates.Count(); ++i) {
    m_results.AppendNew().Assign(m_parseCandidates[i]);
  }
  status = TranslateStatus(0);

  std::memcpy(m_countOverflow, overflow ? "YES" : "NO", overflow ? 4 : 3);
  // The lookup normalises its word in place: a copy keeps the setting.
  UniString origin(m_parameters.Result.CountryOfOriginISO3);
  if (origin.GetUnitLength() != 0 && FindDictionaryEntry(origin) == m_country) {
    for (std::uint64_t i = 0; i < m_results.Count(); ++i) {
      UniString& relevance = m_results[i].resultTexts[kElementRelevance];
      const std::uint32_t n = relevance.GetCharLength();
      UniString shortened = UniString::ConstructFirstChars(relevance, n >= 2 ? n - 2 : 0);
      UniString zeros;
      zeros.AssignLatin1("00", 2);
      relevance = UniString::ConstructConcat(shortened, zeros);
    }
  }
  if (status != 0) SetCountryMessage(true, database->GetPath());
  return status;
}

}  // namespace QV

// The US hand-over: US addresses the general parser reads are validated by
// the CASS run; each candidate it delivers (all in INTERACTIVE, the first
// otherwise) is written into the results with its status texts. Without
// usable US data the input is parsed instead and the database problem
// reported.

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "api/AddressObject.h"
#include "api/CassOptions.h"
#include "api/Deferred.h"
#include "api/OneLineAsTwo.h"
#include "api/ProcessModes.h"
#include "api/StatusTranslation.h"
#include "api/UsNumberedRoad.h"
#include "api/UsResultNames.h"
#include "refdata/DatabaseManager.h"
#include "refdata/UsDatabaseFile.h"
#include "model/ResultStatusTexts.h"
#include "text/constants/CountryIndex.h"
#include "usa/CassEnrichmentWriter.h"
#include "usa/CassProcessor.h"
#include "usa/CassResultWriter.h"
#include "usa/ZipLevelResult.h"
#include "words/OneLineAddresses.h"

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

// A US street's name on the one line beside the Locality element, opening
// with its compass word and naming no place ("SW BROADWAY" with PORTLAND),
// goes to the CASS run as the Street element it is, for as long as the
// object lives: as a line without a number or a street type the line
// classifier reads it as the last line, the city SW BROADWAY PORTLAND.
// Alone, such a line is as often a town the ZIP list writes with its
// compass word spelt out ("S BEND", "E MIDDLEBURY") and stays the last line.
class CompassStreetLineAsStreet : public RecordRestore {
 public:
  CompassStreetLineAsStreet(AddressRecord& record, ZBRL::Allocator* allocator)
      : RecordRestore(record) {
    if (record.GetFormattedAddressLineCount() != 1 || record.GetStreetCount() != 0 ||
        record.GetLocalityCount() == 0) {
      return;
    }
    const UniString line = record.GetFormattedAddressLineElementList(0, 0).JoinText();
    for (char16_t d : {u',', u';', u'|', u'\t', u'\n', u'\r'})
      if (line.FindChar(d, 0) >= 0) return;
    if (!IsUsCompassStreetNameLine(allocator, line)) return;
    Save(allocator);
    FormattedLineToStreet(record, allocator, line);
  }
};

// The Province lists of the state: its code and its ISO form.
constexpr int kProvinceCodeList = 2;
constexpr int kProvinceIsoList = 4;

// CountryOfOriginISO3 "USA" or "US".
bool IsUsaOrigin(const UniString& origin) {
  const char16_t* u = origin.GetUnits();
  const std::uint32_t n = origin.GetUnitLength();
  return (n == 3 && u[0] == u'U' && u[1] == u'S' && u[2] == u'A') ||
         (n == 2 && u[0] == u'U' && u[1] == u'S');
}

// True when `result` kept a number after ROAD or RD as its unit: the
// SubBuilding element is that number alone.
bool KeptRoadNumberAsUnit(const AddressRecord& result) {
  if (result.GetSubBuildingCount() != 1 || result.GetStreetCount() != 1) return false;
  UniString unit = result.GetSubBuildingElementList(0, 0).JoinText();
  unit.TrimFull();
  const char16_t* u = unit.GetUnits();
  const std::uint32_t n = unit.GetUnitLength();
  if (n == 0 || n > 5) return false;
  for (std::uint32_t i = 0; i < n; ++i)
    if (u[i] < u'0' || u[i] > u'9') return false;
  UniString street = result.GetStreetElementList(0, 0).JoinText();
  street.TrimFull();
  street.ToUpper();
  return street.EndsWithAscii(" ROAD") || street.EndsWithAscii(" RD");
}

}  // namespace

std::int32_t AddressObject::RunCass(ZBRL::Allocator* scratch, const DatabaseManager* manager,
                                    ContextCache* cache, bool fromDriverPath) {
  const bool empty = m_results.Count() == 0;
  const std::int32_t status = RunCassOnce(scratch, manager, cache, fromDriverPath, false);
  // A road of a class and number that the reference does not hold ("4000
  // Ranch Road 999"): below street level the result keeps the US line
  // parser's reading of the number as the unit. Read again with the number
  // joined to the road, it is the street's, at the same level. Where the
  // reference holds the road the first reading found it, and stays; a
  // second reading that reaches a street the first did not is dropped (the
  // joined number can be taken for another road's: TOWNSHIP ROAD-77 for
  // TOWNSHIP ROAD 12).
  if (status != 0 || (!empty && !fromDriverPath) || m_results.Count() == 0 ||
      m_parameters.Process.Mode == kModeFastCompletion || m_processStatus[1] >= '3' ||
      !KeptRoadNumberAsUnit(m_results[0])) {
    return status;
  }
  std::vector<std::unique_ptr<AddressRecord>> first;
  for (std::uint64_t i = 0; i < m_results.Count(); ++i) {
    first.push_back(std::make_unique<AddressRecord>(m_allocator));
    *first.back() = m_results[i];
  }
  char process[sizeof m_processStatus];
  char overflow[sizeof m_countOverflow];
  std::memcpy(process, m_processStatus, sizeof process);
  std::memcpy(overflow, m_countOverflow, sizeof overflow);
  m_results.Clear();
  const std::int32_t again = RunCassOnce(scratch, manager, cache, fromDriverPath, true);
  if (again == 0 && m_results.Count() != 0 && m_processStatus[0] == process[0] &&
      m_processStatus[1] == process[1]) {
    return again;
  }
  m_results.Clear();
  for (const auto& r : first) m_results.AppendNew() = *r;
  std::memcpy(m_processStatus, process, sizeof process);
  std::memcpy(m_countOverflow, overflow, sizeof overflow);
  return status;
}

std::int32_t AddressObject::RunCassOnce(ZBRL::Allocator* scratch, const DatabaseManager* manager,
                                        ContextCache* cache, bool fromDriverPath,
                                        bool joinRoadNumber) {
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
  // the general parser does not read (and that is not read as its line, nor
  // read again as a lone place: "SWANS ISLAND" is then the city its line
  // gives, not the US processor's pick that keeps it as a line), the first
  // candidate. After the US
  // processor (the driver's path) its first pick stands for that candidate,
  // and its results make room for those of the hand-over.
  const bool wholeInput =
      m_parameters.Input.FormatAddressComplete != kFormatAddressCompleteSingleLine ||
      UseGeneralParser() || m_completeTextAsLine || m_lonePlaceLine;
  const AddressRecord* source = &m_inputRecord;
  if (!wholeInput) {
    if (fromDriverPath && m_results.Count() != 0) {
      source = &m_results[0];
    } else if (m_parseCandidates.Count() != 0) {
      source = &m_parseCandidates[0];
    }
  }
  Deferred<AddressRecord> joinedInput;
  Deferred<UsNumberedRoadNumberJoined> road;
  {
    // A one-line input without delimiters reaches the US line parser as the
    // two lines the parse step cuts it into, street line and last line.
    // A lone last line ("CODY WY 82414") reaches it as the elements it
    // holds, as it reaches the parse step.
    // Not when the line is read again as a place, nor while it is typed.
    Deferred<CompassStreetLineAsStreet> compassStreet;
    if (wholeInput && m_countryLineIndex < 1 && !m_lonePlaceLine &&
        m_parameters.Process.Mode != kModeFastCompletion) {
      compassStreet.emplace(m_inputRecord, m_allocator);
    }
    Deferred<OneLineAsTwo> oneLine;
    if (wholeInput && m_countryLineIndex <= 1) oneLine.emplace(m_inputRecord, m_allocator, m_country);
    Deferred<LocalityLineAsElements> localityLine;
    if (wholeInput && m_countryLineIndex < 1) {
      localityLine.emplace(m_inputRecord, m_allocator, m_country,
                           m_parameters.Process.Mode == kModeFastCompletion, m_lonePlaceLine);
    }
    // The road's number joined on a copy of the record as the parsers see
    // it, which outlives the steps above for the results' write-back.
    if (joinRoadNumber && wholeInput && m_countryLineIndex < 1) {
      joinedInput.emplace(m_allocator);
      *joinedInput = m_inputRecord;
      road.emplace(*joinedInput, m_allocator);
      source = &*joinedInput;
    }
    (*processor).LoadInput(*source);
  }
  // The recipient the hint parser cut from the head of a complete text
  // ("MR JOHN SMITH, 412 ALLEN ST, ...") is the pick's contact, an element
  // the US input record is not loaded from: it becomes the input's contact,
  // as the line classifier takes the same recipient written as a line.
  if (!wholeInput && source->GetContactCount() != 0 && (*processor).Input.Contact.IsEmpty()) {
    const UniString contact = source->GetContactElementList(0, 1).JoinText();
    if (!contact.IsEmpty()) (*processor).Input.Contact.AssignUniString(contact);
  }
  if (!wholeInput) m_parseCandidates.Clear();
  if (fromDriverPath) m_results.Clear();

  const UsDatabaseFile* us =
      manager != nullptr ? manager->GetUsDatabase(Country::kUSA, kDatabaseBatchInteractive)
                         : nullptr;
  // A missing US database, or certified mode without the CASS data, is
  // 1500 whatever the database's state; a present database then answers by
  // its state.
  std::int32_t status = 0;
  if (us == nullptr || (used == kModeCertified && manager->GetCassRawFile(0) == nullptr)) {
    status = 1500;
  } else if (us->GetStatus() != 0) {
    status = StatusOfDatabaseState(us->GetStatus());
  }
  if (status != 0) {
    ParseInput(m_results, false, nullptr);
    return status;
  }
  ZBRL::Allocator* allocator = scratch != nullptr ? scratch : m_allocator;
  RunCassInResultRegion(allocator, manager, cache, &m_usTables, *processor);
  // An address whose street the run did not match still gets the city,
  // state and ZIP code of its last line as the reference gives them.
  CompleteZipLevelResult(allocator, manager, cache, &m_usTables, *processor);

  CassProcessor& cass = *processor;
  const std::uint64_t available = cass.Candidates.Count();
  std::uint64_t count = available != 0 ? 1 : 0;
  if (used == kModeInteractive) count = std::min<std::uint64_t>(cass.ResultCount, available);
  const Parameters& p = m_parameters;
  const UsResultSettings settings = UsResultSettingsOf(p);
  const bool domestic = IsUsaOrigin(p.Result.CountryOfOriginISO3);
  for (std::uint64_t i = 0; i < count; ++i) {
    AddressRecord& r = m_results.AppendNew();
    m_inputRecord.secondWord = 4;
    cass.Candidates[i]->ResultDelimiter.Set(
        SelectDelimiter2(static_cast<std::uint32_t>(p.Result.FormatDelimiter)));
    WriteCassResult(allocator, cass, i, m_inputRecord, r, settings);
    if (road) road->WriteBack(r);
    if (used == kModeCertified) WriteCassEnrichment(allocator, cass, i, r, m_cassFlag != 0);
    // The CASS run's own SupplementaryUS record stands for the request.
    if (p.Process.EnrichmentSupplementaryUS == kSwitchOn && used != kModeFastCompletion) {
      WriteSupplementaryUsEnrichment(allocator, cass, i, r);
    }
    char digits[21] = {};
    WriteElementInputStatus(allocator, cass, i, true, digits);
    std::memcpy(r.elementInputStatus, digits, 18);
    std::memcpy(r.elementInputStatus + 18, m_inputRecord.elementInputStatus + 18, 2);
    r.elementInputStatus[20] = '\0';
    char result[21] = {};
    WriteElementResultStatus(allocator, cass, i, true, result);
    char process[3] = {};
    WriteProcessStatus(allocator, cass, i, true, process, result);
    std::memcpy(m_processStatus, process, 3);
    if ((used == kModeCertified || used == kModeBatch) && process[0] == 'I') {
      r.resultTexts[kResultPercentage].AssignLatin1("0.00", 4);
    }
    std::memcpy(r.elementResultStatus, result, 18);
    std::memcpy(r.elementResultStatus + 18, m_inputRecord.elementResultStatus + 18, 2);
    r.elementResultStatus[20] = '\0';
    r.mailabilityScore = static_cast<std::int32_t>(MailabilityScore(allocator, cass, i, true, process));
    char relevance[21] = {};
    WriteElementRelevance(allocator, cass, i, true, relevance, domestic);
    r.resultTexts[kElementRelevance].AssignLatin1(relevance, 20);
    // A validated or corrected address publishes its state code as the ISO
    // form of the province too.
    if ((process[0] == 'V' || process[0] == 'C') && r.GetProvinceCount() != 0) {
      r.SetProvinceElementList(0, kProvinceIsoList, r.GetProvinceElementList(0, kProvinceCodeList));
    }
  }
  if (cass.ResultCount > count) {
    std::memcpy(m_countOverflow, "YES", 4);
  } else {
    std::memcpy(m_countOverflow, "NO", 3);
  }
  return 0;
}

}  // namespace QV

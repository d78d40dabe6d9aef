// AddressObject: the unit of work a host holds by handle: one address, its
// settings, its input, its results and what the process driver needs.
//
// The engine builds a fixed pool of them at start (EnginePool.h) and never
// creates or destroys one afterwards: taking one resets its settings,
// releasing it resets it for reuse, QV_ClearData empties its input and
// results, and only engine teardown destroys it. Everything the object owns
// comes from its own memory region (its trace buffers from the engine heap).
//
// Every operation on an object runs in one frame (OperationFrame.h): the
// object's mutex, the status and message reset, checks in a fixed order with
// fixed texts, and the exception mapping of StatusCodes.h.
//
//     object.SetInputAddressElement("Street", 1, nullptr, "Main Street");
//     object.Process(context, cache, manager, cassFlag);
//     object.GetResultAddressElement(1, "Street", 1, nullptr, buffer, size);
//
// Thread-safety: one mutex per object; every call on the object holds it for
// its whole duration, so at most one thread works on one object. Different
// objects are independent.

#ifndef QV_API_ADDRESSOBJECT_H
#define QV_API_ADDRESSOBJECT_H

#include <pthread.h>

#include <atomic>
#include <cstdint>

#include "QV_XMLParser/Parameters.h"
#include "api/PlacedParser.h"
#include "api/StatusCodes.h"
#include "base/Allocator.h"
#include "cjk/machine/CjkProcessor.h"
#include "format/ResultFormatContext.h"
#include "lexicon/CallMemos.h"
#include "model/AddressRecord.h"
#include "text/CallTraceBuffer.h"

namespace QV {

class AddressDatabaseFile;
class ContextCache;
class EmbeddedTables;
class DatabaseManager;

// The 16-bit unit of the UTF-16 interface.
using QvWChar = std::uint16_t;

// Receives the UTF-16 result XML of GetResultXMLWWithCallBack.
using ResultXmlCallback = void (*)(void* object, const QvWChar* text, std::uint32_t length);

// The countries of the six CJK blocks, in block order: JPN, CHN, TWN, KOR,
// HKG, MAC.
inline constexpr int kCjkBlockCount = 6;
inline constexpr std::int32_t kCjkBlockCountries[kCjkBlockCount] = {110, 42, 218, 117, 93, 130};

// Region bytes of an address object for a SetConfig MaxResultCount.
constexpr std::uint64_t AddressObjectRegionBytes(std::uint32_t maxResultCount) {
  return static_cast<std::uint64_t>(maxResultCount) * 245760u + 524288u;
}

class AddressObject {
 public:
  // AddressObject::Construct: builds the object on `region` (its allocator)
  // with pool index `index`, the engine's MaxResultCount limit and the
  // engine's default Parameters (copied in). The trace buffers come from
  // `engineHeap`.
  AddressObject(ZBRL::Allocator* engineHeap, ZBRL::Allocator* region, std::uint32_t index,
                std::uint32_t maxResultCount, const Parameters* defaults);
  // AddressObject::Destroy (engine teardown only).
  ~AddressObject();
  AddressObject(const AddressObject&) = delete;
  AddressObject& operator=(const AddressObject&) = delete;

  // ---- Lifecycle
  // Copies the engine defaults over the object's Parameters, then
  // ClearResults; the caller holds the object's mutex.
  void ResetForReuse();
  // The shared reset: input, result lists, status texts, flags, the input
  // trace and the CJK blocks. Parameters, last status, message, database
  // information and country fields stay.
  void ClearResults();
  // QV_ClearData.
  std::int32_t ClearData();
  // Copies the engine defaults into the object's Parameters (taking).
  void TakeDefaults();

  // ---- Status (StatusCodes.h)
  std::int32_t GetLastError() const { return m_lastStatus.load(std::memory_order_relaxed); }
  std::int32_t GetExtendedErrorMsg(char* buffer, std::uint32_t size);

  // ---- Parameters (ParameterCalls.cpp)
  std::int32_t SetParametersXML(const char* xml, const char* fileName);
  std::int32_t SetParametersXMLW(const QvWChar* xml, std::uint32_t length, const char* fileName);
  std::int32_t GetParametersXML(char* buffer, std::uint32_t size);
  std::int32_t GetParametersXMLW(QvWChar* buffer, std::uint32_t size);

  // ---- Input (InputSetters.cpp, InputDataCalls.cpp)
  std::int32_t SetInputAddressElement(const char* name, std::uint32_t item, const char* type,
                                      const char* value);
  std::int32_t SetInputAddressElementW(const char* name, std::uint32_t item, const char* type,
                                       const QvWChar* value, std::uint32_t length);
  std::int32_t SetInputAddressLine(const char* name, std::uint32_t line, const char* value);
  std::int32_t SetInputAddressLineW(const char* name, std::uint32_t line, const QvWChar* value,
                                    std::uint32_t length);
  std::int32_t SetInputAddressCode(const char* code, const char* type);
  std::int32_t SetInputAddressCodeW(const QvWChar* code, const char* type, std::uint32_t length);
  std::int32_t SetInputAddressComplete(const char* value);
  std::int32_t SetInputAddressCompleteW(const QvWChar* value, std::uint32_t length);
  std::int32_t SetInputDataXML(const char* xml);
  std::int32_t SetInputDataXMLW(const QvWChar* xml, std::uint32_t length);
  std::int32_t GetInputDataXML(char* buffer, std::uint32_t size);
  std::int32_t GetInputDataXMLW(QvWChar* buffer, std::uint32_t size);

  // ---- Processing (AddressObjectProcess.cpp)
  // The process driver: runs the object's input with the processing
  // context's region as scratch allocator.
  std::int32_t Process(ZBRL::Allocator* scratch, ContextCache* cache,
                       const DatabaseManager* manager, std::uint8_t cassFlag);

  // ---- Results (ResultValues.cpp, ResultXmlCalls.cpp)
  std::int32_t GetResultAddressCount(std::uint32_t* count);
  std::int32_t GetResultParameter(const char* name, char* buffer, std::uint32_t size);
  std::int32_t GetResultParameterW(const char* name, QvWChar* buffer, std::uint32_t size);
  std::int32_t GetResultDataParameter(std::uint32_t index, const char* name, char* buffer,
                                      std::uint32_t size);
  std::int32_t GetResultDataParameterW(std::uint32_t index, const char* name, QvWChar* buffer,
                                       std::uint32_t size);
  std::int32_t GetResultAddressElementItemCount(std::uint32_t index, const char* name,
                                                std::uint32_t* count);
  std::int32_t GetResultAddressLineCount(std::uint32_t index, const char* name,
                                         std::uint32_t* count);
  std::int32_t GetResultAddressElement(std::uint32_t index, const char* name, std::uint32_t item,
                                       const char* type, char* buffer, std::uint32_t size);
  std::int32_t GetResultAddressElementW(std::uint32_t index, const char* name,
                                        std::uint32_t item, const char* type, QvWChar* buffer,
                                        std::uint32_t size);
  std::int32_t GetResultAddressLine(std::uint32_t index, const char* name, std::uint32_t line,
                                    char* buffer, std::uint32_t size);
  std::int32_t GetResultAddressLineW(std::uint32_t index, const char* name, std::uint32_t line,
                                     QvWChar* buffer, std::uint32_t size);
  std::int32_t GetResultAddressComplete(std::uint32_t index, char* buffer, std::uint32_t size);
  std::int32_t GetResultAddressCompleteW(std::uint32_t index, QvWChar* buffer,
                                         std::uint32_t size);
  std::int32_t GetResultEnrichmentElementExists(std::uint32_t index, const char* name,
                                                std::uint32_t* exists);
  std::int32_t GetResultEnrichmentElement(std::uint32_t index, const char* name,
                                          const char* type, char* buffer, std::uint32_t size);
  std::int32_t GetResultEnrichmentElementW(std::uint32_t index, const char* name,
                                           const char* type, QvWChar* buffer,
                                           std::uint32_t size);
  std::int32_t GetResultEnrichmentDataParameter(std::uint32_t index, const char* name,
                                                char* buffer, std::uint32_t size);
  std::int32_t GetResultEnrichmentDataParameterW(std::uint32_t index, const char* name,
                                                 QvWChar* buffer, std::uint32_t size);
  std::int32_t GetResultXML(char* buffer, std::uint32_t size);
  std::int32_t GetResultXMLW(QvWChar* buffer, std::uint32_t size);
  std::int32_t GetResultXMLWWithCallBack(void* object, ResultXmlCallback callback);

  // ---- Pool state (EnginePool.cpp): whether a host has taken the object.
  // Set and cleared under GlobalMutex (cleared also under the object's
  // mutex); read without a lock by handle look-ups and again under the
  // object's mutex by the interface frame.
  bool InUse() const { return m_inUse.load(std::memory_order_acquire) != 0; }
  void SetInUse(bool inUse) { m_inUse.store(inUse ? 1 : 0, std::memory_order_release); }

  // ---- Read by the engine and by tests
  // The object's mutex is recursive: the interface frame holds it around an
  // operation that takes it again.
  pthread_mutex_t& Mutex() { return m_mutex; }
  // The memos of the object's calls (word classes, country and known
  // names); the interface frame makes them the call's (CallMemoScope).
  CallMemos& Memos() { return m_memos; }
  const Parameters& GetParameters() const { return m_parameters; }
  const AddressRecord& InputRecord() const { return m_inputRecord; }
  bool ResultsAvailable() const { return m_resultsAvailable; }
  const char* ProcessStatus() const { return m_processStatus; }
  const char* CountOverflow() const { return m_countOverflow; }
  const char* DatabaseInfo() const { return m_databaseInfo; }
  std::int32_t CountryIndex() const { return m_country; }
  std::int32_t RecognizedCountry() const { return m_recognizedCountry; }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  // The engine's built-in US tables for the next process call (null: none).
  void SetUsTables(const EmbeddedTables* tables) { m_usTables = tables; }

 private:
  friend class ObjectFrame;

  // Parses an InputData text into the (cleared) input record and marks the
  // input as given through XML; 101 when a complete address had too many
  // lines.
  std::int32_t ReadInputData(const char* text, std::uint32_t encoding, bool traceText);
  // The shared body of the result XML calls: writes the document.
  void WriteResultDocument(UniString& out, CharsetCode& charset, bool& bomFlag);

  // ---- The process driver (AddressObjectProcess.cpp and its steps)
  std::int32_t RunDriver(ZBRL::Allocator* scratch, ContextCache* cache,
                         const DatabaseManager* manager);
  // One run of the driver on emptied results; `lonePlace` reads a lone
  // formatted line whole as the locality (m_lonePlaceLine).
  std::int32_t RunFresh(ZBRL::Allocator* scratch, ContextCache* cache,
                        const DatabaseManager* manager, bool lonePlace);
  // After a run whose verdict is I, or N in another country than the
  // default one: true when it read a lone formatted line of two to four
  // words without a digit (one word for N), in a country whose last line
  // starts with the locality (the default one for N), as the result's one
  // element, a street, or for I as a locality and the province whose name
  // ends the line, or for I of a complete text as the locality alone;
  // `line` receives the line in its comparison form.
  bool ReadLonePlaceAsStreet(UniString& line) const;
  // True when the run just made, with the line read as the locality, found
  // the reference file's place of that name: its first result has no
  // street and names the line as a locality matched at the best quality.
  bool FoundLonePlace(const UniString& line) const;
  // Decides the recognised and the processing country; false when none.
  bool IdentifyCountry(bool fastCompletion);
  bool UseGeneralParser() const;
  // The parse step into `target`.
  std::int32_t ParseInput(AddressRecordList& target, bool pipeline,
                          const DatabaseManager* manager);
  // Its US branch: the US line parser and the plain US finishing step.
  std::int32_t ParseUsInput(AddressRecordList& target);
  // Its CJK branch (api/CjkParseStep.cpp): true, with the step's status,
  // when the country's CJK block took the address. A Japanese address
  // outside PARSE mode is parsed against the country's reference file of
  // the mode when `manager` holds a usable one.
  bool ParseCjkInput(AddressRecordList& target, std::int32_t& status,
                     const DatabaseManager* manager);
  // The reference-file type the mode used reads (DatabaseType).
  std::int32_t DatabaseTypeOfMode() const;
  // Runs the CJK block; a Japanese block reads the Japanese reference file
  // of the mode when `manager` holds a usable one (null: no reference data).
  void RunCjkBlock(CjkProcessor& block, const DatabaseManager* manager);
  // The request's settings of the CJK result records.
  CjkResultSettings CjkSettings() const;
  std::int32_t CreateAndRunProcessor(ZBRL::Allocator* scratch, const DatabaseManager* manager,
                                     ContextCache* cache);
  // PreferredScript from the writing system of `record` (PRESERVE_INPUT only).
  void DetectInputScript(const AddressRecord& record, std::int32_t country);
  // The US hand-over; `fromDriverPath`: the US processor ran before it.
  std::int32_t RunCass(ZBRL::Allocator* scratch, const DatabaseManager* manager,
                       ContextCache* cache, bool fromDriverPath);
  // One CASS run of the hand-over; `joinRoadNumber`: a US numbered road's
  // number is joined to its type for the US line parser (api/UsNumberedRoad.h).
  std::int32_t RunCassOnce(ZBRL::Allocator* scratch, const DatabaseManager* manager,
                           ContextCache* cache, bool fromDriverPath, bool joinRoadNumber);
  // The free-form hint step: the hint parser's candidates for the input's
  // complete-address text into the parse candidates, on `scratch` and the
  // country's FASTCOMPLETION file; 400 when other input came too.
  std::int32_t RunFreeformHintParser(ZBRL::Allocator* scratch,
                                     const AddressDatabaseFile* database, ContextCache* cache);
  // The CJK block that reads a free-form text of `country` (JPN, CHN, HKG or
  // MAC), else null.
  CjkProcessor* FreeformCjkBlock(std::int32_t country);
  std::int32_t LookupAddressCode(ContextCache* cache, const DatabaseManager* manager);
  // The enrichment set-up over the results (EnrichmentDispatch.cpp):
  // `resultsAsAux` keys every result by itself, `skipData` writes only the
  // tags (geocoding excepted).
  void ApplyEnrichments(const DatabaseManager* manager, ContextCache* cache, bool resultsAsAux,
                        bool skipData);
  void CheckResultLengths(AddressRecord& result, char letter) const;
  std::int32_t LimitOf(const char* element) const;
  void WriteDatabaseInfo(const DatabaseManager* manager);
  void SetCountryMessage(bool withFile, const char* fileName);

  ZBRL::Allocator* m_allocator;  // the object's region
  pthread_mutex_t m_mutex;
  std::atomic<std::uint8_t> m_inUse{0};
  std::atomic<std::int32_t> m_lastStatus{0};
  char m_message[kMessageBytes];
  std::uint32_t m_maxResultCount;
  const Parameters* m_defaultParameters;
  Parameters m_parameters;
  AddressRecord m_inputRecord;
  AddressRecordList m_parseCandidates;
  AddressRecordList m_results;
  AddressRecordList m_auxRecords;
  const EmbeddedTables* m_usTables = nullptr;  // the engine's; read only
  bool m_inputPresent = false;
  // The parse step and the US hand-over take a lone formatted line whole
  // as the locality, and the country identification keeps it in the
  // default country (set for the second reading of such a line only).
  bool m_lonePlaceLine = false;
  // The driver reads a complete text as its one formatted line, not by the
  // hint parser (set for the last reading of a lone text that names no
  // place of the file).
  bool m_completeTextAsLine = false;
  bool m_inputFromXml = false;
  bool m_resultsAvailable = false;
  char m_countOverflow[4] = {};
  char m_processStatus[3] = {};
  char m_databaseInfo[21] = {};
  std::int32_t m_countryLineIndex = -1;
  std::int32_t m_country = 0;
  std::int32_t m_recognizedCountry = 0;
  // The country of DefaultCountryISO3 at the last identification (0: none,
  // or a forced country decided).
  std::int32_t m_defaultCountry = 0;
  std::uint8_t m_cassFlag = 0;
  ResultFormatContext m_formatContext;
  CjkProcessor m_cjkMachines[kCjkBlockCount];
  ZBRL::TraceBuffer m_inputTrace;
  ZBRL::TraceBuffer m_parametersTrace;
  // The general parser of the object's addresses, built at the first one
  // and reset for each next one, so that its token stores and workspace
  // keep their room instead of being built again for every address.
  PlacedParser m_generalParser;
  GeneralParser& PrepareGeneralParser();
  CallMemos m_memos;
};

}  // namespace QV

#endif  // QV_API_ADDRESSOBJECT_H

// Engine: the one object behind the whole interface, and the process-wide
// state around it.
//
// There is exactly one engine record per process, in static storage; the
// interface reaches it through EnginePointer, null while no engine exists.
// The engine owns the memory budgets (the "Pre init", "Global" and
// "Preload" heaps), the reference-database state, the pools of address
// objects and processing contexts, the settings of the SetConfig document,
// the default Parameters, the status and extended message of the last
// engine-level call and an API call trace.
//
//     std::int32_t status = InitializeLocked(setConfigXml, nullptr, nullptr, nullptr);
//     Engine* engine = EnginePointer.load();
//     std::uint64_t handle = 0;
//     engine->AcquireAddressObject(&handle);       // 4660 for the first engine
//     ...
//     DestroyEngine(false);                        // QV_DeInitialize
//
// Locks: GlobalMutex (one per process) is held by engine creation,
// initialisation and teardown, taking and giving back address objects, the
// engine reports and the engine's extended message; EngineMutex by the
// initialisation only, inside GlobalMutex; ContextLock (a spin lock) guards
// the bitmap of busy processing contexts. Handle look-ups take no lock: the
// pools do not change shape between initialisation and teardown, and the
// in-use flags are atomics.

#ifndef QV_API_ENGINE_H
#define QV_API_ENGINE_H

#include <pthread.h>

#include <atomic>
#include <cstdint>

#include "QV_XMLParser/EngineSettings.h"
#include "QV_XMLParser/Parameters.h"
#include "api/AddressObject.h"
#include "api/InPlace.h"
#include "api/StatusCodes.h"
#include "base/HeapManager.h"
#include "base/MemoryRegion.h"
#include "base/PointerList.h"
#include "refdata/ContextCache.h"
#include "refdata/EngineDatabaseState.h"
#include "text/CallTraceBuffer.h"
#include "usa/EmbeddedTables.h"

namespace QV {

class Engine;

// ---- Process-wide state ---------------------------------------------------

extern pthread_mutex_t GlobalMutex;
extern std::atomic<Engine*> EnginePointer;
// The status and message kept when an engine is torn down; reported while
// no engine exists.
extern std::int32_t SavedStatus;
extern char SavedMessage[kMessageBytes];

// Holds GlobalMutex for its scope.
class GlobalLock {
 public:
  GlobalLock() { pthread_mutex_lock(&GlobalMutex); }
  ~GlobalLock() { pthread_mutex_unlock(&GlobalMutex); }
  GlobalLock(const GlobalLock&) = delete;
  GlobalLock& operator=(const GlobalLock&) = delete;
};

// Sizes of the engine's memory.
inline constexpr std::uint64_t kPreInitBudget = 4194304;
inline constexpr std::uint64_t kContextRegionBytes = 62914560;
inline constexpr std::uint64_t kInitReserveBytes = 2097152;
inline constexpr std::uint32_t kMaxContexts = 1024;
inline constexpr std::uint64_t kFirstHandleBase = 4660;
inline constexpr std::uint64_t kHandleStep = 1067;
inline constexpr std::uint64_t kHandleModulus = 1073741823;

// One element of the processing-context pool: the scratch region of the
// process call that holds the context, and its block cache.
struct ProcessingContext {
  ProcessingContext(ZBRL::Allocator* parent, std::uint64_t regionBytes, std::int32_t cacheSize,
                    const EmbeddedTables* tables);
  ZBRL::MemoryRegion region;
  ContextCache cache;
};

// One element of the address-object pool: the object's region and the
// object (which carries its in-use flag).
struct AddressObjectElement {
  AddressObjectElement(ZBRL::Allocator* parent, std::uint32_t index,
                       std::uint32_t maxResultCount, const Parameters* defaults);
  ZBRL::MemoryRegion region;
  AddressObject object;
};

class Engine {
 public:
  // Engine::Construct: the "Pre init" heap, defaults, an empty trace, the
  // next handle base. The record is not initialised.
  Engine();
  // Engine::Destroy: releases everything the engine owns (EngineTeardown.cpp).
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- Initialisation (EngineInitialize.cpp)
  std::int32_t Initialize(const char* setConfigXml, const char* setConfigFile,
                          const char* parametersXml, const char* parametersFile);
  std::int32_t InitializeW(const QvWChar* setConfigXml, std::uint32_t setConfigLength,
                           const char* setConfigFile, const QvWChar* parametersXml,
                           std::uint32_t parametersLength, const char* parametersFile);

  // ---- Status (Engine.cpp); the extended message under GlobalMutex.
  std::int32_t GetLastError() const { return m_status.load(std::memory_order_relaxed); }

  // ---- Address objects (EnginePool.cpp)
  std::int32_t AcquireAddressObject(std::uint64_t* handle);
  std::int32_t ReleaseAddressObject(std::uint64_t index);  // GlobalMutex held
  std::int32_t LookupAddressObject(std::uint64_t handle, AddressObject** object);
  std::int32_t ValidateAddressObjectHandle(std::uint64_t handle);
  bool AnyAddressObjectInUse() const;
  // The object of pool index `index` (below AddressObjectCount()).
  AddressObject& ObjectAt(std::uint64_t index) { return (*m_addressObjectPool)[index]->object; }
  std::uint64_t AddressObjectCount() const;

  // ---- Processing (EngineProcess.cpp)
  std::int32_t Process(AddressObject& object);

  // ---- Reports (EngineReports.cpp)
  std::int32_t GetConfigSettingsXML(char* buffer, std::uint32_t size);
  std::int32_t GetConfigSettingsXMLW(QvWChar* buffer, std::uint32_t size);
  std::int32_t GetParametersSettingsXML(char* buffer, std::uint32_t size);
  std::int32_t GetParametersSettingsXMLW(QvWChar* buffer, std::uint32_t size);
  std::int32_t GetEnrichmentSupportInfo(const char* country, const char* type, char* buffer,
                                        std::uint32_t size);
  std::int32_t GetEnrichmentSupportInfoW(const char* country, const char* type,
                                         QvWChar* buffer, std::uint32_t size);

  bool IsInitialised() const { return m_initialised.load(std::memory_order_acquire); }
  std::uint64_t HandleBase() const { return m_handleBase; }
  const EngineSettings& Config() const { return m_config; }
  const Parameters& DefaultParameters() const { return m_defaultParameters; }
  std::uint32_t ContextCount() const;
  std::uint64_t GlobalBudgetAvailable();

  // The status and message of the last engine-level call.
  std::atomic<std::int32_t> m_status{0};
  char m_message[kMessageBytes];

 private:
  friend std::int32_t DestroyEngine(bool keep);

  template <class ReadConfig, class ReadParameters>
  std::int32_t InitializeCommon(bool setConfigGiven, bool parametersGiven,
                                ReadConfig&& readConfig, ReadParameters&& readParameters);
  // Empties the trace and records the version and the call's header.
  void BeginTrace(const char* header);
  std::int32_t ReadSetConfigText(const char* text);
  std::int32_t ReadParametersText(const char* text);
  std::int32_t ReadFileThen(const char* fileName, std::int32_t (Engine::*read)(const char*));
  std::int32_t InitialiseAfterConfig();
  void BuildContextPool();
  void AppendBudgetShortfall();
  void BuildAddressObjectPool();
  void DestroyAddressObjectPool();
  void DestroyContextPool();
  template <class Unit>
  std::int32_t WriteReport(bool configReport, Unit* buffer, std::uint32_t size, bool wide);
  std::int32_t EnrichmentSupportChecks(const char* country, const char* type, const void* buffer,
                                       std::uint32_t size, const char* logName);
  std::int32_t EnrichmentSupportText(const char* country, const char* type, char* buffer,
                                     std::uint32_t size);

  ZBRL::HeapManager m_preInitHeap;
  InPlace<ZBRL::HeapManager> m_globalHeap;
  ZBRL::Allocator* m_currentAllocator = nullptr;
  InPlace<ZBRL::HeapManager> m_preloadHeap;
  ZBRL::Allocator* m_preloadAllocator = nullptr;
  EngineDatabaseState m_databases;
  bool m_databaseManagerBuilt = false;
  // Set when the global heap could not hold the processing contexts and the
  // address objects: the initialisation's -9900 then says what the budget
  // had to hold.
  bool m_poolsRefused = false;
  ZBRL::Allocator* m_embeddedTablesAllocator = nullptr;
  EmbeddedTables* m_embeddedTables = nullptr;
  ZBRL::PointerList<AddressObjectElement*>* m_addressObjectPool = nullptr;
  std::atomic<bool> m_initialised{false};
  std::uint64_t m_handleBase;
  pthread_mutex_t m_engineMutex;
  pthread_spinlock_t m_contextLock;
  std::uint32_t m_contextBitmap[32] = {};
  ZBRL::PointerList<ProcessingContext*>* m_contextPool = nullptr;
  EngineSettings m_config;
  Parameters m_defaultParameters;
  ZBRL::TraceBuffer m_trace;
};

// Builds the engine record in static storage and sets EnginePointer; the
// caller holds GlobalMutex or calls CreateEngine, which takes it.
void ConstructEngineLocked();
std::int32_t CreateEngine();

// Behind QV_Initialize and QV_InitializeW.
std::int32_t InitializeLocked(const char* setConfigXml, const char* setConfigFile,
                              const char* parametersXml, const char* parametersFile);
std::int32_t InitializeLockedW(const QvWChar* setConfigXml, std::uint32_t setConfigLength,
                               const char* setConfigFile, const QvWChar* parametersXml,
                               std::uint32_t parametersLength, const char* parametersFile);

// Teardown: -1300 without an engine (and without an initialised one unless
// `keep`), 1302 while an address object is taken, else 0. With `keep` the
// engine's status and message are kept in SavedStatus and SavedMessage.
std::int32_t DestroyEngine(bool keep);

// The engine's last status (SavedStatus without an engine) and extended
// message (Engine.cpp).
std::int32_t EngineGetLastError();
std::int32_t EngineGetExtendedErrorMsg(char* buffer, std::uint32_t size);

// Behind QV_ReleaseAddressObject and QV_ReleaseAllAddressObjects.
std::int32_t LockedReleaseAddressObject(std::uint64_t handle);
std::int32_t LockedReleaseAllAddressObjects();

// The engine reports under GlobalMutex (EngineReports.cpp); -1300 without an
// engine.
std::int32_t LockedGetConfigSettingsXML(char* buffer, std::uint32_t size);
std::int32_t LockedGetConfigSettingsXMLW(QvWChar* buffer, std::uint32_t size);
std::int32_t LockedGetParametersSettingsXML(char* buffer, std::uint32_t size);
std::int32_t LockedGetParametersSettingsXMLW(QvWChar* buffer, std::uint32_t size);
std::int32_t LockedGetEnrichmentSupportInfo(const char* country, const char* type, char* buffer,
                                            std::uint32_t size);
std::int32_t LockedGetEnrichmentSupportInfoW(const char* country, const char* type,
                                             QvWChar* buffer, std::uint32_t size);

// The result XML of an object handed to a callback as UTF-16 text (the Java
// binding's form; not exported), with the frame of the C interface.
std::int32_t GetResultXMLWWithCallBack(std::uint64_t handle, void* object,
                                       ResultXmlCallback callback);

// "Status code: %d: %s%s" with the stored message; 1901 (empty buffer) when
// the size does not hold header, message and terminator (AddressObject.cpp).
std::int32_t WriteExtendedMessage(std::int32_t status, const char* message, char* buffer,
                                  std::uint32_t size);

}  // namespace QV

#endif  // QV_API_ENGINE_H

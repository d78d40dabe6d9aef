// Engine initialisation from the SetConfig and Parameters documents.

#include <cstdio>
#include <cstring>

#include "QV_XMLParser/ParametersDocument.h"
#include "QV_XMLParser/SetConfigBuilder.h"
#include "QV_XMLParser/SetConfigDocument.h"
#include "api/CassSetUp.h"
#include "api/Engine.h"
#include "api/OperationFrame.h"
#include "api/XmlDeclarationReader.h"
#include "base/FileContents.h"
#include "base/GrowableBuffer.h"

namespace QV {
namespace {

using ByteBuffer = ZBRL::GrowableBuffer<std::uint8_t>;

// InitialiseAfterConfig compares PreloadingMethod with both: 1 makes the database manager map
// files, 0 makes it close fully preloaded files once they are open. Other values do neither.
constexpr std::int32_t kPreloadMapMethod = 1;
constexpr std::int32_t kPreloadLoadMethod = 0;

// The status the warning flags of the database opening choose, in their
// order; 0 when none is set.
std::int32_t WarningStatus(const DatabaseWarningFlags& w) {
  // The first flag set wins, so the order of the tests is a priority, not a numeric order. With
  // UnsupportedVersion and NoDatabaseActive both set the answer is 5, not 901. These values stay
  // below 1000, the range InitializeCommon treats as non-fatal.
  if (w.NoDatabaseFound) return 900;
  if (w.CassExtraFilesFailed) return 902;
  if (w.CassAliasFileMissing) return 903;
  if (w.DatabaseNotFound) return 3;
  if (w.DatabaseCorrupt) return 4;
  if (w.DatabaseListedTwice) return 8;
  if (w.UnsupportedVersion) return 5;
  if (w.DatabaseNotSupported) return 6;
  if (w.NoDatabaseActive) return 901;
  if (w.PreloadMemoryTooSmall) return 9;
  return 0;
}

}  // namespace

// The region and the cache both draw on the parent, so every context built for the pool is charged
// to the allocator BuildContextPool passes in.
ProcessingContext::ProcessingContext(ZBRL::Allocator* parent, std::uint64_t regionBytes,
                                     std::int32_t cacheSize, const EmbeddedTables* tables)
    : region(ZBRL::MemoryRegion::ConstructFromParent(parent, false, regionBytes,
                                                     "Processing context")),
      cache(parent, cacheSize, tables) {}

// The object keeps company with its own region and is handed that region's address, so an element
// must stay where it was built. The pool therefore holds pointers to elements. The region's size
// follows from maxResultCount through the same function AppendBudgetShortfall uses.
AddressObjectElement::AddressObjectElement(ZBRL::Allocator* parent, std::uint32_t index,
                                           std::uint32_t maxResultCount,
                                           const Parameters* defaults)
    : region(ZBRL::MemoryRegion::ConstructFromParent(
          parent, false, AddressObjectRegionBytes(maxResultCount), "Address object")),
      object(parent, &region, index, maxResultCount, defaults) {}

// Starts the trace afresh, so it covers one initialisation. Both Initialize forms call it only
// after their argument checks, which leaves the earlier trace in place when a call is refused.
void Engine::BeginTrace(const char* header) {
  m_trace.Reset();
  m_trace.AppendText("\r\n-> Version :");
  m_trace.AppendText(kEngineVersionText);
  m_trace.AppendText("\r\n");
  m_trace.AppendText(header);
}

// The builder writes straight into m_config while the document is parsed, so a parse that breaks
// off can leave some settings changed. The answer is kStatusOk whenever Parse returns; a failure
// there has to leave as an exception, which RunMapped in InitializeCommon turns into a status. The
// pre-init heap is used because the global heap's size is itself a setting read here.
std::int32_t Engine::ReadSetConfigText(const char* text) {
  SetConfigBuilder builder(m_config);
  SetConfigDocument document(&m_preInitHeap, builder);
  document.Parse(text);
  return kStatusOk;
}

// Both members of the binding point at the engine's defaults, so the parsed values land in
// m_defaultParameters, which the address objects are later built with.
std::int32_t Engine::ReadParametersText(const char* text) {
  ParametersDocument document(&m_preInitHeap,
                              ParametersBinding{&m_defaultParameters, &m_defaultParameters});
  document.Parse(text);
  return kStatusOk;
}

// Reads the file into a temporary buffer and passes it to one of the two text readers. The buffer
// dies on return, so the reader must be done with the text by then. It gets no length, only a
// pointer.
std::int32_t Engine::ReadFileThen(const char* fileName,
                                  std::int32_t (Engine::*read)(const char*)) {
  ByteBuffer bytes(&m_preInitHeap, 1);
  if (!ZBRL::ReadWholeFile(bytes, &m_preInitHeap, fileName)) {
    // The message carries the file name, since kErrFile alone does not tell whether the SetConfig
    // or the Parameters file failed.
    FormatMessage(m_message, kMsgFileOpen, fileName);
    return kErrFile;
  }
  return (this->*read)(reinterpret_cast<const char*>(bytes.Items()));
}

// The part both character forms share: each caller passes two functions that fetch and parse its
// documents. The order is fixed, because the settings size the heaps and pools that
// InitialiseAfterConfig builds. Parameters are optional, SetConfig is not.
template <class ReadConfig, class ReadParameters>
std::int32_t Engine::InitializeCommon(bool setConfigGiven, bool parametersGiven,
                                      ReadConfig&& readConfig, ReadParameters&& readParameters) {
  if (!setConfigGiven) return kErrNoSetConfig;
  // Cleared on each attempt, so a refusal noted earlier cannot add the budget line to an unrelated
  // failure.
  m_poolsRefused = false;
  const std::int32_t status = RunMapped(m_message, [&]() -> std::int32_t {
    std::int32_t status = readConfig();
    // The unsigned cast catches negative codes too: -1300 becomes 4294965996 and counts as an
    // error. A status from 1 to 999 lets the work go on, but its value is then replaced by the
    // next step's.
    if (static_cast<std::uint32_t>(status) > 999u) return status;
    if (parametersGiven) {
      status = readParameters();
      if (static_cast<std::uint32_t>(status) > 999u) return status;
    }
    return InitialiseAfterConfig();
  });
  // Out of memory while parsing or opening databases leaves m_poolsRefused false and gets no extra
  // line, since the pool sizes were not what ran out.
  if (status == kErrOutOfMemory && m_poolsRefused) AppendBudgetShortfall();
  return status;
}

// One line after the exception's: what the global heap had to hold before
// any database was opened, in the SetConfig names a host sets.
void Engine::AppendBudgetShortfall() {
  const std::size_t used = std::strlen(m_message);
  // There must be room for the newline, at least one character and the terminator. A longer text
  // is cut by snprintf, which still terminates it.
  if (used + 2 >= kMessageBytes) return;
  // MaxThreadCount has already been lowered by InitialiseAfterConfig, so the line can show a
  // smaller count than the host set. The shifts by 20 and 10 turn bytes into whole MiB and KiB,
  // rounding down.
  const EngineSettings& c = m_config;
  std::snprintf(m_message + used, kMessageBytes - used,
                "\nMaxMemoryUsageMB=\"%u\" is too small: it must hold MaxThreadCount=\"%u\" "
                "processing contexts of %llu MiB and MaxAddressObjectCount=\"%u\" address objects "
                "of %llu KiB and their buffers before any database is opened",
                static_cast<unsigned>(c.MaxMemoryUsageMB), static_cast<unsigned>(c.MaxThreadCount),
                static_cast<unsigned long long>(kContextRegionBytes >> 20),
                static_cast<unsigned>(c.MaxAddressObjectCount),
                static_cast<unsigned long long>(AddressObjectRegionBytes(c.MaxResultCount) >> 10));
}

std::int32_t Engine::Initialize(const char* setConfigXml, const char* setConfigFile,
                                const char* parametersXml, const char* parametersFile) {
  // The mutex is released by hand at the end, so a new check must set status and fall through; an
  // early return would leave the engine locked.
  pthread_mutex_lock(&m_engineMutex);
  m_status = kStatusOk;
  std::int32_t status = kStatusOk;
  if (IsInitialised()) {
    // Checked first, so a repeated call reads no document and leaves the running engine's settings
    // untouched.
    status = kErrAlreadyInitialized;
  } else if ((setConfigXml != nullptr && setConfigFile != nullptr) ||
             (parametersXml != nullptr && parametersFile != nullptr)) {
    status = kErrTwoXmls;
  } else {
    BeginTrace("\r\n-> Initialize\r\n");
    status = InitializeCommon(
        setConfigXml != nullptr || setConfigFile != nullptr,
        parametersXml != nullptr || parametersFile != nullptr,
        [&]() -> std::int32_t {
          if (setConfigXml != nullptr) {
            // The text goes into the trace before it is parsed, so the trace still shows a
            // document that the parser rejects.
            m_trace.AppendText("\r\n-> SetSetConfig\r\n\n");
            m_trace.AppendValue(setConfigXml,
                                static_cast<std::uint32_t>(std::strlen(setConfigXml)),
                                kCharsetLatin1);
            return ReadSetConfigText(setConfigXml);
          }
          m_trace.AppendText("\r\n-> SetConfig from File\r\n\n");
          return ReadFileThen(setConfigFile, &Engine::ReadSetConfigText);
        },
        [&]() -> std::int32_t {
          if (parametersXml != nullptr) {
            m_trace.AppendText("\r\n-> Parameters\r\n\n");
            m_trace.AppendValue(parametersXml,
                                static_cast<std::uint32_t>(std::strlen(parametersXml)),
                                kCharsetLatin1);
            m_trace.AppendText("\n");
            return ReadParametersText(parametersXml);
          }
          m_trace.AppendText("\r\n-> Parameters from File\r\n\n");
          return ReadFileThen(parametersFile, &Engine::ReadParametersText);
        });
  }
  m_status = status;
  pthread_mutex_unlock(&m_engineMutex);
  return status;
}

// Same course as Initialize, but the documents are UTF-16 and are converted to bytes before the
// same text readers see them. File names stay 8-bit, and files take the same path in both forms.
std::int32_t Engine::InitializeW(const QvWChar* setConfigXml, std::uint32_t setConfigLength,
                                 const char* setConfigFile, const QvWChar* parametersXml,
                                 std::uint32_t parametersLength, const char* parametersFile) {
  pthread_mutex_lock(&m_engineMutex);
  m_status = kStatusOk;
  std::int32_t status = kStatusOk;
  if (IsInitialised()) {
    // The alignment test must come before anything reads the text, as the units are later accessed
    // through QvWChar pointers.
    status = kErrAlreadyInitialized;
  } else if ((setConfigXml != nullptr && IsOdd(setConfigXml)) ||
             (parametersXml != nullptr && IsOdd(parametersXml))) {
    status = kErrMisaligned;
  } else if ((setConfigXml != nullptr && setConfigFile != nullptr) ||
             (parametersXml != nullptr && parametersFile != nullptr)) {
    status = kErrTwoXmls;
  } else {
    BeginTrace("\r\n-> Initialize :\r\n");
    // Decodes a UTF-16 document and hands it to `read`.
    auto readUtf16 = [&](const QvWChar* xml, std::uint32_t length, const char* name,
                         std::int32_t (Engine::*read)(const char*)) {
      // A length of 0xFFFFFFFF asks for the units to be counted. Lengths are in units while the
      // trace takes bytes, hence the doubling: 300 units are logged as 600 bytes.
      const std::uint32_t n = length == 0xFFFFFFFFu ? CountUnits(xml) : length;
      m_trace.AppendValue(xml, n * 2u, kCharsetUtf16);
      // The converted text lives only for this call, so parsing has to finish before the lambda
      // returns.
      ByteBuffer bytes(&m_preInitHeap, 1);
      ReadXmlDeclaration(&m_preInitHeap, bytes, xml, n, name);
      return (this->*read)(reinterpret_cast<const char*>(bytes.Items()));
    };
    status = InitializeCommon(
        setConfigXml != nullptr || setConfigFile != nullptr,
        parametersXml != nullptr || parametersFile != nullptr,
        [&]() -> std::int32_t {
          if (setConfigXml != nullptr) {
            m_trace.AppendText("\r\n-> SetConfig\r\n\n");
            return readUtf16(setConfigXml, setConfigLength, "SetConfig",
                             &Engine::ReadSetConfigText);
          }
          m_trace.AppendText("\r\n-> SetConfig from File\r\n\n");
          return ReadFileThen(setConfigFile, &Engine::ReadSetConfigText);
        },
        [&]() -> std::int32_t {
          if (parametersXml != nullptr) {
            m_trace.AppendText("\r\n-> Parameters\r\n\n");
            // The result is held so that the closing newline can follow the document in the trace.
            // An exception from the parser skips that newline.
            const std::int32_t result = readUtf16(parametersXml, parametersLength, "Parameters",
                                                  &Engine::ReadParametersText);
            m_trace.AppendText("\n");
            return result;
          }
          m_trace.AppendText("\r\n-> Parameters from File\r\n\n");
          return ReadFileThen(parametersFile, &Engine::ReadParametersText);
        });
  }
  m_status = status;
  pthread_mutex_unlock(&m_engineMutex);
  return status;
}

// Builds everything that depends on the settings, in an order that matters: heaps, database
// manager, tables, pools, then the databases with whatever memory is left. It runs inside
// RunMapped, so a failed step may throw; m_initialised then stays false.
std::int32_t Engine::InitialiseAfterConfig() {
  EngineSettings& c = m_config;
  if (c.MaxThreadCount > kMaxContexts) c.MaxThreadCount = kMaxContexts;
  // A process call works on one address object, so contexts beyond the number of objects would
  // only use up memory. With 4 objects and 16 threads left after the first cap, 4 contexts are
  // built.
  if (c.MaxAddressObjectCount < c.MaxThreadCount) c.MaxThreadCount = c.MaxAddressObjectCount;

  // Widened before multiplying, because 4096 MB times 1048576 is 4294967296, which would wrap to 0
  // in 32 bits.
  m_globalHeap.Construct(static_cast<std::uint64_t>(c.MaxMemoryUsageMB) * 1048576u, "Global");
  m_currentAllocator = m_globalHeap.Get();
  // Held back while the pools and databases take their share, and returned by the matching
  // IncreaseBudget below, before the database info list is built. The two amounts must stay equal.
  m_currentAllocator->ReserveBudget(kInitReserveBytes);
  // The preload heap is a child of the global one and starts from 0; its budget comes only once
  // the pools have been paid for.
  m_preloadHeap.ConstructFrom(
      [&] { return ZBRL::HeapManager::ConstructChild(m_currentAllocator, 0, "Preload"); });
  m_preloadAllocator = m_preloadHeap.Get();

  // These are pointers into m_config, so both lists must stay in place for as long as the database
  // state uses them.
  m_databases.infoList = &c.databases;
  m_databases.supportList = &c.enrichmentSupport;
  m_databases.manager.Construct(m_currentAllocator, m_preloadAllocator,
                                c.PreloadingMethod == kPreloadMapMethod);
  // Set only after Construct has returned, so a throw there leaves it false.
  m_databaseManagerBuilt = true;

  void* tables = ZBRL::Allocate(m_currentAllocator, sizeof(EmbeddedTables));
  // Kept beside the pointer because the memory has to go back to the allocator it came from. The
  // tables must exist before BuildContextPool, which passes them to each context.
  m_embeddedTablesAllocator = m_currentAllocator;
  m_embeddedTables = new (tables) EmbeddedTables(m_currentAllocator);

  // The list object itself sits in the pre-init heap, while it is given the global allocator for
  // its contents. Releasing it has to respect both.
  m_contextPool = new (ZBRL::Allocate(&m_preInitHeap, sizeof(*m_contextPool)))
      ZBRL::PointerList<ProcessingContext*>(m_currentAllocator, 1);
  try {
    BuildContextPool();
    m_addressObjectPool = new (ZBRL::Allocate(&m_preInitHeap, sizeof(*m_addressObjectPool)))
        ZBRL::PointerList<AddressObjectElement*>(m_currentAllocator, 1);
    BuildAddressObjectPool();
  } catch (const ZBRL::Exception::OutOfMemoryException&) {
    // Marks that the pools, not some other step, ran out of memory, then lets the exception go on
    // to RunMapped. InitializeCommon reads the flag to add the budget line.
    m_poolsRefused = true;
    throw;
  }

  // What is left of the global budget goes to the preloaded tables, less
  // 4 MiB kept for the work of the engine.
  const std::uint64_t available = m_currentAllocator->GetAvailable();
  // The limit is 4194304 + 1023, so the subtraction never yields less than 1024, which is also the
  // floor. With 10 MiB available the grant is 6 MiB; with 4 MiB it is 1024 bytes.
  const std::uint64_t grant = available > 4195327u ? available - 4194304u : 1024u;
  m_preloadAllocator->IncreaseBudget(grant);

  // The set-up is installed before the databases are opened, and mapped files are collected after.
  // The info list is built while fully preloaded files are still open; only then are they closed.
  InstallCassSetUp(m_databases, m_embeddedTables, m_currentAllocator);
  OpenConfiguredDatabases(m_databases);
  m_databases.manager.CollectMappedFiles();
  m_currentAllocator->IncreaseBudget(kInitReserveBytes);
  BuildDatabaseInfoList(m_databases);
  if (c.PreloadingMethod == kPreloadLoadMethod) m_databases.manager.CloseFullyPreloadedFiles();

  std::int32_t status = kStatusOk;
  const std::uint32_t limit = c.MaxResultCount;
  // Compared as unsigned, so a negative default such as -1 counts as huge and is lowered to the
  // limit as well. The message is formatted first, while the old value is still there.
  if (static_cast<std::uint32_t>(m_defaultParameters.Result.MaxResultCount) > limit) {
    FormatMessage(m_message, kMsgMaxResultCount,
                  static_cast<unsigned>(m_defaultParameters.Result.MaxResultCount), limit, limit);
    m_defaultParameters.Result.MaxResultCount = static_cast<std::int32_t>(limit);
    status = kWarnMaxResultCountReduced;
  }
  // Stored last and with release order, so a thread that reads true with acquire order also sees
  // the finished pools and databases. AcquireAddressObject refuses until then, so the lowered
  // default is in place before it hands out an object.
  m_initialised.store(true, std::memory_order_release);
  // The reduced result count takes precedence: a database warning is answered only when that
  // status is still 0.
  if (status == kStatusOk) status = WarningStatus(m_databases.warnings);
  return status;
}

void Engine::BuildContextPool() {
  const std::uint32_t n = m_config.MaxThreadCount;
  for (std::uint32_t k = 0; k < n; ++k) {
    // Room in the list is made before the context exists, so a failure to grow the list cannot
    // strand a finished context.
    m_contextPool->Reserve(m_contextPool->Count() + 1);
    void* memory = ZBRL::Allocate(m_currentAllocator, sizeof(ProcessingContext));
    ProcessingContext* context = nullptr;
    try {
      context = new (memory) ProcessingContext(m_currentAllocator, kContextRegionBytes,
                                               m_config.CacheSize, m_embeddedTables);
    } catch (...) {
      // Placement new does not give back raw memory when the constructor throws, so it is freed
      // here with the size it was allocated with. Contexts appended earlier stay in the pool.
      m_currentAllocator->Free(memory, sizeof(ProcessingContext));
      throw;
    }
    m_contextPool->Append(&context);
  }
}

// Built like the context pool. The index passed to each element equals its position in the list,
// and handles are formed from that position, so the order of the list must not change afterwards.
void Engine::BuildAddressObjectPool() {
  const std::uint32_t n = m_config.MaxAddressObjectCount;
  for (std::uint32_t i = 0; i < n; ++i) {
    m_addressObjectPool->Reserve(m_addressObjectPool->Count() + 1);
    void* memory = ZBRL::Allocate(m_currentAllocator, sizeof(AddressObjectElement));
    AddressObjectElement* element = nullptr;
    try {
      element = new (memory)
          AddressObjectElement(m_currentAllocator, i, m_config.MaxResultCount,
                               &m_defaultParameters);
    } catch (...) {
      m_currentAllocator->Free(memory, sizeof(AddressObjectElement));
      throw;
    }
    m_addressObjectPool->Append(&element);
  }
}

// Both initialisation calls: under GlobalMutex build the engine when there
// is none and initialise it; an error above 999 (1301 apart) tears it down
// again, keeping its status and message for QV_GetLastError.
template <class Initialise>
static std::int32_t InitializeWithTeardown(Initialise&& initialise) {
  std::int32_t status = kStatusOk;
  {
    // The inner block limits the lock: it is released before DestroyEngine is called below.
    GlobalLock lock;
    SavedStatus = 0;
    SavedMessage[0] = '\0';
    // Messages go to SavedMessage because the engine, with its own buffer, may not exist yet when
    // construction throws.
    status = RunMapped(SavedMessage, [&] {
      if (EnginePointer.load() == nullptr) ConstructEngineLocked();
      return initialise(*EnginePointer.load());
    });
    // Without an engine there is no m_status to hold the failure, so it is kept globally.
    if (EnginePointer.load() == nullptr) SavedStatus = status;
  }
  if (!IsFatalInitStatus(status)) return status;
  DestroyEngine(true);
  return status;
}

std::int32_t InitializeLocked(const char* setConfigXml, const char* setConfigFile,
                              const char* parametersXml, const char* parametersFile) {
  // Capturing by reference is fine here, as the lambda runs before InitializeWithTeardown returns.
  return InitializeWithTeardown([&](Engine& engine) {
    return engine.Initialize(setConfigXml, setConfigFile, parametersXml, parametersFile);
  });
}

std::int32_t InitializeLockedW(const QvWChar* setConfigXml, std::uint32_t setConfigLength,
                               const char* setConfigFile, const QvWChar* parametersXml,
                               std::uint32_t parametersLength, const char* parametersFile) {
  return InitializeWithTeardown([&](Engine& engine) {
    return engine.InitializeW(setConfigXml, setConfigLength, setConfigFile, parametersXml,
                              parametersLength, parametersFile);
  });
}

}  // namespace QV

// The engine record, its construction and the process-wide state.

#include "api/Engine.h"

#include <cstring>
#include <new>

namespace QV {

// Constant-initialised: usable from the first call, whatever the order of
// static initialisation.
pthread_mutex_t GlobalMutex = PTHREAD_MUTEX_INITIALIZER;
// Atomic because EngineGetLastError reads it without taking GlobalMutex.
std::atomic<Engine*> EnginePointer{nullptr};
std::int32_t SavedStatus = 0;
char SavedMessage[kMessageBytes] = {};

namespace {

// The source of the handle bases; guarded by GlobalMutex.
std::uint64_t HandleCounter = kFirstHandleBase;

// Raw aligned bytes, so no Engine constructor runs at program start. The record is built here by
// placement new and must never be passed to delete.
alignas(Engine) unsigned char EngineStorage[sizeof(Engine)];

// The caller holds GlobalMutex. The first call returns 4660 and leaves 5727 for the next engine;
// the modulus wraps the counter.
std::uint64_t NextHandleBase() {
  const std::uint64_t base = HandleCounter;
  HandleCounter = (HandleCounter + kHandleStep) % kHandleModulus;
  return base;
}

}  // namespace

// Members are built in their declaration order, so the heap exists before the settings and the
// trace that take its address.
Engine::Engine()
    : m_preInitHeap(kPreInitBudget, "Pre init"),
      m_handleBase(NextHandleBase()),
      m_config(&m_preInitHeap),
      m_trace(ZBRL::TraceBuffer::Construct(&m_preInitHeap, 1, 0, 100)) {
  m_message[0] = '\0';
  pthread_mutex_init(&m_engineMutex, nullptr);
  pthread_spin_init(&m_contextLock, PTHREAD_PROCESS_PRIVATE);
}

// Does not check for an existing engine; the caller must. The release store comes last, so a
// thread that loads the pointer with acquire sees a fully constructed record.
void ConstructEngineLocked() {
  Engine* engine = new (EngineStorage) Engine();
  EnginePointer.store(engine, std::memory_order_release);
}

// Testing under the lock makes a repeated call harmless: the existing engine stays and the status
// is still kStatusOk.
std::int32_t CreateEngine() {
  GlobalLock lock;
  if (EnginePointer.load() == nullptr) ConstructEngineLocked();
  return kStatusOk;
}

std::uint32_t Engine::ContextCount() const {
  return m_contextPool != nullptr ? static_cast<std::uint32_t>(m_contextPool->Count()) : 0;
}

std::uint64_t Engine::AddressObjectCount() const {
  return m_addressObjectPool != nullptr ? m_addressObjectPool->Count() : 0;
}

std::int32_t EngineGetLastError() {
  Engine* engine = EnginePointer.load(std::memory_order_acquire);
  return engine != nullptr ? engine->GetLastError() : SavedStatus;
}

// The null test comes first, so a null buffer of size 0 gives kErrNullPointer.
std::int32_t EngineGetExtendedErrorMsg(char* buffer, std::uint32_t size) {
  GlobalLock lock;
  if (buffer == nullptr) return kErrNullPointer;
  if (size == 0) return kErrBufferTooSmall;
  Engine* engine = EnginePointer.load(std::memory_order_acquire);
  if (engine == nullptr) return WriteExtendedMessage(SavedStatus, SavedMessage, buffer, size);
  return WriteExtendedMessage(engine->GetLastError(), engine->m_message, buffer, size);
}

}  // namespace QV

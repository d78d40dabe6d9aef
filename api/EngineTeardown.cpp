// Engine teardown: everything the engine owns, in a fixed order.

#include <cstring>

#include "api/Engine.h"

namespace QV {

// Takes the engine apart from the outside in. DestroyEngine refuses while an address object is in
// use, saves or clears the last status, unpublishes the engine pointer and then runs the
// destructor. That empties both pools before it destroys the heaps, and each pool's list object
// goes back to m_preInitHeap, which outlives the destructor body as a member.
void Engine::DestroyAddressObjectPool() {
  if (m_addressObjectPool == nullptr) return;
  ZBRL::Allocator* allocator = m_addressObjectPool->GetAllocator();
  // Works from the back, so RemoveLast drops exactly the entry just freed: three elements go as
  // indexes 2, 1, 0.
  while (m_addressObjectPool->Count() != 0) {
    AddressObjectElement* element = (*m_addressObjectPool)[m_addressObjectPool->Count() - 1];
    element->~AddressObjectElement();  // the object, then its region
    allocator->Free(element, sizeof(AddressObjectElement));
    m_addressObjectPool->RemoveLast();
  }
  m_addressObjectPool->ReleaseStorage();
  m_addressObjectPool->~PointerList();
  m_preInitHeap.Free(m_addressObjectPool, sizeof(*m_addressObjectPool));
  m_addressObjectPool = nullptr;
}

void Engine::DestroyContextPool() {
  if (m_contextPool == nullptr) return;
  ZBRL::Allocator* allocator = m_contextPool->GetAllocator();
  while (m_contextPool->Count() != 0) {
    ProcessingContext* context = (*m_contextPool)[m_contextPool->Count() - 1];
    context->~ProcessingContext();  // the cache's arrays, then the region
    allocator->Free(context, sizeof(ProcessingContext));
    m_contextPool->RemoveLast();
  }
  m_contextPool->ReleaseStorage();
  m_contextPool->~PointerList();
  m_preInitHeap.Free(m_contextPool, sizeof(*m_contextPool));
  m_contextPool = nullptr;
}

Engine::~Engine() {
  DestroyAddressObjectPool();
  DestroyContextPool();
  if (m_embeddedTables != nullptr) {
    m_embeddedTables->~EmbeddedTables();
    m_embeddedTablesAllocator->Free(m_embeddedTables, sizeof(EmbeddedTables));
    m_embeddedTables = nullptr;
  }
  if (m_databaseManagerBuilt) {
    m_databases.manager.Destroy();
    m_databaseManagerBuilt = false;
  }
  m_preloadHeap.Destroy();
  m_globalHeap.Destroy();
  m_trace.Release();
  pthread_spin_destroy(&m_contextLock);
  pthread_mutex_destroy(&m_engineMutex);
  // The settings, the default Parameters and then the "Pre init" heap go
  // with the members.
}

bool Engine::AnyAddressObjectInUse() const {
  if (m_addressObjectPool == nullptr) return false;
  for (std::uint64_t i = 0; i < m_addressObjectPool->Count(); ++i) {
    if ((*m_addressObjectPool)[i]->object.InUse()) return true;
  }
  return false;
}

std::int32_t DestroyEngine(bool keep) {
  GlobalLock lock;
  Engine* engine = EnginePointer.load(std::memory_order_acquire);
  if (engine == nullptr) return kErrNotInitialized;
  // A partly initialised engine can be destroyed only with keep set; otherwise it stays published.
  if (!engine->IsInitialised() && !keep) return kErrNotInitialized;
  if (engine->AnyAddressObjectInUse()) {
    // The refusal is also stored in the engine, which stays published and intact.
    engine->m_status = kErrObjectsNotReleased;
    return kErrObjectsNotReleased;
  }
  if (keep) {
    // Status and message live inside the engine, so they must be copied out before its destructor
    // runs.
    SavedStatus = engine->GetLastError();
    std::memcpy(SavedMessage, engine->m_message, kMessageBytes);
    SavedMessage[kMessageBytes - 1] = '\0';
  } else {
    SavedStatus = 0;
    SavedMessage[0] = '\0';
  }
  // Cleared before the destructor starts, so a later load finds null and not a half-destroyed
  // engine.
  EnginePointer.store(nullptr, std::memory_order_release);
  // Only the destructor runs here; the engine's own storage is not released.
  engine->~Engine();
  return kStatusOk;
}

}  // namespace QV

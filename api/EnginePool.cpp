// The address-object pool: taking and giving back objects by handle.

#include "api/Engine.h"

namespace QV {

// Takes the first free object in pool order and answers its index plus m_handleBase. With a base
// of 1000, the third object gets handle 1002. When all are in use the handle is set to 0; the two
// earlier failures leave it unwritten.
std::int32_t Engine::AcquireAddressObject(std::uint64_t* handle) {
  if (!IsInitialised()) return kErrNotInitialized;
  if (handle == nullptr) {
    m_status = kErrNullPointer;
    return kErrNullPointer;
  }
  m_message[0] = '\0';
  m_status = kStatusOk;
  for (std::uint64_t i = 0; i < m_addressObjectPool->Count(); ++i) {
    AddressObject& object = (*m_addressObjectPool)[i]->object;
    if (object.InUse()) continue;
    {
      pthread_mutex_lock(&object.Mutex());
      // Defaults are taken before the object is marked in use, so a handle is given out only for
      // an object already reset to them.
      object.TakeDefaults();
      pthread_mutex_unlock(&object.Mutex());
    }
    object.SetInUse(true);
    *handle = i + m_handleBase;
    return kStatusOk;
  }
  *handle = 0;
  m_status = kErrNoAddressObject;
  return kErrNoAddressObject;
}

// The object pointer is optional: ValidateAddressObjectHandle passes null to test a handle only.
// On failure it is not written.
std::int32_t Engine::LookupAddressObject(std::uint64_t handle, AddressObject** object) {
  if (!IsInitialised()) return kErrNotInitialized;
  const std::uint64_t index = handle - m_handleBase;  // wraps for a handle below the base
  if (handle >= m_handleBase && index < m_addressObjectPool->Count()) {
    AddressObject& candidate = (*m_addressObjectPool)[index]->object;
    if (candidate.InUse()) {
      if (object != nullptr) *object = &candidate;
      m_status = kStatusOk;
      return kStatusOk;
    }
  }
  m_status = kErrInvalidHandle;
  return kErrInvalidHandle;
}

std::int32_t Engine::ValidateAddressObjectHandle(std::uint64_t handle) {
  return LookupAddressObject(handle, nullptr);
}

// Expects an index, not a handle, and does not check its range; callers must.
std::int32_t Engine::ReleaseAddressObject(std::uint64_t index) {
  AddressObject& object = (*m_addressObjectPool)[index]->object;
  if (!object.InUse()) {
    m_status = kErrInvalidHandle;
    return kErrInvalidHandle;
  }
  // Waits for a running call on the object to finish.
  pthread_mutex_lock(&object.Mutex());
  // The reset comes before the in-use mark is cleared, because AcquireAddressObject looks at that
  // mark without taking the object's mutex and could otherwise pick up a half-reset object.
  object.ResetForReuse();
  object.SetInUse(false);
  m_status = kStatusOk;
  pthread_mutex_unlock(&object.Mutex());
  return kStatusOk;
}

std::int32_t LockedReleaseAddressObject(std::uint64_t handle) {
  GlobalLock lock;
  Engine* engine = EnginePointer.load(std::memory_order_acquire);
  if (engine == nullptr || !engine->IsInitialised()) return kErrNotInitialized;
  engine->m_message[0] = '\0';
  engine->m_status = kStatusOk;
  const std::uint64_t index = handle - engine->HandleBase();
  // Makes the range check that ReleaseAddressObject relies on. A handle below the base would wrap
  // to a huge index, so it is tested separately.
  if (handle < engine->HandleBase() || index >= engine->AddressObjectCount()) {
    engine->m_status = kErrInvalidHandle;
    return kErrInvalidHandle;
  }
  return RunMapped(engine->m_message, [&] { return engine->ReleaseAddressObject(index); });
}

std::int32_t LockedReleaseAllAddressObjects() {
  GlobalLock lock;
  Engine* engine = EnginePointer.load(std::memory_order_acquire);
  if (engine == nullptr || !engine->IsInitialised()) return kErrNotInitialized;
  engine->m_message[0] = '\0';
  engine->m_status = kStatusOk;
  return RunMapped(engine->m_message, [&] {
    for (std::uint64_t i = 0; i < engine->AddressObjectCount(); ++i) {
      // Free objects are skipped because releasing one answers kErrInvalidHandle, which would end
      // the loop. The first real failure stops it and leaves later objects in use.
      if (!engine->ObjectAt(i).InUse()) continue;
      const std::int32_t status = engine->ReleaseAddressObject(i);
      if (status != kStatusOk) return status;
    }
    engine->m_status = kStatusOk;
    return static_cast<std::int32_t>(kStatusOk);
  });
}

}  // namespace QV

// The process call: lends a processing context to the process driver.

#include <sched.h>

#include "api/Engine.h"

namespace QV {

std::int32_t Engine::Process(AddressObject& object) {
  if (!IsInitialised()) return kErrNotInitialized;
  const std::uint32_t n = static_cast<std::uint32_t>(m_contextPool->Count());
  std::uint32_t k = 0;
  for (;;) {
    bool found = false;
    pthread_spin_lock(&m_contextLock);
    for (std::uint32_t w = 0; 32 * w < n && !found; ++w) {
      if (m_contextBitmap[w] == 0xFFFFFFFFu) continue;
      const std::uint32_t bits = n - 32 * w < 32 ? n - 32 * w : 32;
      for (std::uint32_t j = 0; j < bits; ++j) {
        if ((m_contextBitmap[w] & (1u << j)) != 0) continue;
        m_contextBitmap[w] |= 1u << j;
        k = 32 * w + j;
        found = true;
        break;
      }
    }
    pthread_spin_unlock(&m_contextLock);
    if (found) break;
    sched_yield();
  }
  ProcessingContext& context = *(*m_contextPool)[k];
  object.SetUsTables(m_embeddedTables);
  // A database file cut short since the last address is read through the
  // file from now on, not through a mapping that would fault.
  m_databases.manager.CheckMappedFiles();
  const std::int32_t status =
      object.Process(&context.region, context.cache.ForReads(), &m_databases.manager,
                     m_databases.cassSetUpSucceeded ? 1 : 0);
  pthread_spin_lock(&m_contextLock);
  m_contextBitmap[k / 32] &= ~(1u << (k % 32));
  pthread_spin_unlock(&m_contextLock);
  m_status = status;
  return status;
}

}  // namespace QV

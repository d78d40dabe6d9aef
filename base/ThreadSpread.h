// ThreadSpread: a number in [0, count) picked by the calling thread's id,
// for tables of per-thread slots that threads should mostly not share (a
// slot shared by two threads still works: callers make every slot safe for
// several threads). The same thread always gets the same number.
//
//     counters[ThreadSpread(pthread_self(), kCounters)].fetch_add(1);
//
// Thread-safety: none needed; reads only its arguments.

#ifndef QV_ZBRL_BASE_THREADSPREAD_H
#define QV_ZBRL_BASE_THREADSPREAD_H

#include <pthread.h>

#include <cstdint>
#include <type_traits>

namespace QV::ZBRL {

static_assert(std::is_integral_v<pthread_t>, "thread ids are read as numbers");

inline std::uint64_t ThreadSpread(pthread_t thread, std::uint64_t count) {
  // A thread id is the address of the thread's control block: its low bits
  // are alignment, the bits above tell threads apart.
  const auto id = static_cast<std::uint64_t>(thread);
  return ((id >> 12) ^ (id >> 20)) % count;
}

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_THREADSPREAD_H

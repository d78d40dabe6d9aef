// The process-wide table of the calls' memos: a fixed array of (thread,
// memos) entries, constant-initialised, without destructor. An entry is
// taken by compare-and-swap of its thread from 0, so entries of different
// threads never collide; only the thread that took an entry changes it, so
// the thread reads its own entry without further ordering.

#include "lexicon/CallMemos.h"

#include <pthread.h>

#include <atomic>
#include <type_traits>

#include "base/ThreadSpread.h"

namespace QV {
namespace {

static_assert(std::is_integral_v<pthread_t>, "threads are compared as numbers");

// More calls than this at once go without memos.
constexpr int kEntries = 256;

// An entry a line of its own: a thread taking or giving back its entry does
// not invalidate the line of another's, which that thread reads at every
// lookup.
struct alignas(64) Entry {
  std::atomic<pthread_t> thread{0};
  std::atomic<CallMemos*> memos{nullptr};
};

Entry g_entries[kEntries];
// Entries below this have been taken at least once; a lookup that does not
// find its thread at the thread's home entry scans no further.
std::atomic<int> g_highWater{0};

// The entry a thread tries first: threads of one process mostly land on
// different entries, so a lookup reads the thread's own line only.
int HomeOf(pthread_t self) { return static_cast<int>(ZBRL::ThreadSpread(self, kEntries)); }

int FindEntry(pthread_t self) {
  const int home = HomeOf(self);
  if (g_entries[home].thread.load(std::memory_order_relaxed) == self) return home;
  const int n = g_highWater.load(std::memory_order_acquire);
  for (int i = 0; i < n; ++i) {
    if (g_entries[i].thread.load(std::memory_order_relaxed) == self) return i;
  }
  return -1;
}

// Takes entry `i` for `self`; false when another thread holds it.
bool TakeEntry(int i, pthread_t self, CallMemos& memos) {
  pthread_t expected = 0;
  if (!g_entries[i].thread.compare_exchange_strong(expected, self, std::memory_order_acq_rel)) {
    return false;
  }
  g_entries[i].memos.store(&memos, std::memory_order_relaxed);
  int high = g_highWater.load(std::memory_order_relaxed);
  while (high < i + 1 && !g_highWater.compare_exchange_weak(high, i + 1, std::memory_order_release)) {
  }
  return true;
}

}  // namespace

CallMemos* CallMemos::OfCall() {
  const int i = FindEntry(pthread_self());
  return i < 0 ? nullptr : g_entries[i].memos.load(std::memory_order_relaxed);
}

CallMemoScope::CallMemoScope(CallMemos& memos) {
  const pthread_t self = pthread_self();
  if (FindEntry(self) >= 0) return;  // the outer scope's memos stay
  const int home = HomeOf(self);
  if (TakeEntry(home, self, memos)) {
    m_entry = home;
    return;
  }
  for (int i = 0; i < kEntries; ++i) {
    if (TakeEntry(i, self, memos)) {
      m_entry = i;
      return;
    }
  }
}

CallMemoScope::~CallMemoScope() {
  if (m_entry < 0) return;
  g_entries[m_entry].memos.store(nullptr, std::memory_order_relaxed);
  g_entries[m_entry].thread.store(0, std::memory_order_release);
}

}  // namespace QV

// The process-wide table of the calls' memos: a fixed array of (thread,
// memos) entries, constant-initialised, without destructor. An entry is
// taken by compare-and-swap of its thread from 0, so entries of different
// threads never collide; only the thread that took an entry changes it, so
// the thread reads its own entry without further ordering.

#include "lexicon/CallMemos.h"

#include <pthread.h>

#include <atomic>
#include <type_traits>

namespace QV {
namespace {

static_assert(std::is_integral_v<pthread_t>, "threads are compared as numbers");

// More calls than this at once go without memos.
constexpr int kEntries = 256;

struct Entry {
  std::atomic<pthread_t> thread{0};
  std::atomic<CallMemos*> memos{nullptr};
};

Entry g_entries[kEntries];
// Entries below this have been taken at least once; lookups scan no further.
std::atomic<int> g_highWater{0};

int FindEntry(pthread_t self) {
  const int n = g_highWater.load(std::memory_order_acquire);
  for (int i = 0; i < n; ++i) {
    if (g_entries[i].thread.load(std::memory_order_relaxed) == self) return i;
  }
  return -1;
}

}  // namespace

CallMemos* CallMemos::OfCall() {
  const int i = FindEntry(pthread_self());
  return i < 0 ? nullptr : g_entries[i].memos.load(std::memory_order_relaxed);
}

CallMemoScope::CallMemoScope(CallMemos& memos) {
  const pthread_t self = pthread_self();
  if (FindEntry(self) >= 0) return;  // the outer scope's memos stay
  for (int i = 0; i < kEntries; ++i) {
    pthread_t expected = 0;
    if (g_entries[i].thread.compare_exchange_strong(expected, self, std::memory_order_acq_rel)) {
      g_entries[i].memos.store(&memos, std::memory_order_relaxed);
      int high = g_highWater.load(std::memory_order_relaxed);
      while (high < i + 1 &&
             !g_highWater.compare_exchange_weak(high, i + 1, std::memory_order_release)) {
      }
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

// Mutex and spin-lock wrappers.

#include <gtest/gtest.h>

#include <pthread.h>

#include <thread>
#include <vector>

#include "base/Locks.h"

namespace QV::ZBRL {
namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 20000;

// Increments a plain counter from several threads under the given lock and
// unlock calls; only mutual exclusion gives the exact total.
template <typename Lock, typename Unlock>
long CountUnder(Lock lock, Unlock unlock) {
  long counter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kRounds; ++i) {
        lock();
        counter = counter + 1;
        unlock();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  return counter;
}

TEST(LockTest, MutexWrappersGiveAWorkingMutex) {
  pthread_mutex_t mutex;
  ASSERT_EQ(InitMutex(&mutex), 0);
  const long total = CountUnder([&] { pthread_mutex_lock(&mutex); },
                                [&] { pthread_mutex_unlock(&mutex); });
  EXPECT_EQ(total, long{kThreads} * kRounds);
  EXPECT_EQ(DestroyMutex(&mutex), 0);
}

TEST(LockTest, DestroyingALockedMutexReportsThePlatformCode) {
  pthread_mutex_t mutex;
  ASSERT_EQ(InitMutex(&mutex), 0);
  pthread_mutex_lock(&mutex);
  EXPECT_NE(DestroyMutex(&mutex), 0);  // EBUSY, passed through
  pthread_mutex_unlock(&mutex);
  EXPECT_EQ(DestroyMutex(&mutex), 0);
}

// The spin-lock wrappers take the owner's record and touch only its lock.
struct OwnerRecord {
  int before = 0x11111111;
  pthread_spinlock_t spinLock;
  int after = 0x22222222;
};

TEST(LockTest, SpinLockWrappersUseTheRecordsLock) {
  OwnerRecord record;
  ASSERT_EQ(InitSpinLock(&record), 0);
  const long total = CountUnder([&] { pthread_spin_lock(&record.spinLock); },
                                [&] { pthread_spin_unlock(&record.spinLock); });
  EXPECT_EQ(total, long{kThreads} * kRounds);
  EXPECT_EQ(DestroySpinLock(&record), 0);
  EXPECT_EQ(record.before, 0x11111111);
  EXPECT_EQ(record.after, 0x22222222);
}

}  // namespace
}  // namespace QV::ZBRL

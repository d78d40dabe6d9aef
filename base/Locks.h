// Lock wrappers over the POSIX mutexes and spin locks.
//
// The engine initialises its mutex and spin locks through these wrappers when
// it is built and destroys them at teardown; address objects do the same with
// their mutexes. Each wrapper returns the platform's result code (0 on
// success); callers are not required to check it.
//
// The spin-lock wrappers take the record that holds the spin lock rather than
// the lock itself. The record's layout belongs to its owner; the wrappers only
// require a member `spinLock` of type pthread_spinlock_t:
//
//     struct EngineLocks { int state; pthread_spinlock_t spinLock; };
//     EngineLocks locks;
//     QV::ZBRL::InitSpinLock(&locks);
//     ...
//     QV::ZBRL::DestroySpinLock(&locks);
//
// Thread-safety: initialising or destroying a lock must not race with any
// other use of that lock; the locks themselves are then used from any thread
// through pthread_mutex_lock / pthread_spin_lock.

#ifndef QV_ZBRL_BASE_LOCKS_H
#define QV_ZBRL_BASE_LOCKS_H

#include <pthread.h>

#include <concepts>

namespace QV::ZBRL {

// A record that holds a spin lock in its member `spinLock`.
template <typename Record>
concept SpinLockRecord = requires(Record& record) {
  { record.spinLock } -> std::same_as<pthread_spinlock_t&>;
};

// pthread_mutex_init with default attributes.
int InitMutex(pthread_mutex_t* mutex);

// pthread_mutex_destroy. The mutex must be unlocked.
int DestroyMutex(pthread_mutex_t* mutex);

// pthread_spin_init of the record's spin lock, private to this process.
template <SpinLockRecord Record>
int InitSpinLock(Record* record) {
  return pthread_spin_init(&record->spinLock, PTHREAD_PROCESS_PRIVATE);
}

// pthread_spin_destroy of the record's spin lock. The lock must be unlocked.
template <SpinLockRecord Record>
int DestroySpinLock(Record* record) {
  return pthread_spin_destroy(&record->spinLock);
}

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_LOCKS_H

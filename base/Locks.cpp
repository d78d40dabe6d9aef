/*
 * Forwards mutex setup and teardown to pthreads, handing back its error codes unchanged.
 */
#include "base/Locks.h"

namespace QV::ZBRL {

int InitMutex(pthread_mutex_t* mutex) { return pthread_mutex_init(mutex, nullptr); }

int DestroyMutex(pthread_mutex_t* mutex) { return pthread_mutex_destroy(mutex); }

}  // namespace QV::ZBRL

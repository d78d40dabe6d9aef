// FailingAllocator: makes the N-th allocation of the process fail, to test
// what the engine does when memory runs out anywhere.
//
// Linked into a test binary, FailingAllocator.cpp replaces the global
// operator new and delete (every form) and, with the linker option
// -Wl,--wrap=malloc,--wrap=calloc,--wrap=realloc, the C allocation calls of
// the objects linked into the binary (the engine's heaps and regions take
// their blocks with malloc). While nothing is armed every request is
// passed on; once armed, requests are counted from 1 and the N-th fails
// (operator new throws std::bad_alloc, the nothrow forms and malloc answer
// null), and with FailureMode::kFromNth every one after it too.
//
//     Testing::FailingAllocator::Arm(n, Testing::FailureMode::kOnlyNth);
//     const QV_STATUS status = QV_Process(ao);      // allocation n fails
//     Testing::FailingAllocator::Disarm();
//     if (Testing::FailingAllocator::Failed()) ...   // it was reached
//
//     Testing::FailingAllocator::Count();            // counts without failing
//     ... work ...
//     const std::uint64_t points = Testing::FailingAllocator::Disarm();
//
// Thread-safety: the counters are atomic; requests of every thread count.

#ifndef QV_TESTS_SUPPORT_FAILINGALLOCATOR_H
#define QV_TESTS_SUPPORT_FAILINGALLOCATOR_H

#include <cstdint>

namespace QV::Testing {

enum class FailureMode { kOnlyNth, kFromNth };

class FailingAllocator {
 public:
  // Counts requests from now on and fails the n-th (n >= 1), or the n-th
  // and every later one.
  static void Arm(std::uint64_t n, FailureMode mode);
  // Counts requests from now on without failing any.
  static void Count();
  // Stops counting and failing; answers the requests counted since Arm or
  // Count.
  static std::uint64_t Disarm();
  // Whether a request failed since the last Arm.
  static bool Failed();
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_FAILINGALLOCATOR_H

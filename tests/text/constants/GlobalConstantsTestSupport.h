// Helpers of the global constant object tests: an allocator that records the
// order of its blocks and can refuse one chosen request.

#ifndef QV_TESTS_TEXT_GLOBALCONSTANTSTESTSUPPORT_H
#define QV_TESTS_TEXT_GLOBALCONSTANTSTESTSUPPORT_H

#include <algorithm>
#include <cstdint>
#include <vector>

#include "text/UniStringTestSupport.h"

namespace QV::GlobalConstantsTesting {

class RecordingAllocator : public UniStringTesting::TestAllocator {
 public:
  // Refuses request number `refuseAt` (counting from 1); 0 refuses none.
  explicit RecordingAllocator(int refuseAt = 0) : m_refuseAt(refuseAt) {}

  void* Allocate(std::uint64_t size) override {
    if (++m_requests == m_refuseAt) return nullptr;
    void* p = TestAllocator::Allocate(size);
    if (p != nullptr) allocated.push_back(p);
    return p;
  }
  void Free(void* pointer, std::uint64_t size) override {
    freed.push_back(pointer);
    TestAllocator::Free(pointer, size);
  }

  int Requests() const { return m_requests; }
  // True when the blocks were given back exactly in the reverse order of
  // their allocation, all of them.
  bool FreedInReverse() const {
    std::vector<void*> reversed(allocated.rbegin(), allocated.rend());
    return freed == reversed;
  }

  std::vector<void*> allocated;
  std::vector<void*> freed;

 private:
  int m_refuseAt;
  int m_requests = 0;
};

}  // namespace QV::GlobalConstantsTesting

#endif  // QV_TESTS_TEXT_GLOBALCONSTANTSTESTSUPPORT_H

// Helpers of the address record model tests: a memory region that serves as
// the record's allocator (so that leaks and frees with a wrong size or to the
// wrong allocator show as live blocks), a fixture with one record on such a
// region, and conversions between literals and UniString.

#ifndef QV_TESTS_SUPPORT_MODELTESTSUPPORT_H
#define QV_TESTS_SUPPORT_MODELTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "base/MemoryRegion.h"
#include "model/AddressRecord.h"
#include "text/UniString.h"

namespace QV::ModelTesting {

inline std::u16string Text(const UniString& s) {
  return std::u16string(s.GetUnits(), s.GetUnitLength());
}

inline UniString Make(const std::u16string& units, ZBRL::Allocator* allocator = nullptr) {
  return UniString::ConstructFromUnitsCountedWithAllocator(
      allocator, units.data(), static_cast<std::uint32_t>(units.size()));
}

// A region over a heap buffer of its own. Every block the code under test
// takes from it must come back with its exact size: a region whose blocks
// are all freed reports IsInUse() == false.
class TestRegion {
 public:
  explicit TestRegion(std::uint64_t capacity = 4u << 20, const char* name = "Test region")
      : m_capacity(capacity),
        m_buffer(new std::uint64_t[capacity / 8]),
        m_region(ZBRL::MemoryRegion::ConstructOnBuffer(m_buffer.get(), capacity, name)) {}

  ZBRL::MemoryRegion* get() { return &m_region; }
  bool IsInUse() const { return m_region.IsInUse(); }
  std::uint64_t LiveBlocks() const { return m_region.GetLiveBlockCount(); }
  std::uint64_t LiveBytes() const { return m_region.GetLiveBytes(); }
  // True when `p` lies inside the region's buffer.
  bool Owns(const void* p) const {
    const auto* b = reinterpret_cast<const unsigned char*>(m_buffer.get());
    const auto* q = static_cast<const unsigned char*>(p);
    return q >= b && q < b + m_capacity;
  }

 private:
  std::uint64_t m_capacity;
  std::unique_ptr<std::uint64_t[]> m_buffer;
  ZBRL::MemoryRegion m_region;
};

// A fixture holding one empty address record `r` on a test region of its own.
class RecordFixture : public ::testing::Test {
 protected:
  TestRegion region_;
  std::unique_ptr<AddressRecord> record_ = std::make_unique<AddressRecord>(region_.get());
  AddressRecord& r = *record_;
};

// An allocator in front of another one that can refuse in-place resizing
// (so blocks always move when they grow, as with the default allocator) and
// can refuse every request after a given number of allocations.
class WrappedAllocator : public ZBRL::Allocator {
 public:
  explicit WrappedAllocator(ZBRL::Allocator* inner, bool allowResize = false,
                            std::int64_t allowedAllocations = -1)
      : ZBRL::Allocator(0, "Wrapped"),
        m_inner(inner),
        m_allowResize(allowResize),
        m_allowed(allowedAllocations) {}
  void* Allocate(std::uint64_t size) override {
    if (m_allowed == 0) return nullptr;
    if (m_allowed > 0) --m_allowed;
    ++m_allocations;
    return m_inner->Allocate(size);
  }
  void Free(void* p, std::uint64_t size) override { m_inner->Free(p, size); }
  bool TryResize(void* p, std::uint64_t oldSize, std::uint64_t newSize) override {
    return m_allowResize && m_inner->TryResize(p, oldSize, newSize);
  }
  bool IsInUse() const override { return m_inner->IsInUse(); }
  void SetAllowed(std::int64_t n) { m_allowed = n; }
  std::uint64_t Allocations() const { return m_allocations; }

 private:
  ZBRL::Allocator* m_inner;
  bool m_allowResize;
  std::int64_t m_allowed;
  std::uint64_t m_allocations = 0;
};

}  // namespace QV::ModelTesting

#endif  // QV_TESTS_SUPPORT_MODELTESTSUPPORT_H

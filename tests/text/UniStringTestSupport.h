// Helpers of the text tests: building strings from literals, reading them
// (and 8-bit texts) back, checking the invariants, and an allocator that
// counts its blocks and can refuse requests or resize in place.

#ifndef QV_TESTS_TEXT_UNISTRINGTESTSUPPORT_H
#define QV_TESTS_TEXT_UNISTRINGTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "base/Allocator.h"
#include "text/ByteText.h"
#include "text/CharClass.h"
#include "text/UniString.h"

namespace QV::UniStringTesting {

inline std::u16string Text(const UniString& s) {
  return std::u16string(s.GetUnits(), s.GetUnitLength());
}

// The bytes of an 8-bit text.
inline std::string Text(const ByteText& t) { return std::string(t.GetText(), t.GetLength()); }

// The low byte of every unit, to name a case in a failure message.
inline std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

inline UniString Make(const std::u16string& units, ZBRL::Allocator* allocator = nullptr) {
  return UniString::ConstructFromUnitsCountedWithAllocator(
      allocator, units.data(), static_cast<std::uint32_t>(units.size()));
}

// The invariants every operation keeps: terminated, exact character length,
// exact class flags.
inline ::testing::AssertionResult IsConsistent(const UniString& s) {
  const char16_t* units = s.GetUnits();
  const std::uint32_t n = s.GetUnitLength();
  if (units[n] != 0) return ::testing::AssertionFailure() << "not terminated";
  if (s.GetCapacity() < 2 * n + 2) return ::testing::AssertionFailure() << "capacity too small";
  if (s.GetCharLength() != s.CountCharacters()) {
    return ::testing::AssertionFailure() << "charLength " << s.GetCharLength() << " counted "
                                         << s.CountCharacters();
  }
  const std::uint32_t flags = ComputeCharClassFlags(units, n);
  if (s.GetClassFlags() != flags) {
    return ::testing::AssertionFailure() << std::hex << "flags 0x" << s.GetClassFlags()
                                         << " computed 0x" << flags;
  }
  return ::testing::AssertionSuccess();
}

// An allocator on malloc that records its blocks, refuses requests above
// `limit`, and (when `resizable`) resizes in place up to the room it set
// aside for each block.
class TestAllocator : public ZBRL::Allocator {
 public:
  explicit TestAllocator(std::uint64_t limit = UINT64_MAX, bool resizable = false)
      : Allocator(UINT64_MAX, "Test heap"), m_limit(limit), m_resizable(resizable) {}
  ~TestAllocator() override = default;

  void* Allocate(std::uint64_t size) override {
    if (size > m_limit) return nullptr;
    const std::uint64_t room = m_resizable ? 2 * size : size;
    void* p = std::malloc(room);
    if (p == nullptr) return nullptr;
    m_blocks[p] = Block{size, room};
    ++m_allocations;
    return p;
  }
  void Free(void* pointer, std::uint64_t size) override {
    auto it = m_blocks.find(pointer);
    ASSERT_NE(it, m_blocks.end()) << "freeing an unknown block";
    EXPECT_EQ(it->second.size, size) << "freed with another size than allocated";
    m_blocks.erase(it);
    std::free(pointer);
  }
  bool TryResize(void* pointer, std::uint64_t oldSize, std::uint64_t newSize) override {
    auto it = m_blocks.find(pointer);
    if (it == m_blocks.end() || it->second.size != oldSize || newSize > it->second.room) {
      return false;
    }
    it->second.size = newSize;
    ++m_resizes;
    return true;
  }
  bool IsInUse() const override { return !m_blocks.empty(); }

  std::size_t BlockCount() const { return m_blocks.size(); }
  int Allocations() const { return m_allocations; }
  int Resizes() const { return m_resizes; }
  void SetLimit(std::uint64_t limit) { m_limit = limit; }

 private:
  struct Block {
    std::uint64_t size;
    std::uint64_t room;
  };
  std::map<void*, Block> m_blocks;
  std::uint64_t m_limit;
  bool m_resizable;
  int m_allocations = 0;
  int m_resizes = 0;
};

}  // namespace QV::UniStringTesting

#endif  // QV_TESTS_TEXT_UNISTRINGTESTSUPPORT_H

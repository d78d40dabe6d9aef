// Helpers of the matching library tests: a counting allocator (every block
// must come back with its size; counts of allocations show what a routine
// takes), a plain form record with the members the similarity routines read,
// and conversions from literals.

#ifndef QV_TESTS_SUPPORT_MATCHTESTSUPPORT_H
#define QV_TESTS_SUPPORT_MATCHTESTSUPPORT_H

#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV::MatchTesting {

// Serves blocks from the C heap and counts them. Blocks freed with another
// size than they were given show as a mismatch.
class CountingAllocator : public ZBRL::Allocator {
 public:
  CountingAllocator() : Allocator(~std::uint64_t{0}, "Counting") {}

  void* Allocate(std::uint64_t size) override {
    ++allocations;
    liveBytes += size;
    return std::malloc(size == 0 ? 1 : size);
  }
  void Free(void* pointer, std::uint64_t size) override {
    ++frees;
    liveBytes -= size;
    std::free(pointer);
  }
  bool IsInUse() const override { return allocations != frees; }

  std::uint64_t allocations = 0;
  std::uint64_t frees = 0;
  std::int64_t liveBytes = 0;
};

// One written form as the similarity routines read it: length, units
// (followed by a 0 unit) and flags.
template <typename U>
struct TestForm {
  explicit TestForm(const std::basic_string<U>& text, std::uint8_t flags = 0x04)
      : storage(text),
        m_i32Length(static_cast<std::int32_t>(storage.size())),
        m_psText(storage.c_str()),
        m_ui8Flags(flags) {}

  std::basic_string<U> storage;
  std::int32_t m_i32Length;
  const U* m_psText;
  std::uint8_t m_ui8Flags;
};

// A form of 8-bit units from an ASCII literal.
inline TestForm<std::uint8_t> Form8(const char* text, std::uint8_t flags = 0x04) {
  std::basic_string<std::uint8_t> units;
  for (const char* p = text; *p != '\0'; ++p) units.push_back(static_cast<std::uint8_t>(*p));
  return TestForm<std::uint8_t>(units, flags);
}

// Units of an ASCII literal in the copy's width.
template <typename U>
std::basic_string<U> Units(const char* text) {
  std::basic_string<U> units;
  for (const char* p = text; *p != '\0'; ++p) units.push_back(static_cast<U>(*p));
  return units;
}

inline UniString Str(const char* latin1) {
  return UniString::ConstructFromText(latin1, 9);
}

inline UniString Str16(const std::u16string& units) {
  return UniString::ConstructFromUnitsCounted(units.data(),
                                              static_cast<std::uint32_t>(units.size()));
}

}  // namespace QV::MatchTesting

#endif  // QV_TESTS_SUPPORT_MATCHTESTSUPPORT_H

// TextGroupPair: a processor member of the country rules: a flag and two
// groups, each a value, two texts and 128 bits.

#ifndef QV_PROCESSORS_TEXTGROUPPAIR_H
#define QV_PROCESSORS_TEXTGROUPPAIR_H

#include <cstdint>

#include "base/BitSet.h"
#include "text/UniString.h"

namespace QV {

struct TextGroup {
  explicit TextGroup(ZBRL::Allocator* allocator)
      : m_usText1(allocator), m_usText2(allocator), m_bsBits(allocator, 128, 128, 1) {}
  TextGroup(const TextGroup&) = delete;
  TextGroup& operator=(const TextGroup&) = delete;

  std::int32_t m_i32Value = 0;
  UniString m_usText1;
  UniString m_usText2;
  ZBRL::BitSet m_bsBits;
};

struct TextGroupPair {
  explicit TextGroupPair(ZBRL::Allocator* allocator) : m_first(allocator), m_second(allocator) {}
  TextGroupPair(const TextGroupPair&) = delete;
  TextGroupPair& operator=(const TextGroupPair&) = delete;

  std::uint8_t m_bFlag = 0;
  TextGroup m_first;
  TextGroup m_second;
};

}  // namespace QV

#endif  // QV_PROCESSORS_TEXTGROUPPAIR_H

// NumberRecord: the parse of a term's number by the processor's number
// parser, kept in place in every input term. A plain record without owned
// memory; its fields are read and written by the number parser.

#ifndef QV_PROCESSORS_NUMBERRECORD_H
#define QV_PROCESSORS_NUMBERRECORD_H

#include <cstdint>

namespace QV {

struct NumberRecord {
  std::int64_t m_ai64Head[4] = {};
  std::int32_t m_i32First = 2;
  std::uint8_t m_bFirst = 0;
  std::int64_t m_ai64Middle[5] = {};
  std::int32_t m_i32Second = 2;
  std::uint8_t m_bSecond = 0;
  std::int64_t m_i64Value = 0;
  std::uint8_t m_bThird = 0;
  // The kind of number the parser recognised; 0 when none.
  std::int32_t m_i32NumberKind = 0;
  std::int64_t m_ai64Tail[4] = {};
  std::uint8_t m_abTail[2] = {};
  std::int32_t m_i32Last = 0;

  // Back to the state after construction: all zero except the first two
  // 32-bit values, 2 each.
  void Reset() { *this = NumberRecord(); }
};

}  // namespace QV

#endif  // QV_PROCESSORS_NUMBERRECORD_H

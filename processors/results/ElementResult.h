// ElementResult: the outcome of one result slot of a match state. Slots 0
// and 1 are the street at levels 1 and 2, 2 and 3 the delivery service at
// levels 1 and 2, 4 the building, 5 to 7 the sub-building at levels 1 to 3.
// Its score, match kind and quality code follow the codes of ElementMatch.
//
// Thread-safety: a result belongs to one processor.

#ifndef QV_PROCESSORS_ELEMENTRESULT_H
#define QV_PROCESSORS_ELEMENTRESULT_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/BitSet.h"
#include "text/UniString.h"

namespace QV {

// The number slots (result slots) of a reference entry and a match state.
inline constexpr int kNumberSlots = 8;

class ElementResult {
 public:
  using Allocator = ZBRL::Allocator;

  // Four empty texts, every value 0, 128 clear bits on `allocator`.
  explicit ElementResult(Allocator* allocator);
  ElementResult(Allocator* allocator, const ElementResult& source);
  ElementResult(const ElementResult&) = delete;
  ElementResult& operator=(const ElementResult&) = delete;

  void Assign(const ElementResult& source);

  // Texts emptied, values 0, bits cleared (words kept), the rule flag 1.
  void Reset();

  // Marks the slot as accepted by a rule: quality 4, kind 2, rule flag 1,
  // count 0. The score and texts are the caller's (600,000 is usual).
  void MarkRuleMatch() {
    m_i32Quality = 4;
    m_i32Kind = 2;
    m_bRuleFlag = 1;
    m_i64Count = 0;
  }

  UniString m_usText1;
  UniString m_usText2;
  UniString m_usText3;
  UniString m_usText4;
  // A flag of the result steps, 0 after the reset.
  std::uint8_t m_bFlag = 0;
  std::int64_t m_i64CoverageIndex = 0;
  std::int64_t m_i64Value = 0;
  std::int64_t m_i64Count = 0;
  // The section flag of the reference scoring and the rule flag: 1 after
  // the reset and after a rule match; the scoring clears it where the
  // slot's outcome is no statement of the reference (a number the
  // reference does not list, a matched number text of its own). The
  // ranking, the result writers and the country steps read it.
  std::uint8_t m_bRuleFlag = 0;
  std::int32_t m_i32Score = 0;
  std::int32_t m_i32Kind = 0;
  std::int32_t m_i32Quality = 0;
  std::int32_t m_i32StatusDigit = 0;
  std::int32_t m_i32Code2 = 0;
  ZBRL::BitSet m_bsTokens;
};

}  // namespace QV

#endif  // QV_PROCESSORS_ELEMENTRESULT_H

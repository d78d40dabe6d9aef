// Element results: construction, copy and reset.

#include "processors/results/ElementResult.h"

#include <cstring>

namespace QV {

ElementResult::ElementResult(Allocator* allocator)
    : m_usText1(allocator),
      m_usText2(allocator),
      m_usText3(allocator),
      m_usText4(allocator),
      m_bsTokens(allocator, 128, 128, 1) {}

ElementResult::ElementResult(Allocator* allocator, const ElementResult& source)
    : m_usText1(allocator),
      m_usText2(allocator),
      m_usText3(allocator),
      m_usText4(allocator),
      m_bsTokens(allocator, source.m_bsTokens) {
  Assign(source);
}

void ElementResult::Assign(const ElementResult& source) {
  if (&source == this) return;
  m_usText1.AssignOrClear(source.m_usText1);
  m_usText2.AssignOrClear(source.m_usText2);
  m_usText3.AssignOrClear(source.m_usText3);
  m_usText4.AssignOrClear(source.m_usText4);
  m_bFlag = source.m_bFlag;
  m_i64CoverageIndex = source.m_i64CoverageIndex;
  m_i64Value = source.m_i64Value;
  m_i64Count = source.m_i64Count;
  m_bRuleFlag = source.m_bRuleFlag;
  m_i32Score = source.m_i32Score;
  m_i32Kind = source.m_i32Kind;
  m_i32Quality = source.m_i32Quality;
  m_i32StatusDigit = source.m_i32StatusDigit;
  m_i32Code2 = source.m_i32Code2;
  m_bsTokens.Assign(source.m_bsTokens);
}

void ElementResult::Reset() {
  m_usText1.AssignUnits(nullptr, 0);
  m_usText2.AssignUnits(nullptr, 0);
  m_usText3.AssignUnits(nullptr, 0);
  m_usText4.AssignUnits(nullptr, 0);
  m_bFlag = 0;
  m_bRuleFlag = 1;
  if (m_bsTokens.WordCount() != 0) {
    std::memset(m_bsTokens.Words(), 0, m_bsTokens.WordCount() * 4);
  }
  m_i32Score = 0;
  m_i32Kind = 0;
  m_i32Quality = 0;
  m_i32StatusDigit = 0;
  m_i32Code2 = 0;
  m_i64CoverageIndex = 0;
  m_i64Value = 0;
  m_i64Count = 0;
}

}  // namespace QV

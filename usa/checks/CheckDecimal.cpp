/*
 * Reads one signed decimal prefix in a single forward pass: white space, at most one sign, then
 * digits until another byte stops it. So "-12a" gives -12, while "+-5" gives 0.
 */
#include "usa/checks/CheckDecimal.h"

namespace QV {

std::int64_t CheckDecimal(const ByteString& text) {
  std::uint32_t i = 0;
  const std::uint32_t n = text.GetLength();
  while (i < n && (text.GetCharAt(i) == ' ' || (text.GetCharAt(i) >= '\t' && text.GetCharAt(i) <= '\r'))) {
    ++i;
  }
  bool negative = false;
  if (i < n && (text.GetCharAt(i) == '+' || text.GetCharAt(i) == '-')) {
    negative = text.GetCharAt(i) == '-';
    ++i;
  }
  std::int64_t value = 0;
  constexpr std::int64_t kCap = std::int64_t{1} << 60;
  for (; i < n && text.GetCharAt(i) >= '0' && text.GetCharAt(i) <= '9'; ++i) {
    if (value < kCap) value = value * 10 + (text.GetCharAt(i) - '0');
  }
  return negative ? -value : value;
}

}  // namespace QV

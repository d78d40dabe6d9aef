// Tests of the status precedence of the UTF-8 decoder.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "text/charset/CharsetCodecs.h"
#include "text/UniString.h"

namespace QV {
namespace {

// Invalid input is reported (101) whatever anomaly follows it: a replaced
// surrogate after it must not turn the status into a success (154).
TEST(CharsetCodecsTest, Utf8InvalidInputWinsOverLaterSurrogate) {
  struct Row {
    std::string input;
    std::u16string expected;
  };
  const Row rows[] = {
      {"\xC0\xED\xA0\x80", u"  "},         // invalid lead, then an encoded surrogate
      {"a\xFF" "b\xED\xB0\x80" "c", u"a b c"},
      {"\xED\xA0\x80\xC0", u"  "},
  };
  for (const Row& row : rows) {
    const auto n = static_cast<std::uint32_t>(row.input.size());
    UniString target;
    target.Reserve(2 * n + 2);
    std::uint32_t* length = nullptr;
    target.GetBufferAndLengthField(&length);
    *length = n;
    EXPECT_EQ(CharsetByteDecoderTable[4](target, row.input.data()), 101);
    target.RecomputeLengthsAndFlags();
    EXPECT_EQ(std::u16string(target.GetUnits(), target.GetUnitLength()), row.expected);
  }
}

}  // namespace
}  // namespace QV

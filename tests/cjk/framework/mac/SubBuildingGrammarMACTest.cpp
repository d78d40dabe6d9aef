// Tests of the Macanese sub-building grammar (country 130, element id 26),
// through its GrammarSet.

#include <gtest/gtest.h>

#include "cjk/framework/TokenClass.h"
#include "tests/cjk/framework/mac/MacauProbe.h"

namespace QV {
namespace {

using MacauTesting::MacauCase;
using SubBuildingGrammarMACTest = MacauTesting::MacauGrammarTest;

constexpr std::int32_t SBLDG = TOKEN_CLASS_SBLDG;

TEST_F(SubBuildingGrammarMACTest, FloorsRoomsAndBlocks) {
  CheckAll({
      {26, u"5/F", {{SBLDG, u"5/F", 3, "LR"}}, 3},
      {26, u"\u7B2C3\u5EA7", {{SBLDG, u"\u7B2C3\u5EA7", 3, "LR"}}, 3},
      {26, u"12\u6A13A\u5BA4", {{SBLDG, u"12\u6A13A\u5BA4", 3, "LR"}}, 5},
      // No word before the number and none that the second rule reads after it.
      {26, u"12\u5BA4", {{SBLDG, u"12\u5BA4", 3, "LR"}}, 3},
      {26, u"3\u53F7\u5730\u4E0B", {{SBLDG, u"3\u53F7\u5730\u4E0B", 3, "LR"}}, 4},
      {26, u"3\u5C425\u5BA4", {{SBLDG, u"3\u5C425\u5BA4", 3, "LR"}}, 4},
      // "層" pairs only with the Simplified "楼".
      {26, u"3\u5C64\u6A13", {{SBLDG, u"3\u5C64", 3, "LR"}}, 2},
      {26, u"3\u5C64\u697C", {{SBLDG, u"3\u5C64\u697C", 3, "LR"}}, 3},
      {26, u"\n-12\u5EA7", {{SBLDG, u"12\u5EA7", 3, "LR"}}, 5},
      // A hall of an industry after the floor, never before a number.
      {26, u"3\u697C\u5385\u5546\u4E1A", {{SBLDG, u"3\u697C\u5385\u5546\u4E1A", 3, "LR"}}, 5},
      {26, u"3\u697C\u5385\u5546\u4E1A5", {{SBLDG, u"3\u697C", 3, "LR"}}, 2},
  });
}

TEST_F(SubBuildingGrammarMACTest, BoxesAndLongRunsAreRefused) {
  CheckAll({
      {26, u"PO BOX 12", {}, 0},
      {26, u"P.O. BOX 5", {}, 0},
      {26, u"BOXER", {}, 0},
      {26, u"ABC", {}, 0},
      {26, u"123456\u5BA4", {}, 0},
      // Two letters are one part; the number after them is not.
      {26, u"AB", {{SBLDG, u"AB", 3, "LR"}}, 2},
  });
}

}  // namespace
}  // namespace QV

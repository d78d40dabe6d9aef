// Tests of the Macanese postal-code and delivery-service grammars (country
// 130, element ids 18 and 27), through their GrammarSets.

#include <gtest/gtest.h>

#include "cjk/framework/TokenClass.h"
#include "tests/cjk/framework/mac/MacauProbe.h"

namespace QV {
namespace {

using MacauTesting::MacauCase;
using PostalDeliveryGrammarsMACTest = MacauTesting::MacauGrammarTest;

constexpr std::int32_t PC = TOKEN_CLASS_PC;
constexpr std::int32_t DEL = TOKEN_CLASS_DEL_SERVICE;
constexpr std::int32_t DESC = TOKEN_CLASS_POBOX_DESC;
constexpr std::int32_t NO = TOKEN_CLASS_POBOX_NO;

TEST_F(PostalDeliveryGrammarsMACTest, PostalCodes) {
  CheckAll({
      {18, u"999077", {{PC, u"999077", 3, "LR"}}, 6},
      // Six digits fail at the blank; three and three are a possible code.
      {18, u"999 077", {{PC, u"999077", 2, "LR"}}, 7},
      {18, u"99907", {{PC, u"99907", 2, "LR"}}, 5},
      {18, u"9990", {{PC, u"9990", 2, "LR"}}, 4},
      {18, u"999", {}, 0},
      // Seven digits: the first six, the seventh left for later scans.
      {18, u"1234567", {{PC, u"123456", 3, "LR"}}, 6},
      {18, u"999 0771", {}, 0},
      {18, u"999077号", {}, 0},
      {18, u"999077 号", {}, 0},
      {18, u"999 077号", {}, 0},
      {18, u"1234号", {}, 0},
      {18,
       u"\uFF19\uFF19\uFF19\uFF10\uFF17\uFF17",
       {{PC, u"\uFF19\uFF19\uFF19\uFF10\uFF17\uFF17", 3, "LR"}},
       6},
      // One leading line break and the blanks around it are passed over.
      {18, u"\n 999077", {{PC, u"999077", 3, "LR"}}, 8},
  });
}

TEST_F(PostalDeliveryGrammarsMACTest, PostOfficeBoxes) {
  CheckAll({
      {27,
       u"P.O. BOX 1234",
       {{DEL, u"P.O.", 3, "LR"}, {DESC, u"BOX", 3, "LR"}, {NO, u"1234", 3, "LR"}},
       13},
      {27, u"PO. BOX. 7", {{DEL, u"PO.", 3, "LR"}, {DESC, u"BOX.", 3, "LR"}, {NO, u"7", 3, "LR"}},
       10},
      {27, u"POBOX7", {{DEL, u"PO", 3, "LR"}, {DESC, u"BOX", 3, "LR"}, {NO, u"7", 3, "LR"}}, 6},
      {27, u"P O BOX 7", {}, 0},
      {27,
       u"PO BOX 123456-7890",
       {{DEL, u"PO", 3, "LR"}, {DESC, u"BOX", 3, "LR"}, {NO, u"123456-7890", 3, "LR"}},
       18},
      // Never cut to six digits.
      {27, u"PO BOX 1234567", {}, 0},
      // The hyphen without up to four digits after it stays in the text.
      {27, u"PO BOX 12-34567",
       {{DEL, u"PO", 3, "LR"}, {DESC, u"BOX", 3, "LR"}, {NO, u"12", 3, "LR"}}, 9},
      {27,
       u"PO 12 BOX 34",
       {{DEL, u"PO12", 3, "LR"}, {DESC, u"BOX", 3, "LR"}, {NO, u"34", 3, "LR"}},
       12},
      {27, u"P.O. BOX", {}, 0},
      {27, u"\r\nPO BOX 7", {{DEL, u"PO", 3, "LR"}, {DESC, u"BOX", 3, "LR"}, {NO, u"7", 3, "LR"}},
       10},
      {27,
       u"\u90F5\u653F\u4FE1\u7BB1 1234",
       {{DEL, u"\u90F5\u653F\u4FE1\u7BB1", 3, "LR"}, {NO, u"1234", 3, "LR"}},
       9},
      {27,
       u"\n\u90F5\u653F\u4FE1\u7BB1\uFF11\uFF12\uFF13\uFF14",
       {{DEL, u"\u90F5\u653F\u4FE1\u7BB1", 3, "LR"}, {NO, u"\uFF11\uFF12\uFF13\uFF14", 3, "LR"}},
       9},
      // The Simplified form of the word is not the Macanese one.
      {27, u"\u90AE\u653F\u4FE1\u7BB1 1234", {}, 0},
  });
}

}  // namespace
}  // namespace QV

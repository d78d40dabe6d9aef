// Tests of the Japanese post-box grammar (element id 27) through its
// GrammarSet, and of what it registers.

#include <gtest/gtest.h>

#include <string>

#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/jpn/JapaneseProbe.h"

namespace QV {
namespace {

using JapaneseTesting::ExpectCases;
using JapaneseTesting::JapaneseGrammarTest;
using Testing::S;
using DeliveryServiceGrammarJPNTest = JapaneseGrammarTest;

// Runs post-box texts through the grammar of element id 27, which splits them into up to three
// tokens: a service part, the box word and a number. The tables give the expected tokens with the
// end position, and the last test checks the registered words. DEL, DESC and NO shorten the token
// classes for these rows.
constexpr std::int32_t DEL = TOKEN_CLASS_DEL_SERVICE;
constexpr std::int32_t DESC = TOKEN_CLASS_POBOX_DESC;
constexpr std::int32_t NO = TOKEN_CLASS_POBOX_NO;

// The service token joins its word and number without the blank, so PSC 12 becomes PSC12, while
// the end position still counts the blanks: 14 for the whole first text. Full-width letters and
// digits are matched and kept as written.
TEST_F(DeliveryServiceGrammarJPNTest, ServiceBoxWordAndNumber) {
  ExpectCases(probe, {
      {27, u"PSC 12 BOX 345",
       {{DEL, u"PSC12", 3, "LR"}, {DESC, u"BOX", 3, "LR"}, {NO, u"345", 3, "LR"}}, 14},
      {27, u"PSCBOX 7", {{DEL, u"PSC", 3, "LR"}, {DESC, u"BOX", 3, "LR"}, {NO, u"7", 3, "LR"}}, 8},
      // No empty service token when nothing stands before BOX.
      {27, u"BOX 12", {{DESC, u"BOX", 3, "LR"}, {NO, u"12", 3, "LR"}}, 6},
      // A number before BOX is taken as the service part.
      {27, u"9 BOX12", {{DEL, u"9", 3, "LR"}, {DESC, u"BOX", 3, "LR"}, {NO, u"12", 3, "LR"}}, 7},
      {27, u"ＢＯＸ１２", {{DESC, u"ＢＯＸ", 3, "LR"}, {NO, u"１２", 3, "LR"}}, 5},
      {27, u"12345 BOX", {{NO, u"12345", 3, "LR"}, {DESC, u"BOX", 3, "LR"}}, 9},
      {27, u"BOX 12345", {{DESC, u"BOX", 3, "LR"}, {NO, u"12345", 3, "LR"}}, 9},
  });
}

// The limits show against the accepted rows: five digits pass in BOX 12345 and six are refused,
// and a lower-case box is not recognised.
TEST_F(DeliveryServiceGrammarJPNTest, RefusedForms) {
  ExpectCases(probe, {
      {27, u"BOX 12 CHOME", {}, -1},
      {27, u"BOX 123456", {}, -1},
      {27, u"box 12", {}, -1},
      {27, u"東京都港区", {}, -1},
      {27, u"", {}, -1},
  });
}

TEST_F(DeliveryServiceGrammarJPNTest, RegistersTheBoxWords) {
  KeywordRegistry registry(&rules);
  {
    // The set is gone before the entries are read, so they must not depend on it.
    GrammarSet set(&rules, &contexts, JapaneseTesting::kJapan, 27, DESC);
    set.RegisterHints(registry);
  }
  ASSERT_EQ(registry.GetEntries().Count(), 4u);
  EXPECT_EQ(S(registry.GetEntries()[0].name), u"g_kusPSC");
  EXPECT_EQ(S(registry.GetEntries()[1].value), u"ＰＳＣ");
  EXPECT_EQ(S(registry.GetEntries()[2].description), u"\"BOX\", postal box");
  EXPECT_EQ(S(registry.GetEntries()[3].name), u"g_kusBOXFullWidth");
}

}  // namespace
}  // namespace QV

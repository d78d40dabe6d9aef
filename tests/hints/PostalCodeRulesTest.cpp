// Postal-code validation and the percentage rule.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hints/HintParserFixture.h"
#include "hints/correctors/HintCorrector.h"

namespace QV {
namespace {

class PostalCodeRulesTest : public HintParserTest {
 protected:
  void Prepare(const std::string& text, std::int32_t country) {
    Tag(text, country);
    count = hints->GetTokenCount();
    results = std::make_unique<CombinationList>(&heap, hints->GetRange());
    corrector = std::make_unique<HintCorrector>(&heap, hints->GetHintStore(), hints->GetRange(),
                                                &count, *context, *results);
    for (std::uint64_t p = 0; p < Store().GetPositionCount(); ++p) {
      HintList& list = Store().GetList(p);
      for (std::uint64_t i = 0; i < list.Count(); ++i) list[i].Deactivate();
    }
  }
  HintStore& Store() { return hints->GetHintStore(); }
  void Set(ElementHintMask mask, std::int32_t first, std::int32_t n, std::int32_t percent) {
    Store().SetHint(HS_KEYWORD, mask, first, n, percent);
  }

  std::uint64_t count = 0;
  std::unique_ptr<CombinationList> results;
  std::unique_ptr<HintCorrector> corrector;
};

TEST_F(PostalCodeRulesTest, LowPercentageHintsGiveWay) {
  Prepare("A B", Country::kFRA);
  Set(D_NR, 0, 1, 1000000);
  Set(D_NR, 0, 2, 850000);
  corrector->correctHints_Low_Percentage(0);
  EXPECT_TRUE(Store().HasMaskCount(D_NR, 0, 1));
  EXPECT_FALSE(Store().HasMaskCount(D_NR, 0, 2));
  // NLD keeps hints within 40 points.
  Prepare("A B", Country::kNLD);
  Set(D_NR, 0, 1, 1000000);
  Set(D_NR, 0, 2, 850000);
  corrector->correctHints_Low_Percentage(0);
  EXPECT_TRUE(Store().HasMaskCount(D_NR, 0, 2));
  // A strong number lowers a weak street, unless a number follows it.
  Prepare("A B C", Country::kFRA);
  Set(D_NR, 0, 1, 1000000);
  Set(D_ST, 0, 1, 600000);
  Set(D_ST, 0, 2, 600000);
  Set(D_NR, 1, 1, 1000000);
  corrector->correctHints_Low_Percentage(0);
  EXPECT_TRUE(Store().HasMaskCount(D_ST, 0, 1));   // the number at 1 follows it
  EXPECT_FALSE(Store().HasMaskCount(D_ST, 0, 2));
  // Everything below 10 %: nothing changes.
  Prepare("A B", Country::kFRA);
  Set(D_NR, 0, 1, 90000);
  Set(D_NR, 0, 2, 10000);
  corrector->correctHints_Low_Percentage(0);
  EXPECT_TRUE(Store().HasMaskCount(D_NR, 0, 2));
}

// AUT consults the reference data: the known 1010 is validated; the code
// of three characters is out of the 4-5 bounds.
TEST_F(PostalCodeRulesTest, ValidatedCodeRaisesTheFlag) {
  Prepare("1010 WIEN", Country::kAUT);
  Set(C_PC, 0, 1, 1000000);
  corrector->correctHints_Deactivate_bad_PC();
  EXPECT_TRUE(corrector->IsPostalCodeValidated());
  EXPECT_TRUE(Store().HasMask(C_PC, 0));
  Prepare("101 WIEN", Country::kAUT);
  Set(C_PC, 0, 1, 1000000);
  corrector->correctHints_Deactivate_bad_PC();
  EXPECT_FALSE(corrector->IsPostalCodeValidated());
  EXPECT_TRUE(Store().HasMask(C_PC, 0));
}

}  // namespace
}  // namespace QV

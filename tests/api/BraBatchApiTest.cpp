// A Brazilian address through the C interface in BATCH, over the Brazilian
// reference fixture (CAMPINAS in the state SP holds RUA AUGUSTA 1-2000):
// the state name written as a second locality line is read as the state,
// not as a second city. The reference search over this fixture does not
// find CAMPINAS yet (a lone "CAMPINAS" is I1 too), so the state stays the
// input's name instead of the file's "SP".

#include <gtest/gtest.h>

#include "support/CountryFileBatchFixture.h"
#include "support/refdb/BrazilianReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

class BraBatchApiTest : public Testing::CountryFileBatchFixture {
 protected:
  void SetUp() override { StartWithFile("BRA", Testing::BrazilianReference().Build()); }
};

TEST_F(BraBatchApiTest, TheStateNameLineBecomesTheProvince) {
  ProcessLines("BRA", {"RUA AUGUSTA 1500", "CAMPINAS", "S\xC3\x83O PAULO"});
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Element("Locality"), "CAMPINAS") << summary;
  EXPECT_EQ(Element("Province"), "S\xC3\x83O PAULO") << summary;
}

}  // namespace
}  // namespace QV

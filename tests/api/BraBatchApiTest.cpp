// A Brazilian address through the C interface in BATCH, over the Brazilian
// reference fixture (CAMPINAS in the state SP holds RUA AUGUSTA 1-2000):
// the state name written as a second locality line is read as the state,
// not as a second city, and the address is validated: the file's state
// code replaces the name, the street keeps its house number apart.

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
  EXPECT_EQ(Result("ProcessStatus"), "V4") << summary;
  EXPECT_EQ(Element("Locality"), "CAMPINAS") << summary;
  EXPECT_EQ(Element("Province"), "SP") << summary;
  EXPECT_EQ(Element("Street"), "RUA AUGUSTA") << summary;
  EXPECT_EQ(Element("Number"), "1500") << summary;
}

// The commonest Brazilian form, a street with its type word and the house
// number after the name, is validated however the number is placed.
TEST_F(BraBatchApiTest, AStreetWithItsTypeWordKeepsItsHouseNumber) {
  for (const char* street : {"RUA AUGUSTA 1500", "Rua Augusta 1500", "1500 RUA AUGUSTA"}) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("BRA", {street, "CAMPINAS"});
    EXPECT_EQ(status, 0) << street;
    EXPECT_EQ(Result("ProcessStatus"), "V4") << street << " " << summary;
    EXPECT_EQ(Element("Street"), "RUA AUGUSTA") << street;
    EXPECT_EQ(Element("Number"), "1500") << street;
    EXPECT_EQ(Element("PostalCode"), "13010-000") << street;
  }
}

}  // namespace
}  // namespace QV

// A Canadian address through the C interface in BATCH, over the Canadian
// test file: a locality with the postal code the file lists for it comes
// back corrected at the area level, with the address type the Canadian
// result writer gives a result without a delivery line ("S") and the
// element codes of the matched locality, province and postal code.

#include <gtest/gtest.h>

#include <string>

#include "support/CountryFileBatchFixture.h"
#include "support/refdb/CanadianReference.h"

namespace QV {
namespace {

using Testing::Extended;

class CanadianBatchApiTest : public Testing::CountryFileBatchFixture {};

TEST_F(CanadianBatchApiTest, LocalityWithItsPostalCodeIsCorrectedAtTheAreaLevel) {
  StartWithFile("CAN", Testing::CanadianReference().Build());
  ProcessLines("CAN", {"TORONTO ON M5V 2T6"});
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Result("ProcessStatus"), "C2") << summary;
  EXPECT_EQ(Data("MailabilityScore"), "2");
  EXPECT_EQ(Data("ResultPercentage"), "99.40");
  EXPECT_EQ(Data("ElementInputStatus"), "60604000000000000060");
  EXPECT_EQ(Data("ElementResultStatus"), "F0F07000000000000040");
  EXPECT_EQ(Data("AddressType"), "S");
  EXPECT_EQ(Element("Locality"), "TORONTO");
  EXPECT_EQ(Element("Province"), "ON");
  EXPECT_EQ(Element("PostalCode"), "M5V 2T6");
}

}  // namespace
}  // namespace QV

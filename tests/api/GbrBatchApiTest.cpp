// A British address through the C interface in BATCH, over the British
// reference fixture (postcode M1 1AE of MANCHESTER holds HIGH STREET 1-20).

#include <gtest/gtest.h>

#include "support/CountryFileBatchFixture.h"
#include "support/refdb/BritishReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

class GbrBatchApiTest : public Testing::CountryFileBatchFixture {};

TEST_F(GbrBatchApiTest, HouseOnTheHighStreetOfItsPostcode) {
  for (const std::uint16_t level : {5, 6}) {
    SCOPED_TRACE(level);
    StartWithFile("GBR", Testing::BritishReference(level).Build());
    ProcessLines("GBR", {"12 HIGH STREET", "MANCHESTER M1 1AE"});
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    ASSERT_EQ(count, 1u) << summary;
    EXPECT_EQ(Element("Street"), "HIGH STREET") << summary;
    EXPECT_EQ(Element("Locality"), "MANCHESTER") << summary;
    EXPECT_EQ(Element("PostalCode"), "M1 1AE") << summary;
  }
}

}  // namespace
}  // namespace QV

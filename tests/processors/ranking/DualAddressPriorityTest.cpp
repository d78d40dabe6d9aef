// The processor reads the request's DualAddressPriority for the element
// points of its candidates (0 STREET, 1 POSTAL_ADMIN, 2 DELIVERY_SERVICE).

#include <gtest/gtest.h>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;

class PriorityProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::GetDualAddressPriority;
};

class DualAddressPriorityTest : public CountryProcessorFixture {};

TEST_F(DualAddressPriorityTest, TheRequestsPriorityIsRead) {
  AddParseCandidates(1);
  for (const std::int32_t priority : {0, 1, 2}) {
    result.DualAddressPriority = priority;
    PriorityProbe p(Arguments(Country::kDEU, kProcessBatch));
    EXPECT_EQ(p.GetDualAddressPriority(), priority);
  }
}

}  // namespace
}  // namespace QV

// Which processor serves Australia and New Zealand in each mode, and the
// processor's own state after construction.

#include <gtest/gtest.h>

#include "api/ProcessModes.h"
#include "api/ProcessorFactory.h"
#include "tests/processors/countries/aus/AusTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// Fixes the choice of processor class and the state a processor starts with. In certified mode
// each country gets its own dedicated class, while the other three modes share kAUS for both
// countries. A processor built directly through the fixture must then start without a rural
// delivery number and with its compare, spelling and merging fields at zero.
TEST(CountryProcessorAUSFactoryTest, ClassByCountryAndMode) {
  struct Case {
    std::int32_t country;
    std::int32_t mode;
    ProcessorClass expected;
  };
  const Case cases[] = {
      {Country::kAUS, kModeCertified, ProcessorClass::kAusDedicated},
      {Country::kAUS, kModeBatch, ProcessorClass::kAUS},
      {Country::kAUS, kModeInteractive, ProcessorClass::kAUS},
      {Country::kAUS, kModeFastCompletion, ProcessorClass::kAUS},
      {Country::kNZL, kModeCertified, ProcessorClass::kNzlDedicated},
      {Country::kNZL, kModeBatch, ProcessorClass::kAUS},
      {Country::kNZL, kModeInteractive, ProcessorClass::kAUS},
      {Country::kNZL, kModeFastCompletion, ProcessorClass::kAUS},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SelectProcessorClass(c.country, c.mode, false), c.expected)
        << c.country << " " << c.mode;
  }
}

class CountryProcessorAUSTest : public AusTest {};

TEST_F(CountryProcessorAUSTest, ConstructionLeavesTheRuralNumberEmpty) {
  // Both countries run through the same class here, so neither may start with a value of its own.
  // A leftover value would influence the first address processed.
  for (const std::int32_t country : {Country::kAUS, Country::kNZL}) {
    auto p = Make(country);
    EXPECT_TRUE(p->RuralDeliveryNumber().IsEmpty());
    EXPECT_EQ(p->m_i32DeliveryWordCompare, 0);
    EXPECT_EQ(p->m_bSpellingCorrected, 0);
    EXPECT_EQ(p->m_bSkipResultMerging, 0);
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting

// The processor class chosen for a processing country and mode.

#include <gtest/gtest.h>

#include "api/ProcessModes.h"
#include "api/ProcessorFactory.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

TEST(ProcessorFactoryTest, ClassByCountryAndMode) {
  struct Case {
    std::int32_t country;
    std::int32_t mode;
    bool alternativeEngine;
    ProcessorClass expected;
  };
  // Country alone does not settle the class. New Zealand gets its dedicated class in certified
  // mode but shares kAUS in batch and interactive, while France stays with kFRA even when
  // certified. India changes class with each of its three rows, and Germany with alternativeEngine
  // set goes to kCountryProcessor.
  const Case cases[] = {
      {Country::kIND, kModeFastCompletion, true, ProcessorClass::kCountryProcessor},
      {Country::kIND, kModeBatch, false, ProcessorClass::kParseThenCountryProcessor},
      {Country::kIND, kModeCertified, true, ProcessorClass::kFreeformPreparation},
      {Country::kAUS, kModeCertified, false, ProcessorClass::kAusDedicated},
      {Country::kAUS, kModeBatch, false, ProcessorClass::kAUS},
      {Country::kNZL, kModeCertified, false, ProcessorClass::kNzlDedicated},
      {Country::kNZL, kModeBatch, false, ProcessorClass::kAUS},
      {Country::kNZL, kModeInteractive, false, ProcessorClass::kAUS},
      {Country::kFRA, kModeCertified, false, ProcessorClass::kFRA},
      {Country::kCAN, kModeBatch, false, ProcessorClass::kCAN},
      {Country::kUSA, kModeFastCompletion, false, ProcessorClass::kUSA},
      {Country::kGBR, kModeBatch, false, ProcessorClass::kGBR},
      {Country::kBRA, kModeBatch, false, ProcessorClass::kBRA},
      {Country::kJPN, kModeBatch, false, ProcessorClass::kJPN},
      {Country::kDEU, kModeBatch, true, ProcessorClass::kCountryProcessor},
  };
  for (const Case& c : cases) {
    // EXPECT lets the remaining rows run after a mismatch. The message prints country and mode but
    // not alternativeEngine, so rows that differ only in that flag would read the same in a
    // failure.
    EXPECT_EQ(SelectProcessorClass(c.country, c.mode, c.alternativeEngine), c.expected)
        << c.country << " " << c.mode;
  }
}

}  // namespace
}  // namespace QV

// The outcome options of a German reference file through the C interface in
// BATCH: a file that leaves them 0 corrects a misspelt street; one with bit
// 0x4 set confirms an address of street, postal code and locality only at
// the input level (ProcessStatus I4, the input's elements kept).

#include <gtest/gtest.h>

#include <string>

#include "support/CountryFileBatchFixture.h"
#include "support/refdb/GermanReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

class GermanOutcomeOptionsApiTest : public Testing::CountryFileBatchFixture {};

TEST_F(GermanOutcomeOptionsApiTest, OutcomeOptionsDecideCorrectionOrInputLevel) {
  struct Case {
    std::uint16_t outcomeOptions;
    const char* status;
    const char* street;
  } cases[] = {
      {0x0000, "C4", "Chausseestraße"},
      {0x0004, "I4", "Chaussestraße"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcomeOptions);
    Testing::GermanReferenceWriter w;
    w.data.settings.outcomeOptions = c.outcomeOptions;
    const std::size_t berlin = w.AddLocality("Berlin", "Berlin");
    w.AddStreet(berlin, "Chausseestra\xDF" "e", "10115", "1-130");
    w.AddStreet(berlin, "Torstra\xDF" "e", "10119", "1-200");
    StartWithFile("DEU", w.Build());
    ProcessLines("DEU", {"Chaussestraße 10", "10115 Berlin"});
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    ASSERT_EQ(count, 1u) << summary;
    EXPECT_EQ(Result("ProcessStatus"), c.status) << summary;
    EXPECT_EQ(Element("Street"), c.street) << summary;
    EXPECT_EQ(Element("PostalCode"), "10115") << summary;
  }
}

}  // namespace
}  // namespace QV

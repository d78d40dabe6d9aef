// A street typed without a house number or postal code whose parts lie
// under two postal codes of one locality, through the C interface: the
// single-result modes verify the locality with the street as the file
// spells it and choose no postal code, however many results are asked.

#include <gtest/gtest.h>

#include <string>

#include "support/CountryFileBatchFixture.h"
#include "support/refdb/GermanReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

class StreetOfSeveralPostalCodesApiTest : public Testing::CountryFileBatchFixture {};

TEST_F(StreetOfSeveralPostalCodesApiTest, VerdictDoesNotDependOnTheResultCountAsked) {
  Testing::GermanReferenceWriter w;
  const std::size_t berlin = w.AddLocality("Berlin", "Berlin");
  w.AddStreet(berlin, "Kurf\xFCrstendamm", "10719", "1-99");
  w.AddStreet(berlin, "Kurf\xFCrstendamm", "10707", "100-240");
  w.AddStreet(berlin, "Torstra\xDF" "e", "10119", "1-200");
  const Testing::ByteVector file = w.Build();
  for (const char* m : {"BATCH", "CERTIFIED"}) {
    for (const int most : {0, 1, 2}) {
      SCOPED_TRACE(std::string(m) + " MaxResultCount " + std::to_string(most));
      StartWithFile("DEU", file);
      mode = m;
      maxResults = most;
      ProcessLines("DEU", {"Kurf\xC3\xBCrstendamm", "Berlin"});
      EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
      ASSERT_EQ(count, 1u) << summary;
      EXPECT_EQ(Result("ProcessStatus"), "V2") << summary;
      EXPECT_EQ(Element("Street"), "Kurf\xC3\xBCrstendamm") << summary;
      EXPECT_EQ(Element("Locality"), "Berlin") << summary;
      EXPECT_EQ(Element("PostalCode"), "") << summary;
    }
  }
}

}  // namespace
}  // namespace QV

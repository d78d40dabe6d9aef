// A street typed without a house number or postal code whose parts lie
// under two postal codes of one locality, through the C interface: the
// single-result modes verify the locality with the street as the file
// spells it and choose no postal code, however many results are asked;
// INTERACTIVE reports the street's several candidates even where it may
// return only one of them.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/CountryFileBatchFixture.h"
#include "support/refdb/GermanReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

class StreetOfSeveralPostalCodesApiTest : public Testing::CountryFileBatchFixture {};

// Berlin with Kurfuerstendamm over two postal codes and one street under one.
Testing::ByteVector BerlinFile() {
  Testing::GermanReferenceWriter w;
  const std::size_t berlin = w.AddLocality("Berlin", "Berlin");
  w.AddStreet(berlin, "Kurf\xFCrstendamm", "10719", "1-99");
  w.AddStreet(berlin, "Kurf\xFCrstendamm", "10707", "100-240");
  w.AddStreet(berlin, "Torstra\xDF" "e", "10119", "1-200");
  return w.Build();
}

TEST_F(StreetOfSeveralPostalCodesApiTest, VerdictDoesNotDependOnTheResultCountAsked) {
  const Testing::ByteVector file = BerlinFile();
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

TEST_F(StreetOfSeveralPostalCodesApiTest, InteractiveReportsSeveralCandidatesWhateverTheResultCountAsked) {
  const Testing::ByteVector file = BerlinFile();
  const std::set<std::string> both = {"10707", "10719"};
  for (const int most : {1, 2, 0}) {
    SCOPED_TRACE("MaxResultCount " + std::to_string(most));
    StartWithFile("DEU", file);
    mode = "INTERACTIVE";
    maxResults = most;
    ProcessLines("DEU", {"Kurf\xC3\xBC" "rstendamm", "Berlin"});
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    ASSERT_GE(count, 1u) << summary;
    if (most > 0) {
      EXPECT_LE(count, static_cast<std::uint32_t>(most)) << summary;
    }
    EXPECT_EQ(Result("ProcessStatus"), "I3") << summary;
    std::set<std::string> codes;
    for (std::uint32_t r = 1; r <= count; ++r) codes.insert(Element("PostalCode", r));
    for (const std::string& code : codes) EXPECT_EQ(both.count(code), 1u) << code << " " << summary;
    if (most != 1) {
      EXPECT_EQ(codes, both) << summary;
    }
  }
}

}  // namespace
}  // namespace QV

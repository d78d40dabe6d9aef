// A lone line of several words naming a place of the reference file that
// the built-in place lists lack ("JACK RIVER", "LAKE MUIR") is that place,
// verified at the locality level, not a street the file does not hold; a
// line that names no place of the file stays the street it reads as.

#include <gtest/gtest.h>

#include <string>

#include "support/CountryFileBatchFixture.h"
#include "support/refdb/AusNzlReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

class LonePlaceLineApiTest : public Testing::CountryFileBatchFixture {
 protected:
  void SetUp() override {
    Testing::AusNzlReferenceWriter w(false);
    const std::size_t sydney = w.AddLocality("SYDNEY", "NSW", "2000");
    w.AddStreet(sydney, "GEORGE ST", "2000", "1-600");
    w.AddStreet(sydney, "PITT ST", "2000", "1-400");
    w.AddLocality("JACK RIVER", "VIC", "3971");
    w.AddLocality("LAKE MUIR", "WA", "6258");
    w.AddLocality("OAK VALLEY", "QLD", "4811");
    w.AddLocality("OAK VALLEY", "SA", "5690");
    w.AddLocality("CHEVRON ISLAND", "QLD", "4217");
    StartWithFile("AUS", w.Build());
  }
};

TEST_F(LonePlaceLineApiTest, PlaceOfTheFileAloneIsItsLocality) {
  const struct {
    const char* mode;
    const char* line;
    const char* locality;
    const char* state;
    const char* postcode;
  } cases[] = {
      {"BATCH", "JACK RIVER", "JACK RIVER", "VIC", "3971"},
      {"BATCH", "Lake Muir", "LAKE MUIR", "WA", "6258"},
      {"INTERACTIVE", "Jack  River", "JACK RIVER", "VIC", "3971"},
  };
  for (const auto& c : cases) {
    mode = c.mode;
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("AUS", {c.line});
    const std::string label = std::string(c.mode) + " " + c.line;
    EXPECT_EQ(status, 0) << label << " " << Extended(ao);
    ASSERT_GE(count, 1u) << label << " " << summary;
    EXPECT_EQ(Result("ProcessStatus"), "V2") << label << " " << summary;
    EXPECT_EQ(Element("Street"), "") << label << " " << summary;
    EXPECT_EQ(Element("Locality"), c.locality) << label << " " << summary;
    EXPECT_EQ(Element("Province"), c.state) << label << " " << summary;
    EXPECT_EQ(Element("PostalCode"), c.postcode) << label << " " << summary;
  }
}

// A place of two states alone: BATCH takes neither state nor postcode,
// INTERACTIVE lists both places; neither makes a street of the line.
TEST_F(LonePlaceLineApiTest, PlaceOfTwoStatesAloneIsTheLocality) {
  mode = "BATCH";
  ProcessLines("AUS", {"OAK VALLEY"});
  EXPECT_EQ(status, 0) << Extended(ao);
  ASSERT_EQ(count, 1u) << summary;
  EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "I") << summary;
  EXPECT_EQ(Element("Street"), "") << summary;
  EXPECT_EQ(Element("Locality"), "OAK VALLEY") << summary;
  EXPECT_EQ(Element("PostalCode"), "") << summary;

  mode = "INTERACTIVE";
  ASSERT_EQ(QV_ClearData(ao), 0);
  ProcessLines("AUS", {"OAK VALLEY"});
  EXPECT_EQ(status, 0) << Extended(ao);
  ASSERT_EQ(count, 2u) << summary;
  std::string codes;
  for (std::uint32_t i = 1; i <= 2; ++i) {
    EXPECT_EQ(Element("Street", i), "") << summary;
    EXPECT_EQ(Element("Locality", i), "OAK VALLEY") << summary;
    codes += Element("PostalCode", i) + " ";
  }
  EXPECT_TRUE(codes == "4811 5690 " || codes == "5690 4811 ") << codes;
}

// A place of the file one of whose words spells another country's name
// (ISLAND, Iceland's own) stays in the default country; that country's
// name alone, or after the place, still names it.
TEST_F(LonePlaceLineApiTest, PlaceWithAWordOfAnotherCountrysName) {
  const struct {
    const char* line;
    const char* country;
    const char* locality;
  } cases[] = {
      {"CHEVRON ISLAND", "AUS", "CHEVRON ISLAND"},
      {"Iceland", "ISL", ""},
      {"Chevron Island Iceland", "ISL", ""},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("AUS", {c.line});
    ASSERT_GE(count, 1u) << c.line << " " << summary;
    EXPECT_EQ(Result("CountryISO3"), c.country) << c.line << " " << summary;
    EXPECT_EQ(Element("Locality"), c.locality) << c.line << " " << summary;
  }
}

// A street's name alone, of the file or not, names no place of the file:
// it stays the street, and no locality is made of it.
TEST_F(LonePlaceLineApiTest, StreetAloneStaysTheStreet) {
  for (const char* mode_ : {"BATCH", "INTERACTIVE"}) {
    for (const char* line : {"PITT ST", "BEACH ROAD"}) {
      mode = mode_;
      ASSERT_EQ(QV_ClearData(ao), 0);
      ProcessLines("AUS", {line});
      const std::string label = std::string(mode_) + " " + line;
      EXPECT_EQ(status, 0) << label << " " << Extended(ao);
      ASSERT_GE(count, 1u) << label << " " << summary;
      EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "I") << label << " " << summary;
      EXPECT_EQ(Element("Street"), line) << label << " " << summary;
      EXPECT_EQ(Element("Locality"), "") << label << " " << summary;
    }
  }
}

// A town, its state and its postcode alone on a line, a state's name inside
// or at the end of the town: the town, not a state VICTORIA whose postcode
// 3803 names HALLAM.
class TownCodeLineApiTest : public Testing::CountryFileBatchFixture {
 protected:
  void SetUp() override {
    Testing::AusNzlReferenceWriter w(false);
    w.AddLocality("EAST VICTORIA PARK", "WA", "6101");
    w.AddLocality("MOUNT VICTORIA", "NSW", "2786");
    w.AddLocality("HALLAM", "VIC", "3803");
    w.AddLocality("AUSTRALIA FAIR", "QLD", "4215");
    StartWithFile("AUS", w.Build());
  }
};

TEST_F(TownCodeLineApiTest, StateNameInsideTheTownIsTheTowns) {
  const struct {
    const char* line;
    const char* status;  // the ProcessStatus letter
    const char* locality;
    const char* state;
    const char* postcode;
  } cases[] = {
      {"EAST VICTORIA PARK WA 6101", "V", "EAST VICTORIA PARK", "WA", "6101"},
      {"MOUNT VICTORIA 2786", "V", "MOUNT VICTORIA", "NSW", "2786"},
      // Another town's postcode: the town typed, its own postcode.
      {"EAST VICTORIA PARK 3803", "C", "EAST VICTORIA PARK", "WA", "6101"},
  };
  for (const auto& c : cases) {
    mode = "BATCH";
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("AUS", {c.line});
    EXPECT_EQ(status, 0) << c.line << " " << Extended(ao);
    ASSERT_GE(count, 1u) << c.line << " " << summary;
    EXPECT_EQ(Result("ProcessStatus").substr(0, 1), c.status) << c.line << " " << summary;
    EXPECT_EQ(Element("Locality"), c.locality) << c.line << " " << summary;
    EXPECT_EQ(Element("Province"), c.state) << c.line << " " << summary;
    EXPECT_EQ(Element("PostalCode"), c.postcode) << c.line << " " << summary;
  }
}

// The country's name opening a town's typed alone with its state or
// postcode is the town's word, not a line naming the country: the town,
// verified, not a street AUSTRALIA FAIR QLD.
TEST_F(TownCodeLineApiTest, CountrysNameOpeningTheTownIsTheTowns) {
  for (const char* line : {"AUSTRALIA FAIR QLD", "Australia Fair QLD 4215"}) {
    mode = "BATCH";
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("AUS", {line});
    EXPECT_EQ(status, 0) << line << " " << Extended(ao);
    ASSERT_GE(count, 1u) << line << " " << summary;
    EXPECT_EQ(Result("ProcessStatus"), "V2") << line << " " << summary;
    EXPECT_EQ(Element("Street"), "") << line << " " << summary;
    EXPECT_EQ(Element("Locality"), "AUSTRALIA FAIR") << line << " " << summary;
    EXPECT_EQ(Element("Province"), "QLD") << line << " " << summary;
    EXPECT_EQ(Element("PostalCode"), "4215") << line << " " << summary;
  }
}

}  // namespace
}  // namespace QV

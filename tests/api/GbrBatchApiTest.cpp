// A British address through the C interface in BATCH, over the British
// reference fixture (postcode M1 1AE of MANCHESTER holds HIGH STREET 1-20):
// the reference's street with the house number, not the fallback result
// that keeps the input's elements, verified. The rule copies of the input
// (the house number read as a building or a flat) must not lower the input's
// own reading below acceptance. The file may key its streets under the
// compact postcode or, with a postal key form above 5, under the postcode's
// wildcard pair: the result is the same.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "support/CountryFileBatchFixture.h"
#include "support/refdb/BritishReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

class GbrBatchApiTest : public Testing::CountryFileBatchFixture {};

TEST_F(GbrBatchApiTest, HouseOnTheHighStreetOfItsPostcode) {
  for (const auto& [level, keyForm] :
       {std::pair<std::uint16_t, std::uint16_t>{5, 0}, {6, 0}, {5, 7}, {6, 7}}) {
    SCOPED_TRACE(std::to_string(level) + " " + std::to_string(keyForm));
    StartWithFile("GBR", Testing::BritishReference(level, keyForm).Build());
    ProcessLines("GBR", {"12 HIGH STREET", "MANCHESTER M1 1AE"});
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    ASSERT_EQ(count, 1u) << summary;
    EXPECT_EQ(Element("Street"), "HIGH STREET") << summary;
    EXPECT_EQ(Element("Locality"), "MANCHESTER") << summary;
    EXPECT_EQ(Element("PostalCode"), "M1 1AE") << summary;
    EXPECT_EQ(Element("Number"), "12") << summary;
    summary += " " + Data("ResultPercentage") + " " + Data("ElementResultStatus");
    // The compact postcode of the reference key ("M11AE") and the written
    // one ("M1 1AE") are one code: the address is verified.
    EXPECT_EQ(Result("ProcessStatus"), "V4") << summary;
    EXPECT_EQ(Data("ResultPercentage"), "100.00") << summary;
    // Postcode, street and house number matched as written.
    const std::string resultStatus = Data("ElementResultStatus");
    ASSERT_GE(resultStatus.size(), 9u) << summary;
    EXPECT_EQ(resultStatus[0], 'F') << summary;
    EXPECT_EQ(resultStatus[6], 'F') << summary;
    EXPECT_EQ(resultStatus[8], 'F') << summary;
  }
}

// A dependent locality between the street and the post town: the rule
// copy that reads DIDSBURY as a dependent thoroughfare must not lower the
// input's own reading (which has none) below acceptance, and a four-line
// address, which takes the postcode's entries first, is read as well.
TEST_F(GbrBatchApiTest, DependentLocalityAndFourLines) {
  Testing::BritishReferenceWriter w(6, 7);
  const std::size_t manchester = w.AddLocality("MANCHESTER", 1, "GREATER MANCHESTER", SIZE_MAX);
  const std::size_t didsbury = w.AddLocality("DIDSBURY", 2, "", manchester);
  w.AddStreet(manchester, "HIGH STREET", "M1 1AE", "1~60");
  w.AddStreet(didsbury, "WILMSLOW ROAD", "M20 2QY", "600~800");
  StartWithFile("GBR", w.Build());
  ProcessLines("GBR", {"700 WILMSLOW ROAD", "DIDSBURY", "MANCHESTER M20 2QY"});
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  EXPECT_EQ(Result("ProcessStatus"), "V4") << summary;
  EXPECT_EQ(Element("Street"), "WILMSLOW ROAD") << summary;
  EXPECT_EQ(Element("Number"), "700") << summary;
  EXPECT_EQ(Element("Locality"), "MANCHESTER") << summary;

  ASSERT_EQ(QV_ClearData(ao), 0);
  ProcessLines("GBR", {"12 HIGH STREET", "MANCHESTER", "GREATER MANCHESTER", "M1 1AE"});
  EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
  EXPECT_NE(count, 0u) << summary;
  EXPECT_EQ(Element("PostalCode"), "M1 1AE") << summary;
}

// A file that holds no premises declares that its score checks no building
// or sub-building: a flat or a house name before the street is kept as
// written beside the verified street, and does not push the address below
// acceptance.
TEST_F(GbrBatchApiTest, FlatOrHouseNameBesideAStreetOfAFileWithoutPremises) {
  Testing::BritishReferenceWriter w = Testing::BritishReference(6, 7);
  w.data.settings.matchOptionFlags = Testing::kScoreChecksEveryElement & ~std::uint16_t{0x0300};
  StartWithFile("GBR", w.Build());
  struct Case {
    const char* first;
    const char* element;  // the input's own element, kept
  } cases[] = {{"FLAT 3", "SubBuilding"}, {"ROSE COTTAGE", "Building"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("GBR", {c.first, "12 HIGH STREET", "MANCHESTER M1 1AE"});
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    EXPECT_EQ(Result("ProcessStatus"), "V4") << summary;
    EXPECT_EQ(Element("Street"), "HIGH STREET") << summary;
    EXPECT_EQ(Element("Number"), "12") << summary;
    EXPECT_EQ(Element(c.element), c.first) << summary;
  }
}

// A street whose name holds a Y ("ST MARY STREET"): the search's consonant
// key keeps the Y ("STMRY"), so the file must key the name that way for the
// street to be found at all, written in full or with its type short.
TEST_F(GbrBatchApiTest, StreetNameWithAY) {
  Testing::BritishReferenceWriter w(6, 7);
  w.WriteAbbreviatedTypeKeys(true);
  const std::size_t cardiff = w.AddLocality("CARDIFF", 1, "SOUTH GLAMORGAN", SIZE_MAX);
  w.AddStreet(cardiff, "ST MARY STREET", "CF10 1AT", "1~120");
  w.AddStreet(cardiff, "QUEEN STREET", "CF10 2BU", "1~150");
  StartWithFile("GBR", w.Build());
  struct Case {
    const char* street;
    const char* last;
    const char* status;
  } cases[] = {
      {"20 ST MARY STREET", "CARDIFF CF10 1AT", "V4"},
      {"20 ST MARY ST", "CARDIFF CF10 1AT", "V3"},
      {"20 ST MARY STREET", "CF10 1AT", "V4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.street) + ", " + c.last);
    ASSERT_EQ(QV_ClearData(ao), 0);
    ProcessLines("GBR", {c.street, c.last});
    EXPECT_EQ(status, 0) << Extended(ao) << " " << summary;
    EXPECT_EQ(Result("ProcessStatus"), c.status) << summary;
    EXPECT_EQ(Element("Street"), "ST MARY STREET") << summary;
    EXPECT_EQ(Element("Number"), "20") << summary;
    EXPECT_EQ(Element("PostalCode"), "CF10 1AT") << summary;
  }
}

}  // namespace
}  // namespace QV

// German results through the C interface over a reference file in the
// national form. The merge of the result lists with the candidate sets of
// their localities: a street found through its locality alone is read again
// under the postal codes of the locality that list it, so its result
// carries the postal code; a street over two codes takes the one whose
// house numbers hold the input's. A postal code the street contradicts is
// not kept: each sub-entry of the street is recorded with its own code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/GermanReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

class GermanResultApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    Testing::GermanReferenceWriter w;
    w.WriteEdgeKeys(true);
    const std::size_t berlin = w.AddLocality("Berlin", "Berlin");
    const std::size_t munich = w.AddLocality("M\xFCnchen", "Bayern");
    w.AddStreet(berlin, "Torstra\xDF" "e", "10119", "1-230");
    w.AddStreet(berlin, "Linienstra\xDF" "e", "10119", "1-250");
    w.AddStreet(berlin, "Chausseestra\xDF" "e", "10115", "1-130");
    w.AddStreet(berlin, "Friedrichstra\xDF" "e", "10117", "50-199");
    w.AddStreet(berlin, "Friedrichstra\xDF" "e", "10969", "1-49");
    w.AddStreet(munich, "Leopoldstra\xDF" "e", "80802", "1-250");
    w.AddStreet(munich, "Torstra\xDF" "e", "80335", "1-20");
    const std::string path = w.Write(temp, "DEU5BI.MD");
    const std::string dir = path.substr(0, path.size() - std::string("DEU5BI.MD").size());
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"DEU\" "
                               "Type=\"BATCH_INTERACTIVE\" Path=\"" + dir + "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  std::string Element(const char* name) {
    char value[256] = {};
    QV_GetResultAddressElement(ao, 1, name, 1, nullptr, value, sizeof value);
    return value;
  }
  void Process(const char* mode, const std::vector<const char*>& lines) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                            "\"/><Input Encoding=\"UTF-8\"/><Result Encoding=\"UTF-8\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    std::uint32_t line = 1;
    for (const char* text : lines) ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", line++, text), 0);
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  }

  Testing::TempFiles temp;
};

TEST_F(GermanResultApiTest, AStreetFoundThroughItsLocalityBringsItsPostalCode) {
  struct Case {
    const char* street;
    const char* locality;
    const char* postalCode;
  };
  const Case cases[] = {
      {"Torstraße 5", "Berlin", "10119"},
      {"Linienstraße 40", "Berlin", "10119"},
      {"Chausseestraße 10", "Berlin", "10115"},
      // Two codes: the house number picks the sub-entry, an even number of
      // the part 1-49 as well as an odd one.
      {"Friedrichstraße 100", "Berlin", "10117"},
      {"Friedrichstraße 20", "Berlin", "10969"},
      {"Friedrichstraße 21", "Berlin", "10969"},
      // The same name in another town takes that town's code.
      {"Torstraße 5", "München", "80335"},
      {"Leopoldstraße 50", "München", "80802"},
  };
  for (const char* mode : {"BATCH", "INTERACTIVE"}) {
    for (const Case& c : cases) {
      const std::string label = std::string(mode) + " " + c.street + ", " + c.locality;
      Process(mode, {c.street, c.locality, "Deutschland"});
      EXPECT_EQ(Element("PostalCode"), c.postalCode) << label;
      EXPECT_EQ(Element("Locality"), c.locality) << label;
      const std::string status = Result("ProcessStatus");
      EXPECT_TRUE(status.size() == 2 && (status[0] == 'V' || status[0] == 'C')) << label << " " << status;
    }
  }
}

TEST_F(GermanResultApiTest, AStreetTheLocalityDoesNotListGetsNoPostalCode) {
  // Leopoldstraße lies in München only: in Berlin no set lists it.
  Process("BATCH", {"Leopoldstraße 50", "Berlin", "Deutschland"});
  EXPECT_EQ(Element("PostalCode"), "");
  EXPECT_NE(Result("ProcessStatus").substr(0, 1), "V");
}

TEST_F(GermanResultApiTest, APostalCodeTheStreetContradictsIsCorrected) {
  struct Case {
    const char* street;
    const char* lastLine;
    const char* postalCode;
  };
  const Case cases[] = {
      {"Chausseestraße 10", "10117 Berlin", "10115"},
      {"Torstraße 5", "10115 Berlin", "10119"},
      {"Linienstraße 40", "10117 Berlin", "10119"},
      {"Leopoldstraße 50", "80335 München", "80802"},
      // Codes no locality holds (two digits swapped): the street's own code
      // replaces them all the same.
      {"Torstraße 5", "10191 Berlin", "10119"},
      {"Leopoldstraße 50", "80820 München", "80802"},
  };
  for (const char* mode : {"BATCH", "INTERACTIVE"}) {
    for (const Case& c : cases) {
      const std::string label = std::string(mode) + " " + c.street + ", " + c.lastLine;
      Process(mode, {c.street, c.lastLine, "Deutschland"});
      EXPECT_EQ(Element("PostalCode"), c.postalCode) << label;
      EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "C") << label;
    }
  }
  // The postal code the street holds stays verified.
  Process("BATCH", {"Chausseestraße 10", "10115 Berlin", "Deutschland"});
  EXPECT_EQ(Element("PostalCode"), "10115");
  EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "V");
}

TEST_F(GermanResultApiTest, AStreetOneLetterOffOrAbbreviatedIsFound) {
  struct Case {
    const char* street;
    const char* lastLine;
    const char* wanted;
    const char* statuses;  // the first letters allowed
  };
  const Case cases[] = {
      // A consonant missing: only the edge keys of the name find these.
      {"Leopolstraße 50", "80802 München", "Leopoldstraße", "C"},
      {"Torsraße 5", "10119 Berlin", "Torstraße", "C"},
      {"Linientraße 40", "10119 Berlin", "Linienstraße", "C"},
      // The street type abbreviated after a name with doubled letters.
      {"Chausseestr. 10", "10115 Berlin", "Chausseestraße", "VC"},
      {"Friedrichstr. 100", "10117 Berlin", "Friedrichstraße", "VC"},
  };
  for (const Case& c : cases) {
    const std::string label = std::string(c.street) + ", " + c.lastLine;
    Process("BATCH", {c.street, c.lastLine, "Deutschland"});
    EXPECT_EQ(Element("Street"), c.wanted) << label;
    const std::string status = Result("ProcessStatus");
    EXPECT_TRUE(!status.empty() && std::string(c.statuses).find(status[0]) != std::string::npos)
        << label << " " << status;
  }
}

TEST_F(GermanResultApiTest, AStreetTheFileDoesNotHoldIsNotReplacedByAnother) {
  // "Linsenweg" shares its edge key LI_L with Linienstraße (10119), whose
  // name it does not match, and the house number lies in Linienstraße's
  // range: the street stays the input's, never verified. With the postal
  // code of its locality, the address is verified at the locality level as
  // for any street the file lacks; without a postal code, Berlin (a
  // locality of several codes) is too, with none of its codes chosen. With
  // a code of another town it is too, that code dropped (a correction) and
  // no part of the result.
  const struct {
    const char* mode;
    const char* lastLine;
    const char* statuses;
    const char* postalCode;
  } cases[] = {{"BATCH", "10119 Berlin", "V", "10119"},
               {"INTERACTIVE", "10119 Berlin", "V", "10119"},
               {"BATCH", "Berlin", "VC", ""},
               {"BATCH", "80802 Berlin", "C", ""},
               {"INTERACTIVE", "80802 Berlin", "C", ""}};
  for (const auto& c : cases) {
    Process(c.mode, {"Linsenweg 3", c.lastLine, "Deutschland"});
    const std::string status = Result("ProcessStatus");
    EXPECT_TRUE(!status.empty() && std::string(c.statuses).find(status[0]) != std::string::npos)
        << c.mode << " " << c.lastLine << " " << status;
    EXPECT_EQ(Element("Street"), "Linsenweg") << c.mode << " " << c.lastLine;
    EXPECT_EQ(Element("Number"), "3") << c.mode << " " << c.lastLine;
    EXPECT_EQ(Element("Locality"), "Berlin") << c.mode << " " << c.lastLine;
    EXPECT_EQ(Element("PostalCode"), c.postalCode) << c.mode << " " << c.lastLine;
  }
}

}  // namespace
}  // namespace QV

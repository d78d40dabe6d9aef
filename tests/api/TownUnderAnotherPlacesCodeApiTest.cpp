// An Australian town and state written beside the postcode of another
// place, as one complete text (FormatAddressComplete SINGLE_LINE) and as a
// formatted line, in BATCH and INTERACTIVE, over a small file that holds
// the town with several delivery postcodes and its post office box records.
// The hint parser also reads a town's name before its state as a delivery
// service, and that reading walks the town's box records; none of them is
// named by anything typed, so none may outrank the town the input gives:
// the complete text gets the verdict of its lines.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/AusNzlReferenceWriter.h"
#include "support/refdb/HintWordTables.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Testing::Extended;

class TownUnderAnotherPlacesCodeApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    Testing::AusNzlReferenceWriter batch(false), completion(false, true);
    Testing::HintWordTables words(completion.data, Country::kAUS);
    struct Place {
      const char* name;
      const char* state;
      const char* code;
      bool boxes;
    };
    const Place places[] = {
        {"MELBOURNE", "VIC", "3000", false}, {"MELBOURNE", "VIC", "3001", true},
        {"MELBOURNE", "VIC", "3004", false}, {"HALLAM", "VIC", "3803", false},
        {"BRISBANE", "QLD", "4000", false},  {"BRISBANE", "QLD", "4001", true},
        {"DARWIN", "NT", "0800", false},     {"HAYMARKET", "NSW", "1240", true},
        {"SYDNEY", "NSW", "2000", false},    {"SYDNEY", "NSW", "2001", true},
        {"NORTH SYDNEY", "NSW", "2060", false}, {"NORTH SYDNEY", "NSW", "2059", true},
    };
    for (const Place& p : places) {
      for (Testing::AusNzlReferenceWriter* w : {&batch, &completion}) {
        w->AddLocality(p.name, p.state, p.code, p.boxes);
      }
      words.AddLocality(p.name, std::string("_") + p.name + "__|_" + p.state + "__\xA4L11111|P11111");
    }
    struct Box {
      const char* town;
      const char* state;
      const char* word;
      const char* code;
      const char* numbers;
    };
    const Box boxes[] = {
        {"MELBOURNE", "VIC", "GPO BOX", "3001", "1-9999"},
        {"MELBOURNE", "VIC", "LOCKED BAG", "3001", "1-4000"},
        {"MELBOURNE", "VIC", "PO BOX", "3000", "1-800"},
        {"BRISBANE", "QLD", "GPO BOX", "4001", "1-9999"},
        {"DARWIN", "NT", "GPO BOX", "0801", "1-9999"},
        {"SYDNEY", "NSW", "GPO BOX", "2001", "1-9999"},
        {"SYDNEY", "NSW", "LOCKED BAG", "2001", "1-3000"},
        {"NORTH SYDNEY", "NSW", "PO BOX", "2059", "1-999"},
    };
    for (const Box& b : boxes) {
      for (Testing::AusNzlReferenceWriter* w : {&batch, &completion}) {
        std::size_t town = 0;
        ASSERT_TRUE(w->FindLocality(b.town, b.state, town)) << b.town;
        w->AddDelivery(town, b.word, b.code, b.numbers);
      }
    }
    words.Finish();
    temp.Write("AUS5BI.MD", batch.Build());
    const std::string path = temp.Write("AUS5FC.MD", completion.Build());
    const std::string dir = path.substr(0, path.size() - std::string("AUS5FC.MD").size());
    const std::string config =
        "<SetConfig><General/><DataBase CountryISO3=\"AUS\" Type=\"BATCH_INTERACTIVE\" Path=\"" + dir +
        "\"/><DataBase CountryISO3=\"AUS\" Type=\"FASTCOMPLETION\" Path=\"" + dir + "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  // One run of `input` in `mode`, as one complete text or as the one
  // formatted address line: the verdict and the first result's locality
  // and postal code, with the result count.
  std::string Run(const char* mode, const char* input, bool complete) {
    EXPECT_EQ(QV_ClearData(ao), 0);
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                            "\"/><Input Encoding=\"UTF-8\" DefaultCountryISO3=\"AUS\"" +
                            (complete ? " FormatAddressComplete=\"SINGLE_LINE\"" : "") +
                            "/><Result Encoding=\"UTF-8\"/></Parameters>";
    EXPECT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    if (complete) {
      EXPECT_EQ(QV_SetInputAddressComplete(ao, input), 0) << Extended(ao);
    } else {
      EXPECT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, input), 0) << Extended(ao);
    }
    EXPECT_EQ(QV_Process(ao), 0) << Extended(ao);
    std::uint32_t count = 0;
    EXPECT_EQ(QV_GetResultCount(ao, &count), 0);
    return Result("ProcessStatus") + " " + Element("Locality") + " [" + Element("PostalCode") +
           "] count " + std::to_string(count);
  }
  // `input` as lines and as one complete text, in BATCH and INTERACTIVE,
  // gives `expected` (as Run writes it) every time.
  void ExpectInEveryForm(const char* input, const char* expected) {
    for (const char* mode : {"BATCH", "INTERACTIVE"}) {
      for (const bool complete : {false, true}) {
        EXPECT_EQ(Run(mode, input, complete), expected)
            << mode << (complete ? " one text " : " lines ") << input;
      }
    }
  }
  std::string Element(const char* name) {
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, 1, name, 1, nullptr, buffer, sizeof buffer);
    return buffer;
  }

  Testing::TempFiles temp;
};

// The town of several delivery postcodes is verified at the locality level
// with none of them, the other place's code dropped; a town of one delivery
// postcode takes it in place of the other place's. Its box postcodes are
// no part of the answer.
TEST_F(TownUnderAnotherPlacesCodeApiTest, CompleteTextGivesTheVerdictOfItsLines) {
  ExpectInEveryForm("MELBOURNE VIC 3803", "C2 MELBOURNE [] count 1");
  ExpectInEveryForm("BRISBANE QLD 3803", "C2 BRISBANE [4000] count 1");
  ExpectInEveryForm("DARWIN NT 3803", "C2 DARWIN [0800] count 1");
}

// A town whose name opens with a word that may stand for a delivery service
// written without its keyword (NORTH) is that town, not the town of its
// other words (SYDNEY, with a box type) as one complete text; a box typed
// with its keyword before it still reads as the town's box.
TEST_F(TownUnderAnotherPlacesCodeApiTest, TownOpeningWithAnotherTownsNameKeepsItsFirstWord) {
  ExpectInEveryForm("NORTH SYDNEY NSW 3803", "C2 NORTH SYDNEY [2060] count 1");
  ExpectInEveryForm("NORTH SYDNEY NSW", "V2 NORTH SYDNEY [2060] count 1");
  ExpectInEveryForm("SYDNEY NSW 3803", "C2 SYDNEY [2000] count 1");
  ExpectInEveryForm("PO BOX 12 NORTH SYDNEY NSW", "V4 NORTH SYDNEY [2059] count 1");
}

// The box records still serve the town: a box postcode typed is the
// town's own and verified, and a town whose only postcode is that of its
// boxes completes with it.
TEST_F(TownUnderAnotherPlacesCodeApiTest, TheTownsBoxPostcodeStillServesIt) {
  ExpectInEveryForm("MELBOURNE VIC 3001", "V2 MELBOURNE [3001] count 1");
  ExpectInEveryForm("HAYMARKET NSW", "V2 HAYMARKET [1240] count 1");
  ExpectInEveryForm("HAYMARKET NSW 3803", "C2 HAYMARKET [1240] count 1");
}

}  // namespace
}  // namespace QV

// A US general-delivery address through the C interface over the US
// demonstration files, in the default (full) matching scope: the line
// "GENERAL DELIVERY" with a city, state and ZIP code is validated as the
// post office's general delivery of that ZIP code, whose record carries the
// add-on 9998, on two lines, on one line and as one complete text.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::Extended;

class UsGeneralDeliveryApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    // The reading of one complete text asks the FASTCOMPLETION file too.
    const std::string dir = QV_DEMO_DATABASE_DIR "/";
    const std::string config =
        "<SetConfig><General/><DataBase CountryISO3=\"USA\" Type=\"BATCH_INTERACTIVE\" Path=\"" +
        dir + "\"/><DataBase CountryISO3=\"USA\" Type=\"FASTCOMPLETION\" Path=\"" + dir +
        "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  enum class Form { kTwoLines, kOneLine, kCompleteText };
  // Two lines: `delivery` and `lastLine`; one line: `delivery` as the one
  // formatted address line; one complete text: `delivery` with FormatAddressComplete
  // SINGLE_LINE.
  void Process(const char* mode, Form form, const char* delivery, const char* lastLine) {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const std::string input = form == Form::kCompleteText
                                  ? "DefaultCountryISO3=\"USA\" FormatAddressComplete=\"SINGLE_LINE\""
                                  : "ForceCountryISO3=\"USA\"";
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                            "\"/><Input Encoding=\"UTF-8\" " + input +
                            "/><Result Encoding=\"UTF-8\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    if (form == Form::kCompleteText) {
      ASSERT_EQ(QV_SetInputAddressComplete(ao, delivery), 0) << Extended(ao);
    } else if (form == Form::kOneLine) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, delivery), 0);
    } else {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "DeliveryAddressLine", 1, delivery), 0);
      ASSERT_EQ(QV_SetInputAddressLine(ao, "CountrySpecificLocalityLine", 1, lastLine), 0);
    }
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  }
  std::string Element(const char* name, const char* type = nullptr) {
    char buffer[256] = {};
    QV_GetResultAddressElement(ao, 1, name, 1, type, buffer, sizeof buffer);
    return buffer;
  }
  std::string Data(const char* name) {
    char buffer[64] = {};
    QV_GetResultDataParameter(ao, 1, name, buffer, sizeof buffer);
    return buffer;
  }
  std::string Line(const char* name) {
    char buffer[256] = {};
    QV_GetResultAddressLine(ao, 1, name, 1, buffer, sizeof buffer);
    return buffer;
  }
};

TEST_F(UsGeneralDeliveryApiTest, GeneralDeliveryIsValidatedWithItsZipPlusFour) {
  struct Case {
    Form form;
    const char* delivery;
    const char* lastLine;
    const char* city;
    const char* zip;
  } const cases[] = {
      {Form::kTwoLines, "GENERAL DELIVERY", "SPRINGFIELD IL 62701", "SPRINGFIELD", "62701-9998"},
      // A ZIP code with authored streets.
      {Form::kTwoLines, "GENERAL DELIVERY", "CHICAGO IL 60613", "CHICAGO", "60613-9998"},
      // One line is cut after GENERAL DELIVERY, not read as the city.
      {Form::kOneLine, "GENERAL DELIVERY CHICAGO IL 60613", "", "CHICAGO", "60613-9998"},
      {Form::kCompleteText, "GENERAL DELIVERY CHICAGO IL 60613", "", "CHICAGO", "60613-9998"},
  };
  for (const Case& c : cases) {
    for (const char* mode : {"BATCH", "INTERACTIVE"}) {
      SCOPED_TRACE(std::string(mode) + " " + c.delivery);
      Process(mode, c.form, c.delivery, c.lastLine);
      const std::string status = Result("ProcessStatus");
      EXPECT_TRUE(status.substr(0, 1) == "V" || status.substr(0, 1) == "C") << status;
      EXPECT_EQ(Element("PostalCode"), c.zip);
      EXPECT_EQ(Element("Locality", "NAME"), c.city);
      EXPECT_EQ(Element("Province"), "IL");
      EXPECT_EQ(Line("DeliveryAddressLine"), "GENERAL DELIVERY");
      EXPECT_EQ(Data("AddressType"), "G");
    }
  }
}

}  // namespace
}  // namespace QV

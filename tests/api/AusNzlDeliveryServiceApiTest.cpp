// Australian postal delivery addresses through the C interface, over the
// processor's reference fixture (AUS5BI.MD): the roadside mail bag of
// MANSFIELD is found, and its delivery type's flags decide whether the
// address type is R (rural) or P. (New Zealand rural deliveries, one record
// per route number, are held by the validation rows over the demonstration
// file.)

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/AustralianReference.h"

namespace QV {
namespace {

using Testing::Extended;

class AusNzlDeliveryServiceApiTest : public Testing::EngineFixture {
 protected:
  // Both fixture files in one folder, delivery type 1 with `type1Flags`.
  void Open(std::uint32_t type1Flags) {
    for (const bool nzl : {false, true}) {
      Testing::ReferenceDataWriter w = Testing::AustralianReference(type1Flags, nzl);
      dir = w.Write(temp, nzl ? "NZL5BI.MD" : "AUS5BI.MD");
    }
    dir = dir.substr(0, dir.size() - std::string("NZL5BI.MD").size());
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"AUS\" "
                               "Type=\"BATCH_INTERACTIVE\" Path=\"" + dir + "\"/><DataBase "
                               "CountryISO3=\"NZL\" Type=\"BATCH_INTERACTIVE\" Path=\"" + dir +
                               "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  void Process(const char* country, const char* delivery, const char* locality,
               const char* province, const char* postcode) {
    const std::string xml = std::string("<Parameters><Process Mode=\"BATCH\"/><Input "
                                        "DefaultCountryISO3=\"") + country + "\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "DeliveryService", 1, nullptr, delivery), 0);
    ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, locality), 0);
    if (province != nullptr) {
      ASSERT_EQ(QV_SetInputAddressElement(ao, "Province", 1, nullptr, province), 0);
    }
    ASSERT_EQ(QV_SetInputAddressElement(ao, "PostalCode", 1, nullptr, postcode), 0);
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
  }
  std::string Data(const char* name) {
    char buffer[256] = {};
    QV_GetResultDataParameter(ao, 1, name, buffer, sizeof buffer);
    return buffer;
  }
  std::string Element(const char* name) {
    char buffer[256] = {};
    QV_GetResultAddressElement(ao, 1, name, 1, nullptr, buffer, sizeof buffer);
    return buffer;
  }

  Testing::TempFiles temp;
  std::string dir;
};

TEST_F(AusNzlDeliveryServiceApiTest, RoadsideMailBagIsFoundAndRural) {
  Open(0x4000);
  Process("AUS", "RMB 12", "MANSFIELD", "VIC", "3722");
  const std::string status = Result("ProcessStatus");
  ASSERT_FALSE(status.empty());
  EXPECT_NE(std::string("VC").find(status[0]), std::string::npos) << status;
  EXPECT_EQ(Data("AddressType"), "R");
  EXPECT_EQ(Element("DeliveryService"), "RMB 12");
  EXPECT_EQ(Element("Locality"), "MANSFIELD");
}

// A delivery type whose flags do not mark it rural gives the postal
// delivery letter.
TEST_F(AusNzlDeliveryServiceApiTest, DeliveryTypeFlagsDecideTheLetter) {
  Open(0);
  Process("AUS", "RMB 12", "MANSFIELD", "VIC", "3722");
  EXPECT_EQ(Data("AddressType"), "P");
  EXPECT_EQ(Element("DeliveryService"), "RMB 12");
}

}  // namespace
}  // namespace QV

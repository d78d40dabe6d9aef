// A complete-address text in FASTCOMPLETION through the C interface: the
// best of the hint parser's candidates reaches the results, other input beside the text
// gives warning 400, and a text the hint parser has no answer for comes
// back as the input.

#include <gtest/gtest.h>

#include <string>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/HintReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

class FreeformHintStepTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    std::string dir = temp.Write("probe", Testing::ByteVector{});
    dir = dir.substr(0, dir.size() - 5);
    Testing::HintReferenceFile({"12", "10115"}).Write(temp, "DEU5FC.MD");
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"DEU\" "
                               "Type=\"FASTCOMPLETION\" Path=\"" + dir + "\"/></SetConfig>";
    const QV_STATUS status = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(status == 0 || status == 900 || status == 500) << status << " " << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
    const char* xml =
        "<Parameters><Process Mode=\"FASTCOMPLETION\"/><Input ForceCountryISO3=\"DEU\" "
        "FormatAddressComplete=\"SINGLE_LINE\"/><Result/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml, 0, nullptr), 0) << Extended(ao);
  }
  QV_STATUS Process(const char* text) {
    EXPECT_EQ(QV_ClearData(ao), 0);
    EXPECT_EQ(QV_SetInputAddressComplete(ao, text), 0) << Extended(ao);
    return QV_Process(ao);
  }
  std::string Element(uint32_t result, const char* name, const char* type = nullptr) {
    char buffer[256] = {};
    QV_GetResultAddressElement(ao, result, name, 1, type, buffer, sizeof buffer);
    return buffer;
  }
  uint32_t Count() {
    uint32_t n = 0;
    EXPECT_EQ(QV_GetResultCount(ao, &n), 0);
    return n;
  }

  Testing::TempFiles temp;
};

// The hint parser hands three candidates to the country processor (their
// order is the hint parser's own test); the result building keeps the best
// of them, the street with its house number.
TEST_F(FreeformHintStepTest, NumberAndWordGiveTheBestCandidate) {
  ASSERT_EQ(Process("12 Main"), 0) << Extended(ao);
  EXPECT_EQ(Result("ModeUsed"), "FASTCOMPLETION");
  ASSERT_EQ(Count(), 1u);
  EXPECT_EQ(Element(1, "Street", "NAME"), "Main");
  EXPECT_EQ(Element(1, "Number", "NUMBER"), "12");
  EXPECT_EQ(Element(1, "PostalCode"), "");
}

// A line the corrector reads: street, number, postal code and locality.
TEST_F(FreeformHintStepTest, CorrectedLineGivesItsElements) {
  ASSERT_EQ(Process("Hauptstrasse 5, 10115 Berlin"), 0) << Extended(ao);
  ASSERT_GE(Count(), 1u);
  EXPECT_EQ(Element(1, "Street", "NAME"), "Hauptstrasse");
  EXPECT_EQ(Element(1, "Number", "NUMBER"), "5");
  EXPECT_EQ(Element(1, "PostalCode"), "10115");
  EXPECT_EQ(Element(1, "Locality"), "Berlin");
}

TEST_F(FreeformHintStepTest, KnownPostalCodeAloneGivesOneCandidate) {
  ASSERT_EQ(Process("10115"), 0) << Extended(ao);
  ASSERT_EQ(Count(), 1u);
  EXPECT_EQ(Element(1, "PostalCode"), "10115");
  EXPECT_EQ(Element(1, "Locality"), "");
}

TEST_F(FreeformHintStepTest, OtherInputBesideTheTextWarns) {
  ASSERT_EQ(QV_ClearData(ao), 0);
  ASSERT_EQ(QV_SetInputAddressComplete(ao, "12 Main"), 0) << Extended(ao);
  ASSERT_EQ(QV_SetInputAddressElement(ao, "PostalCode", 1, nullptr, "10115"), 0);
  EXPECT_EQ(QV_Process(ao), 400) << Extended(ao);
  EXPECT_EQ(Count(), 1u);
  EXPECT_EQ(Element(1, "Street", "NAME"), "Main");
}

// Nothing found (a text longer than the 129 characters the hint parser
// takes for DEU): the driver hands the input itself to the processor.
TEST_F(FreeformHintStepTest, TextWithoutAnswerComesBackAsTheInput) {
  std::string text = "12 Main";
  while (text.size() < 130) text += " Main";
  ASSERT_EQ(Process(text.c_str()), 0) << Extended(ao);
  ASSERT_EQ(Count(), 1u);
  EXPECT_EQ(Element(1, "Street", "NAME"), "");
  EXPECT_EQ(Element(1, "Number", "NUMBER"), "");
}

}  // namespace
}  // namespace QV

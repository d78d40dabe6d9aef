// The address-object calls through the C interface: input setters and their
// check order, InputData documents, parameters, the process stand-in and the
// result getters.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::EngineFixture;
using Testing::Extended;
using Testing::Utf16;

// Passed as the length of a UTF-16 value, this means that the value runs up to its terminating
// zero unit.
constexpr uint32_t kNulTerminated = 0xFFFFFFFFu;

// Every test starts with a fresh address object in ao. Statuses are compared as plain numbers, and
// where the wording matters the extended message is compared too. The calls within a test build on
// each other, since input, parameters and the last error stay with the object until something
// replaces or clears them.
class AddressObjectCallsTest : public EngineFixture {
 protected:
  void SetUp() override { Start(); }
  // Sets the Input and Result encodings.
  void Encodings(const char* input, const char* result) {
    // A parameter document starts from the defaults, so this call also drops whatever an earlier
    // one had set.
    const std::string xml = std::string("<Parameters><Input Encoding=\"") + input +
                            "\"/><Result Encoding=\"" + result + "\"/></Parameters>";
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
  }
  std::string InputXml() {
    // The buffer starts zeroed, so the returned string is empty and still terminated if the getter
    // fails without writing. With both encodings set to UTF-16 the 8-bit getter refuses with 1201,
    // and the tests then use the wide getter instead.
    std::vector<char> buffer(65536);
    EXPECT_EQ(QV_GetInputDataXML(ao, buffer.data(), static_cast<uint32_t>(buffer.size())), 0);
    return buffer.data();
  }
};

TEST_F(AddressObjectCallsTest, SetterChecksComeInTheirOrder) {
  // Several arguments are wrong at once, and the status tells which check comes first. The missing
  // name wins over item 0 and the missing value. With a name given, item 0 answers 1001 before the
  // missing value is noticed.
  EXPECT_EQ(QV_SetInputAddressElement(ao, nullptr, 0, nullptr, nullptr), 1000);
  EXPECT_EQ(Extended(ao),
            "Status code: 1000: Error: A pointer parameter was NULL\nParameter is NULL\n"
            "Parameter: kpksInputAddressElementName\nFunction: AO:SetInputAddressElement");
  EXPECT_EQ(QV_SetInputAddressElement(ao, "Street", 0, nullptr, nullptr), 1001);
  EXPECT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, nullptr), 1000);
  // Item 0 is a bad argument (1001), while an item above the element's range is an unknown one
  // (1100).
  EXPECT_EQ(QV_SetInputAddressElement(ao, "Street", 7, nullptr, "Main Street"), 1100);
  EXPECT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, "Main\nStreet"), 1200);
  // The message repeats the refused value as it was given, line break included.
  EXPECT_EQ(Extended(ao),
            "Status code: 1200: " + std::string(QV_GetErrorMsg(1200)) +
                "\nIllegal character sequence\nParameter: kpksInputAddressElementValue\n"
                "Parameter value: Main\nStreet\nFunction: AO:SetInputAddressElement");
  // A tab is the control character that passes where the line feed above did not.
  EXPECT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, "Main\tStreet"), 0);
  EXPECT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 0, "x"), 1001);
  EXPECT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 20, "x"), 1100);
  EXPECT_EQ(QV_SetInputAddressLine(ao, "Street", 1, "x"), 1100);
  // An unknown code type is accepted at this point. The success also replaces the last error, so
  // the extended message is back to plain OK.
  EXPECT_EQ(QV_SetInputAddressCode(ao, "ABC", "NO_SUCH_TYPE"), 0);
  EXPECT_EQ(QV_GetLastError(ao), 0);
  EXPECT_EQ(Extended(ao), "Status code: 0: OK");
}

TEST_F(AddressObjectCallsTest, Utf16SettersNeedAUtf16Encoding) {
  const std::vector<QV_WCHAR> street = Utf16(u"Main\nStra\u00DFe");
  // The text also holds a line feed, yet the answer is 1201: the encoding is checked first. Once
  // the encoding is UTF-16 the same text is accepted, line feed and all.
  EXPECT_EQ(QV_SetInputAddressElementW(ao, "Street", 1, nullptr, street.data(), kNulTerminated),
            1201);
  Encodings("UTF-16", "UTF-16");
  EXPECT_EQ(QV_SetInputAddressElementW(ao, "Street", 1, nullptr, street.data(), kNulTerminated),
            0);
  // A zero unit inside an explicit length is a control character.
  const std::vector<QV_WCHAR> zero = Utf16(u"ab");
  // Three units are the two letters and the terminator behind them.
  EXPECT_EQ(QV_SetInputAddressLineW(ao, "RecipientLine", 1, zero.data(), 3), 1200);
  std::vector<unsigned char> raw(16);
  // One byte past the start of the buffer is an odd address, which is refused even with a length
  // of 0.
  EXPECT_EQ(QV_SetInputAddressCompleteW(ao, reinterpret_cast<QV_WCHAR*>(raw.data() + 1), 0), 1005);
}

TEST_F(AddressObjectCallsTest, Utf16ValuesAreCutToFourKilobytesOfUtf8) {
  Encodings("UTF-16", "UTF-16");
  // In UTF-8 these 3,000 characters take 6,000 bytes. The setter cuts them without a warning and
  // still returns 0.
  const std::vector<QV_WCHAR> value = Utf16(std::u16string(3000, u'\u00E9'));
  EXPECT_EQ(QV_SetInputAddressCompleteW(ao, value.data(), kNulTerminated), 0);
  std::vector<QV_WCHAR> out(65536);
  ASSERT_EQ(QV_GetInputDataXMLW(ao, out.data(), 65536), 0);
  const std::u16string text(out.begin(), std::find(out.begin(), out.end(), 0));
  // 2,048 two-byte characters fill the 4,096 bytes.
  EXPECT_NE(text.find(u">" + std::u16string(2048, u'\u00E9') + u"</AddressComplete>"),
            std::u16string::npos);
}

TEST_F(AddressObjectCallsTest, OddBuffersAreCheckedAfterTheResultIndex) {
  std::vector<unsigned char> raw(64, 0xAA);
  QV_WCHAR* odd = reinterpret_cast<QV_WCHAR*>(raw.data() + 1);
  // Nothing has been processed, so index 1 is out of range and answers 1900 before the odd address
  // is looked at.
  EXPECT_EQ(QV_GetResultEnrichmentDataParameterW(ao, 1, "GeoCodingStatus", odd, 8), 1900);
  EXPECT_EQ(QV_GetResultEnrichmentElementW(ao, 1, "GeoCoding", nullptr,
                                           reinterpret_cast<QV_WCHAR*>(raw.data() + 1), 8),
            1900);
  ASSERT_EQ(QV_Process(ao), 0);
  // No result: the index check answers first, whatever the alignment.
  EXPECT_EQ(QV_GetResultEnrichmentDataParameterW(ao, 1, "GeoCodingStatus", odd, 8), 1900);
}

TEST_F(AddressObjectCallsTest, EightBitSettersRefuseATwoByteEncoding) {
  ASSERT_EQ(QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "Berlin"), 0);
  // The document is taken after the switch to UTF-16, so both copies are written under the same
  // parameters and any difference must come from the refused setters. Cutting each unit to one
  // char is harmless because the input is plain ASCII.
  const std::string before = [&] {
    Encodings("UTF-16", "ISO-8859-1");
    std::vector<QV_WCHAR> buffer(65536);
    EXPECT_EQ(QV_GetInputDataXMLW(ao, buffer.data(), 65536), 0);
    return std::string(buffer.begin(), std::find(buffer.begin(), buffer.end(), 0));
  }();
  EXPECT_EQ(QV_SetInputAddressElement(ao, "Street", 1, nullptr, "Main Street"), 1201);
  EXPECT_EQ(QV_SetInputAddressLine(ao, "RecipientLine", 1, "Jane"), 1201);
  EXPECT_EQ(QV_SetInputAddressComplete(ao, "a, b"), 1201);
  EXPECT_EQ(QV_SetInputAddressCode(ao, "123", "DEU_AGS"), 1201);
  std::vector<QV_WCHAR> buffer(65536);
  EXPECT_EQ(QV_GetInputDataXMLW(ao, buffer.data(), 65536), 0);
  EXPECT_EQ(std::string(buffer.begin(), std::find(buffer.begin(), buffer.end(), 0)), before);
  EXPECT_EQ(before.find("ILLEGAL"), std::string::npos);
}

TEST_F(AddressObjectCallsTest, CompleteAddressCutIntoLines) {
  ASSERT_EQ(QV_SetParametersXML(ao, "<Parameters><Input FormatDelimiter=\"COMMA\"/></Parameters>",
                                0, nullptr),
            0);
  std::string twenty;
  for (int i = 1; i <= 20; ++i) twenty += (i > 1 ? "," : "") + std::string("part") + std::to_string(i);
  // Status 101 is a warning and not a refusal: the text is stored whole, up to its last part. A
  // second complete address is then refused with 1803 until the data is cleared.
  EXPECT_EQ(QV_SetInputAddressComplete(ao, twenty.c_str()), 101);
  const std::string xml = InputXml();
  EXPECT_NE(xml.find("part20</AddressComplete>"), std::string::npos) << xml;
  EXPECT_EQ(QV_SetInputAddressComplete(ao, "again"), 1803);
}

TEST_F(AddressObjectCallsTest, InputDataDocumentsAndDirectInputDoNotMix) {
  const char* first =
      "<InputData><AddressElements><Street>First</Street></AddressElements></InputData>";
  const char* second =
      "<InputData><AddressElements><Locality>Second</Locality></AddressElements></InputData>";
  EXPECT_EQ(QV_SetInputDataXML(ao, first), 0);
  // A second document replaces the first entirely and is not merged into it.
  EXPECT_EQ(QV_SetInputDataXML(ao, second), 0);
  std::string xml = InputXml();
  EXPECT_EQ(xml.find("First"), std::string::npos);
  EXPECT_NE(xml.find("Second"), std::string::npos);
  EXPECT_EQ(QV_SetInputAddressLine(ao, "RecipientLine", 1, "x"), 1801);
  // The first line, with the status code and its text, is cut off to compare only the details.
  EXPECT_EQ(Extended(ao).substr(Extended(ao).find('\n') + 1),
            "Input data has already been set via XML\nFunction: AO:SetInputAddressLine");
  // A failed document leaves no input, so direct input is accepted again.
  EXPECT_EQ(QV_SetInputDataXML(ao, "<InputData><Bad/></InputData>"), 1101);
  EXPECT_EQ(QV_SetInputAddressLine(ao, "RecipientLine", 1, "x"), 0);
  // The rule holds in the other direction too: after direct input a document is refused, and
  // QV_ClearData lifts this.
  EXPECT_EQ(QV_SetInputDataXML(ao, first), 1801);
  EXPECT_EQ(QV_ClearData(ao), 0);
  EXPECT_EQ(QV_SetInputDataXML(
                ao, "<InputData><AddressElements><Street Item=\"9\">x</Street></AddressElements>"
                    "</InputData>"),
            1101);
  // An 8-bit document declaring a two-byte encoding.
  EXPECT_EQ(QV_SetInputDataXML(ao, "<?xml version=\"1.0\" encoding=\"UTF-16\"?><InputData>"
                                   "<AddressElements><Street>x</Street></AddressElements>"
                                   "</InputData>"),
            1201);
  // Neither refused document may leave a trace, not even the street that the second one held.
  xml = InputXml();
  EXPECT_EQ(xml.find("ILLEGAL"), std::string::npos);
  EXPECT_EQ(xml.find("<Street"), std::string::npos);
}

TEST_F(AddressObjectCallsTest, Utf16InputDataWithAMark) {
  Encodings("UTF-16", "UTF-16");
  const std::vector<QV_WCHAR> xml = Utf16(
      u"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-16\"?><InputData><AddressElements>"
      u"<Street>Stra\u00DFe</Street></AddressElements></InputData>");
  EXPECT_EQ(QV_SetInputDataXMLW(ao, xml.data(), kNulTerminated), 0);
  std::vector<QV_WCHAR> out(65536);
  EXPECT_EQ(QV_GetInputDataXMLW(ao, out.data(), 65536), 0);
  const std::u16string text(out.begin(), std::find(out.begin(), out.end(), 0));
  EXPECT_NE(text.find(u"Stra\u00DFe"), std::u16string::npos);
  char narrow[64];
  // The buffer is also far too small for the document, but the encoding is checked before the
  // size, so the answer is not 1901.
  EXPECT_EQ(QV_GetInputDataXML(ao, narrow, sizeof narrow), 1201);
}

TEST_F(AddressObjectCallsTest, ParametersStartFromTheDefaults) {
  ASSERT_EQ(QV_SetParametersXML(ao, "<Parameters><Process Mode=\"PARSE\"/></Parameters>", 0,
                                nullptr),
            0);
  ASSERT_EQ(QV_SetParametersXML(
                ao, "<Parameters><Result GlobalCasing=\"UPPER\"/></Parameters>", 0, nullptr),
            0);
  std::vector<char> buffer(16384);
  ASSERT_EQ(QV_GetParametersXML(ao, buffer.data(), 16384), 0);
  // The second document did not name a mode, so PARSE from the first is gone and the default is
  // back.
  EXPECT_NE(std::strstr(buffer.data(), "Mode=\"BATCH\""), nullptr);
  EXPECT_NE(std::strstr(buffer.data(), "GlobalCasing=\"UPPER\""), nullptr);
  // With neither a document nor a file the call succeeds and restores the defaults.
  EXPECT_EQ(QV_SetParametersXML(ao, nullptr, 0, nullptr), 0);
  ASSERT_EQ(QV_GetParametersXML(ao, buffer.data(), 16384), 0);
  EXPECT_NE(std::strstr(buffer.data(), "GlobalCasing=\"NATIVE\""), nullptr);
  // A document and a file together are refused; only one source may be given.
  EXPECT_EQ(QV_SetParametersXML(ao, "<Parameters/>", 0, "/tmp/p.xml"), 1003);
  EXPECT_EQ(Extended(ao), "Status code: 1003: " + std::string(QV_GetErrorMsg(1003)));
  EXPECT_EQ(QV_SetParametersXML(ao, nullptr, 0, "/nonexistent/Parameters.xml"), -9901);
  EXPECT_NE(Extended(ao).find("File name: /nonexistent/Parameters.xml\nFile open error"),
            std::string::npos);
  // A value above the limit gives the warning 500 and is lowered to 20, while the rest of the
  // document still takes effect. The limit itself, set further down, passes without a warning.
  EXPECT_EQ(QV_SetParametersXML(
                ao, "<Parameters><Result MaxResultCount=\"50\" GlobalCasing=\"UPPER\"/></Parameters>",
                0, nullptr),
            500);
  ASSERT_EQ(QV_GetParametersXML(ao, buffer.data(), 16384), 0);
  EXPECT_NE(std::strstr(buffer.data(), "MaxResultCount=\"20\""), nullptr);
  EXPECT_NE(std::strstr(buffer.data(), "GlobalCasing=\"UPPER\""), nullptr);
  EXPECT_EQ(QV_SetParametersXML(
                ao, "<Parameters><Result MaxResultCount=\"20\"/></Parameters>", 0, nullptr),
            0);
  char small[10];
  EXPECT_EQ(QV_GetParametersXML(ao, small, sizeof small), 1901);
  EXPECT_EQ(QV_GetParametersXML(ao, small, 0), 1901);
  const std::vector<QV_WCHAR> w = Utf16(
      u"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-16\"?><Parameters><Process Mode=\"PARSE\"/>"
      u"</Parameters>");
  // The wide call takes the byte order mark and needs no UTF-16 encoding set beforehand, unlike
  // the input setters.
  EXPECT_EQ(QV_SetParametersXMLW(ao, w.data(), kNulTerminated, nullptr), 0);
}

TEST_F(AddressObjectCallsTest, ResultGettersBeforeAndAfterProcessing) {
  char buffer[256] = "untouched";
  uint32_t count = 77;
  // Before processing there are no results, so the allowed range in the message is the empty "1 ..
  // 0".
  EXPECT_EQ(QV_GetResultAddressComplete(ao, 1, buffer, sizeof buffer), 1900);
  EXPECT_EQ(Extended(ao).substr(Extended(ao).find('\n') + 1),
            "Result index is out of range\nResult index: 1\nAllowed values: 1 .. 0\n"
            "Function: AO:GetResultAddressComplete");
  EXPECT_EQ(QV_GetResultCount(ao, &count), 1802);
  // A refused call must leave the caller's variable alone, which the odd start value makes
  // visible.
  EXPECT_EQ(count, 77u);
  // The first getter may have written to the buffer, so the marker is set again before the next
  // check.
  std::strcpy(buffer, "untouched");
  EXPECT_EQ(QV_GetResultXML(ao, buffer, sizeof buffer), 1802);
  EXPECT_STREQ(buffer, "untouched");
  // A size of 0 is caught before the missing result, but with different codes: 1001 from the 8-bit
  // getter and 1901 from the wide one.
  EXPECT_EQ(QV_GetResultParameter(ao, "Count", buffer, 0), 1001);
  QV_WCHAR wide[64];
  EXPECT_EQ(QV_GetResultParameterW(ao, "Count", wide, 0), 1901);
  EXPECT_EQ(QV_GetResultParameter(ao, "Count", buffer, sizeof buffer), 1802);

  ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, "1 Main Street"), 0);
  ASSERT_EQ(QV_Process(ao), 0);
  EXPECT_EQ(Result("ProcessStatus"), "N1");
  EXPECT_EQ(Result("ModeUsed"), "BATCH");
  EXPECT_EQ(Result("Count"), "0");
  EXPECT_EQ(Result("CountOverflow"), "NO");
  // Zero results after a run are a valid answer, unlike the 1802 before it.
  EXPECT_EQ(QV_GetResultCount(ao, &count), 0);
  EXPECT_EQ(count, 0u);
  // Input is locked once the object has been processed, and QV_ClearData below opens it again.
  EXPECT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 2, "x"), 1800);
  EXPECT_EQ(QV_GetResultXML(ao, buffer, 100), 1901);
  // A buffer that is too small comes back as an empty string, whereas the 1802 case above left it
  // untouched.
  EXPECT_EQ(buffer[0], '\0');
  std::vector<char> xml(16384);
  ASSERT_EQ(QV_GetResultXML(ao, xml.data(), 16384), 0);
  EXPECT_NE(std::strstr(xml.data(), "<Result\t ProcessStatus=\"N1\"\n\t ModeUsed=\"BATCH\""),
            nullptr);
  // One byte has room for the terminator only, so even "0" is lost and the status is the warning
  // 200.
  EXPECT_EQ(QV_GetResultParameter(ao, "Count", buffer, 1), 200);  // cut to the terminator
  EXPECT_EQ(QV_GetResultParameter(ao, "Nothing", buffer, sizeof buffer), 1100);
  EXPECT_EQ(QV_ClearData(ao), 0);
  EXPECT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", 2, "x"), 0);

  ASSERT_EQ(QV_SetParametersXML(
                ao, "<Parameters><Process Mode=\"COUNTRYRECOGNITION\"/><Result Encoding=\"UTF-16\"/>"
                    "</Parameters>",
                0, nullptr),
            0);
  ASSERT_EQ(QV_Process(ao), 0);
  // The encoding of the result decides which getter may be used, and the wide one puts a byte
  // order mark before the document.
  EXPECT_EQ(QV_GetResultXML(ao, xml.data(), 16384), 1201);
  std::vector<QV_WCHAR> wxml(16384);
  ASSERT_EQ(QV_GetResultXMLW(ao, wxml.data(), 16384), 0);
  const std::u16string text(wxml.begin(), std::find(wxml.begin(), wxml.end(), 0));
  EXPECT_EQ(text[0], u'\uFEFF');
  EXPECT_NE(text.find(u"ProcessStatus=\"R0\""), std::u16string::npos);
  EXPECT_NE(text.find(u"ModeUsed=\"COUNTRYRECOGNITION\""), std::u16string::npos);
}

TEST_F(AddressObjectCallsTest, LastErrorsOfEngineAndObjectAreSeparate) {
  EXPECT_EQ(QV_SetInputAddressElement(ao, nullptr, 1, nullptr, "x"), 1000);
  // Handle 0 stands for the engine, whose last error stays 0 although a call on the object has
  // just failed.
  EXPECT_EQ(QV_GetLastError(0), 0);
  EXPECT_EQ(QV_GetLastError(ao), 1000);
}

}  // namespace
}  // namespace QV

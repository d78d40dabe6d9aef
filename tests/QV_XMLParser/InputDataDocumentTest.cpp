// InputDataDocument reading: values into the input record through
// InputAccess, the value errors at their positions, and what is ignored.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QV_XMLParser/InputDataDocument.h"
#include "QV_XMLParser/InputElementStore.h"
#include "QV_XMLParser/XmlReader.h"
#include "base/Exceptions.h"
#include "model/AddressRecord.h"
#include "support/ModelTestSupport.h"

namespace {

using namespace QV;
using QV::ModelTesting::TestRegion;
using QV::ModelTesting::Text;
using ZBRL::Exception::InvalidOperationException;
using ZBRL::Exception::XMLException;

// Checks how InputDataDocument reads XML into an address record. Parse hands the text to the
// document, which stores values through the InputAccess, and the tests read them back from the
// access or straight from the record. Region, record, access and document are members in that
// order because each is built from earlier ones. The derived InputDataErrorTest runs a table of
// refused documents and compares the message, line and column of the exception. Items and lines
// count from 1 in the access, while the record's own getters count entries from 0.
class InputDataDocumentTest : public ::testing::Test {
 protected:
  void Parse(const std::string& text) { doc.Parse(text.c_str()); }

  std::u16string ElementText(std::uint32_t element, std::uint32_t type, std::uint32_t item) {
    return Text(in.GetElementText(element, type, item));
  }
  std::u16string LineText(std::uint32_t element, std::uint32_t line) {
    return Text(in.GetLineText(element, line));
  }

  TestRegion region_;
  std::unique_ptr<AddressRecord> record_ = std::make_unique<AddressRecord>(region_.get());
  AddressRecord& r = *record_;
  InputAccess in{region_.get(), r, kEncodingUtf8, kDelimiterComma};
  InputDataDocument doc{region_.get(), in};
};

std::string Elements(const std::string& children) {
  return "<InputData><AddressElements>" + children + "</AddressElements></InputData>";
}

TEST_F(InputDataDocumentTest, ReadsAFullDocument) {
  Parse(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<InputData>\n"
      " <AddressElements>\n"
      "  <Key>K-1</Key>\n"
      "  <Country>Germany</Country>\n"
      "  <Locality>Berlin</Locality>\n"
      "  <Locality Item=\"2\">Mitte</Locality>\n"
      "  <PostalCode>10117</PostalCode>\n"
      "  <Street>Unter den Linden</Street>\n"
      "  <Number>77</Number>\n"
      "  <Building>Haus A</Building>\n"
      "  <SubBuilding>3. OG</SubBuilding>\n"
      "  <SubBuilding Item=\"2\">Raum 12</SubBuilding>\n"
      "  <DeliveryService>Postfach 1</DeliveryService>\n"
      "  <DeliveryService>Postfach 2</DeliveryService>\n"
      "  <Organization Type=\"COMPLETE\">Hotel</Organization>\n"
      "  <Organization Item=\"2\" Type=\"DEPARTMENT\">Empfang</Organization>\n"
      "  <Contact>Anna Muster</Contact>\n"
      "  <Contact Item=\"2\">Max Muster</Contact>\n"
      " </AddressElements>\n"
      " <AddressLines>\n"
      "  <DeliveryAddressLine Line=\"1\">Unter den Linden 77</DeliveryAddressLine>\n"
      "  <DeliveryAddressLine Line=\"2\">10117 Berlin</DeliveryAddressLine>\n"
      " </AddressLines>\n"
      "</InputData>\n");
  EXPECT_EQ(ElementText(kInputKey, 1, 1), u"K-1");
  EXPECT_EQ(ElementText(kInputCountry, 0, 1), u"Germany");
  // The country name is kept as text and also resolved to an index, 57 for Germany.
  EXPECT_EQ(r.GetCountryIndex(0), 57);
  EXPECT_EQ(in.ItemCount(kInputLocality), 2u);
  EXPECT_EQ(ElementText(kInputLocality, 1, 2), u"Mitte");
  // Index 1 is the entry written with Item="2", since the record counts from 0.
  EXPECT_EQ(r.GetLocalityLevelFlags(1), 2u);
  EXPECT_EQ(ElementText(kInputPostalCode, 0, 1), u"10117");
  EXPECT_EQ(in.PostalCodeFormat(1), 2u);
  // Street had no Type attribute, so the value is read back under the type used by default. That
  // number differs by element: 6 for Street, 3 for Number and Building, 0 for SubBuilding.
  EXPECT_EQ(ElementText(kInputStreet, 6, 1), u"Unter den Linden");
  EXPECT_EQ(ElementText(kInputNumber, 3, 1), u"77");
  EXPECT_EQ(ElementText(kInputBuilding, 3, 1), u"Haus A");
  EXPECT_EQ(ElementText(kInputSubBuilding, 0, 2), u"Raum 12");
  // Both DeliveryService elements lack an Item and so mean item 1. The second replaces the first,
  // which leaves one item holding "Postfach 2".
  EXPECT_EQ(in.ItemCount(kInputDeliveryService), 1u);
  EXPECT_EQ(ElementText(kInputDeliveryService, 3, 1), u"Postfach 2");
  EXPECT_EQ(ElementText(kInputOrganization, 1, 1), u"Hotel");
  // The type number follows the Type attribute: DEPARTMENT is read under 0, while COMPLETE on the
  // first item is read under 1.
  EXPECT_EQ(ElementText(kInputOrganization, 0, 2), u"Empfang");
  EXPECT_EQ(r.GetOrganizationLevelFlags(1), 2u);
  EXPECT_EQ(ElementText(kInputContact, 8, 2), u"Max Muster");
  EXPECT_EQ(in.LineCount(kInputDeliveryAddressLine), 2u);
  EXPECT_EQ(LineText(kInputDeliveryAddressLine, 2), u"10117 Berlin");
}

TEST_F(InputDataDocumentTest, ValuesAsTheyStand) {
  Parse(Elements(
      "<Street Item=\"2\">  Main\tSt\r\n </Street>"
      "<Residue>a &amp; b &#x41;&lt;</Residue>"
      "<Locality Type=\"NAME\"/>"));
  // Item 2 alone makes the count 2. Item 1 then exists as an empty entry, as the next check shows.
  EXPECT_EQ(in.ItemCount(kInputStreet), 2u);
  EXPECT_EQ(ElementText(kInputStreet, 6, 1), u"");
  // Blanks, tab, carriage return and line feed all come back unchanged; nothing is trimmed or
  // folded.
  EXPECT_EQ(ElementText(kInputStreet, 6, 2), u"  Main\tSt\r\n ");
  // References are resolved before storing: &#x41; is 65, the letter A.
  EXPECT_EQ(ElementText(kInputResidue, 1, 1), u"a & b A<");
  EXPECT_EQ(in.ItemCount(kInputLocality), 1u);  // an empty value still makes the entry
  EXPECT_EQ(ElementText(kInputLocality, 3, 1), u"");
}

TEST_F(InputDataDocumentTest, EmptyAndBlankLinesAreStored) {
  Parse(
      "<InputData><AddressLines>"
      "<RecipientLine Line=\"2\"/>"
      "<DeliveryAddressLine Line=\"3\">  \n </DeliveryAddressLine>"
      "<FormattedAddressLine Line=\"19\">last</FormattedAddressLine>"
      "</AddressLines></InputData>");
  EXPECT_EQ(in.LineCount(kInputRecipientLine), 2u);
  EXPECT_EQ(LineText(kInputRecipientLine, 2), u"");
  EXPECT_EQ(in.LineCount(kInputDeliveryAddressLine), 3u);
  // A line of nothing but white space is stored as empty, unlike the Street value in the test
  // above, which keeps its blanks.
  EXPECT_EQ(LineText(kInputDeliveryAddressLine, 3), u"");
  EXPECT_EQ(in.LineCount(kInputFormattedAddressLine), 19u);
  EXPECT_EQ(LineText(kInputFormattedAddressLine, 19), u"last");
}

TEST_F(InputDataDocumentTest, DeclaredEncodingDecidesTheConversion) {
  // The encoding name is accepted in lower case. The single byte E4 is then read as Latin-1 and
  // becomes U+00E4.
  Parse("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>" + Elements("<Street>M\xE4rz</Street>"));
  EXPECT_EQ(ElementText(kInputStreet, 6, 1), u"M\u00E4rz");
  // A second document over the same access, this time without a declaration, so the bytes C3 A4
  // are read as UTF-8. Item 2 keeps it apart from the value stored first.
  InputDataDocument again(region_.get(), in);
  again.Parse(Elements("<Street Item=\"2\">M\xC3\xA4rz</Street>").c_str());
  EXPECT_EQ(ElementText(kInputStreet, 6, 2), u"M\u00E4rz");
}

TEST_F(InputDataDocumentTest, CompleteAddressAndAddressCode) {
  Parse(
      "<InputData><AddressComplete>Hotel,Main St 1,,Springfield</AddressComplete>"
      "</InputData>");
  EXPECT_EQ(Text(in.GetAddressComplete()), u"Hotel,Main St 1,,Springfield");
  // The text has four parts between commas, but the empty one makes no line, so 3 are counted.
  EXPECT_EQ(in.LineCount(kInputFormattedAddressLine), 3u);

  // A separate record, so that the address code is checked on input that holds no complete
  // address.
  TestRegion region;
  AddressRecord record(region.get());
  InputAccess input(region.get(), record, kEncodingUtf8, kDelimiterComma);
  InputDataDocument document(region.get(), input);
  document.Parse("<InputData><AddressCode Type=\"DEU_AGS\">09162000</AddressCode></InputData>");
  // The type is stored as a number, 1 for DEU_AGS. The code itself stays text, which keeps its
  // leading zero.
  EXPECT_EQ(record.addressCodeType, 1u);
  EXPECT_EQ(Text(record.addressCode), u"09162000");
}

TEST_F(InputDataDocumentTest, TooManyLinesOnlySetTheFlag) {
  std::string text;
  // Builds 21 parts, "L1," to "L21,", two more than the 19 lines that are kept. Parse must not
  // throw here; the surplus shows only in the flag.
  for (int k = 1; k <= 21; ++k) text += "L" + std::to_string(k) + ",";
  Parse("<InputData><AddressComplete>" + text + "</AddressComplete></InputData>");
  EXPECT_TRUE(in.TooManyLines());
  EXPECT_EQ(in.LineCount(kInputFormattedAddressLine), 19u);
}

TEST_F(InputDataDocumentTest, IgnoredText) {
  // Stray text is placed before, between and after the elements. The undefined reference &bogus;
  // raises no error either, because it stands in text that is ignored.
  Parse(
      "<InputData>stray<AddressElements>\n  more &bogus; text\n"
      "<Street>S</Street>between</AddressElements>lines</InputData>after<!-- c -->");
  EXPECT_EQ(ElementText(kInputStreet, 6, 1), u"S");
  // Text after the root closed is not taken for a Province (the grammar's
  // element 0) or anything else.
  EXPECT_EQ(r.provinceEntries.Count(), 0u);
  EXPECT_EQ(in.ItemCount(kInputStreet), 1u);
}

TEST_F(InputDataDocumentTest, ParsingAgainStartsFromTheRoot) {
  Parse(Elements("<Street>A</Street>"));
  // Uses the same document object and the same record as the first parse, hence Item 2 for the new
  // value.
  Parse(Elements("<Street Item=\"2\">B</Street>"));
  EXPECT_EQ(ElementText(kInputStreet, 6, 2), u"B");
  // The second parse would be refused if the grammar state had carried over.
  EXPECT_THROW(Parse("<Street>C</Street>"), XMLException);
}

// Value errors: the reader's message, line and column.
struct ErrorCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::string text;
  // Passed to XmlReader::ErrorMessage to get the expected text, so the table need not repeat the
  // messages.
  int code;
  std::uint64_t line;
  // The search takes the first match from the start of the line, so the text must not occur
  // earlier on that line.
  const char* at;  // the text at the reported column on that line; null: column 1
};

class InputDataErrorTest : public InputDataDocumentTest,
                           public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(InputDataErrorTest, ErrorAtItsPosition) {
  const ErrorCase& c = GetParam();
  try {
    Parse(c.text);
    // Reached only when Parse returns normally. FAIL leaves the test function without throwing, so
    // the handler below is not entered.
    FAIL() << "no error";
  } catch (const XMLException& e) {
    EXPECT_STREQ(e.GetErrorMessage(), XmlReader::ErrorMessage(c.code));
    EXPECT_EQ(e.GetLineNumber(), c.line);
    std::uint64_t column = 1;
    if (c.at != nullptr) {
      // Find the line, then the text on it.
      std::size_t start = 0;
      for (std::uint64_t l = 1; l < c.line; ++l) start = c.text.find('\n', start) + 1;
      const std::size_t pos = c.text.find(c.at, start);
      ASSERT_NE(pos, std::string::npos);
      // Columns count from 1. In <Street Item="1a"> the value stands 14 characters after the line
      // start, so column 15 is expected.
      column = pos - start + 1;
    }
    EXPECT_EQ(e.GetColumn(), column);
    // The expected text is the root name in each case, even for a bad encoding, which is found
    // before the root is read.
    EXPECT_STREQ(e.GetXmlText(), "InputData");
  }
}

const std::string kHead = "<InputData>\n<AddressElements>\n";
const std::string kTail = "\n</AddressElements>\n</InputData>";
const std::string kLinesHead = "<InputData>\n<AddressLines>\n";
const std::string kLinesTail = "\n</AddressLines>\n</InputData>";

INSTANTIATE_TEST_SUITE_P(
    Codes, InputDataErrorTest,
    ::testing::Values(
        ErrorCase{"ItemWithLetter", kHead + "<Street Item=\"1a\">x</Street>" + kTail, 5, 3, "1a\""},
        ErrorCase{"EmptyItem", kHead + "<Street Type=\"NAME\" Item=\"\">x</Street>" + kTail, 5, 3,
                  "\">x"},
        ErrorCase{"StreetItem7", kHead + "<Street Item=\"7\">x</Street>" + kTail, 6, 3, "7\""},
        // Out of range shows at the Type attribute when there is one.
        ErrorCase{"ContactItem4", kHead + "<Contact Item=\"4\" Type=\"NAME\">x</Contact>" + kTail,
                  6, 3, "NAME\""},
        ErrorCase{"HugeItem", kHead + "<Key Item=\"99999999999999999999\">x</Key>" + kTail, 6, 3,
                  "9999"},
        ErrorCase{"LineOnStreet", kHead + "<Street Line=\"1\">x</Street>" + kTail, 4, 3, "Line="},
        ErrorCase{"UnknownAttribute", kHead + "<Street item=\"1\">x</Street>" + kTail, 4, 3,
                  "item="},
        ErrorCase{"ItemOnRecipientLine",
                  kLinesHead + "<RecipientLine Item=\"1\">x</RecipientLine>" + kLinesTail, 4, 3,
                  "Item="},
        ErrorCase{"AttributeOnAddressElements",
                  "<InputData>\n<AddressElements Item=\"1\">\n<Key>k</Key>" + kTail, 4, 2,
                  "Item="},
        ErrorCase{"TypeNotOfCountry", kHead + "<Country Type=\"ISO\">x</Country>" + kTail, 5, 3,
                  "ISO\""},
        ErrorCase{"OrganizationConflict",
                  kHead + "<Organization Type=\"COMPLETE\">A</Organization>\n"
                          "<Organization Type=\"NAME\">B</Organization>" + kTail,
                  7, 4, "</Organization>"},
        ErrorCase{"LineOutOfRange",
                  kLinesHead + "<DeliveryAddressLine Line=\"7\">x</DeliveryAddressLine>" +
                      kLinesTail,
                  6, 3, "7\""},
        ErrorCase{"ControlByte", kHead + "<Street>a\x01" "b</Street>" + kTail, 9, 3, "a\x01"},
        ErrorCase{"ControlInLine",
                  kLinesHead + "<RecipientLine>a\x1F</RecipientLine>" + kLinesTail, 9, 3, "a\x1F"},
        ErrorCase{"ValueTooLong", kHead + "<Street>" + std::string(256, 'a') + "</Street>" + kTail,
                  8, 3, "aaa"},
        ErrorCase{"CompleteTooLong",
                  "<InputData>\n<AddressComplete>" + std::string(4846, 'a') +
                      "</AddressComplete></InputData>",
                  8, 2, "aaa"},
        ErrorCase{"AddressCodeWithoutType",
                  "<InputData>\n<AddressCode>1</AddressCode></InputData>", 4, 1, nullptr},
        ErrorCase{"AddressCodeBadType",
                  "<InputData>\n<AddressCode Type=\"DEU_XXX\">1</AddressCode></InputData>", 4, 2,
                  "Type="},
        ErrorCase{"AddressCodeTwoAttributes",
                  "<InputData>\n<AddressCode Type=\"DEU_AGS\" Item=\"1\">1</AddressCode></InputData>",
                  4, 2, "Type="},
        ErrorCase{"AddressCodeTooLong",
                  "<InputData>\n<AddressCode Type=\"DEU_AGS\">" + std::string(256, '1') +
                      "</AddressCode></InputData>",
                  8, 2, "111"},
        ErrorCase{"UnknownElement", kHead + "<Streets>x</Streets>" + kTail, 1, 3, "Streets"},
        ErrorCase{"BadEncoding",
                  "<?xml version=\"1.0\" encoding=\"latin-9\"?>\n<InputData/>", 11, 1, "latin-9"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST_F(InputDataDocumentTest, RefusedValuesLeaveWhatCameBefore) {
  // Values are stored while parsing goes on, so Key is already in the record when Item 9 of Street
  // is refused.
  EXPECT_THROW(Parse(Elements("<Key>k</Key><Street Item=\"9\">s</Street>")), XMLException);
  EXPECT_EQ(ElementText(kInputKey, 1, 1), u"k");
  // Nothing is rolled back, but the refused element itself leaves no entry behind.
  EXPECT_EQ(in.ItemCount(kInputStreet), 0u);
}

TEST_F(InputDataDocumentTest, CompleteAfterFormattedLinesIsAnInvalidOperation) {
  try {
    // The order matters: the formatted line is stored first, and the complete address then meets
    // lines that are already there.
    Parse(
        "<InputData><AddressLines><FormattedAddressLine>a</FormattedAddressLine></AddressLines>"
        "<AddressComplete>b,c</AddressComplete></InputData>");
    FAIL() << "no exception";
  } catch (const InvalidOperationException& e) {
    EXPECT_STREQ(e.GetErrorMessage(),
                 "Attempt to fill AddressComplete although FormattedAddressLines were given");
  }
}

}  // namespace

// Parameters document: groups reset from the reference, attributes applied
// with their value rules, and every refusal with its error.

#include "QV_XMLParser/ParametersDocument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "support/ModelTestSupport.h"
#include "support/XmlDocumentBuilders.h"
#include "support/XmlTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ModelTesting::Text;
using XmlTesting::Attributes;
using XmlTesting::CatchXmlError;
using XmlTesting::EmptyElement;
using XmlTesting::ParametersXml;

// Feeds small XML texts to ParametersDocument::Parse and checks either the Parameters record it
// fills or the exception it raises. The fixture ties one document to a target and a reference
// record: an element that is present first resets its block of the target from the reference, then
// its attributes overwrite single fields. Parse takes text a test spells out, while ErrorOf
// generates a document with a single attribute and returns the XML error, if there is one. Tests
// change the records after the document has been constructed, so the reset has to read the
// reference at parse time.
class ParametersDocumentTest : public ::testing::Test {
 protected:
  // Keeps its default values unless a test changes it, so a reset block normally ends up with the
  // defaults.
  Parameters reference;
  Parameters target;
  // Declared after both records, so they are constructed before the document that points to them
  // and are destroyed after it.
  ParametersDocument document{ZBRL::GetDefaultAllocator(), {&target, &reference}};

  void Parse(const std::string& text) { document.Parse(text.c_str()); }
  // The error of a document with one element (Process, Input, Result or an
  // entry inside AddressElementStandardize) holding one attribute.
  std::optional<XmlTesting::CaughtXmlError> ErrorOf(const std::string& element,
                                                    const std::string& name,
                                                    const std::string& value) {
    // An accepted document yields an empty optional. An exception that CatchXmlError does not
    // handle, such as the one for a bad country list, needs a try block in the test instead.
    return CatchXmlError([&] { Parse(ParametersXml(element, {{name, value}})); });
  }
};

TEST_F(ParametersDocumentTest, EmptyElementResetsItsBlockFromTheReference) {
  // The fields are changed first so that a reset can be told apart from a block that was left
  // alone.
  target.Input.FormatType = 0;
  target.Input.DefaultCountryISO3 = UniString::ConstructFromText("AUT", kCharsetLatin1);
  target.Result.MaxResultCount = 3;
  Parse("<Parameters><Input/></Parameters>");
  EXPECT_EQ(target.Input.FormatType, reference.Input.FormatType);
  EXPECT_TRUE(target.Input.DefaultCountryISO3.IsEmpty());
  EXPECT_EQ(target.Result.MaxResultCount, 3);  // no Result element: untouched
}

TEST_F(ParametersDocumentTest, AttributesAreApplied) {
  // The country fields take free text: 'A&amp;B' is stored as A&B after the entity is resolved,
  // and 'deu' keeps its lower case. ForceCountryISO3='' and FormatMaxLines='0' show that an empty
  // text and a zero are legal for these fields.
  Parse("<Parameters WriteXMLBOM='NEVER' WriteXMLEncoding='UTF-8'>"
        "<Process Mode='CERTIFIED' EnrichmentSupplementaryCZ='ON' OptimizationLevel='WIDE'/>"
        "<Input Encoding='UTF-16' DefaultCountryISO3='A&amp;B' ForceCountryISO3=''/>"
        "<Result MaxResultCount='100' GlobalMaxLength='20' FormatMaxLines='0'"
        " CountryType='ISO3' CountryOfOriginISO3='deu' RangesToExpand='ALL'/>"
        "<AddressElementStandardize><Street Casing='MIXED' MaxLength='20' MaxItemCount='6'/>"
        "<Gender MaxLength='1'/></AddressElementStandardize></Parameters>");
  // The stored values are positions in the name tables, here NEVER at 1 and UTF-8 at 6, not
  // charset codes.
  EXPECT_EQ(target.WriteXMLBOM, 1);
  EXPECT_EQ(target.WriteXMLEncoding, 6);
  EXPECT_EQ(target.Process.Mode, kModeCertified);
  EXPECT_EQ(target.Process.EnrichmentSupplementaryCZ, kSwitchOn);
  EXPECT_STREQ(kOptimizationLevelNames.Name(target.Process.OptimizationLevel), "WIDE");
  EXPECT_EQ(target.Input.Encoding, 11);
  EXPECT_EQ(Text(target.Input.DefaultCountryISO3), u"A&B");
  EXPECT_EQ(target.Result.MaxResultCount, 100);
  EXPECT_EQ(target.Result.GlobalMaxLength, 20);
  EXPECT_EQ(target.Result.FormatMaxLines, 0);
  EXPECT_STREQ(kCountryTypeNames.Name(target.Result.CountryType), "ISO3");
  EXPECT_EQ(Text(target.Result.CountryOfOriginISO3), u"deu");
  EXPECT_STREQ(kRangesToExpandNames.Name(target.Result.RangesToExpand), "ALL");
  // Elements is indexed by the order of the entries in AddressElementStandardize, counted from 0:
  // Street is 9 and Gender is 23.
  EXPECT_STREQ(kCasingNames.Name(target.Elements[9].Casing), "MIXED");
  EXPECT_EQ(target.Elements[9].MaxLength, 20);
  EXPECT_EQ(target.Elements[9].MaxItemCount, 6);
  EXPECT_EQ(target.Elements[23].MaxLength, 1);
}

TEST_F(ParametersDocumentTest, ValueErrors) {
  struct Case {
    const char* element;
    const char* name;
    const char* value;
    // A null message expects the value to be accepted, any other text must match the error
    // exactly.
    const char* message;  // nullptr: accepted
  };
  const char* const kInvalid = "Attribute value invalid";
  const char* const kRange = "Attribute value not in range";
  const char* const kAttribute = "Attribute invalid";
  // The rows sit on the edges of each rule. MaxResultCount runs from 1 to 100 and tolerates
  // leading zeros, while MaxItemCount refuses "01". GlobalMaxLength runs from 20 to 1024; a number
  // outside that is "not in range" even with twenty digits, but the letter O in "2O" makes it
  // invalid. FormatMaxLines fails at 2147483648, one above the largest 32-bit signed value. Street
  // takes a MaxLength of 0 or 20 but neither 5 nor 19, whereas Number accepts 5.
  const Case cases[] = {
      {"Process", "Mode", "batch", kInvalid},
      {"Process", "Mode", "", kInvalid},
      {"Process", "Mode", "PARSE", nullptr},
      {"Result", "MaxResultCount", "0", kInvalid},
      {"Result", "MaxResultCount", "101", kInvalid},
      {"Result", "MaxResultCount", "+5", kInvalid},
      {"Result", "MaxResultCount", "00100", nullptr},
      {"Result", "GlobalMaxLength", "19", kRange},
      {"Result", "GlobalMaxLength", "1024", nullptr},
      {"Result", "GlobalMaxLength", "1025", kRange},
      {"Result", "GlobalMaxLength", "99999999999999999999", kRange},
      {"Result", "GlobalMaxLength", "2O", kInvalid},
      {"Result", "FormatMaxLines", "2147483648", kInvalid},
      {"Street", "MaxLength", "19", kInvalid},
      {"Street", "MaxLength", "0", nullptr},
      {"Street", "MaxLength", "20", nullptr},
      {"Street", "MaxLength", "", kInvalid},
      {"Street", "MaxLength", "5", kInvalid},
      {"Number", "MaxLength", "5", nullptr},
      {"Country", "MaxLength", "1", kInvalid},
      {"Gender", "MaxLength", "1024", nullptr},
      {"Gender", "MaxLength", "1025", kInvalid},
      {"Street", "MaxItemCount", "7", kInvalid},
      {"Street", "MaxItemCount", "01", kInvalid},
      {"Street", "MaxItemCount", "0", kInvalid},
      {"Country", "MaxItemCount", "4", kInvalid},
      {"FormattedAddressLine", "MaxItemCount", "19", nullptr},
      {"AddressComplete", "MaxItemCount", "1", kInvalid},
      {"Street", "Casing", "mixed", kInvalid},
      {"Street", "Mode", "BATCH", kInvalid},           // a regular name of another element
      {"Street", "DefaultCountryISO3", "X", kAttribute},  // a special one
      {"Street", "Colour", "RED", kAttribute},
      {"Process", "Casing", "UPPER", kAttribute},
      {"Process", "MaxLength", "5", kAttribute},
      {"Input", "MaxResultCount", "5", kAttribute},
      {"Result", "Mode", "BATCH", kAttribute},
      {"Parameters", "Mode", "BATCH", kAttribute},
      {"Parameters", "WriteXMLEncoding", "utf-8", kInvalid},
  };
  for (const Case& c : cases) {
    // Names the failing row, since all rows share the same assertions.
    SCOPED_TRACE(std::string(c.element) + " " + c.name + "=" + c.value);
    const auto error = ErrorOf(c.element, c.name, c.value);
    if (c.message == nullptr) {
      // The streamed message is evaluated only if the expectation fails, so the empty optional of
      // an accepted value is not dereferenced.
      EXPECT_FALSE(error) << error->message;
    } else {
      // Has to be an ASSERT: the next lines dereference the optional.
      ASSERT_TRUE(error);
      EXPECT_EQ(error->source, "Parameters");
      EXPECT_EQ(error->message, c.message);
    }
  }
}

TEST_F(ParametersDocumentTest, ErrorPositions) {
  const auto value = CatchXmlError([&] {
    Parse("<Parameters>\n\t<Process\n\t\tMode=\"batch\"/>\n</Parameters>");
  });
  ASSERT_TRUE(value);
  // Lines and columns count from 1 and a tab counts as one column. In the third line the two tabs
  // are 1 and 2, Mode is 3 to 6, the equals sign 7 and the quote 8, so the value starts at 9.
  EXPECT_EQ(value->line, 3u);
  EXPECT_EQ(value->column, 9u);
  EXPECT_EQ(value->lineText, "\t\tMode=\"batch\"/>");

  // An attribute that does not belong is shown at its name, a value out of
  // range at the value.
  const auto attribute = CatchXmlError([&] {
    Parse("<Parameters>\n<Result GlobalCasing='UPPER' Mode='BATCH'/>\n</Parameters>");
  });
  ASSERT_TRUE(attribute);
  EXPECT_EQ(attribute->message, "Attribute invalid");
  EXPECT_EQ(attribute->line, 2u);
  // GlobalCasing='UPPER' fills columns 9 to 28 and a blank follows, which puts the M of Mode at
  // 30. The valid attribute before it does not disturb the position.
  EXPECT_EQ(attribute->column, 30u);
  const auto first = CatchXmlError([&] {
    Parse("<Parameters>\n<Result CountryType='x' GlobalMaxLength='19'/>\n</Parameters>");
  });
  ASSERT_TRUE(first);
  EXPECT_EQ(first->message, "Attribute value invalid");  // the first bad attribute ends it
  EXPECT_EQ(first->column, 22u);
  const auto outOfRange = CatchXmlError([&] {
    Parse("<Parameters>\n<Result FormatType='ALL' GlobalMaxLength='19'/>\n</Parameters>");
  });
  ASSERT_TRUE(outOfRange);
  EXPECT_EQ(outOfRange->message, "Attribute value not in range");
  EXPECT_EQ(outOfRange->line, 2u);
  // The value 19 starts at 43, right after the opening quote at 42.
  EXPECT_EQ(outOfRange->column, 43u);

  // The child elements have a fixed order, with Process before Result. The column points at the
  // element name, not at its bracket: 12 characters of root tag and 9 of Result put the bracket at
  // 22 and the P at 23.
  const auto order = CatchXmlError([&] { Parse("<Parameters><Result/><Process/></Parameters>"); });
  ASSERT_TRUE(order);
  EXPECT_EQ(order->message, "Element not allowed here");
  EXPECT_EQ(order->column, 23u);

  const auto text = CatchXmlError([&] { Parse("<Parameters><Process>x</Process></Parameters>"); });
  ASSERT_TRUE(text);
  EXPECT_EQ(text->message, "Text not allowed here");
  EXPECT_EQ(text->column, 22u);

  // Casing belongs to the entries inside this element, so the element itself refuses it, and the
  // position is that of the attribute name.
  const auto standardize = CatchXmlError([&] {
    Parse("<Parameters><AddressElementStandardize Casing='UPPER'/></Parameters>");
  });
  ASSERT_TRUE(standardize);
  EXPECT_EQ(standardize->message, "Attribute invalid");
  EXPECT_EQ(standardize->column, 40u);
}

TEST_F(ParametersDocumentTest, EmptyCasingKeepsTheReferenceCasing) {
  reference.Elements[9].Casing = 5;  // UPPER
  target.Elements[9].Casing = 0;
  // Empty text is a special case for Casing; for Mode it is an invalid value. The result is 5 from
  // the reference, not the 0 the target held before.
  Parse(ParametersXml("Street", {{"Casing", ""}}));
  EXPECT_EQ(target.Elements[9].Casing, 5);
}

TEST_F(ParametersDocumentTest, TargetAsItsOwnReferenceKeepsWhatIsNotGiven) {
  Parameters engine;
  engine.Result.MaxResultCount = 7;
  engine.Input.ForceCountryISO3 = UniString::ConstructFromText("CHE", kCharsetLatin1);
  // With one record in both roles the reset copies each block onto itself, so that step must not
  // lose anything, strings included. Both blocks are named in the text below, so both go through
  // it.
  ParametersDocument own(ZBRL::GetDefaultAllocator(), {&engine, &engine});
  own.Parse("<Parameters><Input FormatType='ALL'/><Result GlobalCasing='UPPER'/></Parameters>");
  EXPECT_EQ(engine.Result.MaxResultCount, 7);
  EXPECT_EQ(Text(engine.Input.ForceCountryISO3), u"CHE");
  EXPECT_STREQ(kGlobalCasingNames.Name(engine.Result.GlobalCasing), "UPPER");
}

TEST_F(ParametersDocumentTest, DisabledCertifiedCountries) {
  Parse(ParametersXml("Process", {{"DisableCertifiedModeISO3", "DEU|FRA"}}));
  // The list becomes one flag per country index; DEU is 57 and FRA is 73.
  EXPECT_EQ(target.Process.DisableCertifiedModeISO3[57], 1);
  EXPECT_EQ(target.Process.DisableCertifiedModeISO3[73], 1);
  // The sum proves that no flag besides the two expected ones was set.
  int set = 0;
  for (std::uint8_t f : target.Process.DisableCertifiedModeISO3) set += f;
  EXPECT_EQ(set, 2);

  // Lower case and one trailing bar are accepted. The DEU flag of the previous parse is gone
  // because the Process block was reset from the reference before the new list was applied.
  Parse(ParametersXml("Process", {{"DisableCertifiedModeISO3", "aut|"}}));
  EXPECT_EQ(target.Process.DisableCertifiedModeISO3[57], 0);
  EXPECT_EQ(target.Process.DisableCertifiedModeISO3[CountryIndexFromAlpha3("AUT")], 1);

  Parse(ParametersXml("Process", {{"DisableCertifiedModeISO3", ""}}));
  for (std::uint8_t f : target.Process.DisableCertifiedModeISO3) EXPECT_EQ(f, 0);

  // Covers a wrong separator, codes that are too short, an empty item in the middle, an unknown
  // code, a leading blank and an error after three good codes. The last two literals join into the
  // single string "DEU|FRA|ITA|XX".
  for (const char* bad : {"DEU,FRA", "DE", "DEU|F", "DEU||FRA", "XYZ", " DEU", "DEU|FRA|ITA|"
                                                                          "XX"}) {
    SCOPED_TRACE(bad);
    try {
      Parse(ParametersXml("Process", {{"DisableCertifiedModeISO3", bad}}));
      ADD_FAILURE() << "accepted";
    } catch (const ZBRL::Exception::InvalidParameterException& e) {
      // A bad list is reported as an invalid parameter carrying the complete attribute value, not
      // as an XML error with a position.
      EXPECT_STREQ(e.GetParameterName(), "DisableCertifiedModeISO3");
      EXPECT_STREQ(e.GetValueText(), bad);
    }
  }

  // An overlong value is cut in the exception text: 1021 characters plus three dots make 1024.
  const std::string longList(2000, 'D');
  try {
    Parse(ParametersXml("Process", {{"DisableCertifiedModeISO3", longList}}));
    ADD_FAILURE() << "accepted";
  } catch (const ZBRL::Exception::InvalidParameterException& e) {
    EXPECT_EQ(std::string(e.GetValueText()), std::string(1021, 'D') + "...");
  }
}

}  // namespace
}  // namespace QV

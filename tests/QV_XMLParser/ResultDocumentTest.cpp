// The result XML writer: its fixed layout, what it leaves out, the escapes,
// the byte-order-mark rule and the final character filter.

#include "QV_XMLParser/ResultDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QV_XMLParser/ResultNameTables.h"
#include "QV_XMLParser/ResultTables.h"
#include "base/Allocator.h"
#include "support/ResultSourceFake.h"

namespace QV {
namespace {

using Testing::ResultSourceFake;
using Testing::Text;

constexpr std::uint32_t kStreet = ResultElementOf("Street");
constexpr std::uint32_t kNumber = ResultElementOf("Number");
constexpr std::uint32_t kCountry = ResultElementOf("Country");

// Turns a type name into the zero-based index used in the fake's item keys, since Lookup counts
// its entries from one. The result is unsigned, so a Lookup result of 0 would wrap to 4294967295
// instead of failing here.
std::uint32_t TypeOf(const NameTable& table, const char* name) {
  return table.Lookup(name, std::char_traits<char>::length(name)) - 1;
}

const char16_t kPrologue[] =
    u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n"
    u"<!-- EngineVersion=\"5.13.0.45184\" -->\n\n";

const char16_t kRootN1[] =
    u"<Result\t ProcessStatus=\"N1\"\n\t ModeUsed=\"BATCH\"\n\t Count=\"%\"\n\t "
    u"CountOverflow=\"NO\"\n\t CountryISO3=\"DEU\"\n\t PreferredScript=\"DATABASE\"\n\t "
    u"PreferredLanguage=\"DATABASE\">\n\n";

// Puts the one given character in place of the '%' in the Count attribute, so the helper serves
// only counts of one digit, 0 to 9.
std::u16string Root(char16_t count) {
  std::u16string root = kRootN1;
  root[root.find(u'%')] = count;
  return root;
}

// Apart from ResultNumber the attributes are empty. That is what a record gives when the test sets
// no data for it in the fake, so tests that do set data cannot compare against this tag.
const char16_t kResultDataTag[] =
    u"<ResultData ResultNumber=\"1\"\n\t MailabilityScore=\"\"\n\t ResultPercentage=\"\"\n\t "
    u"ElementResultStatus=\"\"\n\t ElementInputStatus=\"\"\n\t AddressResolutionCode=\"\"\n\t "
    u"ExtElementStatus=\"\"\n\t ElementRelevance=\"\"\n\t AddressType=\"\"\n\t "
    u"LanguageISO3=\"\">\n";

class ResultDocumentTest : public ::testing::Test {
 protected:
  // Members are initialised in the order of their declaration, not of this list. allocator
  // therefore has to stay declared before results and input, which are both built from it.
  ResultDocumentTest()
      : allocator(ZBRL::GetDefaultAllocator()),
        results(std::make_unique<AddressRecordList>(allocator)),
        input(allocator) {}

  // Appends a record and returns the fake's entry for it, created empty by the subscript. The
  // entry is keyed by the address of the record inside the list, so it describes that record only
  // while the record stays at that address.
  ResultSourceFake::Result& AddResult() {
    results->AppendNew();
    return source.results[&(*results)[results->Count() - 1]];
  }

  // Builds a new access object and document on each call, so a test can change parameters or the
  // fake's data and call it again. "NO" ends up in the CountOverflow attribute of the root tag.
  // The charset and the mark flag come back through the members charset and bom, which tests check
  // after the call.
  std::u16string Write(const char* processStatus = "N1") {
    ResultAccess access(*results, input, parameters, source);
    ResultDocument document(allocator, access);
    UniString out(allocator);
    document.Write(processStatus, "NO", out, charset, parameters.Result.WriteXMLBOM, bom);
    return Text(out);
  }

  // Only the result's content: everything between the ResultData tags.
  void NoOutputForms() {
    parameters.Result.AddressElements = 1;  // NONE
    parameters.Result.AddressLines = kSwitchOff;
    parameters.Result.AddressComplete = kSwitchOff;
  }

  ZBRL::Allocator* allocator;
  std::unique_ptr<AddressRecordList> results;
  AddressRecord input;
  Parameters parameters;
  ResultSourceFake source;
  // Both are filled in by the last Write call. The starting values matter only in that a test can
  // see them change, as with charset, which goes from 0 to 9 in NoResults.
  CharsetCode charset = 0;
  bool bom = false;
};

TEST_F(ResultDocumentTest, NoResults) {
  EXPECT_EQ(Write(), kPrologue + Root(u'0') + u"</Result>\n");
  // 9 is the reader's charset value for ISO-8859-1, the encoding named in the prologue. It is a
  // different numbering from parameters.Result.Encoding, where ISO-8859-1 is 15.
  EXPECT_EQ(charset, 9u);
  EXPECT_FALSE(bom);
}

TEST_F(ResultDocumentTest, AResultWithEveryOutputFormOff) {
  NoOutputForms();
  AddResult();
  EXPECT_EQ(Write(), kPrologue + Root(u'1') + kResultDataTag + u"</ResultData>\n</Result>\n");
}

// An item without text is skipped, but the items after it keep their own number. Street has two
// items and text only at index 1, so the single line says Item="2". Number shows the same with an
// item 0 that holds only blanks, which counts as empty. Country is the one element here that is
// written empty and that carries a Type.
TEST_F(ResultDocumentTest, StandardElementsLeaveOutEmptyItemsButKeepNumbers) {
  parameters.Result.AddressLines = kSwitchOff;
  parameters.Result.AddressComplete = kSwitchOff;
  ResultSourceFake::Result& r = AddResult();
  r.itemCounts[kStreet] = 2;
  r.items[{kStreet, 1, TypeOf(kResultStreetTypeNames, "COMPLETE")}] = u"High St";
  r.items[{kNumber, 0, TypeOf(kResultNumberTypeNames, "COMPLETE")}] = u"   ";
  r.items[{kNumber, 1, TypeOf(kResultNumberTypeNames, "COMPLETE")}] = u"7";
  r.itemCounts[kCountry] = 1;  // written even though empty
  r.itemCounts[ResultElementOf("Residue")] = 1;
  r.items[{ResultElementOf("Residue"), 0, TypeOf(kResultResidueTypeNames, "UNRECOGNIZED")}] =
      u"x";
  // The lines come out in the writer's own element order, Country before Street, not in the order
  // in which the test filled the fake.
  EXPECT_EQ(Write(), kPrologue + Root(u'1') + kResultDataTag +
                         u"\t<AddressElements>\n"
                         u"\t\t<Country Type=\"NAME_EN\" Item=\"1\"></Country>\n"
                         u"\t\t<Street Item=\"2\">High St</Street>\n"
                         u"\t\t<Number Item=\"2\">7</Number>\n"
                         u"\t\t<Residue Item=\"1\">x</Residue>\n"
                         u"\t</AddressElements>\n"
                         u"</ResultData>\n</Result>\n");
}

// With a count of 1 and no text at all, Key still gives two lines and SubBuilding four, one for
// each type. Building has text for one type at index 1 and no count set by the test, and gives
// just that line with Item="2".
TEST_F(ResultDocumentTest, DetailedElementsWriteEveryType) {
  parameters.Result.AddressElements = 0;  // DETAILED
  parameters.Result.AddressLines = kSwitchOff;
  parameters.Result.AddressComplete = kSwitchOff;
  ResultSourceFake::Result& r = AddResult();
  r.itemCounts[ResultElementOf("Key")] = 1;
  r.itemCounts[ResultElementOf("SubBuilding")] = 1;
  r.items[{ResultElementOf("Building"), 1,
           TypeOf(kResultBuildingTypeNames, "COMPLETE_WITH_SUBBUILDING")}] = u"Flat 3";
  EXPECT_EQ(Write(), kPrologue + Root(u'1') + kResultDataTag +
                         u"\t<AddressElements>\n"
                         u"\t\t<Key Type=\"RECORD_ID\" Item=\"1\"></Key>\n"
                         u"\t\t<Key Type=\"TRANSACTION_KEY\" Item=\"1\"></Key>\n"
                         u"\t\t<Building Type=\"COMPLETE_WITH_SUBBUILDING\" Item=\"2\">Flat 3"
                         u"</Building>\n"
                         u"\t\t<SubBuilding Type=\"COMPLETE\" Item=\"1\"></SubBuilding>\n"
                         u"\t\t<SubBuilding Type=\"NAME\" Item=\"1\"></SubBuilding>\n"
                         u"\t\t<SubBuilding Type=\"NUMBER\" Item=\"1\"></SubBuilding>\n"
                         u"\t\t<SubBuilding Type=\"DESCRIPTOR\" Item=\"1\"></SubBuilding>\n"
                         u"\t</AddressElements>\n"
                         u"</ResultData>\n</Result>\n");
}

// Only the elements are turned off, so the lines and the complete address are written under the
// default switches. The zero-based line index 0 in the fake becomes Line="1" in the text.
TEST_F(ResultDocumentTest, LinesAndCompleteAddressExceptInCountryRecognition) {
  parameters.Result.AddressElements = 1;  // NONE
  ResultSourceFake::Result& r = AddResult();
  r.lineCounts[ResultElementOf("CountrySpecificLocalityLine")] = 1;
  r.lines[{ResultElementOf("CountrySpecificLocalityLine"), 0}] = u"75001 Paris";
  r.lineCounts[ResultElementOf("FormattedAddressLine")] = 1;
  r.lines[{ResultElementOf("FormattedAddressLine"), 0}] = u"1 rue X";
  r.addressComplete = u"1 rue X";
  EXPECT_EQ(Write(), kPrologue + Root(u'1') + kResultDataTag +
                         u"\t<AddressLines>\n"
                         u"\t\t<CountrySpecificLocalityLine Line=\"1\">75001 Paris"
                         u"</CountrySpecificLocalityLine>\n"
                         u"\t\t<FormattedAddressLine Line=\"1\">1 rue X</FormattedAddressLine>\n"
                         u"\t</AddressLines>\n"
                         u"\t<AddressComplete>1 rue X</AddressComplete>\n"
                         u"</ResultData>\n</Result>\n");
  // The result data stays as it was and only the mode changes, so the absence of both blocks in
  // the second text can come only from the mode. The switches for them are still on.
  parameters.Result.ModeUsed = 4;  // COUNTRYRECOGNITION
  const std::u16string recognition = Write("R0");
  EXPECT_EQ(recognition.find(u"AddressLines"), std::u16string::npos);
  EXPECT_EQ(recognition.find(u"AddressComplete"), std::u16string::npos);
  EXPECT_NE(recognition.find(u"ModeUsed=\"COUNTRYRECOGNITION\""), std::u16string::npos);
}

TEST_F(ResultDocumentTest, EnrichmentsNotProcessedCloseOnTheSameLine) {
  NoOutputForms();
  source.switches[ResultElementOf("GeoCoding")] = true;
  AddResult();
  const std::u16string text = Write();
  // Switching on GeoCoding alone is enough for the tag to list the statuses of other enrichments
  // too, such as CAMEO. With no status set in the fake each one checked here ends in 0.
  const std::u16string expected =
      u"\t<EnrichmentData\n\t\t GeoCodingStatus=\"EGC0\"\n\t\t CAMEOStatus=\"ECO0\"";
  ASSERT_NE(text.find(expected), std::u16string::npos);
  // No values follow, so the closing tag comes directly after the '>' of the opening tag. When
  // values are present a line break stands there instead, as the next test shows.
  EXPECT_NE(text.find(u"\n\t\t SupplementaryCZStatus=\"ECZ0\"></EnrichmentData>\n</ResultData>"),
            std::u16string::npos);
}

TEST_F(ResultDocumentTest, PresentEnrichmentsWriteTheirValues) {
  NoOutputForms();
  const std::uint32_t geo = ResultElementOf("GeoCoding");
  source.switches[geo] = true;
  ResultSourceFake::Result& r = AddResult();
  // A status other than the "not processed" one makes the values appear. After that each of the
  // four types gets a line, even though only LATITUDE has text.
  r.statuses[geo] = u"EGC5";
  r.enrichmentValues[{geo, TypeOf(kResultGeoCodingTypeNames, "LATITUDE")}] = u"48.1";
  const std::u16string text = Write();
  EXPECT_NE(text.find(u"SupplementaryCZStatus=\"ECZ0\">\n"
                      u"\t\t\t<GeoCoding Type=\"COMPLETE\"></GeoCoding>\n"
                      u"\t\t\t<GeoCoding Type=\"LATITUDE\">48.1</GeoCoding>\n"
                      u"\t\t\t<GeoCoding Type=\"LONGITUDE\"></GeoCoding>\n"
                      u"\t\t\t<GeoCoding Type=\"LAT_LONG_UNIT\"></GeoCoding>\n"
                      u"\t</EnrichmentData>\n"),
            std::u16string::npos);
}

// The same six characters go through both paths. An attribute value gets references for all of
// them, including both kinds of quote. Element content replaces only '&', '<' and the control
// character, because '>' and quotes cannot end the text there. U+0001 becomes &#1; in both.
TEST_F(ResultDocumentTest, AttributesAndContentAreEscapedDifferently) {
  parameters.Result.AddressLines = kSwitchOff;
  parameters.Result.AddressComplete = kSwitchOff;
  ResultSourceFake::Result& r = AddResult();
  r.data[VarAttrOf("ElementRelevance")] = u"&<>\"'\u0001";
  r.itemCounts[kStreet] = 1;
  r.items[{kStreet, 0, TypeOf(kResultStreetTypeNames, "COMPLETE")}] = u"&<>\"'\u0001";
  const std::u16string text = Write();
  EXPECT_NE(text.find(u"ElementRelevance=\"&amp;&lt;&gt;&quot;&apos;&#1;\""),
            std::u16string::npos);
  EXPECT_NE(text.find(u"<Street Item=\"1\">&amp;&lt;>\"'&#1;</Street>"), std::u16string::npos);
}

// A character is written as a decimal reference when the writer does not pass it through for the
// chosen charset. U+00E9 is 233 and U+0100 is 256. ISO-8859-1 ends at 255, so it keeps the first
// and replaces the second, while UTF-8 keeps both and WINDOWS-1252 replaces both. The '>' and '<'
// in the patterns make the match cover the whole content of the element.
TEST_F(ResultDocumentTest, CharacterReferencesFollowTheCharset) {
  parameters.Result.AddressLines = kSwitchOff;
  parameters.Result.AddressComplete = kSwitchOff;
  ResultSourceFake::Result& r = AddResult();
  r.itemCounts[kStreet] = 1;
  r.items[{kStreet, 0, TypeOf(kResultStreetTypeNames, "COMPLETE")}] = u"\u00E9\u0100";
  const struct {
    std::int32_t encoding;
    const char16_t* street;
  } cases[] = {
      {18, u">&#233;&#256;<"},   // WINDOWS-1252
      {15, u">\u00E9&#256;<"},   // ISO-8859-1
      {6, u">\u00E9\u0100<"},    // UTF-8
  };
  for (const auto& c : cases) {
    parameters.Result.Encoding = c.encoding;
    EXPECT_NE(Write().find(c.street), std::u16string::npos) << c.encoding;
  }
}

TEST_F(ResultDocumentTest, ByteOrderMarks) {
  parameters.Result.Encoding = 6;  // UTF-8
  parameters.Result.WriteXMLBOM = 2;  // ALWAYS
  // For UTF-8 the text starts with three blanks, as many as the mark has bytes, and bom is set to
  // tell the caller about them. The mark itself is not in the text.
  EXPECT_EQ(Write().substr(0, 8), u"   <?xml");
  EXPECT_TRUE(bom);
  parameters.Result.Encoding = 11;  // UTF-16
  // In UTF-16 the mark is one ordinary code unit, so it is written straight into the text and bom
  // is false. The UTF-8 call above left bom true, so this also shows that Write clears it.
  for (std::int32_t mode : {0, 2}) {
    parameters.Result.WriteXMLBOM = mode;
    EXPECT_EQ(Write()[0], u'\uFEFF') << mode;
    EXPECT_FALSE(bom);
  }
  parameters.Result.WriteXMLBOM = 1;  // NEVER
  EXPECT_EQ(Write()[0], u'<');
}

}  // namespace
}  // namespace QV

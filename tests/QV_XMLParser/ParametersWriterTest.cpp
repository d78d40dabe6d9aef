// Parameters XML writer: the exact layout, the byte-order-mark rule, the
// character filter per charset, and reading the text back.

#include <gtest/gtest.h>

#include <string>

#include "QV_XMLParser/ParametersDocument.h"
#include "support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ModelTesting::Text;

// Writes Parameters records as XML through ParametersDocument::Write and compares the text, the
// reported charset code and the placeholder flag. WriteRecord is the common path: it copies the
// record, writes the copy and gathers the three outputs in a Written. The encoding and
// byte-order-mark arguments are positions in the name tables and steer the output independently of
// the settings stored in the record. The last test closes the loop by turning the text into bytes,
// parsing them into a new record and writing that one again.
struct Written {
  std::u16string text;
  // The charset code that Write reports, which is a different numbering from the encoding
  // argument: name 15 is reported as code 9.
  CharsetCode charset;
  bool placeholder;
};

Written WriteRecord(const Parameters& p, std::int32_t encoding, std::int32_t bom) {
  // The document takes pointers to records it may change, so the caller's const record is copied
  // first. The copy serves as both target and reference.
  Parameters copy;
  CopyParameters(copy, p);
  ParametersDocument document(ZBRL::GetDefaultAllocator(), {&copy, &copy});
  UniString out;
  Written w{};
  // Both outputs start with values that stand out, so a test notices if Write leaves one unset: 99
  // is not a charset expected here, and a flag left at true fails the cases that expect false.
  w.charset = 99;
  w.placeholder = true;
  document.Write(out, encoding, &w.charset, bom, &w.placeholder);
  w.text = Text(out);
  return w;
}

// Widens each char on its own, which is right for ASCII text such as kDefaultText. It is not a
// decoder, since a char above 0x7F may be negative.
std::u16string Widen(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// The reference layout, compared character for character: line feeds only, one attribute per line
// after two tabs and a blank, and an empty line between blocks. The standardize entries stay on
// one line each. The root element has no attributes, the first attributes of Result carry its
// byte-order-mark and encoding settings, and AddressComplete is the one entry without a
// MaxItemCount, matching the reader, which refuses that attribute there.
const char* const kDefaultText =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
    "\n"
    "<!-- EngineVersion=\"5.13.0.45184\" -->\n"
    "\n"
    "<Parameters>\n"
    "\t<Process MatchingAlternatives=\"ALL\"\n"
    "\t\t MatchingExtendedArchive=\"OFF\"\n"
    "\t\t MatchingScope=\"ALL\"\n"
    "\t\t OptimizationLevel=\"STANDARD\"\n"
    "\t\t Mode=\"BATCH\"\n"
    "\t\t DisableCertifiedModeISO3=\"\"\n"
    "\t\t EnrichmentGeoCoding=\"OFF\"\n"
    "\t\t EnrichmentGeoCodingType=\"ARRIVAL_POINT\"\n"
    "\t\t EnrichmentCAMEO=\"OFF\"\n"
    "\t\t EnrichmentCASS=\"OFF\"\n"
    "\t\t EnrichmentSERP=\"OFF\"\n"
    "\t\t EnrichmentSNA=\"OFF\"\n"
    "\t\t EnrichmentAMAS=\"OFF\"\n"
    "\t\t EnrichmentSendRight=\"OFF\"\n"
    "\t\t EnrichmentSupplementaryGB=\"OFF\"\n"
    "\t\t EnrichmentSupplementaryJP=\"OFF\"\n"
    "\t\t EnrichmentSupplementaryRS=\"OFF\"\n"
    "\t\t EnrichmentSupplementaryUS=\"OFF\"\n"
    "\t\t EnrichmentSupplementaryBR=\"OFF\"\n"
    "\t\t EnrichmentSupplementaryDE=\"OFF\"\n"
    "\t\t EnrichmentSupplementaryZA=\"OFF\"\n"
    "\t\t EnrichmentSupplementaryCH=\"OFF\"\n"
    "\t\t EnrichmentSupplementaryPL=\"OFF\"\n"
    "\t\t EnrichmentSupplementaryFR=\"OFF\"\n"
    "\t\t EnrichmentSupplementaryAT=\"OFF\"\n"
    "\t\t EnrichmentSupplementaryBE=\"OFF\"\n"
    "\t\t EnrichmentSupplementaryRU=\"OFF\"\n"
    "\t\t EnrichmentSupplementaryKR=\"OFF\"\n"
    "\t\t EnrichmentSupplementaryIT=\"OFF\"\n"
    "\t\t EnrichmentSupplementaryES=\"OFF\"\n"
    "\t\t EnrichmentSupplementaryCZ=\"OFF\"/>\n"
    "\n"
    "\t<Input Encoding=\"ISO-8859-1\"\n"
    "\t\t FormatType=\"ALL\"\n"
    "\t\t FormatDelimiter=\"CRLF\"\n"
    "\t\t FormatAddressComplete=\"FORMATTED_ADDRESS_LINE\"\n"
    "\t\t FormatWithCountry=\"OFF\"\n"
    "\t\t DefaultCountryISO3=\"\"\n"
    "\t\t ForceCountryISO3=\"\"/>\n"
    "\n"
    "\t<Result WriteXMLBOM=\"IF_NECESSARY\"\n"
    "\t\t Encoding=\"ISO-8859-1\"\n"
    "\t\t MaxResultCount=\"20\"\n"
    "\t\t FormatType=\"ALL\"\n"
    "\t\t FormatDelimiter=\"CRLF\"\n"
    "\t\t FormatWithCountry=\"OFF\"\n"
    "\t\t FormatMaxLines=\"19\"\n"
    "\t\t CountryType=\"NAME_EN\"\n"
    "\t\t CountryOfOriginISO3=\"\"\n"
    "\t\t PreferredScript=\"DATABASE\"\n"
    "\t\t PreferredLanguage=\"DATABASE\"\n"
    "\t\t AddressElements=\"STANDARD\"\n"
    "\t\t AddressLines=\"ON\"\n"
    "\t\t AddressComplete=\"ON\"\n"
    "\t\t GlobalCasing=\"NATIVE\"\n"
    "\t\t GlobalMaxLength=\"1024\"\n"
    "\t\t GlobalPreferredDescriptor=\"DATABASE\"\n"
    "\t\t ElementAbbreviation=\"OFF\"\n"
    "\t\t AliasStreet=\"OFFICIAL\"\n"
    "\t\t AliasLocality=\"OFFICIAL\"\n"
    "\t\t DualAddressPriority=\"POSTAL_ADMIN\"\n"
    "\t\t StandardizeInvalidAddresses=\"OFF\"\n"
    "\t\t RangesToExpand=\"NONE\"\n"
    "\t\t FlexibleRangeExpansion=\"ON\"/>\n"
    "\n"
    "\t<AddressElementStandardize>\n"
    "\t\t<RecipientLine Casing=\"NOCHANGE\" MaxLength=\"0\" MaxItemCount=\"6\"/>\n"
    "\t\t<DeliveryAddressLine Casing=\"NOCHANGE\" MaxLength=\"0\" MaxItemCount=\"6\"/>\n"
    "\t\t<CountrySpecificLocalityLine Casing=\"NOCHANGE\" MaxLength=\"0\" MaxItemCount=\"6\"/>\n"
    "\t\t<FormattedAddressLine Casing=\"NOCHANGE\" MaxLength=\"0\" MaxItemCount=\"19\"/>\n"
    "\t\t<AddressComplete Casing=\"GLOBAL\" MaxLength=\"0\"/>\n"
    "\t\t<Country Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"3\"/>\n"
    "\t\t<Locality Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"6\"/>\n"
    "\t\t<PostalCode Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"3\"/>\n"
    "\t\t<Province Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"6\"/>\n"
    "\t\t<Street Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"6\"/>\n"
    "\t\t<Number Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"6\"/>\n"
    "\t\t<Building Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"6\"/>\n"
    "\t\t<SubBuilding Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"6\"/>\n"
    "\t\t<DeliveryService Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"3\"/>\n"
    "\t\t<Organization Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"3\"/>\n"
    "\t\t<Department Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"3\"/>\n"
    "\t\t<Contact Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"3\"/>\n"
    "\t\t<FirstName Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"3\"/>\n"
    "\t\t<MiddleName Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"3\"/>\n"
    "\t\t<LastName Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"3\"/>\n"
    "\t\t<Title Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"3\"/>\n"
    "\t\t<Function Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"3\"/>\n"
    "\t\t<Salutation Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"3\"/>\n"
    "\t\t<Gender Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"3\"/>\n"
    "\t\t<Residue Casing=\"GLOBAL\" MaxLength=\"0\" MaxItemCount=\"6\"/>\n"
    "\t</AddressElementStandardize>\n"
    "</Parameters>\n";

// Byte-order-mark settings as positions in their name table.
constexpr std::int32_t kIfNecessary = 0;
constexpr std::int32_t kNever = 1;
constexpr std::int32_t kAlways = 2;
// Encodings are also given as positions in a name table. Write translates them into charset codes:
// 15 becomes 9, 6 becomes 4 and 11 becomes 3.
constexpr std::int32_t kLatin1Name = 15;
constexpr std::int32_t kUtf8Name = 6;
constexpr std::int32_t kUtf16Name = 11;
constexpr std::int32_t kWindows1252Name = 18;

TEST(ParametersWriterTest, DefaultRecordInTheExactLayout) {
  const Written w = WriteRecord(Parameters(), kLatin1Name, kIfNecessary);
  EXPECT_EQ(w.text, Widen(kDefaultText));
  EXPECT_EQ(w.charset, 9u);
  EXPECT_FALSE(w.placeholder);
}

TEST(ParametersWriterTest, ByteOrderMarkRule) {
  struct Case {
    std::int32_t encoding;
    std::int32_t bom;
    const char16_t* start;
    bool placeholder;
    CharsetCode charset;
  };
  // UTF-16 gets a real U+FEFF unless the setting is NEVER. The other two encodings get no mark in
  // the text: ALWAYS produces three blanks and raises the placeholder flag, and the other settings
  // produce nothing. All records here are defaults, so the encoding in the XML header follows the
  // argument and not the record's own ISO-8859-1.
  const Case cases[] = {
      {kUtf16Name, kIfNecessary, u"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-16\"?>", false, 3},
      {kUtf16Name, kAlways, u"\uFEFF<?xml", false, 3},
      {kUtf16Name, kNever, u"<?xml", false, 3},
      {kUtf8Name, kAlways, u"   <?xml version=\"1.0\" encoding=\"UTF-8\"?>", true, 4},
      {kUtf8Name, kIfNecessary, u"<?xml", false, 4},
      {kLatin1Name, kAlways, u"   <?xml", true, 9},
      {kLatin1Name, kNever, u"<?xml", false, 9},
  };
  for (const Case& c : cases) {
    // Combines both inputs into one readable number, for example 112 for UTF-16 with ALWAYS.
    SCOPED_TRACE(c.encoding * 10 + c.bom);
    const Written w = WriteRecord(Parameters(), c.encoding, c.bom);
    // Only the beginning is compared, since the rest of the text does not matter to this rule.
    EXPECT_EQ(w.text.substr(0, std::u16string(c.start).size()), c.start);
    EXPECT_EQ(w.placeholder, c.placeholder);
    EXPECT_EQ(w.charset, c.charset);
  }
}

TEST(ParametersWriterTest, ValuesAreEscapedAndFilteredByCharset) {
  Parameters p;
  // Seven units: three that need escaping in an attribute, two plain letters, one Latin-1
  // character and one outside Latin-1.
  p.Input.DefaultCountryISO3 = UniString::ConstructFromUnitsCounted(u"A&B\"<\u00E9\u4E2D", 7);
  const std::u16string latin1 = WriteRecord(p, kLatin1Name, kIfNecessary).text;
  // U+4E2D does not exist in ISO-8859-1 and becomes the decimal reference 20013, while U+00E9 is
  // written directly.
  EXPECT_NE(latin1.find(u"DefaultCountryISO3=\"A&amp;B&quot;&lt;\u00E9&#20013;\""),
            std::u16string::npos);
  const std::u16string utf8 = WriteRecord(p, kUtf8Name, kIfNecessary).text;
  EXPECT_NE(utf8.find(u"DefaultCountryISO3=\"A&amp;B&quot;&lt;\u00E9\u4E2D\""),
            std::u16string::npos);
  // For windows-1252 the writer also turns U+00E9 into a reference, 233 in decimal.
  const std::u16string cp1252 = WriteRecord(p, kWindows1252Name, kIfNecessary).text;
  EXPECT_NE(cp1252.find(u"DefaultCountryISO3=\"A&amp;B&quot;&lt;&#233;&#20013;\""),
            std::u16string::npos);
}

TEST(ParametersWriterTest, DisabledCountriesInCountryIndexOrder) {
  Parameters p;
  // The flags are set in reverse on purpose. The writer walks the array by index, so 57 (DEU)
  // comes out before 73 (FRA).
  p.Process.DisableCertifiedModeISO3[73] = 1;
  p.Process.DisableCertifiedModeISO3[57] = 1;
  const std::u16string text = WriteRecord(p, kLatin1Name, kIfNecessary).text;
  EXPECT_NE(text.find(u"DisableCertifiedModeISO3=\"DEU|FRA\""), std::u16string::npos);
}

TEST(ParametersWriterTest, WrittenTextReadsBackToTheSameRecord) {
  // The values are chosen to differ from the defaults and partly to sit on the reader's limits:
  // 2147483647 lines, a global length of 20 and an element length of 1024. The strings contain
  // markup characters and one character that ISO-8859-1 can only carry as a reference.
  Parameters p;
  p.WriteXMLBOM = kAlways;
  p.Process.Mode = kModeCertified;
  p.Process.DisableCertifiedModeISO3[CountryIndexFromAlpha3("AUT")] = 1;
  p.Process.EnrichmentSupplementaryPL = kSwitchOn;
  p.Input.WriteXMLBOM = kNever;
  p.Input.FormatDelimiter = 4;
  p.Input.ForceCountryISO3 = UniString::ConstructFromText("<x & 'y'>", kCharsetLatin1);
  p.Result.WriteXMLBOM = kAlways;
  p.Result.MaxResultCount = 99;
  p.Result.FormatMaxLines = 2147483647;
  p.Result.CountryOfOriginISO3 = UniString::ConstructFromUnitsCounted(u"\u00C5\u4E2D", 2);
  p.Result.GlobalMaxLength = 20;
  // The three values are casing, maximum length and maximum item count, here for Street and then
  // for Gender.
  p.Elements[9] = {5, 1024, 1};
  p.Elements[23] = {0, 3, 2};
  const Written first = WriteRecord(p, kLatin1Name, kIfNecessary);

  // Parse reads bytes, so the UTF-16 units are narrowed one by one. In ISO-8859-1 each byte equals
  // the code of its character, which makes the cast exact for units below 0x100.
  std::string bytes;
  for (char16_t u : first.text) {
    ASSERT_LT(u, 0x100);  // ISO-8859-1 output holds only Latin-1 characters
    bytes.push_back(static_cast<char>(u));
  }
  // A new record that is its own reference, so whatever the text leaves out stays at its default.
  Parameters back;
  ParametersDocument reader(ZBRL::GetDefaultAllocator(), {&back, &back});
  reader.Parse(bytes.c_str());
  // The root settings and the Input block's WriteXMLBOM are not written.
  EXPECT_EQ(back.WriteXMLBOM, Parameters().WriteXMLBOM);
  EXPECT_EQ(back.Input.WriteXMLBOM, Parameters().Input.WriteXMLBOM);
  EXPECT_EQ(Text(back.Result.CountryOfOriginISO3), u"\u00C5\u4E2D");
  back.WriteXMLBOM = p.WriteXMLBOM;
  back.Input.WriteXMLBOM = p.Input.WriteXMLBOM;
  // Equality is judged by writing both records again. UTF-8 is used this time, so the strings are
  // compared as characters and not as references.
  EXPECT_EQ(WriteRecord(back, kUtf8Name, kIfNecessary).text,
            WriteRecord(p, kUtf8Name, kIfNecessary).text);
}

}  // namespace
}  // namespace QV

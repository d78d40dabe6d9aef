// The engine information document.

#include "QV_XMLParser/GetConfigDocument.h"

#include <gtest/gtest.h>

#include <string>

#include "base/HeapManager.h"
#include "support/ResultSourceFake.h"
#include "support/XmlTestSupport.h"

namespace QV {
namespace {

using Testing::Text;

// Checks the engine information document in both directions: settings written out as XML text, and
// XML text parsed against the allowed elements. The fixture owns the heap and the settings, and
// its Write builds a new document over them for each call, so tests change the settings first and
// then compare the text. The charset and byte-order-mark results stay in the fixture for later
// checks. The constant here is the General element expected for untouched settings.
const char16_t kGeneral[] =
    u"<GetConfig>\n"
    u"\t<General EngineVersion=\"5.13.0.45184\"\n\t\t AMASVersion=\"5.12.0\"\n"
    u"\t\t CASSVersion=\"05.08.00.N\"\n\t\t SERPVersion=\"5.12.0\"\n"
    u"\t\t SendRightVersion=\"5.12.0\"\n\t\t SNAVersion=\"5.12.0\"\n"
    u"\t\t WriteXMLBOM=\"IF_NECESSARY\"\n\t\t WriteXMLEncoding=\"ISO-8859-1\"\n"
    u"\t\t CacheSize=\"LARGE\"\n\t\t MaxThreadCount=\"1\"\n\t\t MaxAddressObjectCount=\"1\"\n"
    u"\t\t MaxMemoryUsageMB=\"100\"\n\t\t MaxResultCount=\"20\"\n"
    u"\t\t PreloadingMethod=\"MAP\"/>\n\n";

class GetConfigDocumentTest : public ::testing::Test {
 protected:
  std::u16string Write(std::uint32_t encoding = 15, std::uint32_t bomMode = 0) {
    GetConfigDocument document(&heap, settings);
    UniString out(&heap);
    document.Write(out, encoding, charset, bomMode, bom);
    return Text(out);
  }

  // Declared before the settings, which keep to this heap: members are built in this order and
  // destroyed in reverse, so the heap outlives them.
  ZBRL::HeapManager heap{1 << 20, "Pre init"};
  EngineSettings settings{&heap};
  CharsetCode charset = 0;
  bool bom = false;
};

TEST_F(GetConfigDocumentTest, EmptyListsWriteOnlyTheGeneralElement) {
  EXPECT_EQ(Write(), std::u16string(u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n"
                                    u"<!-- EngineVersion=\"5.13.0.45184\" -->\n\n") +
                         kGeneral + u"</GetConfig>\n");
  // Encoding 15, the default of Write, is reported as charset 9, so the two numberings must not be
  // mixed.
  EXPECT_EQ(charset, 9u);
}

TEST_F(GetConfigDocumentTest, SupportAndDatabaseEntriesWithEscapes) {
  // Append returns the index of the new entry, and the outer subscript turns it into a reference
  // to that entry.
  EnrichmentSupportRecord& support = settings.enrichmentSupport[settings.enrichmentSupport.Append()];
  support.country = 224;  // USA
  support.text.AssignLatin1("FULL<", 5);
  DatabaseInfo& db = settings.databases[settings.databases.Append()];
  db.country = 73;  // FRA
  // The length 9 counts the characters after C++ escapes: five for /srv/, two quotes and two
  // letters.
  db.Path.AssignLatin1("/srv/\"db\"", 9);
  const std::u16string text = Write();
  EXPECT_NE(text.find(u"<EnrichmentSupportInfo CountryISO3=\"USA\"\n\t\t Type=\"CERTIFIED\">"
                      u"FULL&lt;</EnrichmentSupportInfo>\n\n"),
            std::u16string::npos);
  // Only country and Path were set, so the other attributes show the values of a fresh entry. In
  // an attribute the quote becomes &quot;.
  EXPECT_NE(text.find(u"<DataBase CountryISO3=\"FRA\"\n\t\t Type=\"BATCH_INTERACTIVE\"\n"
                      u"\t\t Path=\"/srv/&quot;db&quot;\"\n\t\t Status=\"NOT_FOUND\"\n"
                      u"\t\t Size=\"0\"\n\t\t Version=\"\"\n\t\t ReleaseDate=\"\"\n"
                      u"\t\t DataDate=\"\"\n\t\t Encoding=\"NATIVE\"\n"
                      u"\t\t PreloadingType=\"NONE\"\n\t\t PreloadingSize=\"0\"/>\n\n"
                      u"</GetConfig>\n"),
            std::u16string::npos);
}

TEST_F(GetConfigDocumentTest, Utf16GetsAByteOrderMark) {
  const std::u16string text = Write(11, 0);  // UTF-16, IF_NECESSARY
  EXPECT_EQ(text[0], u'\uFEFF');
  EXPECT_EQ(charset, 3u);
}

TEST_F(GetConfigDocumentTest, ReadingOnlyChecksTheElements) {
  settings.databases.Append();
  const std::u16string text = Write(6);  // UTF-8, ASCII content
  // Copying each 16-bit unit into one char gives valid UTF-8 only while the text is pure ASCII.
  const std::string bytes(text.begin(), text.end());
  GetConfigDocument document(&heap, settings);
  EXPECT_FALSE(XmlTesting::CatchXmlError([&] { document.Parse(bytes.c_str()); }).has_value());
  // The one entry appended above was also in the parsed text. A count of 2 would mean that Parse
  // had added it again.
  EXPECT_EQ(settings.databases.Count(), 1u);  // nothing stored
  const struct {
    const char* text;
    // Printed when a case fails, and not compared with the text of the error.
    const char* message;
  } cases[] = {
      {"<GetConfig><Other/></GetConfig>", "unknown"},
      {"<GetConfig><DataBase/><General/></GetConfig>", "misplaced"},
      {"<GetConfig a=\"1\"><General/></GetConfig>", "attribute"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(XmlTesting::CatchXmlError([&] { document.Parse(c.text); }).has_value())
        << c.message;
  }
}

}  // namespace
}  // namespace QV

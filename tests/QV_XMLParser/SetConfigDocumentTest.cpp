// SetConfig document: settings and database entries read into
// EngineSettings, and every refusal with its reader error and position.

#include "QV_XMLParser/SetConfigDocument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"
#include "support/XmlDocumentBuilders.h"
#include "support/XmlTestSupport.h"

namespace QV {
namespace {

using ModelTesting::TestRegion;
using ModelTesting::Text;
using XmlTesting::Attributes;
using XmlTesting::CatchXmlError;
using XmlTesting::SetConfigXml;

// Parsing runs from document through builder into settings, and each is built from a member above
// it, so the order of declaration matters. Destruction goes the other way round, which lets
// settings and document return their memory while heap still exists.
class SetConfigDocumentTest : public ::testing::Test {
 protected:
  TestRegion heap;
  EngineSettings settings{heap.get()};
  SetConfigBuilder builder{settings};
  SetConfigDocument document{heap.get(), builder};

  void Parse(const std::string& text) { document.Parse(text.c_str()); }
  // The reader error of a document whose General holds one attribute.
  std::optional<XmlTesting::CaughtXmlError> GeneralError(const std::string& name,
                                                         const std::string& value) {
    return CatchXmlError([&] { Parse(SetConfigXml({{name, value}})); });
  }
  std::optional<XmlTesting::CaughtXmlError> DatabaseError(const std::string& name,
                                                          const std::string& value) {
    return CatchXmlError([&] { Parse(SetConfigXml({}, {{{name, value}}})); });
  }
};

TEST_F(SetConfigDocumentTest, MinimalDocumentKeepsEveryDefault) {
  Parse("<SetConfig><General/></SetConfig>");
  EXPECT_EQ(Text(settings.EngineVersion), u"5.13.0.45184");
  EXPECT_EQ(Text(settings.CASSVersion), u"05.08.00.N");
  EXPECT_EQ(Text(settings.SNAVersion), u"5.12.0");
  EXPECT_EQ(settings.WriteXMLBOM, kBomIfNecessary);
  EXPECT_EQ(settings.WriteXMLEncoding, 15);
  EXPECT_EQ(settings.CacheSize, kCacheLarge);
  EXPECT_EQ(settings.MaxThreadCount, 1u);
  EXPECT_EQ(settings.MaxAddressObjectCount, 1u);
  EXPECT_EQ(settings.MaxMemoryUsageMB, 100u);
  EXPECT_EQ(settings.MaxResultCount, 20u);
  EXPECT_EQ(settings.PreloadingMethod, kPreloadMap);
  EXPECT_EQ(settings.databases.Count(), 0u);
}

// The numbers sit on the edges of their ranges: 1024 threads and 102400 address objects are the
// largest accepted, and 0 is allowed for memory. PreloadingType and Type are accepted on General
// as well, but they create no database entry.
TEST_F(SetConfigDocumentTest, GeneralAttributesAreStored) {
  Parse(SetConfigXml({{"MaxThreadCount", "1024"},
                      {"MaxAddressObjectCount", "102400"},
                      {"MaxMemoryUsageMB", "0"},
                      {"MaxResultCount", "85"},
                      {"CacheSize", "SMALL"},
                      {"PreloadingMethod", "LOAD"},
                      {"WriteXMLBOM", "ALWAYS"},
                      {"WriteXMLEncoding", "UTF-8"},
                      {"PreloadingType", "FULL"},
                      {"Type", "CERTIFIED"}}));
  EXPECT_EQ(settings.MaxThreadCount, 1024u);
  EXPECT_EQ(settings.MaxAddressObjectCount, 102400u);
  EXPECT_EQ(settings.MaxMemoryUsageMB, 0u);
  EXPECT_EQ(settings.MaxResultCount, 85u);
  EXPECT_EQ(settings.CacheSize, kCacheSmall);
  EXPECT_EQ(settings.PreloadingMethod, kPreloadLoad);
  EXPECT_EQ(settings.WriteXMLBOM, kBomAlways);
  EXPECT_EQ(settings.WriteXMLEncoding, 6);  // UTF-8 in the charset-name table
  EXPECT_EQ(settings.databases.Count(), 0u);

  // 100 is the highest result count, and 4294967295 is the largest value that fits in 32 bits.
  Parse(SetConfigXml({{"MaxResultCount", "100"}, {"MaxMemoryUsageMB", "4294967295"}}));
  EXPECT_EQ(settings.MaxResultCount, 100u);
  EXPECT_EQ(settings.MaxMemoryUsageMB, 4294967295u);
}

// Some values are one step outside the range, such as 1025 or 101. Others would be in range but
// have a form that is refused: a sign, a trailing blank, or leading zeros as in "007". 4294967296
// would wrap to 0 in 32 bits, which is a valid memory setting, and the twenty nines do not even
// fit in 64 bits, so overflow has to be noticed while reading. Keywords must match in case.
TEST_F(SetConfigDocumentTest, GeneralValuesRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"MaxThreadCount", "1025"},       {"MaxThreadCount", "0"},
      {"MaxThreadCount", "+4"},         {"MaxThreadCount", ""},
      {"MaxThreadCount", "4 "},         {"MaxAddressObjectCount", "102401"},
      {"MaxMemoryUsageMB", "4294967296"}, {"MaxMemoryUsageMB", "99999999999999999999"},
      {"MaxResultCount", "0"},          {"MaxResultCount", "101"},
      {"MaxResultCount", "007"},        {"CacheSize", "small"},
      {"PreloadingMethod", "COPY"},     {"WriteXMLBOM", "YES"},
      {"WriteXMLEncoding", "utf-8"},    {"PreloadingType", "ALL"},
      {"Type", "BATCH"},
  };
  for (const auto& [name, value] : cases) {
    SCOPED_TRACE(std::string(name) + "=" + value);
    const auto error = GeneralError(name, value);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->source, "SetConfig");
    EXPECT_EQ(error->message, "Attribute value invalid");
    EXPECT_EQ(error->line, 3u);
    // At the value: after '\t<General ', the name, '="'.
    EXPECT_EQ(error->column, 2 + 9 + std::string(name).size() + 2);
  }
}

// An unknown name is reported at the name itself, column 2 + 9 = 11, and with another message than
// a bad value. Path and CountryISO3 are refused here although a DataBase accepts them, so the set
// of names depends on the element. Names must match in case too.
TEST_F(SetConfigDocumentTest, GeneralNamesRefused) {
  for (const char* name : {"Path", "CountryISO3", "Status", "Encoding", "EngineVersion",
                           "maxThreadCount", "Unknown"}) {
    SCOPED_TRACE(name);
    const auto error = GeneralError(name, "1");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "Attribute invalid");
    EXPECT_EQ(error->line, 3u);
    EXPECT_EQ(error->column, 11u);
  }
}

TEST_F(SetConfigDocumentTest, DatabaseEntries) {
  Parse(SetConfigXml({}, {{},
                          {{"CountryISO3", "all"}, {"Type", "CERTIFIED"}, {"Path", "/srv/db"},
                           {"PreloadingType", "FULL"}},
                          {{"CountryISO3", "FRA"}, {"CacheSize", "NONE"}},
                          {{"CountryISO3", "at"}, {"PreloadingType", "PARTIAL"}},
                          {{"CountryISO3", "Germany"}, {"Path", "C:\\data &amp; &#xE9;"}}}));
  // Entries are kept in document order, and the one without attributes counts as well.
  ASSERT_EQ(settings.databases.Count(), 5u);
  const DatabaseInfo& plain = settings.databases[0];
  // An entry without CountryISO3 gets country 57, the same index that the name "Germany" gives in
  // the last entry.
  EXPECT_EQ(plain.country, 57);
  EXPECT_EQ(plain.type, kDatabaseBatchInteractive);
  EXPECT_EQ(plain.Status, kDatabaseStatusNotFound);
  EXPECT_EQ(plain.Encoding, kDatabaseEncodingNative);
  EXPECT_EQ(plain.PreloadingType, kPreloadingNone);
  EXPECT_TRUE(plain.Path.IsEmpty());

  const DatabaseInfo& all = settings.databases[1];
  // "all" has index 0, which here comes from the keyword and is not the default for a missing
  // attribute.
  EXPECT_EQ(all.country, 0);
  EXPECT_EQ(all.type, kDatabaseCertified);
  EXPECT_EQ(Text(all.Path), u"/srv/db");
  EXPECT_EQ(all.PreloadingType, kPreloadingFull);

  EXPECT_EQ(settings.databases[2].country, 73);
  EXPECT_EQ(settings.CacheSize, kCacheLarge);  // a DataBase's CacheSize changes nothing
  EXPECT_EQ(settings.databases[3].country, 16);  // AUT, from its alpha-2 code
  EXPECT_EQ(settings.databases[3].PreloadingType, kPreloadingPartial);
  // CountryISO3 takes more than alpha-3 codes: this entry was given by country name and the one
  // before it by a lower-case alpha-2 code.
  EXPECT_EQ(settings.databases[4].country, 57);
  EXPECT_EQ(Text(settings.databases[4].Path), u"C:\\data & \u00E9");
}

// CacheSize, WriteXMLEncoding, WriteXMLBOM and PreloadingMethod are accepted names on a DataBase,
// and their values are still checked there. An empty CountryISO3 is refused, unlike a missing one,
// which falls back to the default.
TEST_F(SetConfigDocumentTest, DatabaseValuesRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"CountryISO3", "XYZ"},     {"CountryISO3", ""},       {"Type", "batch_interactive"},
      {"PreloadingType", "SOME"}, {"CacheSize", "HUGE"},     {"WriteXMLEncoding", "latin-9"},
      {"WriteXMLBOM", ""},        {"PreloadingMethod", "map"},
  };
  for (const auto& [name, value] : cases) {
    SCOPED_TRACE(std::string(name) + "=" + value);
    const auto error = DatabaseError(name, value);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "Attribute value invalid");
    EXPECT_EQ(error->line, 4u);
    // The tag name is one character longer than General, hence 10. For CountryISO3, 11 characters
    // long, the value is in column 2 + 10 + 11 + 2 = 25.
    EXPECT_EQ(error->column, 2 + 10 + std::string(name).size() + 2);
  }
  // MaxResultCount and MaxThreadCount are valid on General only. The error points at the name,
  // column 2 + 10 = 12.
  for (const char* name : {"ISO3", "MaxResultCount", "MaxThreadCount", "Status"}) {
    SCOPED_TRACE(name);
    const auto error = DatabaseError(name, "1");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "Attribute invalid");
    EXPECT_EQ(error->column, 12u);
  }
}

TEST_F(SetConfigDocumentTest, ValuesAreReadAsLatin1WhateverTheDeclaredEncoding) {
  // The declaration names UTF-8, yet the two bytes of a UTF-8 "\u00E9" stay
  // two Latin-1 characters; references are decoded in CountryISO3 as in Path.
  Parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SetConfig><General/>"
        "<DataBase CountryISO3=\"&#70;r&#x61;\" Path=\"/srv/\xC3\xA9\"/></SetConfig>");
  EXPECT_EQ(document.Reader().charset, kCharsetUtf8);
  ASSERT_EQ(settings.databases.Count(), 1u);
  // The references decode to "Fra", which finds the same country as "FRA", so the case of the code
  // does not matter.
  EXPECT_EQ(settings.databases[0].country, 73);
  EXPECT_EQ(Text(settings.databases[0].Path), u"/srv/\u00C3\u00A9");
}

TEST_F(SetConfigDocumentTest, PathThatTheFilePathCannotCarryIsRefused) {
  // A character above U+00FF would become '_' in the 8-bit path: another
  // directory would be opened.
  for (const char* path : {"/srv/&#x4E2D;db", "/srv/&#8364;", "/srv/&#x1F600;"}) {
    SCOPED_TRACE(path);
    const auto error = DatabaseError("Path", path);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "Attribute value invalid");
    // The refused path stops the entry from being added at all, so no database with an empty or
    // shortened path is left behind.
    EXPECT_EQ(settings.databases.Count(), 0u);
  }
  // The limit itself is accepted and one character more is refused, so a path that is too long is
  // reported and not cut off.
  const std::string longest(kMaxDatabaseDirectoryLength, 'd');
  Parse(SetConfigXml({}, {{{"Path", longest}}}));
  ASSERT_EQ(settings.databases.Count(), 1u);
  EXPECT_EQ(settings.databases[0].Path.GetUnitLength(), kMaxDatabaseDirectoryLength);

  const auto error = DatabaseError("Path", longest + "d");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message, "Attribute value invalid");
}

TEST_F(SetConfigDocumentTest, TextIsNotAllowed) {
  const auto error = CatchXmlError([&] {
    Parse("<SetConfig>\n<General/>\n  oops\n</SetConfig>");
  });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message, "Text not allowed here");
  EXPECT_EQ(error->line, 2u);
  EXPECT_EQ(error->column, 11u);  // the text begins right after the markup
  // White space between elements is fine.
  Parse("<SetConfig>\n\t<General>  </General>\n</SetConfig>");
}

// Attributes take effect one by one as they are read, with no rollback. MaxThreadCount is stored
// before CacheSize fails, and the parse ends before the DataBase is reached.
TEST_F(SetConfigDocumentTest, WhatWasStoredBeforeAnErrorStays) {
  const auto error = CatchXmlError([&] {
    Parse(SetConfigXml({{"MaxThreadCount", "8"}, {"CacheSize", "HUGE"}},
                       {{{"CountryISO3", "FRA"}}}));
  });
  ASSERT_TRUE(error);
  EXPECT_EQ(settings.MaxThreadCount, 8u);
  EXPECT_EQ(settings.databases.Count(), 0u);

  const auto second = CatchXmlError([&] {
    Parse(SetConfigXml({}, {{{"CountryISO3", "FRA"}}, {{"CountryISO3", "XYZ"}}}));
  });
  ASSERT_TRUE(second);
  // The entry for FRA was complete when XYZ failed and is kept. The failing entry itself is not in
  // the list.
  ASSERT_EQ(settings.databases.Count(), 1u);
  EXPECT_EQ(settings.databases[0].country, 73);
}

// A new parse empties the database list first. Otherwise the count after the second document would
// be 3.
TEST_F(SetConfigDocumentTest, SecondParseKeepsOnlyItsOwnDatabases) {
  Parse(SetConfigXml({}, {{{"CountryISO3", "FRA"}}, {{"CountryISO3", "DEU"}}}));
  ASSERT_EQ(settings.databases.Count(), 2u);
  Parse(SetConfigXml({}, {{{"CountryISO3", "AUT"}}}));
  ASSERT_EQ(settings.databases.Count(), 1u);
  EXPECT_EQ(settings.databases[0].country, CountryIndexFromAlpha3("AUT"));
}

TEST_F(SetConfigDocumentTest, EveryBlockGoesBackToTheHeap) {
  // The fixture's own settings, builder and document already exist on this heap, so this also
  // shows that building them leaves no block in use. Without that, the final check could not tell
  // whose blocks remain.
  ASSERT_FALSE(heap.IsInUse());
  {
    EngineSettings local(heap.get());
    SetConfigBuilder localBuilder(local);
    SetConfigDocument localDocument(heap.get(), localBuilder);
    // The temporary string lives until the end of this statement, so its characters stay valid for
    // the whole parse.
    localDocument.Parse(SetConfigXml({}, {{{"Path", "/a"}}, {{"Path", "/b"}}, Attributes{}}).c_str());
    EXPECT_EQ(local.databases.Count(), 3u);
    // Proves that the heap really was used inside the block, without which the check after it
    // would pass for nothing.
    EXPECT_TRUE(heap.IsInUse());
  }
  EXPECT_FALSE(heap.IsInUse());
}

}  // namespace
}  // namespace QV

// Hashed lookups and the values and header fields of supplementary files.

#include "refdata/HashedLookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DatabaseFileTestSupport.h"
#include "base/Exceptions.h"
#include "support/refdb/SupplementaryFileWriter.h"

namespace QV {
namespace {

using Testing::Narrow;

class HashedLookupTest : public Testing::FileObjectFixture {
 protected:
  std::uint32_t Lookup(const GeoDatabaseFile& file, int k, const std::string& key) {
    return HashedLookup(file.Index(k), &cache,
                        reinterpret_cast<const std::uint8_t*>(key.data()), key.size());
  }
  std::string Value(const GeoDatabaseFile& file, int k, std::uint32_t record) {
    return Narrow(ReadSupplementaryValue(file, &cache, k, record, &heap));
  }
  std::string AssertText(const GeoDatabaseFile& file, int k, std::uint32_t record) {
    try {
      ReadSupplementaryValue(file, &cache, k, record, &heap);
    } catch (const ZBRL::Exception::AssertException& e) {
      return e.GetFailedExpression();
    }
    return "";
  }

  ZBRL::HeapManager heap{8 << 20, "Supplementary"};
  ContextCache cache{&heap, kCacheSizeSmall, nullptr};
};

const std::string kLongKey(28, 'K');
const std::string kValue256(256, 'A');
const std::string kValue257 = std::string(256, 'B') + "C";

Testing::SupplementaryFileWriter Writer() {
  Testing::SupplementaryFileWriter w;
  w.country = 276;
  w.sizeLists[0] = "6;8;12";
  w.sizeLists[1] = "4;28";
  w.sizeLists[2] = "10";
  w.valueCharset = 1;
  w.AddTable(0, {"HAUPTSTR", kLongKey, "EMPTY", "ZERO"},
             {"Stra\xDF" "e", kValue256, "", std::string("AB\0CD", 5)}, 5);
  w.AddTable(5, {"LONG", "LAST"}, {kValue257, "Z"}, 3);
  return w;
}

TEST_F(HashedLookupTest, HeaderFieldsOfTheSupplementaryLayout) {
  auto file = OpenGeo(Writer().Write(temp, "DEU5E1.MD"), kNone);
  ASSERT_EQ(file->GetStatus(), 0);
  const GeoFileHeader& h = file->Header();
  EXPECT_EQ(h.countryIndex, 276);
  EXPECT_STREQ(h.sizeLists[0], "6;8;12");
  EXPECT_STREQ(h.sizeLists[1], "4;28");
  EXPECT_STREQ(h.sizeLists[2], "10");
  EXPECT_EQ(SupplementaryValueCharset(h), 9u);

  Testing::SupplementaryFileWriter utf8 = Writer();
  utf8.valueCharset = 0;
  utf8.sizeLists[2] = "1234567890123";  // fills its ten bytes: cut there
  auto u = OpenGeo(utf8.Write(temp, "AUT5E1.MD"), kNone);
  EXPECT_EQ(SupplementaryValueCharset(u->Header()), 4u);
  EXPECT_STREQ(u->Header().sizeLists[2], "1234567890");
}

TEST_F(HashedLookupTest, KeysFindTheirValues) {
  for (Preload preload : {kNone, kFull}) {
    auto file = OpenGeo(Writer().Write(temp, "DEU5E1.MD"), preload);
    ASSERT_EQ(file->GetStatus(), 0);
    EXPECT_EQ(Lookup(*file, 0, "HAUPTSTR"), 1u);
    EXPECT_EQ(Value(*file, 0, 1), "Stra\xDF" "e");  // ISO-8859-1
    EXPECT_EQ(Lookup(*file, 0, kLongKey), 2u);
    EXPECT_EQ(Value(*file, 0, 2), kValue256);
    EXPECT_EQ(Value(*file, 0, 3), "");
    EXPECT_EQ(Value(*file, 0, 4), "AB");  // ends at the embedded 0
    EXPECT_EQ(Lookup(*file, 5, "LONG"), 1u);
    EXPECT_EQ(Value(*file, 5, 1), kValue257);
    EXPECT_EQ(Value(*file, 5, 2), "Z");
    EXPECT_EQ(Lookup(*file, 0, "NOWHERE"), 0u);  // variant 5 rejects strangers
  }
}

TEST_F(HashedLookupTest, KeyLengthsOutsideOneToTwentyEight) {
  auto file = OpenGeo(Writer().Write(temp, "DEU5E1.MD"), kNone);
  EXPECT_EQ(Lookup(*file, 0, ""), 0u);  // no assertion for a key of 0 bytes
  EXPECT_EQ(HashedLookup(file->Index(0), &cache, nullptr, 0), 0u);
  EXPECT_EQ(Lookup(*file, 0, kLongKey + "K"), 0u);
  EXPECT_EQ(Lookup(*file, 1, "HAUPTSTR"), 0u);  // an empty table
}

TEST_F(HashedLookupTest, VariantAboveFiveIsAnAssertion) {
  Testing::SupplementaryFileWriter w = Writer();
  Testing::Put8(w.geo.indexes[0].descriptor, 1, 6);
  auto file = OpenGeo(w.Write(temp, "DEU5E1.MD"), kNone);
  ASSERT_EQ(file->GetStatus(), 0);
  try {
    Lookup(*file, 0, "HAUPTSTR");
    ADD_FAILURE() << "no assertion";
  } catch (const ZBRL::Exception::AssertException& e) {
    EXPECT_STREQ(e.GetFailedExpression(), "false");
  }
}

TEST_F(HashedLookupTest, RecordsAndValuesOutsideTheirTables) {
  Testing::SupplementaryFileWriter w = Writer();
  const std::uint32_t area = w.PadValueArea();
  w.AddRecord(0, 1, area);         // record 5: offset at the end
  w.AddRecord(0, 2, area - 1);     // record 6: short value running past the end
  w.AddRecord(0, 300, area - 10);  // record 7: long value running past the end
  w.AddRecord(0, 0xFFFFFFFF, 0xFFFFFFF0);  // record 8: wrapping range
  auto file = OpenGeo(w.Write(temp, "DEU5E1.MD"), kNone);
  const std::string range =
      "(kstStartIndex - m_kstStartIndex) + kstNumElements > (kstStartIndex - "
      "m_kstStartIndex) && kstStartIndex - m_kstStartIndex + kstNumElements <= "
      "m_kstArraySize";
  EXPECT_EQ(AssertText(*file, 0, 5), "kstIndex - m_kstStartIndex < m_kstArraySize");
  EXPECT_EQ(AssertText(*file, 0, 6), range);
  EXPECT_EQ(AssertText(*file, 0, 7), range);
  EXPECT_EQ(AssertText(*file, 0, 8), "kstIndex - m_kstStartIndex < m_kstArraySize");
  EXPECT_EQ(AssertText(*file, 0, 9), "kstIndex - m_kstStartIndex < m_kstArraySize");
  EXPECT_EQ(AssertText(*file, 1, 1), "false");  // 8-byte records hold no value
  EXPECT_EQ(AssertText(*file, 6, 1), "false");
}

}  // namespace
}  // namespace QV

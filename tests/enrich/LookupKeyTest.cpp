// The key engine: size lists, weighted sums, key parts and the limit of
// what a key stores.

#include "enrich/LookupKey.h"

#include <gtest/gtest.h>

#include <string>

namespace QV {
namespace {

UniString U(const char16_t* text) {
  UniString s;
  s.AssignUnits(text, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(text)));
  return s;
}

TEST(LookupKeyTest, WeightedByteSumCountsUtf8BytesByPosition) {
  EXPECT_EQ(WeightedByteSum(U(u"")), 0u);
  EXPECT_EQ(WeightedByteSum(U(u"AB")), 197u);
  // "ß" is the two bytes C3 9F: 1 x 195 + 2 x 159.
  EXPECT_EQ(WeightedByteSum(U(u"\u00DF")), 513u);
  // The sum wraps at 2^32: 100,000 bytes "z" weigh 122 x n(n+1)/2.
  const std::u16string many(100000, u'z');
  const std::uint64_t exact = 122ull * 100000ull * 100001ull / 2;
  EXPECT_EQ(WeightedByteSum(U(many.c_str())), static_cast<std::uint32_t>(exact));
}

TEST(LookupKeyTest, SizeListsRepeatTheirLastNumber) {
  struct Case {
    const char* list;
    std::uint8_t sizes[6];
  };
  const Case cases[] = {
      {"5;5;8;8;5;4", {5, 5, 8, 8, 5, 4}},
      {"5;5;4", {5, 5, 4, 4, 4, 4}},
      {"9", {9, 9, 9, 9, 9, 9}},
      {"5;", {5, 0, 0, 0, 0, 0}},
      {"", {0, 0, 0, 0, 0, 0}},
      {" 07;x;300", {7, 0, 44, 44, 44, 44}},  // low 8 bits of 300
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    std::uint8_t out[6];
    KeyPartSizes::ReadList(c.list, out);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(out[i], c.sizes[i]) << i;
  }
}

TEST(LookupKeyTest, ListsFillTheirOwnSizes) {
  KeyPartSizes s;
  s.ReadStreetList("5;5;4;7;6;4");
  const std::uint8_t defaults[9] = {5, 5, 8, 8, 5, 4, 7, 6, 4};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(s.p[i], defaults[i]) << i;
  s.ReadStreetList("1;2;3;4;5;6");
  const std::uint8_t street[9] = {1, 2, 8, 8, 5, 3, 4, 5, 6};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(s.p[i], street[i]) << i;
  s.ReadLocalityList("9");
  const std::uint8_t locality[9] = {9, 9, 9, 9, 9, 9, 4, 5, 6};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(s.p[i], locality[i]) << i;
}

TEST(LookupKeyTest, LocalityKey) {
  KeyPartSizes s;
  s.ReadLocalityList("5;5;8;8;5;4");
  LookupKey key;
  // 8 bytes are not more than 8 + 8: all kept, then the sum 2508.
  BuildLocalityKey(key, s, U(u"75008"), U(u"ABCDEFGH"));
  EXPECT_EQ(key.Text(), "75008ABCDEFGH2508");
  EXPECT_EQ(key.Counted(), 18u);
  // 20 bytes with head 8 and tail 8: bytes 1-8 and 13-20; a postal code
  // longer than 5 characters keeps its first 5.
  BuildLocalityKey(key, s, U(u"7500812"), U(u"ABCDEFGHIJKLMNOPQRST"));
  EXPECT_EQ(key.Text().substr(0, 21), "75008ABCDEFGHMNOPQRST");
  // Without texts only the zero byte: not searched.
  BuildLocalityKey(key, s, U(u""), U(u""));
  EXPECT_EQ(key.Counted(), 1u);
  EXPECT_FALSE(key.Searchable());
  s.ReadLocalityList("5;5;8;8;0;0");
  BuildLocalityKey(key, s, U(u""), U(u"BERLIN"));
  EXPECT_EQ(key.Text(), "BERLIN");
  EXPECT_TRUE(key.Searchable());
}

TEST(LookupKeyTest, StreetKey) {
  KeyPartSizes s;
  s.ReadStreetList("5;5;4;7;6;4");
  LookupKey key;
  // Locality: first and last byte and the last 4 digits of 1x66+2x69+...;
  // street of 12 bytes (not more than 7 + 6) whole, then "6095".
  const UniString locality = U(u"BERLIN");
  const std::string sum = std::to_string(WeightedByteSum(locality));
  BuildStreetKey(key, s, U(u"10115"), locality, U(u"HAUPTSTRASSE"), U(u"HAUPTSTRASSE"));
  EXPECT_EQ(key.Text(), "10115BN" + sum.substr(sum.size() - 4) + "HAUPTSTRASSE6095");
  // A one-byte locality gives its byte twice; a long street head and tail.
  BuildStreetKey(key, s, U(u""), U(u"X"), U(u"LANGESTRASSENNAME"), U(u"A"));
  EXPECT_EQ(key.Text(), "XX88LANGESTENNAME65");
}

TEST(LookupKeyTest, LongTextsAreNeverSearchedAndNeverOverflow) {
  KeyPartSizes s;
  s.ReadLocalityList("200;200;200;200;5;4");
  LookupKey key;
  const std::u16string longText(10000, u'A');
  BuildLocalityKey(key, s, U(longText.c_str()), U(longText.c_str()));
  EXPECT_GT(key.Counted(), 400u);
  EXPECT_FALSE(key.Searchable());
  EXPECT_EQ(key.Text(), std::string(LookupKey::kStoredBytes, 'A'));
  // 28 bytes are still a key.
  BuildTextKey(key, U(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ01"));
  EXPECT_EQ(key.KeyLength(), 28u);
  EXPECT_TRUE(key.Searchable());
  BuildTextKey(key, U(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012"));
  EXPECT_FALSE(key.Searchable());
  BuildTextKey(key, U(u""));
  EXPECT_EQ(key.Counted(), 0u);
}

}  // namespace
}  // namespace QV

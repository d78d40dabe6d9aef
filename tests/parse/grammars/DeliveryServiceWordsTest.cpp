#include "parse/grammars/DeliveryServiceWords.h"

#include <gtest/gtest.h>

#include <string>

#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Aliases;
using keywordtest::Narrow;
using keywordtest::RealEntry;
using keywordtest::TokenText;
using keywordtest::U16;

bool Parse(const std::u16string& word, std::int32_t country) {
  std::uint32_t value = 0;
  return ParseDeliveryServiceWords(U16(word), country, value);
}

TEST(DeliveryServiceWordsTest, DictionaryDecidesAndWritesTheValue) {
  std::uint32_t value = 0;
  EXPECT_TRUE(ParseDeliveryServiceWords(U16(u"PO BOX"), Country::kGBR, value));
  EXPECT_EQ(value, 0xC0u);
  value = 0;
  EXPECT_TRUE(ParseDeliveryServiceWords(U16(u"MC"), Country::kAUS, value));
  EXPECT_EQ(value, 0x100000u);
  // MC stands alone (attribute 2 = 1): with a blank it is refused.
  EXPECT_FALSE(ParseDeliveryServiceWords(U16(u"M C"), Country::kAUS, value));
  EXPECT_FALSE(ParseDeliveryServiceWords(U16(u""), Country::kAUS, value));
  EXPECT_FALSE(ParseDeliveryServiceWords(U16(u"MAIN STREET"), Country::kGBR, value));
}

TEST(DeliveryServiceWordsTest, CanadianPhraseRules) {
  struct Case {
    std::u16string phrase;
    bool expected;
  } cases[] = {
      {u"ST N", false},          {u"RR 5", false},          {u"RURAL ROUTE", true},
      {u"ROUTE RURALE", true},   {u"GEN DEL", true},        {u"POSTE RESTANTE", true},
      {u"CASE POSTALE", true},   {u"GENERAL DLY", true},      {u"G DELIVERY", true},
      {u"P RESTANTE", true},     {u"RX RURALE", true},       {u"SUBURBAN RTE", true},
      {u"SUBURBAN SERVICE", true}, {u"MOBILE ROUTE", true}, {u"GENERAL RR", false},
      {u"GENERAL APT", false},   {u"A B C", false},         {u"HIGH STREET", false},
      {u"MAPLE GROVE", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Parse(c.phrase, Country::kCAN), c.expected) << Narrow(c.phrase);
  }
  // The phrase rules are Canada's only.
  EXPECT_FALSE(Parse(u"ROUTE RURALE", Country::kGBR));
  // Single letters such as D and R are street words of the shipped
  // dictionary for CAN: they refuse the phrase before the pair rules.
  if ((RealEntry(u"D", Country::kCAN).second & 0x800) != 0) {
    EXPECT_FALSE(Parse(u"GENERAL D", Country::kCAN));
  }
}

TEST(DeliveryServiceWordsTest, SimilarityDecidesMisspeltWords) {
  const std::int32_t kase = ComputeStringSimilarity(U16(u"KASE"), U16(u"CASE"));
  EXPECT_EQ(Parse(u"KASE POSTALE", Country::kCAN), kase > 500000);
  EXPECT_EQ(ComputeStringSimilarity(U16(u"CASE"), U16(u"CASE")), 1000000);
  EXPECT_FALSE(Parse(u"XYZW POSTALE", Country::kCAN));
  EXPECT_LE(ComputeStringSimilarity(U16(u"XYZW"), U16(u"CASE")), 500000);
}

TEST(DeliveryServiceWordsTest, PostBoxTokens) {
  struct Case {
    std::int32_t country;
    std::u16string text;
    std::uint64_t start, count;
    bool expected;
  } cases[] = {
      {Country::kSGP, u"PO BOX 12", 0, 2, true},
      {Country::kCHN, u"POBOX", 0, 1, true},
      {Country::kCAN, u"RURAL ROUTE 5", 0, 2, true},
      {Country::kCAN, u"X-RR 5", 1, 1, false},  // follows a hyphen
      {Country::kCAN, u"RR 5", 0, 1, true},
      {Country::kGBR, u"PO BOX 12", 0, 2, true},
      {Country::kGBR, u"MAIN ST", 0, 2, false},
      {Country::kGBR, u"MC", 0, 1, true},
      {Country::kGBR, u"GEN DEL", 0, 2, true},
      {Country::kGBR, u"GENERAL DELIVERY", 0, 2, true},
  };
  for (const Case& c : cases) {
    TokenText t(c.country);
    t.Add(c.text);
    EXPECT_EQ(IsPostBoxToken(t.Tokens(c.start, c.count), nullptr, nullptr), c.expected)
        << Narrow(c.text) << " " << c.country;
  }
  TokenText t(Country::kCAN);
  t.Add(u"PO BOX");
  EXPECT_FALSE(IsPostBoxToken(t.Tokens(2, 0), nullptr, nullptr));
}

TEST(DeliveryServiceWordsTest, GeneralDeliverySpellingsOutsideTheSegmentInfo) {
  // Two units whose joined word info reads as a street word, while the
  // dictionary holds their text as a delivery-service word: accepted only
  // for the listed spellings, and GENERAL DELIVERY is not one of them.
  const auto street = RealEntry(u"STREET", Country::kGBR);
  Aliases()["GENDEL"] = street;
  Aliases()["GENERALDELIVERY"] = street;
  ASSERT_NE(RealEntry(u"GEN DEL", Country::kGBR).second & 0x400, 0u);
  ASSERT_NE(RealEntry(u"GENERAL DELIVERY", Country::kGBR).second & 0x400, 0u);
  TokenText abbreviated(Country::kGBR);
  abbreviated.Add(u"GEN DEL");
  EXPECT_TRUE(IsPostBoxToken(abbreviated.Whole(), nullptr, nullptr));
  TokenText full(Country::kGBR);
  full.Add(u"GENERAL DELIVERY");
  EXPECT_FALSE(IsPostBoxToken(full.Whole(), nullptr, nullptr));
  // More than two units: refused before the text is looked up.
  TokenText three(Country::kGBR);
  three.Add(u"GEN DEL X");
  Aliases()["GENDELX"] = street;
  EXPECT_FALSE(IsPostBoxToken(three.Whole(), nullptr, nullptr));
  Aliases().clear();
}

}  // namespace
}  // namespace QV

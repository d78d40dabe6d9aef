/*
 * Tests whether a text names a district, either by a district word of its country, such as COL in
 * Mexico or MAH. in Turkey, or by a keyword table entry. The table is searched with a key made
 * from the text and the country, so the form and length of that key are checked as well.
 * NormalizeDistrictPrefix and IsIndustrialZoneWord can rewrite the text they are given, which is
 * why they are called on copies.
 */
#include "parse/grammars/DistrictNameTests.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/grammars/KeywordTableKeys.h"
#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::U16;
using keywordtest::Units;

bool District(const std::u16string& text, std::int32_t country) {
  // The call takes its text by reference and may change it, as when COLONIA becomes COL., so it
  // gets a copy and only the answer is passed on.
  UniString copy = U16(text);
  return NormalizeDistrictPrefix(copy, country);
}

// CENTRO alone is refused, so it is the leading COL that makes "COL CENTRO" a district, with or
// without the point. COL must be a word of its own, which keeps COLIMA and COLINAS out.
TEST(DistrictNameTestsTest, MexicanColonias) {
  struct Case {
    std::u16string text;
    bool expected;
  } cases[] = {
      {u"COLONIA CENTRO", true},       // becomes COL. CENTRO: begins with the word COL
      {u"COL. CENTRO", true},          {u"COL CENTRO", true},
      {u"COL. CENTRO, GAM", false},    // a comma
      {u"COLONIA 5", false},           // digits: no COL retry
      {u"COLIMA", false},              // a name, not the abbreviation COL
      {u"COLINAS DEL SOL", false},     {u"CENTRO", false},
      {u"", false},                    {u"   ", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(District(c.text, Country::kMEX), c.expected) << Narrow(c.text);
  }
  // Only Mexico reads COL as a district word.
  EXPECT_FALSE(District(u"COL. CENTRO", Country::kESP));
}

TEST(DistrictNameTestsTest, TurkishNeighbourhoodsAndTheTable) {
  EXPECT_TRUE(District(u"KOCATEPE MAHALLESI", Country::kTUR));
  EXPECT_TRUE(District(u"KOCATEPE MAH.", Country::kTUR));
  EXPECT_TRUE(District(u"KOCATEPE MH.", Country::kTUR));
  EXPECT_FALSE(District(u"KOCATEPE MAHALLESI", Country::kGRC));
  // A name of keyword table 6 under its country.
  EXPECT_TRUE(District(u"Kadikoy", Country::kTUR));
  // The country is part of the key, so a name stored for Turkey is not found for Greece.
  EXPECT_FALSE(District(u"Kadikoy", Country::kGRC));
  EXPECT_TRUE(District(u"COLONIA ROMA", Country::kMEX));
  // The Turkish word has to stand behind the name; at the front it does not count.
  EXPECT_FALSE(District(u"MH. X", Country::kTUR));
}

TEST(DistrictNameTestsTest, MahalleEndingAndIndustrialZone) {
  EXPECT_TRUE(HasMahalleEnding(U16(u"ATATURK MAHALLESI"), Country::kTUR));
  // The ending alone is not enough: this text of five words ends in MAH and is still refused.
  EXPECT_FALSE(HasMahalleEnding(U16(u"A B C D MAH"), Country::kTUR));
  EXPECT_FALSE(HasMahalleEnding(U16(u""), Country::kTUR));
  struct Case {
    std::u16string text;
    bool expected;
    // The text after the call. A match leaves it in capitals without points, so "Z. IND." becomes
    // "Z IND". The whole text must match, which is why a further NORTE refuses it.
    std::u16string after;
  } cases[] = {{u"Zona Industrial", true, u"ZONA INDUSTRIAL"},
               {u"Z. IND.", true, u"Z IND"},
               {u"ZONA INDUSTRIAL NORTE", false, u"ZONA INDUSTRIAL NORTE"},
               {u"", false, u""}};
  for (const Case& c : cases) {
    UniString word = U16(c.text);
    EXPECT_EQ(IsIndustrialZoneWord(word), c.expected) << Narrow(c.text);
    EXPECT_EQ(Units(word), c.after) << Narrow(c.text);
  }
}

TEST(DistrictNameTestsTest, KeyForm) {
  const std::u16string exact(57, u'A');
  EXPECT_EQ(Units(BuildKeywordKey(U16(exact), Country::kMEX, Country::kMEX)), exact + u"MEX");
  const std::u16string longer(58, u'A');
  // Of 58 letters 55 stay and the other 3 are given as a count, so this key has 59 characters, one
  // fewer than the key of the 57-letter name above.
  EXPECT_EQ(Units(BuildKeywordKey(U16(longer), Country::kMEX, Country::kMEX)),
            std::u16string(55, u'A') + u"3MEX");
  EXPECT_EQ(Units(BuildKeywordKey(U16(u"Colonia Roma"), Country::kMEX, Country::kMEX)),
            u"COLONIAROMAMEX");
  // A key over 60 characters is never found (three-digit count).
  const std::u16string huge(300, u'B');
  // Here 55 letters stay and 245 are counted, which makes 55 + 3 + 3 = 61 characters.
  EXPECT_FALSE(District(huge, Country::kMEX));
}

}  // namespace
}  // namespace QV

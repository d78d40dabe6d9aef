#include "parse/grammars/OrganisationWords.h"

#include <gtest/gtest.h>

#include <string>

#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::U16;

struct Case {
  std::int32_t country;
  std::u16string text;
  bool found;
  std::int32_t length;
};

TEST(OrganisationWordsTest, DepartmentWordsAtTheStart) {
  const Case cases[] = {
      {Country::kDEU, u"ABTEILUNG VERTRIEB", true, 9},
      {Country::kDEU, u"ABTEILUNGSLEITER", true, 9},  // no boundary after the entry
      {Country::kDEU, u"VERTRIEBSABTEILUNG", false, -1},
      {Country::kDEU, u"ABT", true, 3},
      {Country::kDEU, u"ABT.", true, 4},  // " ABT." comes before " ABT"
      {Country::kDEU, u"  FB INFORMATIK", true, 2},
      {Country::kDEU, u"", false, -1},
      {Country::kAUT, u"ABTEILUNG VERTRIEB", false, -1},  // only DEU has department words
      {Country::kGBR, u"ABT", false, -1},
  };
  for (const Case& c : cases) {
    std::int32_t length = 99;
    EXPECT_EQ(IsDepartmentWordAtStart(U16(c.text), c.country, length), c.found)
        << Narrow(c.text);
    EXPECT_EQ(length, c.length) << Narrow(c.text);
  }
  std::int32_t length = 0;
  EXPECT_TRUE(IsDepartmentWordAtEnd(U16(u"VERTRIEB ABT"), Country::kDEU, length));
  EXPECT_EQ(length, 3);
  EXPECT_FALSE(IsDepartmentWordAtEnd(U16(u"VERTRIEBSABT"), Country::kDEU, length));
}

TEST(OrganisationWordsTest, OrganisationWords) {
  const Case atEnd[] = {
      {Country::kDEU, u"MUELLER GMBH", true, 4},
      {Country::kDEU, u"XYZ AG", true, 3},       // " AG " through the blank-padded form
      {Country::kDEU, u"XYZAG", false, -1},
      {Country::kDEU, u"BAECKEREI MAYER KG", true, 2},  // DEU's own list
      {Country::kAUT, u"BAECKEREI MAYER KG", false, -1},
      {Country::kFRA, u"HOTEL DU LAC SA", false, -1},  // an empty own list: the general one alone
      {Country::kARG, u"HOTEL DU LAC SA", true, 2},
      {Country::kESP, u"GRAN HOTEL", true, 5},   // no own list
      {Country::kGBR, u"ACME INC", true, 4},  // " INC ", its trailing blank counted
      {Country::kFRA, u"BIBLIOTH\u00C8QUE", true, 12},  // accents dropped before the test
      {Country::kGBR, u"", false, -1},
  };
  for (const Case& c : atEnd) {
    std::int32_t length = 99;
    EXPECT_EQ(IsOrganisationWordAtEnd(U16(c.text), c.country, length), c.found)
        << Narrow(c.text);
    EXPECT_EQ(length, c.length) << Narrow(c.text);
  }
  const Case atStart[] = {
      {Country::kGBR, u"HOTEL ADLON", true, 5},
      {Country::kGBR, u"WORKSHOP 3", true, 4},    // "SHOP" ends the first word
      {Country::kGBR, u"AG ZUERICH", true, 3},    // " AG " equals the first word
      {Country::kGBR, u"AGRAR ZUERICH", false, -1},
      {Country::kGBR, u"BANKHAUS LAMPE", true, 4},  // " BANK" begins the text
      {Country::kMEX, u"AEROPUERTO INTERNACIONAL", true, 10},
  };
  for (const Case& c : atStart) {
    std::int32_t length = 99;
    EXPECT_EQ(IsOrganisationWordAtStart(U16(c.text), c.country, length), c.found)
        << Narrow(c.text);
    EXPECT_EQ(length, c.length) << Narrow(c.text);
  }
}

}  // namespace
}  // namespace QV

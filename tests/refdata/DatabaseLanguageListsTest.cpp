// The built-in language lists of the country databases.

#include <gtest/gtest.h>

#include "refdata/DatabaseLanguageLists.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

TEST(DatabaseLanguageListsTest, ListsAsTheDataDefinesThem) {
  struct Case {
    std::int32_t country;
    const char* list;
  } cases[] = {
      {Country::kBEL, "1;NLD|2;FRA|3;DEU"}, {Country::kCAN, "1;ENG|2;FRA"},
      {Country::kUSA, "1;ENG"},             {Country::kMEX, "1;SPA"},
      {Country::kGTM, "1;ESP"},             {Country::kHND, "1;ESP"},
      {Country::kMYS, "1;ZIM"},             {Country::kUKR, "UKR"},
      {Country::kITA, "1;ITA|2;DEU"},       {Country::kSRB, "1;SRP"},
      {Country::kANT, "1;NLD"},             {Country::kAFG, ""},
      {0, ""},                              {251, ""},
  };
  for (const Case& c : cases) EXPECT_STREQ(BuiltInLanguageList(c.country), c.list) << c.country;
}

}  // namespace
}  // namespace QV

/*
 * Checks which street texts CheckStreetText of VariantPatternBuilder accepts. Check makes a new
 * builder for each text, while the record belongs to the fixture, so what a test writes to record_
 * carries over to its later calls. The first test leaves the record as constructed and varies only
 * the text; the second changes the record step by step.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/AddressRecord.h"
#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"
#include "words/VariantPatternBuilder.h"

namespace QV {
namespace {

using namespace ModelTesting;

class StreetTextChecksTest : public ::testing::Test {
 protected:
  bool Check(Country::Index country, const std::u16string& text) {
    VariantPatternBuilder builder;
    builder.Construct(region_.get(), country);
    return builder.CheckStreetText(record_, Make(text, region_.get()));
  }
  // Members are initialised in this order and destroyed in reverse: record_ takes its region from
  // region_, so region_ must stay first.
  TestRegion region_;
  AddressRecord record_{region_.get()};
};

TEST_F(StreetTextChecksTest, BrazilianStreetTexts) {
  const struct {
    std::u16string text;
    bool accepted;
  } cases[] = {
      {u"rua q", true},           {u"RUA DA QUADRA", true}, {u"BR", true},
      {u"KM", false},             {u"GO", false},           {u"MG", false},
      {u"QUADRA 5 CONJUNTO", true},  // a block word closing the text
      {u"QUADRA 5 LT", true},
      {u"B CONJUNTO QUADRA", true},   // a unit word right after CONJUNTO
      {u"CONJUNTO B QUADRA", false},
      {u"RUA B QUADRA", false},
      {u"QUADRA", false},
      {u"RUA DAS FLORES", true},
      {u"FLORES", true},
      {u"RUA", true},                 // a keyword alone, no street lists yet
      {u"SETOR AREA ESPECIAL", false},
      {u"SETOR \u00C1REA ADE", false},  // diacritics do not hide the pair
      {u"SETOR NORTE", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Check(Country::kBRA, c.text), c.accepted)
        << std::string(c.text.begin(), c.text.end());
  }
  // Other countries accept every text.
  EXPECT_TRUE(Check(Country::kPRT, u"KM"));
}

TEST_F(StreetTextChecksTest, RecordFlagsAndStreetLists) {
  EXPECT_TRUE(Check(Country::kBRA, u"RUA"));
  // The index returned here addresses the new entry below. One filled element list still lets RUA
  // pass; it is refused once lists 3 and 4 both have a text.
  const std::uint64_t i = record_.AddStreetEntry(0x1, 0, 0);
  record_.SetStreetElementListText(i, 3, Make(u"12"));
  EXPECT_TRUE(Check(Country::kBRA, u"RUA"));
  record_.SetStreetElementListText(i, 4, Make(u"A"));
  EXPECT_FALSE(Check(Country::kBRA, u"RUA"));     // a bare keyword beside full lists
  EXPECT_TRUE(Check(Country::kBRA, u"FLORES"));   // a name still passes

  // With 0x20 alone Brazil refuses even a full street name, and adding bit 0x1 lets it through
  // again. The lists filled above stay filled.
  record_.elementPresence = 0x20;
  EXPECT_FALSE(Check(Country::kBRA, u"RUA DAS FLORES"));
  record_.elementPresence = 0x21;
  EXPECT_TRUE(Check(Country::kBRA, u"RUA DAS FLORES"));
  record_.elementPresence = 0x20;
  EXPECT_TRUE(Check(Country::kDEU, u"RUA DAS FLORES"));
}

}  // namespace
}  // namespace QV

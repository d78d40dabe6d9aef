// The rule text tests: digits-only texts, separators, the look-alike digit
// repair, trailing number words and the two origin tests.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/base/ProcessorTestSupport.h"
#include "model/AddressRecord.h"
#include "processors/rules/RuleTextTests.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;
using RuleTextTests::IsDigitsOnly;

TEST(RuleTextTestsTest, DigitsOnlyAndSeparators) {
  EXPECT_TRUE(IsDigitsOnly(Text("")));
  EXPECT_TRUE(IsDigitsOnly(Text("0123")));
  EXPECT_FALSE(IsDigitsOnly(Text("12A")));
  EXPECT_TRUE(IsDigitsOnly(UniString::ConstructFromUnitsCounted(u"\uFF11\uFF12", 2)));
  for (char c : std::string(" #&(),-./:;^_{}'`")) EXPECT_TRUE(IsSeparatorCharacter(c)) << c;
  for (std::uint32_t c : {u'\t', u'A', u'1', u'*', u'\u00A0'}) EXPECT_FALSE(IsSeparatorCharacter(c));
}

TEST(RuleTextTestsTest, LookalikeDigitsBecomeLettersInsideWords) {
  struct Case {
    const char* text;
    std::int32_t country;
    const char* repaired;
    bool changed;
  } const cases[] = {
      {"GR0VE", Country::kGBR, "GROVE", true},
      {"MAIN R0AD", Country::kGBR, "MAIN ROAD", true},
      {"R0AD", Country::kGBR, "R0AD", false},  // position 1 opens the word
      {"0AK", Country::kGBR, "0AK", false},
      {"0AK", Country::kBEL, "OAK", true},
      {"R0AD", Country::kBEL, "ROAD", true},
      {"B12C", Country::kGBR, "B12C", false},  // digits next to digits stay
      {"MAIN", Country::kGBR, "MAIN", false},
      {"5", Country::kBEL, "5", false},
  };
  for (const Case& k : cases) {
    UniString text = Text(k.text);
    EXPECT_EQ(RepairLookalikeDigits(text, k.country), k.changed) << k.text;
    EXPECT_EQ(Narrow(text), k.repaired) << k.text;
  }
  UniString range = Text("A1B");
  EXPECT_FALSE(ReplaceLookalikeDigits(range, 1, 1));
  EXPECT_TRUE(ReplaceLookalikeDigits(range, 1, 2));
  EXPECT_EQ(Narrow(range), "AIB");
}

TEST(RuleTextTestsTest, TwoTrailingNumberWords) {
  EXPECT_TRUE(EndsWithTwoNumberWords(Text("12 A 3")));
  EXPECT_TRUE(EndsWithTwoNumberWords(Text("CALLE 10A 45")));
  EXPECT_FALSE(EndsWithTwoNumberWords(Text("12 MAIN 3")));
  EXPECT_FALSE(EndsWithTwoNumberWords(Text("3")));
  EXPECT_FALSE(EndsWithTwoNumberWords(Text("")));
}

TEST(RuleTextTestsTest, EntriesThatFollowEachOtherInTheInput) {
  TestAllocator allocator;
  AddressRecord r(&allocator);
  const std::uint64_t a = r.AddStreetEntry(0x1, 0, 0);
  const std::uint64_t b = r.AddStreetEntry(0x2, 0, 0);
  r.streetEntries.At(a).fields.token1 = 3;
  r.streetEntries.At(a).fields.token3 = 4;
  r.streetEntries.At(b).fields.token1 = 2;
  r.streetEntries.At(b).fields.token3 = 4;
  EXPECT_FALSE(StreetFollowsNumberedStreet(r, a, b, true));  // b has no part
  const std::uint64_t part = r.AddStreetPart(b, 0, 0);
  r.streetEntries.At(b).parts[part].fields.token1 = 2;
  r.streetEntries.At(b).parts[part].fields.token3 = 4;
  EXPECT_TRUE(StreetFollowsNumberedStreet(r, a, b, false));
  r.streetEntries.At(a).fields.token1 = 7;
  EXPECT_FALSE(StreetFollowsNumberedStreet(r, a, b, false));
  EXPECT_TRUE(StreetFollowsNumberedStreet(r, a, b, true));
  EXPECT_FALSE(StreetFollowsNumberedStreet(r, a, 9, true));

  const std::uint64_t c = r.AddContactEntry(0x1, 0);
  const std::uint64_t d = r.AddBuildingEntry(0x1, 0, 0);
  r.contactEntries.At(c).fields.token1 = 1;
  r.contactEntries.At(c).fields.token3 = 2;
  r.buildingEntries.At(d).fields.token1 = 2;
  r.buildingEntries.At(d).fields.token3 = 2;
  EXPECT_TRUE(BuildingFollowsContact(r, c, d));
  r.buildingEntries.At(d).fields.token3 = 4;
  EXPECT_FALSE(BuildingFollowsContact(r, c, d));
  EXPECT_FALSE(BuildingFollowsContact(r, c, 5));
}

}  // namespace
}  // namespace QV

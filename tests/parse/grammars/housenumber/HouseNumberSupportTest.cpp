// The shared shape tests, word lists and default trial orders of the
// house-number grammar.
#include "parse/grammars/housenumber/HouseNumberSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse/GeneralParser.h"
#include "parse/countries/RuleIdLists.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::MakeText;
using parsetesting::ParserOnRegion;
using parsetesting::Units;

// Used just for failure messages. Each UTF-16 unit is cut down to one char, which keeps the text
// intact here because the rows are all ASCII; a row with other letters would print garbled though
// its check would still be right.
std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// Pairs of rows pin the length limits from both sides. For letters before digits, "AB123" passes
// while "ABC12" has a letter too many and "A1234" a digit too many; for digits before a letter,
// "1234A" passes and "12345A" does not. The Roman test is narrower than the notation: "XIV" passes
// but "XL" is refused.
TEST(HouseNumberSupportTest, LetterAndDigitTextShapes) {
  using Test = bool (*)(const UniString&);
  // The predicates share one signature, so a plain function pointer lets a single loop run them.
  // The name travels with the pointer because a failing row could not otherwise say which
  // predicate it called.
  struct Case {
    Test test;
    const char* name;
    std::u16string text;
    bool expected;
  } cases[] = {
      {&IsLettersThenDigitsText, "letters-digits", u"AB123", true},
      {&IsLettersThenDigitsText, "letters-digits", u"A1", true},
      {&IsLettersThenDigitsText, "letters-digits", u"ABC12", false},
      {&IsLettersThenDigitsText, "letters-digits", u"A1234", false},
      {&IsLettersThenDigitsText, "letters-digits", u"A12B", false},
      {&IsLettersThenDigitsText, "letters-digits", u"A-12", false},
      {&IsDigitsThenLetterText, "digits-letter", u"1234A", true},
      {&IsDigitsThenLetterText, "digits-letter", u"12345A", false},
      {&IsDigitsThenLetterText, "digits-letter", u"12AB", false},
      {&IsDigitsThenLetterText, "digits-letter", u"12", false},
      {&IsRomanNumeralText, "roman", u"XIV", true},
      {&IsRomanNumeralText, "roman", u"XL", false},
      {&IsRomanNumeralText, "roman", u"X1", false},
      {&IsRomanNumeralText, "roman", u"", false},
      {&IsShortLetterText, "short", u"BIS", true},
      {&IsShortLetterText, "short", u"QUATER", false},
      {&IsShortLetterText, "short", u"B2", false},
      {&IsDigitText, "digits", u"12", true},
      {&IsDigitText, "digits", u"12A", false},
      {&IsDigitText, "digits", u"-", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.test(MakeText(c.text)), c.expected) << c.name << " " << Narrow(c.text);
  }
}

// The predicate changes its argument: " , " comes back as ",". A caller that still needs the
// surrounding blanks has to keep its own copy. Blank text counts as a separator too, whereas a
// slash does not, even with blanks around it.
TEST(HouseNumberSupportTest, ListSeparatorIsTrimmedInPlace) {
  UniString comma = MakeText(u" , ");
  EXPECT_TRUE(IsEmptyOrListSeparator(comma));
  EXPECT_EQ(Units(comma), u",");
  UniString blank = MakeText(u"  ");
  EXPECT_TRUE(IsEmptyOrListSeparator(blank));
  UniString semicolon = MakeText(u";");
  EXPECT_TRUE(IsEmptyOrListSeparator(semicolon));
  UniString slash = MakeText(u" / ");
  EXPECT_FALSE(IsEmptyOrListSeparator(slash));
}

// These predicates work on tokens, so the text has to go through a parser first. In the pair shape
// a slash cannot join two numbers ("12/14" fails), yet a fraction may be the second one ("12 1/2"
// passes). "Y" is accepted as a joining word and "Z" is not.
TEST(HouseNumberSupportTest, TokenShapes) {
  using Test = bool (*)(const TokenRange&);
  struct Case {
    Test test;
    const char* name;
    std::u16string text;
    bool expected;
  } cases[] = {
      {&MatchNumberPairShape, "pair", u"12-14", true},
      {&MatchNumberPairShape, "pair", u"12 14", true},
      {&MatchNumberPairShape, "pair", u"12 Y 14", true},
      {&MatchNumberPairShape, "pair", u"12 Z 14", false},
      {&MatchNumberPairShape, "pair", u"12/14", false},
      {&MatchNumberPairShape, "pair", u"12 1/2", true},
      {&MatchNumberPairShape, "pair", u"12 Y 1/2", true},
      {&MatchNumberPairShape, "pair", u"12", false},
      {&IsNumberOrLetterPair, "number-or-letter", u"12 A", true},
      {&IsNumberOrLetterPair, "number-or-letter", u"12/A", false},
      {&IsNumberOrLetterPair, "number-or-letter", u"12 AB", false},
      {&IsNumberOrLetterPair, "number-or-letter", u"A", true},
      {&IsNumberWithDecimalPart, "decimal", u"12", true},
      {&IsNumberWithDecimalPart, "decimal", u"12,5", true},
      {&IsNumberWithDecimalPart, "decimal", u"12.5", true},
      {&IsNumberWithDecimalPart, "decimal", u"12 5", false},
      {&IsNumberWithDecimalPart, "decimal", u"12A", false},
  };
  for (const Case& c : cases) {
    // A new parser for each row keeps the tokens of earlier rows out of the range under test.
    ParserOnRegion p;
    TextSegment s = p.AddText(c.text);
    EXPECT_EQ(c.test(s), c.expected) << c.name << " " << Narrow(c.text);
  }
}

TEST(HouseNumberSupportTest, WordLists) {
  // The size is asserted, not just expected, because index 20 below is the last valid one and
  // would be out of range in a shorter list.
  ASSERT_EQ(HouseNumberMarkerWords().size(), 21u);
  // The trailing blank belongs to the entry, so trimming the list would break this check.
  EXPECT_EQ(HouseNumberMarkerWords()[1], "H ");
  EXPECT_EQ(HouseNumberMarkerWords()[20], "SEKTOR");
  ASSERT_EQ(NoNumberWords().size(), 6u);
  EXPECT_EQ(NoNumberWords()[3], "S\\N");
}

// Returns a copy of the ids in trial order, because the list is reached through a parser that ends
// with this call. The flag chooses which of the two loading calls fills the lists.
std::vector<std::int32_t> HouseNumberList(std::int32_t country, bool certified) {
  GeneralParser p(nullptr);
  if (certified) {
    p.SelectCountryRuleLists(country);
  } else {
    p.LoadCountryRuleLists(country);
  }
  std::vector<std::int32_t> out;
  const std::int32_t* list = p.GetRuleIdList(HouseNumberGrammar);
  // The place limit is tested before the element is read, so a completely filled list needs no
  // closing zero.
  for (std::int32_t i = 0; i < kRuleIdListPlaces && list[i] != 0; ++i) out.push_back(list[i]);
  return out;
}

// Whole vectors are compared, so a rule that is moved, added or dropped fails the test even when
// the other ids are unchanged.
TEST(HouseNumberSupportTest, DefaultTrialOrders) {
  using V = std::vector<std::int32_t>;
  EXPECT_EQ(HouseNumberList(0, false), (V{3}));
  EXPECT_EQ(HouseNumberList(Country::kKEN, false), (V{7}));
  EXPECT_EQ(HouseNumberList(Country::kDEU, false), (V{40, 63, 10, 85, 7, 36, 21, 19}));
  EXPECT_EQ(HouseNumberList(Country::kNZL, false),
            (V{10, 32, 1, 22, 23, 80, 83, 81, 91, 52, 55, 54, 53, 56, 100010}));
  EXPECT_EQ(HouseNumberList(Country::kESP, false),
            (V{350, 353, 59, 50, 6, 7, 111, 135, 129, 37, 29, 51, 19, 12, 11}));
  EXPECT_EQ(HouseNumberList(Country::kYUG, false), (V{7, 10, 17}));
  EXPECT_EQ(HouseNumberList(Country::kVEN, false), (V{8}));
  // Certified AUS runs 616 and neither 91 nor 93.
  EXPECT_EQ(HouseNumberList(Country::kAUS, true),
            (V{600, 602, 603, 601, 614, 616, 604, 610, 620, 606}));

  // Rules 16, 18 and 90 are in no list; only 7 stands alone in 169 rows.
  std::int32_t plain = 0;
  // Starts at 1, which leaves out index 0 and its list of rule 3, and includes the highest index.
  for (std::int32_t c = 1; c <= kMaxCountryIndex; ++c) {
    const V list = HouseNumberList(c, false);
    // Counts a list holding rule 7 and nothing else: KEN adds one, while DEU, with 7 among eight
    // rules, does not.
    if (list == V{7}) ++plain;
    for (std::int32_t id : list) EXPECT_TRUE(id != 16 && id != 18 && id != 90) << c;
  }
  EXPECT_EQ(plain, 169);
}

}  // namespace
}  // namespace QV

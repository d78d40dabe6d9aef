/*
 * Checks the string helpers that prepare words for comparison and the lookups that decide whether
 * a word is an element keyword, a compass word or a country lexicon word. Each test creates its
 * region before the strings that use it, so the strings are destroyed first. The keyword lookups
 * depend on country and kind as well as on the word, which is why rows repeat a word with another
 * country or kind.
 */
#include "words/KeywordHelpers.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ModelTesting;

std::u16string Text(const UniString& s) { return std::u16string(s.GetUnits(), s.GetUnitLength()); }

TEST(KeywordHelpersTest, NormalizeForCompare) {
  // Punctuation turns into blanks, runs of blanks shrink to one and the ends are trimmed, so text
  // made only of punctuation becomes empty. With keepDots the full stops survive. Both forms of
  // sharp s end up as U+00DF and so compare equal. The wide blank U+3000 is trimmed like a normal
  // one.
  const struct {
    std::u16string in;
    bool keepDots;
    std::u16string out;
  } cases[] = {
      {u"st.-jean  (centre)", false, u"ST JEAN CENTRE"},
      {u"st.-jean  (centre)", true, u"ST. JEAN CENTRE"},
      {u"", false, u""},
      {u"...", false, u""},
      {u"...", true, u"..."},
      {u"a\"b~c!d", false, u"A B C D"},
      {u" /,:;_-|^(){}[]'`&#%\\\"?!~ ", false, u""},
      {u"stra\u00DFe", false, u"STRA\u00DFE"},
      {u"STRA\u1E9EE", false, u"STRA\u00DFE"},
      {u"\u3000tokyo\u3000", false, u"TOKYO"},
  };
  TestRegion region;
  for (const auto& c : cases) {
    UniString s = Make(c.in, region.get());
    s.NormalizeForCompare(c.keepDots);
    EXPECT_EQ(Text(s), c.out) << std::string(c.in.begin(), c.in.end());
  }
}

TEST(KeywordHelpersTest, AssignDigitsOf) {
  // maxOther limits how many characters other than digits the input may hold; beyond it the result
  // is empty. A1B2C3 has three, so 3 gives 123 and 2 gives nothing, while 0 sets no limit. A
  // surrogate pair counts as one character: two emoji pass a limit of 2 although they take four
  // UTF-16 units.
  const struct {
    std::u16string in;
    std::uint32_t maxOther;
    std::u16string out;
  } cases[] = {
      {u"A1B2C3", 3, u"123"}, {u"A1B2C3", 2, u""},  {u"A1B2C3", 0, u"123"},
      {u"12A", 1, u"12"},     {u"1-2-B", 2, u""},    {u"1\U0001F600\U0001F600", 2, u"1"},
      {u"1\U0001F600\U0001F600\U0001F600", 2, u""},
  };
  TestRegion region;
  for (const auto& c : cases) {
    // The old content must vanish even when the limit is exceeded, hence the filled output.
    UniString out = Make(u"stale", region.get());
    out.AssignDigitsOf(Make(c.in, region.get()), c.maxOther);
    EXPECT_EQ(Text(out), c.out);
  }
}

TEST(KeywordHelpersTest, ExceptionWordsDecideFirst) {
  // Rows that belong together show what the answer hangs on: BLOCK matches but QUXBLOCK does not,
  // DE counts in France but not in Belgium, and VAS is a keyword of kind 1 in Slovenia but not of
  // kind 2.
  const struct {
    std::u16string word;
    std::int32_t country;
    std::int16_t kind;
    bool strict;
    bool keyword;
  } cases[] = {
      {u"BLOCK", Country::kAUT, 4, true, true},    {u"QUXBLOCK", Country::kAUT, 4, true, false},
      {u"R", Country::kLUX, 2, true, true},        {u"DE", Country::kFRA, 2, false, true},
      {u"LA", Country::kFRA, 4, false, true},      {u"DE", Country::kBEL, 2, false, false},
      {u"CHEZ", Country::kFRA, 4, true, true},     {u"AVE", Country::kFRA, 1, true, true},
      {u"CHALET", Country::kFRA, 3, true, true},   {u"UNITS", Country::kCAN, 4, false, false},
      {u"LOJA", Country::kBRA, 4, true, true},     {u"PORTAO", Country::kPRT, 4, true, true},
      {u"COTTAGES", Country::kGBR, 3, true, true}, {u"VAS", Country::kSVN, 1, true, true},
      {u"VAS", Country::kSVN, 2, true, false},
  };
  TestRegion region;
  for (const auto& c : cases) {
    UniString w = Make(c.word, region.get());
    EXPECT_EQ(IsElementKeyword(w, c.country, c.kind, c.strict), c.keyword)
        << std::string(c.word.begin(), c.word.end()) << " " << CountryAlpha3Code(c.country);
  }
}

// The words that end a building's name before the street: building words
// of the countries that write such names; ESTATE and MILL no street types in
// Great Britain, where they end estates' and buildings' names, but still
// elsewhere.
TEST(KeywordHelpersTest, BuildingNameWordsOfBritainAustraliaAndNewZealand) {
  // ESTATE and MILL appear with kinds 1 and 3 for Great Britain, so a change that drops them from
  // one list must not drop them from the other.
  const struct {
    std::u16string word;
    std::int32_t country;
    std::int16_t kind;
    bool keyword;
  } cases[] = {
      {u"CHAMBERS", Country::kNZL, 3, true}, {u"PAVILION", Country::kAUS, 3, true},
      {u"TOWERS", Country::kGBR, 3, true},   {u"CHAMBERS", Country::kFRA, 3, false},
      {u"ESTATE", Country::kGBR, 1, false},  {u"MILL", Country::kGBR, 1, false},
      {u"ESTATE", Country::kGBR, 3, true},   {u"MILL", Country::kGBR, 3, true},
      {u"ESTATE", Country::kUSA, 1, true},   {u"MILL", Country::kAUS, 1, true},
  };
  TestRegion region;
  for (const auto& c : cases) {
    UniString w = Make(c.word, region.get());
    EXPECT_EQ(IsElementKeyword(w, c.country, c.kind, true), c.keyword)
        << std::string(c.word.begin(), c.word.end()) << " " << CountryAlpha3Code(c.country)
        << " kind " << c.kind;
  }
}

TEST(KeywordHelpersTest, IrishCompassWords) {
  TestRegion region;
  for (const char16_t* w : {u"NE", u"SE", u"SW", u"NW", u"N", u"E", u"S", u"W"}) {
    UniString word = Make(w, region.get());
    EXPECT_TRUE(IsCompassWord(word, Country::kIRL));
  }
  UniString north = Make(u"NO", region.get());
  EXPECT_FALSE(IsCompassWord(north, Country::kIRL));
  // Reads the table by position, so inserting or reordering entries ahead of this one breaks the
  // check even if lookups still work.
  EXPECT_EQ(s_ausCompassWords[7].shortForm, u"NW");
}

TEST(KeywordHelpersTest, CountryLexiconWords) {
  // The two lookups are told apart by the last two columns: no row expects both to hold. The type
  // filters the secondary words as well, as Sky Tower is found with 1 but not with 2. Case is
  // ignored, and an empty word is in neither lexicon.
  const struct {
    std::u16string word;
    std::int32_t country;
    std::uint32_t type;
    bool primary;    // IsCountryLexiconWord
    bool secondary;  // IsCountrySecondaryLexiconWord
  } cases[] = {
      {u"Wellington", Country::kNZL, 1, true, false},
      {u"wellington", Country::kNZL, 0, true, false},   // any level
      {u"Wellington", Country::kNZL, 2, false, false},  // level 2 only
      {u"Wellington", Country::kDEU, 1, false, false},  // another country
      {u"Mount Eden", Country::kNZL, 2, true, false},   // blanks removed
      {u"Mount-Eden", Country::kNZL, 2, true, false},   // filtered
      {u"Colonia Roma", Country::kMEX, 3, true, false},
      {u"Colonia Roma", Country::kMEX, 0, true, false},
      {u"Sky Tower", Country::kNZL, 1, false, true},
      {u"Sky Tower", Country::kNZL, 2, false, false},
      {u"Rockefeller Center", Country::kUSA, 2, false, true},
      {u"", Country::kNZL, 0, false, false},
  };
  TestRegion region;
  for (const auto& c : cases) {
    const UniString w = Make(c.word, region.get());
    EXPECT_EQ(IsCountryLexiconWord(region.get(), w, c.country, c.type), c.primary)
        << std::string(c.word.begin(), c.word.end()) << " " << c.type;
    EXPECT_EQ(IsCountrySecondaryLexiconWord(region.get(), w, c.country, c.type), c.secondary)
        << std::string(c.word.begin(), c.word.end()) << " " << c.type;
    EXPECT_EQ(Text(w), c.word);  // the caller's word is never changed
  }
  // Must stay after the loop: the words are destroyed at the end of each pass, so a region still
  // in use here means that a lookup kept memory.
  EXPECT_FALSE(region.IsInUse());
}

}  // namespace
}  // namespace QV

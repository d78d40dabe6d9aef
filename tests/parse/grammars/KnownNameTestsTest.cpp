#include "parse/grammars/KnownNameTests.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using keywordtest::U16;
using keywordtest::Units;

bool Primary(const std::u16string& text, std::int32_t country) {
  UniString copy = U16(text);
  return SplitOnPunctuation(copy, country);
}

bool Secondary(const std::u16string& text, std::int32_t country) {
  UniString copy = U16(text);
  return SplitOnPunctuationSecondary(copy, country);
}

TEST(KnownNameTestsTest, NamesAsWritten) {
  struct Case {
    std::int32_t country;
    std::u16string text;
    bool primary;
    bool secondary;
  } cases[] = {
      {Country::kDEU, u"Berlin", true, false},     {Country::kDEU, u"M\u00FCnchen", true, false},
      {Country::kDEU, u" BERLIN ", true, false},   {Country::kNZL, u"Mount Eden", false, true},
      {Country::kNZL, u"WELLINGTON", true, false}, {Country::kAUT, u"Berlin", false, false},
      {Country::kDEU, u"", false, false},          {Country::kDEU, u"   ", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Primary(c.text, c.country), c.primary) << Narrow(c.text);
    EXPECT_EQ(Secondary(c.text, c.country), c.secondary) << Narrow(c.text);
  }
}

// Korea's special and metropolitan cities are the first level of its
// addresses, not localities: their districts are. Other cities stay
// localities.
TEST(KnownNameTestsTest, KoreanFirstLevelCitiesAreNoLocalities) {
  for (const char16_t* city : {u"SEOUL", u"Busan", u"DAEGU", u"Seoul-si"}) {
    EXPECT_FALSE(Primary(city, Country::kKOR)) << Narrow(city);
  }
  for (const char16_t* city : {u"SUWON", u"Changwon", u"JEONJU"}) {
    EXPECT_TRUE(Primary(city, Country::kKOR)) << Narrow(city);
  }
}

TEST(KnownNameTestsTest, SplitStepDropsOrReplacesTheLastPart) {
  // NORD is a class-0x200000 word of DEU: "BERLIN NORD" (key A) is not
  // known, "BERLIN" (key B) is.
  EXPECT_TRUE(Primary(u"BERLIN-NORD", Country::kDEU));
  EXPECT_TRUE(Primary(u"BERLIN (NORD)", Country::kDEU));  // an empty last part is skipped
  EXPECT_FALSE(Primary(u"BERLIN-MITTE", Country::kDEU));  // MITTE has no such class
  EXPECT_FALSE(Secondary(u"BERLIN-NORD", Country::kDEU)); // key A only
  // No split step in GBR.
  EXPECT_FALSE(Primary(u"WELLINGTON-NORTH", Country::kGBR));
}

// Every cut character splits a text that has no blank; a text with neither
// is one part and gets no split.
TEST(KnownNameTestsTest, SplitStepCutsAtEachCutCharacter) {
  const struct {
    std::u16string text;
    bool known;
  } cases[] = {
      {u"BERLIN-NORD", true}, {u"BERLIN/NORD", true}, {u"BERLIN,NORD", true},
      {u"BERLIN(NORD", true}, {u"BERLIN)NORD", true}, {u"BERLIN.NORD", false},
      {u"BERLINNORD", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Primary(c.text, Country::kDEU), c.known) << Narrow(c.text);
}

// The split step keeps every part before the compass word, joined as
// written, and passes over empty parts at either end.
TEST(KnownNameTestsTest, SplitStepKeepsEveryPartBeforeTheLast) {
  const struct {
    std::u16string text;
    bool known;
  } cases[] = {
      {u"FRANKFURT AM MAIN-NORD", true}, {u"HALLE (SAALE)-NORD", true},
      {u"BAD HOMBURG VOR DER HOEHE-NORD", true}, {u"BERLIN-NORD-", true},
      {u"-BERLIN-NORD", true}, {u"BERLIN--NORD", true},
      {u"BERLIN-NORD-MITTE", false}, {u"BERLIN-\tNORD", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Primary(c.text, Country::kDEU), c.known) << Narrow(c.text);
}

// A leading designator ("ST") is read in its long form with the rest of
// the name after the first blank; a trailing one, or one inside, is not.
TEST(KnownNameTestsTest, LeadingDesignatorReadsInItsLongForm) {
  const struct {
    std::u16string text;
    bool known;
  } cases[] = {
      {u"ST WENDEL", true},      {u"ST INGBERT", true},     {u"ST AUGUSTIN", true},
      {u"SANKT WENDEL", true},   {u"WENDEL ST", false},     {u"BAD ST WENDEL", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Primary(c.text, Country::kDEU), c.known) << Narrow(c.text);
}

// A leading designator joined to the name by a hyphen, as Quebec writes
// its saints' places ("ST-JEROME"), is read in its long form too; only the
// head before the first hyphen is one.
TEST(KnownNameTestsTest, HyphenatedLeadingDesignatorReadsInItsLongForm) {
  const struct {
    std::int32_t country;
    std::u16string text;
    bool known;
  } cases[] = {
      {Country::kCAN, u"ST-JEROME", true},     {Country::kCAN, u"SAINT-JEROME", true},
      {Country::kDEU, u"ST-WENDEL", true},     {Country::kCAN, u"JEROME-ST", false},
      {Country::kCAN, u"ST-", false},          {Country::kCAN, u"-JEROME", false},
      {Country::kDEU, u"BAD-ST-WENDEL", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Primary(c.text, c.country), c.known) << Narrow(c.text);
}

TEST(KnownNameTestsTest, DesignatorVariant) {
  UniString variant = U16(u"OLD");
  ASSERT_TRUE(LookupDesignatorVariant(nullptr, U16(u"ST"), variant, Country::kDEU));
  EXPECT_EQ(Units(variant), u"Sankt");
  variant = U16(u"OLD");
  EXPECT_FALSE(LookupDesignatorVariant(nullptr, U16(u"BERLIN"), variant, Country::kDEU));
  EXPECT_EQ(Units(variant), u"OLD");
  EXPECT_FALSE(LookupDesignatorVariant(nullptr, U16(u""), variant, Country::kDEU));
}

// Answers are remembered per text, country and table: asked again, each
// test answers and leaves the word as it did the first time (on a thread
// whose memo starts empty), and the same text under another country or the
// other table does not take another key's answer.
TEST(KnownNameTestsTest, RememberedAnswersAreTheFirstOnes) {
  const struct {
    std::int32_t country;
    std::u16string text;
    bool primary, secondary;
  } cases[] = {
      {Country::kDEU, u"Berlin", true, false},
      {Country::kAUT, u"Berlin", false, false},
      {Country::kDEU, u" BERLIN ", true, false},
      {Country::kDEU, u"BERLIN-NORD", true, false},
      {Country::kDEU, u"BERLIN (NORD)", true, false},
      {Country::kNZL, u"Mount Eden", false, true},
      {Country::kGBR, u"WELLINGTON-NORTH", false, false},
      {Country::kDEU, u"   ", false, false},
      {Country::kDEU, u"", false, false},
  };
  struct Answer {
    bool known;
    std::u16string word;
  };
  std::vector<std::vector<Answer>> rounds(3);
  std::thread([&] {
    for (auto& round : rounds) {
      for (const auto& c : cases) {
        for (const bool primary : {true, false}) {
          UniString copy = U16(c.text);
          const bool known = primary ? SplitOnPunctuation(copy, c.country)
                                     : SplitOnPunctuationSecondary(copy, c.country);
          round.push_back({known, Units(copy)});
        }
      }
    }
  }).join();
  for (std::size_t k = 0; k < rounds[0].size(); ++k) {
    const auto& c = cases[k / 2];
    EXPECT_EQ(rounds[0][k].known, k % 2 == 0 ? c.primary : c.secondary) << Narrow(c.text);
    for (std::size_t r = 1; r < rounds.size(); ++r) {
      EXPECT_EQ(rounds[r][k].known, rounds[0][k].known) << Narrow(c.text) << " round " << r;
      EXPECT_EQ(rounds[r][k].word, rounds[0][k].word) << Narrow(c.text) << " round " << r;
    }
  }
}

}  // namespace
}  // namespace QV

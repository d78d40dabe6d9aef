#include "words/StreetSuffixes.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ModelTesting;

TEST(StreetSuffixesTest, GroupsAndFusedCountries) {
  EXPECT_EQ(StreetSuffixesOfGroup(0).count, 37u);
  EXPECT_EQ(StreetSuffixesOfGroup(1).count, 87u);
  EXPECT_EQ(StreetSuffixesOfGroup(2).count, 35u);
  EXPECT_EQ(StreetSuffixesOfGroup(3).count, 1u);
  EXPECT_EQ(StreetSuffixesOfGroup(4).count, 0u);
  for (std::int32_t g = 0; g < 4; ++g) {
    const StreetSuffixList l = StreetSuffixesOfGroup(g);
    for (std::size_t i = 0; i < l.count; ++i) {
      EXPECT_GE(l.suffixes[i].size(), 2u);
      EXPECT_LE(l.suffixes[i].size(), 11u);
    }
  }
  EXPECT_EQ(StreetSuffixGroup(Country::kBEL), 1);
  EXPECT_EQ(StreetSuffixGroup(Country::kCHE), 2);
  EXPECT_EQ(StreetSuffixGroup(Country::kIRL), 3);
  EXPECT_EQ(StreetSuffixGroup(Country::kNLD), 0);
  EXPECT_FALSE(HasFusedStreetTypes(Country::kNLD));
  EXPECT_FALSE(HasFusedStreetTypes(Country::kGBR));
  EXPECT_TRUE(HasFusedStreetTypes(Country::kLUX));
  EXPECT_TRUE(HasFusedStreetTypes(Country::kSWE));
  EXPECT_TRUE(HasFusedStreetTypes(Country::kDEU));
}

TEST(StreetSuffixesTest, FindInGroup) {
  const struct {
    const char* word;
    std::int32_t group;
    bool found;
    std::size_t stem;
  } cases[] = {
      {"HAUPTSTRASSE", 2, true, 5},
      {"HAUPTSTR.", 2, true, 5},
      {"WEG", 2, false, 3},
      {"XWEG", 2, false, 4},       // two characters of name must stay
      {"XYWEG", 2, true, 2},
      {"RINGROAD", 0, true, 4},
      {"KERKSTRAAT", 1, true, 4},
      {"LANGESTRAATWEG", 1, true, 5},  // STRAATWEG comes before WEG
      {"MILLROAD", 3, false, 8},
      {"HOCHSTRASE", 3, true, 4},
      {"HAUPTSTRASSE", 7, false, 12},
  };
  for (const auto& c : cases) {
    std::size_t stem = 999;
    EXPECT_EQ(FindStreetSuffixInGroup(c.word, c.group, &stem), c.found) << c.word;
    EXPECT_EQ(stem, c.stem) << c.word;
  }
  std::size_t stem = 999;
  EXPECT_FALSE(FindStreetSuffix("", Country::kDEU, &stem));
  EXPECT_FALSE(FindStreetSuffix(nullptr, Country::kDEU, &stem));
  EXPECT_EQ(stem, 999u);
  EXPECT_TRUE(FindStreetSuffix("STORGATAN", Country::kSWE, &stem));
  EXPECT_EQ(stem, 4u);
}

// "STR." with one of its letters missing ends a German name as the whole
// abbreviation does; "ST." (Sankt), other groups and a name of under three
// letters keep the word whole.
TEST(StreetSuffixesTest, AbbreviationWithALetterMissing) {
  const struct {
    const char* word;
    std::int32_t country;
    bool found;
    std::size_t stem;
  } cases[] = {
      {"MAXIMILIANSR.", Country::kDEU, true, 10},
      {"MAXIMILIANSR", Country::kDEU, true, 10},
      {"HAUPTTR.", Country::kAUT, true, 5},
      {"BAHNHOFST.", Country::kDEU, false, 10},
      {"MAXIMILIANSR", Country::kBEL, false, 12},
      {"MAXIMILIANSR", Country::kGBR, false, 12},
      {"ABSR.", Country::kDEU, false, 5},
      {"ABCSR.", Country::kCHE, true, 3},
  };
  for (const auto& c : cases) {
    std::size_t stem = 999;
    EXPECT_EQ(FindStreetSuffix(c.word, c.country, &stem), c.found) << c.word;
    EXPECT_EQ(stem, c.stem) << c.word;
  }
}

TEST(StreetSuffixesTest, StripInPlace) {
  TestRegion region;
  const struct {
    std::u16string word;
    std::int32_t country;
    std::u16string stripped;
  } cases[] = {
      {u"HAUPTSTRASSE", Country::kDEU, u"HAUPT"},
      {u"STRASSE", Country::kDEU, u"STRASSE"},
      {u"HAUPTSTRA\u00DFE", Country::kDEU, u"HAUPTSTRA\u00DFE"},  // only ASCII endings match
      {u"\u00C4USSERESTRASSE", Country::kAUT, u"\u00C4USSERE"},
      {u"\U0001D4D0\U0001D4D1STRASSE", Country::kDEU, u"\U0001D4D0\U0001D4D1"},
      {u"X\U0001D4D0STR", Country::kDEU, u"X\U0001D4D0"},
      {u"KERKSTRAAT", Country::kBEL, u"KERK"},
      {u"MILLROAD", Country::kGBR, u"MILLROAD"},
      {std::u16string(70, u'A') + u"WEG", Country::kCHE, std::u16string(70, u'A')},
      {u"", Country::kDEU, u""},
  };
  for (const auto& c : cases) {
    UniString w = Make(c.word, region.get());
    StripStreetSuffix(region.get(), w, c.country);
    EXPECT_EQ(std::u16string(w.GetUnits(), w.GetUnitLength()), c.stripped);
  }
  EXPECT_FALSE(region.IsInUse());
}

// One text, its country, whether a restoring step finds a shortened type
// and the text it writes.
struct RestoreCase {
  std::u16string text;
  std::int32_t country;
  bool found;
  std::u16string restored;
};

template <std::size_t N>
void ExpectRestores(bool (*restore)(const UniString&, std::int32_t, UniString&),
                    const RestoreCase (&cases)[N]) {
  TestRegion region;
  for (const auto& c : cases) {
    UniString out = Make(u"", region.get());
    EXPECT_EQ(restore(Make(c.text, region.get()), c.country, out), c.found)
        << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(std::u16string(out.GetUnits(), out.GetUnitLength()), c.restored)
        << std::string(c.text.begin(), c.text.end());
  }
}

// A fused type typed with one letter missing ends the name as the whole type
// does: "Str." short of its r with its full stop, "Straße" and "Platz"
// without any one letter. A name ending in -st without the stop, a word
// "St." of its own (Sankt), a word ending in the whole type and a name of
// under three letters before the ending stay as typed.
TEST(StreetSuffixesTest, RestoresATypeWithALetterMissing) {
  const RestoreCase cases[] = {
      {u"ORANIENST.", Country::kDEU, true, u"ORANIENSTR."},
      {u"Hauptst. 5", Country::kDEU, true, u"Hauptstr. 5"},
      {u"KARL-MARX-ST.", Country::kAUT, true, u"KARL-MARX-STR."},
      {u"GEORGST. PETERSST.", Country::kCHE, true, u"GEORGSTR. PETERSSTR."},
      {u"ORANIENTRA\u00DFE 10", Country::kDEU, true, u"ORANIENSTRA\u00DFE 10"},
      {u"ORANIENSTASSE", Country::kDEU, true, u"ORANIENSTRASSE"},
      {u"Oraniensraße", Country::kDEU, true, u"Oranienstraße"},
      {u"MARIENPLAZ", Country::kDEU, true, u"MARIENPLATZ"},
      {u"marienpatz", Country::kDEU, true, u"marienplatz"},
      {u"FORST", Country::kDEU, false, u""},
      {u"ERNST-REUTER-PLATZ", Country::kDEU, false, u""},
      {u"ORANIENSTRASSE", Country::kDEU, false, u""},
      {u"ORANIENSTRA\u1E9EE", Country::kDEU, false, u""},
      {u"MARIENPLATZ", Country::kDEU, false, u""},
      {u"ORANIEN ST.", Country::kDEU, false, u""},
      {u"ST. GEORG", Country::kDEU, false, u""},
      {u"ABST.", Country::kDEU, false, u""},
      {u"ABPLAZ", Country::kDEU, false, u""},
      {u"ORANIENST.X", Country::kDEU, false, u""},
      {u"ORANIENST.", Country::kBEL, false, u""},
      {u"MAIN ST.", Country::kGBR, false, u""},
      {u"", Country::kDEU, false, u""},
      {u"  HAUPTST.  5 ", Country::kDEU, true, u"  HAUPTSTR.  5 "},
  };
  ExpectRestores(RestoreStreetTypeLetter, cases);
}

// A fused "-traße" typed without the whole type also reads as a name
// ending in T whose type lost its S and T (Hauptraße for Hauptstraße). A
// word ending in the whole type, a name of under four characters with its
// T, another type and a country outside the group stay as typed.
TEST(StreetSuffixesTest, RestoresStrasseAfterANameEndingInT) {
  const RestoreCase cases[] = {
      {u"HAUPTRA\u00DFE 1", Country::kDEU, true, u"HAUPTSTRA\u00DFE 1"},
      {u"Hauptrasse", Country::kCHE, true, u"Hauptstrasse"},
      {u"ORANIENTRA\u00DFE", Country::kDEU, true, u"ORANIENTSTRA\u00DFE"},
      {u"HAUPTSTRA\u00DFE", Country::kDEU, false, u""},
      {u"HAUPTSTRASSE", Country::kAUT, false, u""},
      {u"ABTRASSE", Country::kDEU, false, u""},
      {u"HAUPTSTR.", Country::kDEU, false, u""},
      {u"MARIENPLAZ", Country::kDEU, false, u""},
      {u"HAUPTRASSE", Country::kFRA, false, u""},
      {u"", Country::kDEU, false, u""},
  };
  ExpectRestores(RestoreStreetTypeAfterItsT, cases);
}

// Of the readings of a type with a letter missing, "St." short of its R
// alone: a fused Straße or Platz short of a letter and a name ending in -st
// without its stop stay as typed.
TEST(StreetSuffixesTest, RestoresOnlyStrWithoutItsR) {
  const RestoreCase cases[] = {
      {u"TORST.", Country::kDEU, true, u"TORSTR."},
      {u"Torst. 1", Country::kAUT, true, u"Torstr. 1"},
      {u"ORANIENTRA\u00DFE", Country::kDEU, false, u""},
      {u"MARIENPLAZ", Country::kDEU, false, u""},
      {u"TORST", Country::kDEU, false, u""},
      {u"ABST.", Country::kDEU, false, u""},
      {u"ST. GEORG", Country::kDEU, false, u""},
      {u"TORST.", Country::kNLD, false, u""},
  };
  ExpectRestores(RestoreStrWithoutItsR, cases);
}

TEST(StreetSuffixesTest, RefusedScratchLeavesWordUnchanged) {
  TestRegion region;
  WrappedAllocator refusing(region.get(), false, 0);
  UniString w = Make(std::u16string(80, u'B') + u"STRASSE", region.get());
  EXPECT_THROW(StripStreetSuffix(&refusing, w, Country::kDEU),
               ZBRL::Exception::OutOfMemoryException);
  EXPECT_EQ(w.GetUnitLength(), 87u);
}

}  // namespace
}  // namespace QV

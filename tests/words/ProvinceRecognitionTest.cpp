#include "words/ProvinceRecognition.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ModelTesting;

std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

TEST(ProvinceRecognitionTest, Lookups) {
  const struct {
    std::u16string text;
    std::int32_t country;
    int result;
    int score;      // -1: not checked
    bool region;    // a region entry was found
  } cases[] = {
      {u"Bayern", Country::kDEU, 0, 100, true},
      {u"bayern", Country::kDEU, 0, 100, true},
      {u"Northern Territory", Country::kAUS, 0, 100, true},
      {u"Northern-Territory", Country::kAUS, 0, 100, true},
      {u"Baden-W\u00FCrttemberg", Country::kDEU, 0, 100, true},
      {u"Baden Wuerttemberg", Country::kDEU, 0, 100, true},
      {u"Bayern", Country::kFRA, 204, 0, false},       // another country's region
      {u"80331", Country::kDEU, 204, 0, false},        // digits are never a region
      {u"", Country::kDEU, 204, 0, false},
      {u"Carolina", Country::kUSA, 0, 0, false},       // a state word
      {u"Dakota", Country::kUSA, 0, 0, false},
      {u"North Carolina", Country::kUSA, 0, 100, true},
      {u"K.", Country::kMDV, 0, 100, false},           // an atoll letter
      {u" k. ", Country::kMDV, 0, 100, false},
      {u"K.", Country::kDEU, 204, 0, false},
      {u"Xqzwvy Bayern", Country::kDEU, 0, -1, true},  // found after shortening
  };
  TestRegion region;
  for (const auto& c : cases) {
    ProvinceMatch m{};
    EXPECT_EQ(LookupProvinceName(region.get(), Make(c.text, region.get()), m, c.country),
              c.result)
        << Narrow(c.text);
    if (c.score >= 0) {
      EXPECT_EQ(m.ucScore, c.score) << Narrow(c.text);
    }
    EXPECT_EQ(m.uiRegionId != 0, c.region) << Narrow(c.text);
  }
  EXPECT_FALSE(region.IsInUse());
}

TEST(ProvinceRecognitionTest, StateWordsAndAtolls) {
  TestRegion region;
  ProvinceMatch m{};
  ASSERT_EQ(LookupProvinceName(region.get(), Make(u"Carolina", region.get()), m, Country::kUSA),
            0);
  EXPECT_EQ(m.ucRegionKind, 3);
  ASSERT_EQ(LookupProvinceName(region.get(), Make(u"K.", region.get()), m, Country::kMDV), 0);
  EXPECT_EQ(m.ucAbbreviationLength, 2);
  EXPECT_EQ(m.cCharset, 9);
  // No region number: not an abbreviation.
  EXPECT_FALSE(IsProvinceAbbreviation(region.get(), Make(u"K.", region.get()), Country::kMDV));
}

TEST(ProvinceRecognitionTest, ShortenedHitCountsTheWordsAround) {
  TestRegion region;
  ProvinceMatch m{};
  ASSERT_EQ(LookupProvinceName(region.get(), Make(u"Xqzwvy Bayern", region.get()), m,
                               Country::kDEU),
            0);
  EXPECT_GT(m.ucAttempts, 1);
  EXPECT_EQ(m.usWordsBefore, 1);
  EXPECT_EQ(m.usWordsAfter, 0);
  EXPECT_LT(m.ucScore, 98);
}

TEST(ProvinceRecognitionTest, KeyLengthLimits) {
  TestRegion region;
  ProvinceMatch m{};
  // 29 characters without blanks: no lookup at all.
  EXPECT_EQ(LookupProvinceName(region.get(), Make(u"Bayernxxxxxxxxxxxxxxxxxxxxxxx", region.get()),
                               m, Country::kDEU),
            204);
  EXPECT_EQ(m.ucAttempts, 1);
  // 28 characters are looked up (and shortened).
  EXPECT_EQ(LookupProvinceName(region.get(), Make(u"Bayernxxxxxxxxxxxxxxxxxxxxxx", region.get()),
                               m, Country::kDEU),
            204);
  EXPECT_GT(m.ucAttempts, 1);
}

TEST(ProvinceRecognitionTest, NoAbbreviationsForEstoniaAndUkraine) {
  TestRegion region;
  for (std::int32_t c : {Country::kEST, Country::kUKR}) {
    for (const char16_t* t : {u"Harju", u"K.", u"Kyiv"})
      EXPECT_FALSE(IsProvinceAbbreviation(region.get(), Make(t, region.get()), c));
  }
  EXPECT_FALSE(IsProvinceAbbreviation(region.get(), Make(u"Bayernland", region.get()),
                                      Country::kDEU));  // over 7
}

TEST(ProvinceRecognitionTest, AbbreviationAndNativeName) {
  TestRegion region;
  UniString out;
  GetProvinceAbbreviation(out, region.get(), Make(u"bayern", region.get()), Country::kDEU);
  EXPECT_EQ(Text(out), u"BY");
  GetProvinceNativeName(out, region.get(), Make(u"BAYERN", region.get()), Country::kDEU, false);
  EXPECT_EQ(Text(out), u"Bayern");
  // A translated name leads to the region but rates by its similarity to
  // the region's own name.
  ProvinceMatch m{};
  ASSERT_EQ(LookupProvinceName(region.get(), Make(u"Bavaria", region.get()), m, Country::kDEU),
            0);
  EXPECT_NE(m.uiRegionId, 0u);
  EXPECT_LT(m.ucScore, 98);
  GetProvinceAbbreviation(out, region.get(), Make(u"Nowhere", region.get()), Country::kDEU);
  EXPECT_TRUE(out.IsEmpty());
  GetProvinceNativeName(out, region.get(), Make(u"80331", region.get()), Country::kDEU, true);
  EXPECT_TRUE(out.IsEmpty());
}

TEST(ProvinceRecognitionTest, KoreanAreasWithoutTheirKindWord) {
  // Addresses write the first level of Korea without its kind word: each
  // such name rates as the area itself, reads as a first-level area and
  // keeps the area's standard name.
  const struct {
    std::u16string text;
    std::u16string standard;
    std::uint8_t kind;
  } cases[] = {
      {u"Seoul", u"Seoul-teukbyeolsi", 1},
      {u"BUSAN", u"Busan-gwangyeoksi", 1},
      {u"Daegu", u"Daegu-gwangyeoksi", 1},
      {u"Gyeonggi", u"Gyeonggi-do", 1},
      {u"Gyeonggi-do", u"Gyeonggi-do", 1},
      {u"Seoul-teukbyeolsi", u"Seoul-teukbyeolsi", 9},  // the ISO name keeps its kind
  };
  TestRegion region;
  UniString out;
  for (const auto& c : cases) {
    ProvinceMatch m{};
    ASSERT_EQ(LookupProvinceName(region.get(), Make(c.text, region.get()), m, Country::kKOR), 0)
        << Narrow(c.text);
    EXPECT_EQ(m.ucScore, 100) << Narrow(c.text);
    EXPECT_EQ(m.ucRegionKind, c.kind) << Narrow(c.text);
    GetProvinceNativeName(out, region.get(), Make(c.text, region.get()), Country::kKOR, false);
    EXPECT_EQ(Text(out), c.kind == 9 ? u"" : c.standard) << Narrow(c.text);
  }
  ProvinceMatch m{};
  LookupProvinceName(region.get(), Make(u"Seoul", region.get()), m, Country::kJPN);
  EXPECT_EQ(m.uiRegionId, 0u);  // another country's area
}

TEST(ProvinceRecognitionTest, TraditionalCanadianAbbreviations) {
  // Older Canadian addresses write TORONTO ONT, EDMONTON ALTA: each of these
  // abbreviations leads to its province, whose short form is the code.
  const struct {
    std::u16string text;
    std::u16string code;
  } cases[] = {
      {u"ONT", u"ON"}, {u"ALTA", u"AB"}, {u"Sask", u"SK"}, {u"NFLD", u"NL"},
      {u"PEI", u"PE"}, {u"NWT", u"NT"},  {u"YUT", u"YT"},
  };
  TestRegion region;
  UniString out;
  for (const auto& c : cases) {
    ProvinceMatch m{};
    ASSERT_EQ(LookupProvinceName(region.get(), Make(c.text, region.get()), m, Country::kCAN), 0)
        << Narrow(c.text);
    EXPECT_NE(m.uiRegionId, 0u) << Narrow(c.text);
    GetProvinceAbbreviation(out, region.get(), Make(c.text, region.get()), Country::kCAN);
    EXPECT_EQ(Text(out), c.code) << Narrow(c.text);
  }
  ProvinceMatch m{};
  LookupProvinceName(region.get(), Make(u"ONT", region.get()), m, Country::kUSA);
  EXPECT_EQ(m.uiRegionId, 0u);  // Canadian only
}

}  // namespace
}  // namespace QV

// Country names in eighteen languages: the telling rows, the gaps and the
// English fall-back, the Crown dependencies.

#include "lexicon/CountryNameTables.h"

#include <gtest/gtest.h>

#include <string>

#include "LexiconTestSupport.h"
#include "base/Allocator.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Every expectation on a country name goes through here: the name is built with the default
// allocator and turned into UTF-8, so it can be compared byte for byte with the narrow literals in
// this file.
std::string Name(std::int32_t index, CountryNameLanguage language) {
  return test::Utf8(GetCountryName(ZBRL::GetDefaultAllocator(), index, language));
}

TEST(CountryNameTablesTest, TellingRows) {
  // The order of these five is the column order of the rows below, so the two have to change
  // together.
  const std::int32_t countries[] = {Country::kDEU, Country::kUSA, Country::kHKG, Country::kMAC,
                                    Country::kKOR};
  // The row number is the language number, 0 to 17: row 2 is German, row 3 English, row 11 Korean.
  // The match is exact, down to the soft hyphens (U+00AD) in the Finnish name of Korea and the
  // Portuguese one of Germany.
  const char* rows[18][5] = {
      {"德国", "美国", "香港", "Macau", "韩国"},
      {"Tyskland", "Amerikas Forenede Stater", "Hong Kong", "Macao", "Korea (Republik)"},
      {"Deutschland", "Vereinigte Staaten von Amerika", "Hongkong", "Macao", "Republik Korea"},
      {"Germany", "United States", "Hong Kong", "Macau", "Republic of Korea"},
      {"Alemania RF", "Estados Unidos (los)", "Hong Kong", "Macao", "Corea del Sur"},
      {"Saksan liittotasavalta", "Yhdysvallat", "Hongkong", "Macao", "Etel\u00e4\u00adKorea"},
      {"Allemagne", "États-Unis", "Hong-Kong", "Macao", "République de Corée"},
      {"Γερμανία", "ΗΠΑ", "Χονγκ Κονγκ", "Μακάο", "Δ. της Κορέας"},
      {"Németország", "Egyesült Államok", "Hongkong (k.k.t.)", "Makaó (k.k.t.)", "Koreai Köztársaság"},
      {"Repubblica Federale di Germania", "Stati Uniti d'America", "Hong Kong", "Macao", "Repubblica di Corea"},
      {"ドイツ", "アメリカ合衆国", "ホンコン", "マカオ", "かんこく"},
      {"독일", "미국", "홍콩", "Macau", "남한"},
      {"Duitsland", "Verenigde Staten van America (VS)", "Hong Kong", "Macao", "Korea (R)"},
      {"Niemcy", "Stany Zjednoczone Ameryki", "Hong Kong", "Makao", "Korea Południowa"},
      {"Alemanha \u00ad República Federal", "Estados Unidos da América (EUA)", "Hong Kong", "Macau", "Coreia. R"},
      {"Германия", "США", "Гонг Конг", "Макау", "Южная Корея"},
      {"ألمانيا", "الولايات المتحدة", "هونج كونج S.A.R. -", "ماكاو", "كوريا الجنوبية"},
      {"Tyskland", "USA", "Hong Kong", "Macao", "Sydkorea"},
  };
  for (CountryNameLanguage lang = 0; lang < 18; ++lang) {
    for (int c = 0; c < 5; ++c) {
      // A failed comparison shows only the two strings; the trace adds the language, then the
      // country index.
      SCOPED_TRACE(std::to_string(lang) + " " + std::to_string(countries[c]));
      EXPECT_EQ(Name(countries[c], lang), rows[lang][c]);
    }
  }
}

TEST(CountryNameTablesTest, GapsAndFallBacks) {
  EXPECT_EQ(Name(Country::kAFG, 11), "Afghanistan");  // Korean: 38 names only
  // Compared with the English result instead of a literal, so the check holds whatever the English
  // wording is. The last loop of this test keeps it from passing on two empty strings.
  EXPECT_EQ(Name(Country::kTLS, 10), Name(Country::kTLS, 3));
  EXPECT_EQ(Name(Country::kTLS, 8), Name(Country::kTLS, 3));
  EXPECT_EQ(Name(Country::kTLS, 15), Name(Country::kTLS, 3));
  EXPECT_EQ(Name(Country::kTLS, 16), Name(Country::kTLS, 3));
  EXPECT_EQ(Name(Country::kTLS, 0), Name(Country::kTLS, 3));
  EXPECT_EQ(Name(Country::kALA, 1), "Åland Islands");
  EXPECT_EQ(Name(Country::kALA, 2), "Åland Inseln");
  EXPECT_EQ(Name(Country::kSCG, 3), "Serbia and Montenegro");
  EXPECT_EQ(Name(Country::kSUN, 3), "Soviet Union");
  // 3 is English itself, 18 the first number after the last language; the larger ones must also
  // end in English and not index past the languages.
  for (CountryNameLanguage lang : {3u, 18u, 255u, 0xFFFFFFFFu}) {
    EXPECT_EQ(Name(Country::kDEU, lang), "Germany") << lang;
  }
  // Runs two past the last language on purpose: a country index without a name gives an empty
  // string even where the language alone would fall back to English.
  for (CountryNameLanguage lang = 0; lang < 20; ++lang) {
    EXPECT_EQ(Name(0, lang), "");
    EXPECT_EQ(Name(251, lang), "");
    EXPECT_EQ(Name(-1, lang), "");
    EXPECT_EQ(Name(252, lang), "");
  }
  // English stands in for the gaps of other languages, so it needs a name for every index. As 251
  // must come back empty above, kMaxCountryIndex has to stay below it.
  for (std::int32_t c = 1; c <= kMaxCountryIndex; ++c) EXPECT_NE(Name(c, 3), "") << c;
}

// Names that the catalogues give under another field than the short name,
// former countries, and names that only CLDR gives: each in its language.
TEST(CountryNameTablesTest, NamesOfEveryField) {
  const struct {
    std::int32_t country;
    CountryNameLanguage language;
    const char* name;
  } rows[] = {
      {Country::kTUR, 15, "Турция"},
      {Country::kTUR, 10, "トルコ"},
      {Country::kIRN, 10, "イラン・イスラム共和国"},
      {Country::kIRN, 15, "Иран"},
      {Country::kSUN, 2, "UdSSR, Union der Sozialistischen Sowjetrepubliken"},
      {Country::kYUG, 6, "Yougoslavie"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(Name(r.country, r.language), r.name) << r.country << " " << r.language;
  }
}

// The index here is a numbering of its own, not a country index: 1 is Guernsey, 2 the Isle of Man,
// 3 Jersey.
std::string Crown(std::int32_t index, CountryNameLanguage language) {
  return test::Utf8(GetCrownDependencyName(ZBRL::GetDefaultAllocator(), index, language));
}

TEST(CountryNameTablesTest, CrownDependencies) {
  // Japanese gives the English name for this one, though the other two have katakana names.
  EXPECT_EQ(Crown(2, 10), "Isle of Man");
  EXPECT_EQ(Crown(2, 6), "de l'île de Man");
  EXPECT_EQ(Crown(1, 10), "ガーンジ");
  EXPECT_EQ(Crown(3, 10), "ジャージ");
  EXPECT_EQ(Crown(1, 2), "Guernsey");
  EXPECT_EQ(Crown(3, 6), "Jersey");
  // 0 and 4 lie just outside the range 1 to 3; like -1, they give an empty string, with no English
  // fall-back.
  EXPECT_EQ(Crown(0, 6), "");
  EXPECT_EQ(Crown(4, 3), "");
  EXPECT_EQ(Crown(-1, 3), "");
}

}  // namespace
}  // namespace QV

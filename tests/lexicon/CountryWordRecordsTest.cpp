// Country-word records and scores, short country words, the Japan-name
// tests and the Crown-dependency codes.

#include "lexicon/CountryWordRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "text/constants/CountryIndex.h"
#include "text/constants/CountryVehicleCodes.h"

namespace QV {
namespace {

UniString Latin1(const std::string& s) { return UniString::ConstructFromText(s.c_str(), kCharsetLatin1); }

// A record table of three entries over a dictionary that holds none (the
// decoders read records by entry number only).
class Records {
 public:
  Records() : records_(4 * 16, 0), check16_(4, 0) {
    Put(1, 4, 57000, 6);
    Put(2, 6, 224000, 7);
    Put(3, 1, 251000, 5);  // a country beyond the table
    tables_.dict = PerfectHashDictionary{PerfectHashForm::kTwoLevel, false, 0, 0, 0, 3, 0, 0xFFFFFFFFu,
                                         nullptr, nullptr, nullptr, nullptr, check16_.data(), nullptr, nullptr};
    tables_.records = records_.data();
  }
  const CountryRecognitionTables& Tables() const { return tables_; }

 private:
  void Put(int e, std::uint8_t kind, std::uint32_t v, std::uint8_t reference) {
    std::uint8_t* r = &records_[(e - 1) * 16];
    r[0] = kind;
    r[1] = static_cast<std::uint8_t>(v >> 16);
    r[2] = static_cast<std::uint8_t>(v >> 8);
    r[3] = static_cast<std::uint8_t>(v);
    r[7] = reference;
    r[15] = 9;
  }
  std::vector<std::uint8_t> records_;
  std::vector<std::uint16_t> check16_;
  CountryRecognitionTables tables_{};
};

TEST(FillCountryWordMatchTest, ScoresOfTheTwoFormulas) {
  const Records rec;
  CountryNameMatch m{};
  std::uint32_t value = 0;
  // Kind 4, attempt 1, no blanks around, whole text of 6 characters = r[7].
  EXPECT_EQ(FillCountryWordMatch(rec.Tables(), m, value, 1, Latin1("ABCDEF"), Latin1("ABCDEF"), 1), 0);
  EXPECT_EQ(m.ucScore, 100);
  EXPECT_EQ(m.iCountry, 57);
  EXPECT_EQ(m.iRelatedCountry, 0);
  EXPECT_EQ(m.ucKind, 4);
  EXPECT_EQ(m.usKeyLength, 6);
  EXPECT_EQ(value, 9u);
  // Kind 6, 3 attempts, a blank before, matched text of 5 characters, r[7] = 7.
  CountryNameMatch n{};
  n.usWordsBefore = 1;
  EXPECT_EQ(FillCountryWordMatch(rec.Tables(), n, value, 3, Latin1("X ABCDE"), Latin1("ABCDE"), 2), 0);
  EXPECT_EQ(n.ucScore, 87);
  EXPECT_EQ(n.iCountry, 224);
}

TEST(FillCountryWordMatchTest, ScoreBelowZeroIsZero) {
  const Records rec;
  CountryNameMatch m{};
  std::uint32_t value = 0;
  EXPECT_EQ(FillCountryWordMatch(rec.Tables(), m, value, 200, Latin1(std::string(90, 'A')),
                                 Latin1("A"), 1), 0);
  EXPECT_EQ(m.ucScore, 0);
}

TEST(FillCountryWordMatchTest, EntryNumbersOutsideTheTableWriteNothing) {
  const Records rec;
  for (std::int32_t e : {0, -1, 4, 1000000, -2147483647 - 1}) {
    CountryNameMatch m{};
    m.ucScore = 42;
    std::uint32_t value = 7;
    EXPECT_EQ(FillCountryWordMatch(rec.Tables(), m, value, 1, Latin1("A"), Latin1("A"), e), 252) << e;
    EXPECT_EQ(FillCountryWordMatchBasic(rec.Tables(), m, e), 252) << e;
    EXPECT_EQ(m.ucScore, 42);
    EXPECT_EQ(m.iCountry, 0);
    EXPECT_EQ(value, 7u);
  }
  CountryNameMatch m{};
  std::uint32_t value = 7;
  EXPECT_EQ(FillCountryWordMatch(rec.Tables(), m, value, 1, Latin1("A"), Latin1("A"), 3), 204);
  EXPECT_EQ(m.iCountry, 251);
  EXPECT_EQ(m.ucScore, 0);  // not written
  EXPECT_EQ(value, 7u);
}

TEST(ShortCountryWordTest, VehicleCodesNameTheirCountries) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"D", Country::kDEU}, {"GB", Country::kGBR}, {"GBG", Country::kGBR}, {"GBJ", Country::kGBR},
      {"GBM", Country::kGBR}, {"CDN", Country::kCAN}, {"RA", Country::kARG}, {"YU", Country::kSCG},
      {"CH", Country::kCHE}, {"ROK", Country::kPRK},
      // Alpha-2 codes that the country dictionary leaves out name their own
      // country here.
      {"DE", Country::kDEU}, {"CA", Country::kCAN}, {"IN", Country::kIND}, {"SE", Country::kSWE},
      {"NL", Country::kNLD}};
  for (const auto& [word, country] : cases) {
    UniString w = Latin1(word);
    const std::uint32_t e = LookupShortCountryWord(w, false);
    ASSERT_NE(e, 0u) << word;
    EXPECT_EQ(ShortCountryWordCountry(e), country) << word;
  }
  UniString lower = Latin1("cdn");
  EXPECT_EQ(LookupShortCountryWord(lower, false), 0u);  // not upper-cased without the flag
  EXPECT_NE(LookupShortCountryWord(lower, true), 0u);
  EXPECT_TRUE(lower.EqualsAscii("CDN"));
  // COL has a vehicle code but no short word; SD and MS, the vehicle codes
  // of SWZ and MUS, are Sudan's and Montserrat's alpha-2 codes and name no
  // country; ST names none either.
  for (const char* word : {"CO", "SD", "MS", "ST"}) {
    UniString w = Latin1(word);
    EXPECT_EQ(LookupShortCountryWord(w, false), 0u) << word;
  }
  UniString w29 = Latin1(std::string(28, 'A') + " ");
  EXPECT_EQ(LookupShortCountryWord(w29, true), 0u);
  EXPECT_EQ(ShortCountryWordCountry(0), 0);
  EXPECT_EQ(ShortCountryWordCountry(100000), 0);
  EXPECT_EQ(LookupShortCountryWordBytes(reinterpret_cast<const std::uint8_t*>("CDN"), 3),
            LookupShortCountryWord(lower, false));
}

TEST(ShortCountryWordTest, EveryListedVehicleCodeIsFound) {
  std::vector<bool> seen(200, false);
  int found = 0;
  for (std::int32_t c = 1; c <= kMaxCountryIndex; ++c) {
    const std::string code(CountryVehicleCode(c));
    if (code.empty()) continue;
    UniString w = Latin1(code);
    const std::uint32_t e = LookupShortCountryWord(w, false);
    if (e != 0) {
      ASSERT_LT(e, seen.size());
      if (!seen[e]) ++found;
      seen[e] = true;
      const std::int32_t named = ShortCountryWordCountry(e);
      // The vehicle code of the Netherlands Antilles (and of the islands
      // that followed them) is Namibia's alpha-2 code, which the dictionary
      // leaves out (the province code of Naples): as a short word it names
      // Namibia.
      if (code == "NA") {
        EXPECT_EQ(named, Country::kNAM);
        continue;
      }
      EXPECT_EQ(CountryVehicleCode(named), code) << code;
    }
  }
  // One word for each of the 140 countries (GBR's three more aside) but SWZ
  // and MUS, whose vehicle codes are other countries' alpha-2 codes.
  EXPECT_EQ(found, 138);
}

// The table checks a found entry with 16 bits only: the generator makes
// sure that an alpha-3 code finds no other country's word, unless it is
// that country's vehicle code (BRN: Bahrain, ROU: Uruguay).
TEST(ShortCountryWordTest, NoAlpha3CodeFindsAnotherCountry) {
  std::vector<std::string> vehicleCodes;
  for (std::int32_t c = 1; c <= kMaxCountryIndex; ++c) {
    vehicleCodes.emplace_back(CountryVehicleCode(c));
  }
  for (std::int32_t c = 1; c <= kMaxCountryIndex; ++c) {
    const std::string code(CountryAlpha3Code(c));
    if (std::find(vehicleCodes.begin(), vehicleCodes.end(), code) != vehicleCodes.end() &&
        code != CountryVehicleCode(c)) {
      continue;
    }
    UniString w = Latin1(code);
    const std::uint32_t e = LookupShortCountryWord(w, false);
    if (e != 0) {
      EXPECT_EQ(ShortCountryWordCountry(e), c) << code;
    }
  }
}

TEST(AuxiliaryWordTest, EmptyListAnswersZero) {
  UniString w = Latin1("ANY");
  EXPECT_EQ(LookupAuxiliaryWord(w, true), 0u);
  EXPECT_EQ(LookupAuxiliaryWordBytes(reinterpret_cast<const std::uint8_t*>("ANY"), 3), 0u);
}

TEST(JapanNameTest, Lists) {
  int names = 0;
  for (const UniString* w = JapanNames(); !w->IsEmpty(); ++w) ++names;
  int places = 0;
  for (const UniString* w = JapanPlaces(); !w->IsEmpty(); ++w) ++places;
  EXPECT_EQ(names, 21);
  EXPECT_EQ(places, 19);
  EXPECT_TRUE(JapanNames()[10].EqualsAscii("EL JAP\xD3N"));
  EXPECT_TRUE(JapanNames()[19].EqualsAscii("&#26085; &#26412;"));
}

TEST(JapanNameTest, Edges) {
  const std::pair<const char*, bool> atEdge[] = {
      {"JPXYZ", true}, {"TOKYO JPN", true}, {"XJPYJP", false}, {"japan", false},
      {"NIPPON", true}, {"JAP\xC3O", true}, {"", false}};
  for (const auto& [text, want] : atEdge) {
    UniString w = Latin1(text);
    EXPECT_EQ(HasJapanNameAtEdge(&w), want) << text;
  }
  EXPECT_FALSE(HasJapanNameAtEdge(nullptr));
  UniString exact = Latin1("JAPAN");
  EXPECT_TRUE(IsJapanName(&exact));
  UniString spaced = Latin1("JAPAN ");
  EXPECT_FALSE(IsJapanName(&spaced));
  EXPECT_FALSE(IsJapanName(nullptr));
  const std::pair<const char*, bool> near[] = {
      {"tokyo station", true}, {"X TOKYO ABCD", true}, {"X TOKYO ABCDE", false}, {"", false}};
  for (const auto& [text, want] : near) {
    UniString w = Latin1(text);
    EXPECT_EQ(HasJapanPlaceNearEdge(&w), want) << text;
  }
  UniString lower = Latin1("tokyo");
  HasJapanPlaceNearEdge(&lower);
  EXPECT_TRUE(lower.EqualsAscii("TOKYO"));
  EXPECT_FALSE(HasJapanPlaceNearEdge(nullptr));
}

TEST(CrownDependencyIndexTest, Codes) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {" g g y ", 1}, {"IMN", 2}, {"jey", 3}, {"GUERNSEY", 0}, {"", 0}, {"GBR", 0}};
  for (const auto& [text, want] : cases) {
    UniString w = Latin1(text);
    EXPECT_EQ(GetCrownDependencyIndex(w), want) << text;
  }
}

}  // namespace
}  // namespace QV

/*
 * Runs address texts through VariantPatternBuilder under the rules of one country at a time and
 * compares the up to two numbers it takes out. Each table row gets a builder of its own, which is
 * given its country by Construct before ExtractNumbers fills two output strings. A second test
 * calls the free word predicates directly, without a builder.
 */
#include <gtest/gtest.h>

#include "support/Utf16Text.h"

#include <string>

#include "text/constants/CountryIndex.h"
#include "words/VariantPatternBuilder.h"

namespace QV {
namespace {

using Testing::Narrow;
using Testing::S;
using Testing::U;


// The rows pin how digits are rewritten as well as found: "RUA 007" loses its leading zeros, "RUA
// 000" keeps a single 0, and for kNLD "12 34" becomes "3412", the later number in front of the
// earlier one.
TEST(NumberExtractionTest, ByCountry) {
  const struct {
    // Chooses the rules: "FIFTH AVENUE" gives 5 for kGBR and nothing for kFRA.
    Country::Index country;
    std::u16string text;
    // Not always plain digits: "KLG", "B 3", "123/45" and "12-" are expected values too.
    std::u16string first;
    // Can be filled while the first is empty, as for "SOI 5" under kTHA.
    std::u16string second;
  } cases[] = {
      {Country::kNLD, u"RUA 7", u"7", u""},
      {Country::kNLD, u"RUA 007", u"7", u""},
      {Country::kNLD, u"RUA 000", u"0", u""},
      {Country::kNLD, u"RUA X", u"10", u""},
      {Country::kNLD, u"RUA XI", u"", u""},
      {Country::kNLD, u"12 34", u"3412", u""},
      {Country::kNLD, u"A 12 34", u"3412", u""},
      {Country::kNLD, u"12 MAIN 3", u"3", u""},
      {Country::kNLD, u"ULITSA \u0416 5", u"", u""},
      {Country::kDEU, u"ERSTE STRASSE", u"1", u""},
      {Country::kDEU, u"KLEINGARTENVEREIN OST", u"KLG", u""},
      {Country::kDEU, u"HAUPTSTRASSE 3", u"3", u""},
      {Country::kGBR, u"FIFTH AVENUE", u"5", u""},
      {Country::kUSA, u"TWENTY FIRST ST", u"1", u""},  // the last match wins
      {Country::kFRA, u"FIFTH AVENUE", u"", u""},
      {Country::kBRA, u"QUADRA 5 LOTE 12", u"5", u"12"},
      {Country::kBRA, u"QI 5 CONJUNTO B 3", u"B 3", u""},
      {Country::kBRA, u"BR 040", u"40", u""},
      {Country::kBRA, u"QUADRA 5 12", u"12", u""},
      {Country::kBRA, u"QD. 07 CONJ CJ 8", u"7", u"8"},
      {Country::kBRA, u"AREA ESPECIAL 4", u"4", u""},
      {Country::kCAN, u"5TH", u"5", u""},
      {Country::kCAN, u"123 MAIN 45", u"123", u"45"},
      {Country::kCAN, u"A1B", u"1", u""},
      {Country::kCAN, u"1 2 3", u"1", u"3"},
      {Country::kCOL, u"CALLE 12 # 34", u"12", u"34"},
      {Country::kCOL, u"CARRERA 7", u"7", u""},
      {Country::kCOL, u"12B", u"12", u""},
      {Country::kCOL, u"CALLE 12BIS", u"12", u""},
      {Country::kCOL, u"CALLE 12 BIS", u"", u""},  // BIS, no keyword, ends the scan
      {Country::kMYS, u"JALAN 12/3", u"12", u"3"},
      {Country::kMYS, u"JALAN 12/", u"12", u""},
      {Country::kMYS, u"JALAN /3", u"3", u""},
      {Country::kTHA, u"123/45 MOO 6", u"123/45", u"6"},
      {Country::kTHA, u"99/1", u"", u""},
      {Country::kTHA, u"SOI 5", u"", u"5"},
      {Country::kTHA, u"SOI 5 A", u"", u""},
      {Country::kTWN, u"12-", u"12-", u""},
      {Country::kTWN, u"A12", u"", u""},
      {Country::kTWN, u"LANE 12", u"12", u""},
      {Country::kTWN, u"中正路12巷", u"中正路12", u""},
      {Country::kTWN, u"中正路", u"", u""},
      {Country::kKOR, u"GANGNAM 123 A", u"123", u""},
      {Country::kKOR, u"GANGNAM", u"", u""},
      {Country::kCHN, u"第二十三号", u"23", u""},
      {Country::kJPN, u"５号", u"5", u""},
      {Country::kCHN, u"二〇一九路", u"2019", u""},
      {Country::kCHN, u"路", u"", u""},
      {Country::kCHN, u"MAIN 8", u"8", u""},
  };
  for (const auto& c : cases) {
    VariantPatternBuilder builder;
    builder.Construct(nullptr, c.country);
    // Both outputs start with old text, so a row that expects an empty string proves that the call
    // clears them.
    UniString first = U(u"OLD");
    UniString second = U(u"OLD");
    builder.ExtractNumbers(U(c.text), first, second);
    // The rows share the same two checks, so the label is what tells which row failed.
    const std::string label = std::string(CountryAlpha3Code(c.country)) + " " + Narrow(c.text);
    EXPECT_EQ(Narrow(S(first)), Narrow(c.first)) << label;
    EXPECT_EQ(Narrow(S(second)), Narrow(c.second)) << label;
  }
}

// The optional second argument narrows the Brasilia test: LOTE counts as a unit word without it
// but not when it is true, while QE passes with it.
TEST(NumberExtractionTest, WordPredicates) {
  EXPECT_TRUE(IsBrasiliaUnitWord(U(u"QE"), true));
  EXPECT_FALSE(IsBrasiliaUnitWord(U(u"LOTE"), true));
  EXPECT_TRUE(IsBrasiliaUnitWord(U(u"LOTE")));
  EXPECT_TRUE(IsBrasiliaUnitWord(U(u"AREA ADE")));
  EXPECT_FALSE(IsBrasiliaUnitWord(U(u"")));
  EXPECT_TRUE(IsBrazilHighwayPrefix(U(u"MG")));
  EXPECT_FALSE(IsBrazilHighwayPrefix(U(u"")));
  EXPECT_FALSE(IsBrazilHighwayPrefix(U(u"RJ")));
  EXPECT_TRUE(IsChineseAreaWord(U(u"自治州")));
  // The first two characters of an accepted word are not enough.
  EXPECT_FALSE(IsChineseAreaWord(U(u"自治")));
  // A digit satisfies this predicate as well, here the 7; the 0 further down does not.
  EXPECT_TRUE(ContainsEnglishNumberWord(U(u"FLAT 7")));
  EXPECT_TRUE(ContainsEnglishNumberWord(U(u"THE TWELVETH")));
  EXPECT_TRUE(ContainsEnglishNumberWord(U(u"NONE")));  // ONE inside
  EXPECT_FALSE(ContainsEnglishNumberWord(U(u"MAIN STREET")));
  EXPECT_FALSE(ContainsEnglishNumberWord(U(u"0")));
}

}  // namespace
}  // namespace QV

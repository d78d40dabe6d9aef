/*
 * Checks three text helpers that write into strings owned by the caller. BuildUsStreetNameKeys
 * fills three keys from one street text, AssignDigitsIfNumeric takes the leading digits of a word,
 * and TransliterateForCountry renders a word by its country's rules.
 */
#include "words/UsStreetNameKeys.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ModelTesting;

std::u16string Text(const UniString& s) { return std::u16string(s.GetUnits(), s.GetUnitLength()); }

// The first key keeps compass words and the second drops them, ending in U+00A7 if other words
// remain: north main gives N MN and MN with the mark. Without a compass word both keys are equal,
// as for Main. With nothing but a compass word the second key is empty and has no mark.
TEST(UsStreetNameKeysTest, Keys) {
  const struct {
    std::u16string street, compass, plain, shortKey;
  } cases[] = {
      {u"north main", u"N MN", u"MN\u00A7", u"MAIN"},
      {u"Main", u"MN", u"MN", u"MAIN"},
      {u"12th Oak", u"12 OK", u"12 OK", u"K12 O"},
      {u"N.W. 5th", u"N W 5", u"5\u00A7", u"5"},
      {u"North", u"N", u"", u"North"},  // only a compass word: the short key is the text
      {u"", u"", u"", u""},
  };
  TestRegion region;
  for (const auto& c : cases) {
    UniString compass(region.get()), plain(region.get()), shortKey(region.get());
    BuildUsStreetNameKeys(region.get(), Make(c.street, region.get()), compass, plain, shortKey);
    EXPECT_EQ(Text(compass), c.compass) << std::string(c.street.begin(), c.street.end());
    EXPECT_EQ(Text(plain), c.plain) << std::string(c.street.begin(), c.street.end());
    EXPECT_EQ(Text(shortKey), c.shortKey) << std::string(c.street.begin(), c.street.end());
  }
}

TEST(UsStreetNameKeysTest, DigitsOfNumericWords) {
  const struct {
    std::u16string word;
    bool numeric;
    std::u16string digits;
  } cases[] = {
      {u"123RD", true, u"123"}, {u"1ST", true, u"1"}, {u"12ABC", false, u"12"},
      {u"A12", false, u""},     {u"", false, u""},
  };
  TestRegion region;
  for (const auto& c : cases) {
    // The old text shows that the output is replaced in every case, also when the word has no
    // leading digits and the result is empty.
    UniString out = Make(u"stale", region.get());
    // The digits alone do not tell whether the word was numeric: 12ABC returns false and still
    // leaves 12 in the output.
    EXPECT_EQ(AssignDigitsIfNumeric(Make(c.word, region.get()), out), c.numeric);
    EXPECT_EQ(Text(out), c.digits);
  }
}

// The marker changes the path a word takes: 0012 loses its zeros but 0012_L keeps them, and sharp
// s becomes SS only in the word without marker, being dropped from the other. The Russian word is
// transliterated with its marker kept.
TEST(UsStreetNameKeysTest, TransliterateForCountry) {
  const struct {
    std::u16string word;
    std::int32_t country;
    std::u16string out;
  } cases[] = {
      {u"\u041C\u041E\u0421\u041A\u0412\u0410_R", Country::kRUS, u"MOSKVA_R"},
      // Without a pass the country's normalisation runs only on a word
      // without marker; filter pass 0 then keeps letters, digits and blanks.
      {u"Stra\u00DFe", Country::kDEU, u"STRASSE"},
      {u"Stra\u00DFe_L", Country::kDEU, u"STRAE_L"},
      {u"st.-jean", Country::kFRA, u"STJEAN"},
      {u"0012", Country::kJPN, u"12"},
      {u"0012_L", Country::kJPN, u"0012_L"},
      {u"_R", Country::kRUS, u"_R"},
  };
  TestRegion region;
  for (const auto& c : cases) {
    UniString out(region.get());
    Make(c.word, region.get()).TransliterateForCountry(out, c.country);
    EXPECT_EQ(Text(out), c.out) << std::string(c.out.begin(), c.out.end());
  }
}

}  // namespace
}  // namespace QV

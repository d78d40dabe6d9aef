/*
 * Checks how the normalizer folds one address element, given its country and word type, and how it
 * finds the short and full forms of a word. One normalizer serves a whole table, with SetCountry
 * switching it between rows. The value is input and output at once: it is upper-cased in place, so
 * the tests read it back after the call. The last test calls the folds of UniString directly, with
 * no normalizer.
 */
#include "words/ElementNormalizer.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ModelTesting;

std::u16string Text(const UniString& s) { return std::u16string(s.GetUnits(), s.GetUnitLength()); }

TEST(ElementNormalizerTest, Normalize) {
  const struct {
    std::int32_t country;
    std::u16string value;
    // The type changes the result for the same text: "Boite postale" becomes "BP" as a delivery
    // service but stays spelled out as a street name.
    std::int32_t type;
    std::u16string out;
    // What the call leaves in the value: trimmed and upper-cased with its punctuation, except that
    // the house number "12/" loses its slash here too, while "A/" keeps it.
    std::u16string valueAfter;
  } cases[] = {
      {Country::kDEU, u"", kWordStreetName, u"", u""},
      {Country::kDEU, u"12/", kWordHouseNumber, u"12", u"12"},
      {Country::kDEU, u"A/", kWordHouseNumber, u"A/", u"A/"},
      {Country::kDEU, u"  Main-st_, 5 ", kWordStreetName, u"MAIN ST 5", u"MAIN-ST_, 5"},
      {Country::kDEU, u"12-345", kWordPostalCode, u"12-345", u"12-345"},
      {Country::kKOR, u"Seoul-si", kWordLocality, u"SEOULSI", u"SEOUL-SI"},
      {Country::kFRA, u"Boite postale", kWordDeliveryService, u"BP", u"BOITE POSTALE"},
      {Country::kFRA, u"Boite postale", kWordStreetName, u"BOITE POSTALE", u"BOITE POSTALE"},
      {Country::kFRA, u"Apt. 5", kWordSubBuildingValue, u"APT 5", u"APT. 5"},
      {Country::kCAN, u"nf", kWordProvince, u"NF", u"NF"},
      {Country::kCAN, u"RP0", kWordDeliveryService, u"RP0", u"RP0"},
      {Country::kJPN, u"1\uFF0D2\uFF0D3", kWordHouseNumber, u"123", u"1\uFF0D2\uFF0D3"},
  };
  TestRegion region;
  ElementNormalizer normalizer(region.get());
  for (const auto& c : cases) {
    normalizer.SetCountry(c.country);
    UniString value = Make(c.value, region.get());
    // Starts filled, so that the empty row proves the output is cleared and not just left alone.
    UniString out = Make(u"stale", region.get());
    normalizer.Normalize(out, value, c.type);
    EXPECT_EQ(Text(out), c.out) << std::string(c.value.begin(), c.value.end());
    EXPECT_EQ(Text(value), c.valueAfter);
  }
  // The output may be the value itself.
  normalizer.SetCountry(Country::kDEU);
  UniString same = Make(u" a-b ", region.get());
  normalizer.NormalizeField(same, same, 0);
  EXPECT_EQ(Text(same), u"A B");
}

TEST(ElementNormalizerTest, AbbreviateCanadianExceptions) {
  const struct {
    std::u16string value;
    std::int32_t type;
    std::u16string shortForm, fullForm;
  } cases[] = {
      {u"boul", kWordStreetType, u"BLVD", u"BOULEVARD"},
      {u"BLVD", kWordStreetType, u"BLVD", u"BOULEVARD"},
      {u"STR", kWordStreetType, u"STR", u"STR"},
      {u"STE", kWordSubBuilding, u"STE", u"STE"},
      {u"", kWordStreetType, u"", u""},
  };
  TestRegion region;
  ElementNormalizer normalizer(region.get(), Country::kCAN);
  for (const auto& c : cases) {
    UniString value = Make(c.value, region.get());
    UniString s = Make(u"x", region.get()), f = Make(u"x", region.get());
    normalizer.Abbreviate(s, f, value, c.type);
    EXPECT_EQ(Text(s), c.shortForm);
    EXPECT_EQ(Text(f), c.fullForm);
  }
  // A value holding "." keeps it for the lookup; the lexicon has the word.
  normalizer.SetCountry(Country::kUSA);
  UniString box = Make(u"p.o. box", region.get());
  UniString s(region.get()), f(region.get());
  normalizer.AbbreviateField(s, f, box, 1);
  EXPECT_EQ(Text(box), u"P.O. BOX");
  EXPECT_EQ(Text(f), u"POST OFFICE BOX");
  // The call above upper-cased the value in place, so this lookup starts from "P.O. BOX", stops
  // included.
  normalizer.GetFullForm(f, box, kWordDeliveryService);
  EXPECT_EQ(Text(f), u"POST OFFICE BOX");
  UniString other = Make(u"q.r. box", region.get());
  normalizer.GetFullForm(f, other, kWordDeliveryService);
  EXPECT_EQ(Text(f), u"QR BOX");  // filter pass 0 drops the full stops
}

TEST(ElementNormalizerTest, StringFolds) {
  TestRegion region;
  UniString s = Make(u"  a,b;;c-d_e'f  ", region.get());
  s.BlankPunctuation();
  EXPECT_EQ(Text(s), u"a b c d e f");
  UniString k = Make(u"#12-3 rue (B)", region.get());
  // The result tells whether the text changed, hence false for "ABC 12" below. With both flags
  // false the text goes on past the hyphen; with both true it keeps "#" and ends at the hyphen.
  EXPECT_TRUE(k.KeepAlphanumerics(false, false));
  EXPECT_EQ(Text(k), u"12 3 rue B");
  UniString h = Make(u"#12-3 rue", region.get());
  EXPECT_TRUE(h.KeepAlphanumerics(true, true));
  EXPECT_EQ(Text(h), u"#12");
  UniString same = Make(u"ABC 12", region.get());
  EXPECT_FALSE(same.KeepAlphanumerics(false, false));
}

}  // namespace
}  // namespace QV

// The country last-line rules of France, India, the Philippines and
// Turkey: 3, 10, 11, 18, 50 and 55.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineRuleFixture.h"
#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "support/RuleListSupport.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using linetesting::AcceptListed;
using linetesting::LineRule;
using linetesting::LineRuleTest;
using U = std::vector<std::u16string>;

TEST(CountryLastLineRecordsTest, BoundsAndPassModes) {
  using rulelisttest::kAny;
  // All six rules have pass mode 1, the last number of the row. Rules 10, 11, 18 and 55 are tried
  // below in both passes and score 40 less in the second.
  rulelisttest::ExpectRuleRecords(
      LocalityLineGrammar, {{3, 6, kAny, 3, kAny, 1},
                            {10, 1, kAny, 1, kAny, 1},
                            {11, 2, kAny, 2, kAny, 1},
                            {18, 4, kAny, 2, kAny, 1},
                            {50, 6, kAny, 2, kAny, 1},
                            {55, 10, kAny, 2, kAny, 1}});
}

// The common texts plus French, Indian, New Zealand, Philippine and Turkish
// ones: postal codes 75008, 110001, 1010, 1200, 34710; localities PARIS,
// NEW DELHI, MODA, KADIKOY; province ISTANBUL; countries INDIA.
class CountryLastLines : public LineRuleTest {
 protected:
  // TEST_F constructs the fixture without arguments, so each test starts in France and switches
  // with UseCountry if it needs another country. The base constructor has to run first, because
  // the texts are added to the rules it sets up.
  explicit CountryLastLines(std::int32_t country = Country::kFRA) : LineRuleTest(country) {
    AddCountryTexts();
  }
  // Moves the test to another country and registers the texts again after the reset. A Built made
  // earlier must be gone before this call, as its values live on the parser's region.
  void UseCountry(std::int32_t country) {
    Reset(country);
    AddCountryTexts();
  }

 private:
  void AddCountryTexts() {
    // Each pair is a text and the score of its reading. The 79 of "1011" is there to be too low:
    // rules 10, 11 and 55 refuse it, while rule 3 takes a postal code of any score.
    rules->Add(PostalCodeGrammar, 1,
               AcceptListed({{u"10115", 100}, {u"1011", 79}, {u"75008", 100}, {u"110001", 100},
                             {u"1010", 100}, {u"1200", 100}, {u"34710", 100}},
                            C_PC));
    // HAVEN reads as a locality but is no known place. It separates rules 10 and 50, which accept
    // it, from rule 18, which does not.
    rules->Add(LocalityGrammar, 1,
               AcceptListed({{u"BERLIN", 100}, {u"HAVEN", 70}, {u"PARIS", 100},
                             {u"NEW DELHI", 100}, {u"MODA", 100}, {u"KADIKOY", 100}},
                            C_LO1));
    rules->Add(ProvinceGrammar, 1, AcceptListed({{u"BAYERN", 100}, {u"ISTANBUL", 100}}, C_PV1));
    rules->Add(CountryGrammar, 1, AcceptListed({{u"INDIA", 100}}, C_CO));
  }
};

TEST_F(CountryLastLines, MarkerWordOfFrenchLines) {
  // The marker word of the shipped lexicon.
  std::uint32_t entry = 0;
  UniString cedex = keywordtest::U16(u"CEDEX");
  // The lookup returns the word-class flags and hands the entry number back through its last
  // argument; that number is then the key to the value. Checking the lexicon here tells a changed
  // entry apart from a changed rule when the cases below fail.
  const std::uint32_t flags = LookupWordClass(cedex, Country::kFRA, true, entry);
  EXPECT_NE(flags & WORD_LOCALITY_TYPE, 0u);
  EXPECT_EQ(GetDictionaryEntryValue(static_cast<std::int32_t>(entry), WORD_LOCALITY_TYPE), 256u);

  // A row holds text, pass, acceptance, hints, weight and score. The marker word and its number
  // count as part of the locality, so "75008 PARIS CEDEX 08" weighs 2 and FRANCE after it makes 3.
  ExpectCases(3, {
      {u"75008 PARIS CEDEX 08", 1, true, C_PC | C_LO1, 2, 100},
      // The postal code is read in the rule's own pass: these codes are
      // pass-1 readings.
      {u"75008 PARIS CEDEX 08", 2, false, 0, 0, 0},
      {u"75008 PARIS CEDEX", 1, true, C_PC | C_LO1, 2, 100},
      {u"75008 PARIS CEDEX 08 FRANCE", 1, true, C_PC | C_LO1 | C_CO | C_ISO, 3, 100},
      {u"75008 PARIS FRANCE", 1, false, 0, 0, 0},   // a country needs the marker
      {u"75008 PARIS", 1, false, 0, 0, 0},          // nothing after the locality
      {u"75008 PARIS CEDEX 08 HAVEN", 1, false, 0, 0, 0},
      {u"1011 PARIS CEDEX 08", 1, true, C_PC | C_LO1, 2, 100},  // any postal-code score
      {u"75008 LYON CEDEX 08", 1, false, 0, 0, 0},
  });

  Built b = Build(3, u"75008 PARIS CEDEX 08 FRANCE");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"75008");
  // The slot takes the locality together with the marker and the number after it, not the bare
  // place name.
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS CEDEX 08");
  EXPECT_EQ(b.Slot(kLineCountry), u"FRANCE");
  EXPECT_EQ(b.Slot(kLineResidue), u"");
  EXPECT_EQ(b.value->Trailing[kLocalityLevelsWord], 1u);

  // The recogniser refuses this line, but the build can still be run on it: what follows the
  // marker and is no country goes to the residue slot.
  b = Build(3, u"75008 PARIS CEDEX 08 HAVEN");
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS CEDEX 08");
  EXPECT_EQ(b.Slot(kLineResidue), u"HAVEN");
}

TEST_F(CountryLastLines, IndianPostalCodeFirst) {
  UseCountry(Country::kIND);
  // HAVEN scores 100 here although its own reading has only 70, so the locality's score does not
  // carry over to the line. After the locality only a country may follow, which is why BAYERN is
  // refused.
  ExpectCases(10, {
      {u"110001 NEW DELHI", 1, true, C_PC | C_LO1, 2, 100},
      {u"110001 NEW DELHI", 2, true, C_PC | C_LO1, 2, 60},
      {u"110001 HAVEN", 1, true, C_PC | C_LO1, 2, 100},  // no known place needed
      {u"110001 NEW DELHI INDIA", 1, true, C_PC | C_LO1 | C_CO | C_ISO, 3, 100},
      {u"1011 NEW DELHI", 1, false, 0, 0, 0},
      {u"110001 NEW DELHI BAYERN", 1, false, 0, 0, 0},
      {u"NEW DELHI 110001", 1, false, 0, 0, 0},
  });
  const Built b = Build(10, u"110001 NEW DELHI INDIA");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"110001");
  EXPECT_EQ(b.Slot(kLineLocality1), u"NEW DELHI");
  EXPECT_EQ(b.Slot(kLineCountry), u"INDIA");
  EXPECT_EQ(b.value->Trailing[kLocalityLevelsWord], 1u);
}

TEST_F(CountryLastLines, PostalCodeAndDependentLocality) {
  UseCountry(Country::kNZL);
  // The mask and the weight of 1 speak for the postal code alone. The dependent locality is
  // required, as the bare "1010" shows, but it leaves no hint.
  ExpectCases(11, {
      {u"1010 MOUNT EDEN", 1, true, C_PC, 1, 100},
      {u"1010 MOUNT EDEN", 2, true, C_PC, 1, 60},
      {u"1010 HAVEN", 1, false, 0, 0, 0},     // not a dependent-locality name
      {u"1011 MOUNT EDEN", 1, false, 0, 0, 0},
      {u"1010", 1, false, 0, 0, 0},
  });
  {
    // The values live on the parser's region: gone before it is reset.
    const Built b = Build(11, u"1010 MOUNT EDEN");
    EXPECT_EQ(b.Slot(kLinePostalCode), u"1010");
    // A dependent locality belongs on level 2, so the level 1 slot stays empty and the levels word
    // below is 2.
    EXPECT_EQ(b.Slot(kLineLocality2), u"MOUNT EDEN");
    EXPECT_EQ(b.Slot(kLineLocality1), u"");
    EXPECT_EQ(b.value->Trailing[kLocalityLevelsWord], 2u);
  }

  // The Philippines: only from the second input line on.
  UseCountry(Country::kPHL);
  // The two calls are alike on purpose: each one adds its text as a further input line, and the
  // rule looks at the line's position. Dropping, swapping or adding a call before them changes the
  // outcome.
  EXPECT_FALSE(Recognise(11, u"1200 POBLACION", 1).accepted);  // the first line
  EXPECT_TRUE(Recognise(11, u"1200 POBLACION", 1).accepted);   // the second
}

TEST_F(CountryLastLines, LocalityDashPostalCode) {
  UseCountry(Country::kDEU);  // BERLIN is a known place there
  // The digits after the dash need not be a registered postal code, as "999" shows, but a letter
  // among them refuses the line. The dash is required, and the part before it has to be one known
  // place.
  ExpectCases(18, {
      {u"BERLIN - 110001", 1, true, C_LO1 | C_PC, 2, 100},
      {u"BERLIN - 110001", 2, true, C_LO1 | C_PC, 2, 60},
      {u"BERLIN - 999", 1, true, C_LO1 | C_PC, 2, 100},  // any trailing digits
      {u"BERLIN 110001", 1, false, 0, 0, 0},             // no dash
      {u"BERLIN - 12A", 1, false, 0, 0, 0},
      {u"HAVEN - 110001", 1, false, 0, 0, 0},            // not a known place
      {u"BERLIN HAVEN - 110001", 1, false, 0, 0, 0},
  });
  // This build splits its output: the postal code goes into a slot, the locality straight to the
  // result list.
  const Built b = Build(18, u"BERLIN - 110001");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"110001");
  EXPECT_EQ(b.Slot(kLineLocality1), u"");
  ASSERT_EQ(b.results->LocalityList.Count(), 1u);
  EXPECT_EQ(Texts(b.results->LocalityList), U{u"BERLIN"});
  // Only the top bit is set, not the level 1 that rule 7 gives its locality.
  EXPECT_EQ(b.results->LocalityList[0].Level, 0x80000000u);
}

TEST_F(CountryLastLines, FreeOrderPieces) {
  UseCountry(Country::kIND);
  // The weight counts postal codes, localities and provinces but not the country code: "IN 110001
  // NEW DELHI BAYERN" has four pieces and weighs 3. HAVEN and NEW DELHI count separately though
  // they share one hint bit, so that line weighs 3 as well.
  ExpectCases(50, {
      {u"IN 110001 NEW DELHI BAYERN", 1, true, C_ISO | C_PC | C_LO1 | C_PV1, 3, 100},
      {u"BAYERN NEW DELHI 110001", 1, true, C_PC | C_LO1 | C_PV1, 3, 100},
      {u"HAVEN 110001 NEW DELHI", 1, true, C_PC | C_LO1, 3, 100},
      {u"FOO 110001 NEW DELHI", 1, true, C_PC | C_LO1, 2, 100},  // one skip in four
      {u"FOO BAR 110001 BAYERN", 1, false, 0, 0, 0},             // two skips in four
      {u"FOO BAR", 1, false, 0, 0, 0},
  });

  Built b = Build(50, u"IN 110001 NEW DELHI BAYERN");
  // A country code has a slot of its own, apart from the one for a country name.
  EXPECT_EQ(b.Slot(kLineCountryCode), u"IN");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"110001");
  EXPECT_EQ(b.Slot(kLineLocality1), u"NEW DELHI");
  EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");

  // A line made from a dependent locality puts its locality on level 2.
  TextSegment s = p->AddText(u"110001 NEW DELHI");
  b = NewLine(s);
  // Has to be set between NewLine and the build, which reads it to choose the slot. That is why
  // the rule's build is called directly here instead of through Build.
  b.value->Words[kSourceLocalityLevelWord] = 2;
  ASSERT_TRUE(LineRule(50).build(s, *b.value, nullptr, b.results.get(), nullptr, *p->parser,
                                 p->State()));
  EXPECT_EQ(b.Slot(kLineLocality1), u"");
  EXPECT_EQ(b.Slot(kLineLocality2), u"NEW DELHI");

  // A refused line hands over to the shared build.
  s = p->AddText(u"FOO BAR");
  b = NewLine(s);
  EXPECT_FALSE(LineRule(50).build(s, *b.value, nullptr, b.results.get(), nullptr, *p->parser,
                                  p->State()));
}

TEST_F(CountryLastLines, TurkishSlashParts) {
  UseCountry(Country::kTUR);
  // The line needs exactly three parts: two or four are refused. The first holds postal code and
  // locality, so the full line has four pieces and weighs 4.
  ExpectCases(55, {
      {u"34710 MODA / KADIKOY / ISTANBUL", 1, true, C_PC | C_LO1 | C_LO3 | C_PV1, 4, 100},
      {u"34710 MODA / KADIKOY / ISTANBUL", 2, true, C_PC | C_LO1 | C_LO3 | C_PV1, 4, 60},
      {u"34710 MODA / KADIKOY", 1, false, 0, 0, 0},
      {u"34710 MODA / KADIKOY / ISTANBUL / X", 1, false, 0, 0, 0},
      {u"1011 MODA / KADIKOY / ISTANBUL", 1, false, 0, 0, 0},
  });
  const Built b = Build(55, u"34710 MODA / KADIKOY / ISTANBUL");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"34710");
  // MODA and KADIKOY are both registered as C_LO1, so the level comes from the position: the part
  // before the first slash goes to level 3, the one after it to level 1.
  EXPECT_EQ(b.Slot(kLineLocality3), u"MODA");
  EXPECT_EQ(b.Slot(kLineLocality1), u"KADIKOY");
  EXPECT_EQ(b.Slot(kLineProvince1), u"ISTANBUL");
  EXPECT_EQ(b.value->Trailing[kProvinceLevelsWord], 1u);
}

}  // namespace
}  // namespace QV

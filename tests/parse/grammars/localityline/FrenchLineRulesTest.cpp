// The French locality-line rules 450 to 470, which run in pass 2 only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineRuleFixture.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "support/RuleListSupport.h"

namespace QV {
namespace {

using linetesting::AcceptListed;
using linetesting::LineRule;
using linetesting::LineRuleTest;
using U = std::vector<std::u16string>;

// The pass mode is checked here on the rule's record because the tests below can't show it:
// Recognise and Build call a rule's functions directly, so no field of the record takes part in
// their results.
TEST(FrenchLineRecordsTest, BoundsAndPassModes) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      LocalityLineGrammar,
      {{450, 2, kAny, 2, kAny, 2}, {454, 6, kAny, 2, kAny, 2}, {455, 6, kAny, 2, kAny, 2},
       {456, 6, kAny, 2, kAny, 2}, {458, 6, kAny, 2, kAny, 2}, {459, 6, kAny, 2, kAny, 2},
       {460, 6, kAny, 3, kAny, 2}, {461, 6, kAny, 3, kAny, 2}, {462, 2, kAny, 3, kAny, 2},
       {463, 6, kAny, 3, kAny, 2}, {470, 4, kAny, 2, kAny, 2}});
}

// French texts: postal codes 75008, 75002 and 1011 (79); the known place
// PARIS; the country FRANCE; the delivery service "TSA 1234"; the street
// "12 RUE DE LA PAIX"; the building "IMMEUBLE LES PINS". The nested
// locality-line grammar runs the library's rules 5 and 7.
class FrenchLineRules : public LineRuleTest {
 protected:
  // The base constructor has already run Reset, so the parser exists and these calls extend the
  // table object it was built on. A test of this class that calls Reset again gets a new table
  // object with the base texts alone and loses the French ones.
  FrenchLineRules() : LineRuleTest(Country::kFRA) {
    rules->Add(PostalCodeGrammar, 1,
               AcceptListed({{u"75008", 100}, {u"75002", 100}, {u"1011", 79}}, C_PC));
    rules->Add(LocalityGrammar, 1, AcceptListed({{u"PARIS", 100}, {u"HAVEN", 70}}, C_LO1));
    rules->Add(CountryGrammar, 1, AcceptListed({{u"FRANCE", 100}}, C_CO));
    rules->Add(DeliveryServiceGrammar, 1, AcceptListed({{u"TSA 1234", 100}}, D_DS));
    rules->Add(StreetGrammar, 1, AcceptListed({{u"12 RUE DE LA PAIX", 100}}, D_ST));
    rules->Add(BuildingGrammar, 1, AcceptListed({{u"IMMEUBLE LES PINS", 100}}, D_BLDG));
    // The base sets trial lists for postal code, locality, province and country, so the three
    // grammars added here need their own.
    p->SetList(DeliveryServiceGrammar, {1});
    p->SetList(StreetGrammar, {1});
    p->SetList(BuildingGrammar, {1});
    // Rules 5 and 7 can be listed because Reset registered them. The French rules under test are
    // not registered: LineRule fetches them from the built-in tables, and a nested locality line
    // can't lead back into them.
    p->SetList(LocalityLineGrammar, {5, 7});
  }

  // Adds filler lines so that the next text comes from input line `line`.
  void SkipToLine(std::uint64_t line) {
    while (p->reference + 1 < line) p->AddText(u"X");
  }
};

constexpr ElementHintMask kLine = C_PC | C_LO1;

// Fills the delivery-service list by hand, so a test can bring it to its limit before a build
// runs.
void AddPartForTest(GrammarResultSet& results, const TokenRange& piece) {
  results.AddValue(results.DeliveryServiceList, piece);
}

TEST_F(FrenchLineRules, TwoCharacterNumberAndLocality) {
  // The number passes on its two characters, since "75" is in no postal code table; one or three
  // digits are refused. The score stays 20 although PARIS scores 100. A country sets two hints but
  // adds only one to the weight: 2 becomes 3.
  ExpectCases(450, {
      {u"75 PARIS", 2, true, kLine, 2, 20},
      {u"75 PARIS FRANCE", 2, true, kLine | C_CO | C_ISO, 3, 20},
      {u"7 PARIS", 2, false, 0, 0, 0},
      {u"750 PARIS", 2, false, 0, 0, 0},
      {u"75 HAVEN", 2, false, 0, 0, 0},  // not a known place
      {u"75 PARIS HAVEN", 2, false, 0, 0, 0},
  });
  const Built b = Build(450, u"75 PARIS FRANCE");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"75");
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS");
  EXPECT_EQ(b.Slot(kLineCountry), u"FRANCE");
  // The build notes level 1 for a plain locality. The marker word rules below leave this word at
  // 0.
  EXPECT_EQ(b.value->Trailing[kLocalityLevelsWord], 1u);
}

TEST_F(FrenchLineRules, AlternativeTablesNeedTheFifthInputLine) {
  // The order matters, because each Recognise adds an input line and lines can't be taken back.
  // The refusal under variant 0 has to be seen on an early line, before SkipToLine moves past it.
  p->parser->SetParserVariant(0);
  EXPECT_FALSE(Recognise(450, u"75 PARIS", 2).accepted);
  SkipToLine(5);
  EXPECT_TRUE(Recognise(450, u"75 PARIS", 2).accepted);
  p->parser->SetParserVariant(1);
  EXPECT_TRUE(Recognise(450, u"75 PARIS", 2).accepted);
}

TEST_F(FrenchLineRules, PostBoxBeforeALocalityLine) {
  // "BP 123" is not among the delivery-service texts, so the rule itself reads the box word and
  // its number. The rest must be a locality line that rule 5 or 7 accepts, here "75008 PARIS" with
  // weight 2, and the box makes it 3. With nothing after the box, or only HAVEN, the line is
  // refused.
  ExpectCases(454, {
      {u"BP 123 75008 PARIS", 2, true, kLine | D_DS, 3, 20},
      {u"BP 123", 2, false, 0, 0, 0},
      {u"BP 123 HAVEN", 2, false, 0, 0, 0},
      {u"HAVEN 123 75008 PARIS", 2, false, 0, 0, 0},
  });
  const Built b = Build(454, u"BP 123 75008 PARIS");
  // The box goes to the result set's list, while postal code and locality go to the value's slots.
  // Tests of these combined rules therefore look in both places.
  EXPECT_EQ(Texts(b.results->DeliveryServiceList), U{u"BP 123"});
  EXPECT_EQ(b.Slot(kLinePostalCode), u"75008");
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS");
}

TEST_F(FrenchLineRules, DeliveryServiceAfterOrBeforeALocalityLine) {
  ExpectCases(455, {
      {u"75008 PARIS TSA 1234", 2, true, kLine | D_DS, 3, 20},
      {u"75008 PARIS HAVEN TSA 1234", 2, false, 0, 0, 0},  // text in between
      {u"TSA 1234", 2, false, 0, 0, 0},
  });
  ExpectCases(456, {
      {u"TSA 1234 75008 PARIS", 2, true, kLine | D_DS, 3, 20},
      {u"TSA 1234 75008 PARIS HAVEN", 2, true, kLine | D_DS, 3, 20},  // text after
      {u"TSA 1234 HAVEN", 2, false, 0, 0, 0},
  });
  Built b = Build(455, u"75008 PARIS TSA 1234");
  EXPECT_EQ(Texts(b.results->DeliveryServiceList), U{u"TSA 1234"});
  EXPECT_EQ(b.Slot(kLinePostalCode), u"75008");
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS");
  b = Build(456, u"TSA 1234 75008 PARIS HAVEN");
  EXPECT_EQ(Texts(b.results->DeliveryServiceList), U{u"TSA 1234"});
  EXPECT_EQ(b.Slot(kLinePostalCode), u"75008");
  // The build hands all the text after the delivery service to the nested line, so the trailing
  // word that recognition let pass ends up in the locality.
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS HAVEN");

  // A full delivery-service list takes no fourth value.
  TextSegment s = p->AddText(u"TSA 1234 75008 PARIS");
  b = NewLine(s);
  // Only the count matters here, so the whole line serves as each of the three values.
  for (int i = 0; i < 3; ++i) AddPartForTest(*b.results, s);
  // A full list is no failure: the build still returns true and the value is left out.
  ASSERT_TRUE(LineRule(456).build(s, *b.value, nullptr, b.results.get(), nullptr, *p->parser,
                                  p->State()));
  EXPECT_EQ(b.results->DeliveryServiceList.Count(), 3u);
}

TEST_F(FrenchLineRules, StreetThenLocalityLine) {
  // The long number fixes where the street ends. In the first case "75002" splits the line, the
  // street adds 1 to the nested line's 2, and "12" is too short to count. Without a long number
  // the rule looks for a street followed by a locality line, and PARIS alone gives 1 + 1.
  ExpectCases(458, {
      {u"12 RUE DE LA PAIX 75002 PARIS", 2, true, kLine | D_ST, 3, 20},
      {u"12 RUE DE LA PAIX PARIS", 2, true, C_LO1 | D_ST, 2, 20},  // no long number
      {u"1234 75002 PARIS", 2, false, 0, 0, 0},  // the long number comes first
      // Split at the long number: no fallback when the street part fails.
      {u"12 RUE DE LA PAIX HAVEN 75002 PARIS", 2, false, 0, 0, 0},
  });
  const Built b = Build(458, u"12 RUE DE LA PAIX 75002 PARIS");
  EXPECT_EQ(Texts(b.results->StreetList), U{u"12 RUE DE LA PAIX"});
  EXPECT_EQ(b.Slot(kLinePostalCode), u"75002");
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS");
}

TEST_F(FrenchLineRules, BuildingThenLocalityLine) {
  ExpectCases(459, {
      // Split at the long number, the building part is only searched for a
      // building word: it adds no hints.
      {u"IMMEUBLE LES PINS 75002 PARIS", 2, true, kLine, 2, 20},
      {u"IMMEUBLE RUE 75002 PARIS", 2, false, 0, 0, 0},  // and a street type
      {u"LES PINS 75002 PARIS", 2, false, 0, 0, 0},  // no building word
      {u"IMMEUBLE LES PINS PARIS", 2, true, C_LO1 | D_BLDG, 2, 20},
  });
  const Built b = Build(459, u"IMMEUBLE LES PINS 75002 PARIS");
  // The build lists the building although recognition set no D_BLDG hint for this line, so the
  // hints alone don't tell which lists are filled.
  EXPECT_EQ(Texts(b.results->BuildingList), U{u"IMMEUBLE LES PINS"});
  EXPECT_EQ(b.Slot(kLinePostalCode), u"75002");
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS");
}

TEST_F(FrenchLineRules, MarkerWordLines) {
  // FRANCE changes neither hints nor weight in these rules, yet the builds below still put it in
  // the country slot. Rule 460 wants exactly two characters in front and a locality between them
  // and the marker word.
  ExpectCases(460, {
      {u"75 PARIS CEDEX 08", 2, true, kLine, 2, 20},
      {u"75 PARIS CEDEX 08 FRANCE", 2, true, kLine, 2, 20},
      {u"75 PARIS 08", 2, false, 0, 0, 0},  // no marker word
      {u"75 CEDEX 08", 2, false, 0, 0, 0},
      {u"750 PARIS CEDEX 08", 2, false, 0, 0, 0},
  });
  ExpectCases(461, {
      {u"PARIS CEDEX 08 75008", 2, true, kLine, 2, 20},
      {u"PARIS CEDEX 75008 FRANCE", 2, true, kLine, 2, 20},
      {u"PARIS CEDEX 08 1011", 2, false, 0, 0, 0},  // the code scores 79
      {u"CEDEX 75008", 2, false, 0, 0, 0},
  });
  ExpectCases(463, {
      {u"75008 PARIS CEDEX 08", 2, true, kLine, 2, 20},
      {u"75008 PARIS 08", 2, false, 0, 0, 0},
  });

  Built b = Build(460, u"75 PARIS CEDEX 08 FRANCE");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"75");
  // The marker word and the number after it stay part of the locality text, and no locality level
  // is noted.
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS CEDEX 08");
  EXPECT_EQ(b.Slot(kLineCountry), u"FRANCE");
  EXPECT_EQ(b.value->Trailing[kLocalityLevelsWord], 0u);
  // Rule 461's build looks for the postal code before taking the country.
  b = Build(461, u"PARIS CEDEX 75008 FRANCE");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"");
  EXPECT_EQ(b.Slot(kLineCountry), u"FRANCE");
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS CEDEX 75008");
  b = Build(463, u"75008 PARIS CEDEX 08 FRANCE");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"75008");
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS CEDEX 08");
  EXPECT_EQ(b.Slot(kLineCountry), u"FRANCE");
}

TEST_F(FrenchLineRules, PostalCodeLocalityAndMore) {
  // Something must follow the locality, so the bare "75008 PARIS" is refused here. The code must
  // score above the 79 of "1011". This rule gives 60, where the other rules of this pass give 20.
  ExpectCases(462, {
      {u"75008 PARIS 8E ARRONDISSEMENT", 2, true, kLine, 2, 60},
      {u"75008 PARIS", 2, false, 0, 0, 0},
      {u"1011 PARIS 8E", 2, false, 0, 0, 0},
  });
  const Built b = Build(462, u"75008 PARIS 8E ARRONDISSEMENT");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"75008");
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS 8E ARRONDISSEMENT");
}

TEST_F(FrenchLineRules, SixthInputLine) {
  EXPECT_FALSE(Recognise(470, u"PARIS 75008 FRANCE", 2).accepted);
  // The same text is refused on the first line and accepted on the sixth, so the filler lines must
  // come between the two calls.
  SkipToLine(6);
  const auto r = Recognise(470, u"PARIS 75008 FRANCE", 2);
  EXPECT_TRUE(r.accepted);
  // Only the locality is hinted, with weight 1, although the build below fills country, postal
  // code and locality.
  EXPECT_EQ(r.hints, static_cast<ElementHintMask>(C_LO1));
  EXPECT_EQ(r.weight, 1);
  EXPECT_EQ(r.score, 20);
  const Built b = Build(470, u"PARIS 75008 FRANCE");
  EXPECT_EQ(b.Slot(kLineCountry), u"FRANCE");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"75008");
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS");
}

// The unlisted rules of the 400 range: postal code and locality, with the
// marker word after the locality in 410 to 412.
TEST(MarkerLineRecordsTest, BoundsAndPassModes) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      LocalityLineGrammar, {{400, 2, kAny, 2, kAny, 1}, {401, 2, kAny, 2, kAny, 1},
                            {410, 6, kAny, 3, kAny, 1}, {411, 6, kAny, 3, kAny, 1},
                            {412, 6, kAny, 3, kAny, 1}});
}

TEST_F(FrenchLineRules, PostalCodeAndLocalityByPass) {
  // Pass 1 checks every part and scores 100: the rest after the code must be a known locality,
  // alone or with a country, so an extra HAVEN refuses the line. Pass 2 scores 60 and sets the
  // same hints and weight from the code alone.
  ExpectCases(400, {
      {u"75008 PARIS", 1, true, kLine, 2, 100},
      {u"75008 PARIS FRANCE", 1, true, kLine | C_CO | C_ISO, 3, 100},
      {u"75008 PARIS HAVEN", 1, false, 0, 0, 0},
      {u"75008 HAVEN", 1, false, 0, 0, 0},
      {u"1011 PARIS", 1, false, 0, 0, 0},
      // As a second variant neither the locality nor a country is tested.
      {u"75008", 2, true, kLine, 2, 60},
  });
  // The mirror of rule 400: the code comes last, and a country stands between locality and code.
  ExpectCases(401, {
      {u"PARIS 75008", 1, true, kLine, 2, 100},
      {u"PARIS FRANCE 75008", 1, true, kLine | C_CO | C_ISO, 3, 100},
      {u"PARIS FRANCE HAVEN 75008", 1, false, 0, 0, 0},  // the country must be whole
      {u"PARIS 1011", 1, false, 0, 0, 0},
  });
  Built b = Build(400, u"75008 PARIS FRANCE");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"75008");
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS");
  EXPECT_EQ(b.Slot(kLineCountry), u"FRANCE");
  EXPECT_EQ(b.value->Trailing[kLocalityLevelsWord], 1u);
  // LYON is in no locality table, so recognition in pass 1 would refuse this line. Build doesn't
  // run recognition first, which lets the test reach the build's own fallback.
  b = Build(400, u"75008 LYON");  // no locality reading: the whole rest
  EXPECT_EQ(b.Slot(kLineLocality1), u"LYON");
  EXPECT_EQ(b.Slot(kLineCountry), u"");
  // Rule 401's build reads the postal code in the second pass only.
  b = Build(401, u"PARIS 75008");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"");
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS");
  EXPECT_EQ(b.Slot(kLineCountry), u"75008");
}

TEST_F(FrenchLineRules, MarkerWordAfterTheLocality) {
  // The score follows the pass, 100 in the first and 60 in the second. FRANCE after the marker
  // word is tolerated but not hinted.
  ExpectCases(410, {
      {u"75008 PARIS CEDEX 08", 1, true, kLine, 2, 100},
      {u"75008 PARIS CEDEX 08 FRANCE", 2, true, kLine, 2, 60},
      {u"75008 PARIS 08", 1, false, 0, 0, 0},
      {u"75008 HAVEN CEDEX", 1, false, 0, 0, 0},
  });
  ExpectCases(411, {
      {u"PARIS CEDEX 08 75008", 1, true, kLine, 2, 100},
      {u"PARIS CEDEX 75008 FRANCE", 1, true, kLine, 2, 100},
      {u"PARIS 75008", 1, false, 0, 0, 0},
  });
  // Here the country is a required part, so it is hinted and counted: code, locality and country
  // give weight 3. Rule 411 takes the same line without the country.
  ExpectCases(412, {
      {u"PARIS CEDEX 08 FRANCE 75008", 1, true, kLine | C_CO | C_ISO, 3, 100},
      {u"PARIS CEDEX 08 75008", 1, false, 0, 0, 0},  // the country is required
  });
  Built b = Build(410, u"75008 PARIS CEDEX 08 FRANCE");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"75008");
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS CEDEX 08");
  EXPECT_EQ(b.Slot(kLineCountry), u"FRANCE");
  EXPECT_EQ(b.value->Trailing[kLocalityLevelsWord], 0u);
  // Unlike rule 461 on the same text, this build finds the code in front of the country, so the
  // locality ends at the marker word.
  b = Build(411, u"PARIS CEDEX 75008 FRANCE");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"75008");
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS CEDEX");
  EXPECT_EQ(b.Slot(kLineCountry), u"FRANCE");
  b = Build(412, u"PARIS CEDEX 08 FRANCE 75008");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"75008");
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS CEDEX 08");
  EXPECT_EQ(b.Slot(kLineCountry), u"FRANCE");
}

}  // namespace
}  // namespace QV

// Locality-line rules of a locality with its district designator (36, 37,
// 38, 40) and the word-list lines 22 and 23.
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

TEST(DistrictLineRecordsTest, BoundsAndPassModes) {
  using rulelisttest::kAny;
  // Rule 40 alone has pass mode 2 here, and its test below accordingly runs it in pass 2. Rule 31
  // has only its record checked in these tests.
  rulelisttest::ExpectRuleRecords(
      LocalityLineGrammar,
      {{36, 4, kAny, 2, 5, 1}, {37, 4, kAny, 2, 5, 1}, {38, 1, kAny, 2, kAny, 1},
       {40, 6, kAny, 2, 7, 2}, {22, 1, kAny, 1, kAny, 1}, {23, 3, kAny, 3, kAny, 1},
       {31, 1, kAny, 1, kAny, 1}});
}

// Irish, Danish and French places (DUBLIN, ODENSE and PARIS are known
// places of the lexicon), with their countries.
class DistrictLineRules : public LineRuleTest {
 protected:
  // The default country is the one each test starts in, since TEST_F passes no argument.
  explicit DistrictLineRules(std::int32_t country = Country::kIRL) : LineRuleTest(country) {
    AddTexts();
  }
  // The texts are registered anew after each reset, so a test that adds rules of its own has to do
  // it after this call.
  void UseCountry(std::int32_t country) {
    Reset(country);
    AddTexts();
  }
  // A text of a locality line as the input loader gives it (origin flags 8).
  TextSegment AddLocalityLineText(const std::u16string& text, std::uint32_t flags) {
    OriginRecord origin;
    Tokenizer& t = p->parser->GetTokenizer();
    // Taken before the text is added: the segment must start at the first new token and span only
    // the tokens this call produced, however many earlier texts the tokenizer holds.
    const std::uint64_t first = t.GetTokenCount();
    // The reference is raised for each text, so no two texts added here share one.
    t.AddText(parsetesting::MakeText(text), flags, ++p->reference, origin, 0);
    return TextSegment::ConstructFromRange(
        TokenRange::ConstructSpan(t, first, t.GetTokenCount() - first));
  }

 private:
  void AddTexts() {
    rules->Add(PostalCodeGrammar, 1,
               AcceptListed({{u"10115", 100}, {u"75008", 100}}, C_PC));
    rules->Add(LocalityGrammar, 1,
               AcceptListed({{u"DUBLIN", 100}, {u"ODENSE", 100}, {u"PARIS", 100},
                             {u"BERLIN", 100}, {u"LYON", 60}},
                            C_LO1));
    // MITTE gets a locality rule of its own because it must read as level 2, while the places of
    // rule 1 read as level 1.
    rules->Add(LocalityGrammar, 2, AcceptListed({{u"MITTE", 100}}, C_LO2));
    rules->Add(CountryGrammar, 1,
               AcceptListed({{u"IRELAND", 100}, {u"DANMARK", 100}, {u"FRANCE", 100},
                             {u"DEUTSCHLAND", 100}},
                            C_CO));
    p->SetList(LocalityGrammar, {1, 2});
  }
};

TEST_F(DistrictLineRules, DistrictNumber) {
  // The number belongs to the locality and adds no weight: "DUBLIN 4" weighs 1, and 2 with the
  // country. Only one number of plain digits may follow the place, so "2A" and "4 5" are refused.
  ExpectCases(36, {
      {u"DUBLIN 4", 1, true, C_LO1, 1, 100},
      {u"DUBLIN 24", 2, true, C_LO1, 1, 60},
      {u"DUBLIN 4 IRELAND", 1, true, C_LO1 | C_CO | C_ISO, 2, 100},
      {u"DUBLIN 1000", 1, false, 0, 0, 0},  // four characters: a postal code
      {u"DUBLIN 2A", 1, false, 0, 0, 0},
      {u"DUBLIN 4 5", 1, false, 0, 0, 0},
      {u"DUBLIN", 1, false, 0, 0, 0},
  });
  const Built b = Build(36, u"DUBLIN 4 IRELAND");
  EXPECT_EQ(b.Slot(kLineLocality1), u"DUBLIN 4");
  EXPECT_EQ(b.Slot(kLineCountry), u"IRELAND");
  EXPECT_EQ(b.value->Trailing[kLocalityLevelsWord], 1u);
}

TEST_F(DistrictLineRules, DistrictLetters) {
  UseCountry(Country::kDNK);
  // The counterpart of rule 36 for letters: one or two are taken, as in "C" and "SV", while a
  // digit or the four letters of NORD are refused.
  ExpectCases(37, {
      {u"ODENSE SV", 1, true, C_LO1, 1, 100},
      {u"ODENSE C DANMARK", 1, true, C_LO1 | C_CO | C_ISO, 2, 100},
      {u"ODENSE 5", 1, false, 0, 0, 0},
      {u"ODENSE NORD", 1, false, 0, 0, 0},
  });
  const Built b = Build(37, u"ODENSE SV");
  EXPECT_EQ(b.Slot(kLineLocality1), u"ODENSE SV");
}

TEST_F(DistrictLineRules, FrenchMarkerWordAfterTheLocality) {
  UseCountry(Country::kFRA);
  // Read from a fresh text rather than written as a constant, so the cases hold whatever score a
  // new segment starts with.
  const std::int32_t unscored = p->AddText(u"X").GetScore();
  // A country alone does not do: "PARIS FRANCE" is refused because the marker word is missing.
  // Marker and number count with the locality, so the weight is 1 without a country.
  ExpectCases(38, {
      {u"PARIS CEDEX 08", 1, true, C_LO1, 1, unscored},  // the rule sets no score
      {u"PARIS CEDEX", 1, true, C_LO1, 1, unscored},
      {u"PARIS CEDEX 08 FRANCE", 1, true, C_LO1 | C_CO | C_ISO, 2, unscored},
      {u"PARIS FRANCE", 1, false, 0, 0, 0},
      {u"PARIS CEDEX 08 LYON", 1, false, 0, 0, 0},
  });
  Built b = Build(38, u"PARIS CEDEX 08 FRANCE");
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS CEDEX 08");
  EXPECT_EQ(b.Slot(kLineCountry), u"FRANCE");
  EXPECT_EQ(b.value->Trailing[kLocalityLevelsWord], 1u);
  // The locality slot is filled with the marker here too; only the levels word tells this line
  // from one with a number.
  b = Build(38, u"PARIS CEDEX");
  EXPECT_EQ(b.Slot(kLineLocality1), u"PARIS CEDEX");
  EXPECT_EQ(b.value->Trailing[kLocalityLevelsWord], 0u);  // nothing after the marker
}

TEST_F(DistrictLineRules, FrenchPostalCodeOfDigitTokens) {
  UseCountry(Country::kFRA);
  // The same mask is expected for each accepted line, whatever was read in it, so the hints of
  // this rule do not show which parts were found.
  const ElementHintMask all = C_PC | C_LO1 | C_LO2 | C_LO3 | C_LO4 | C_LO5 | C_LO6;
  const struct {
    std::u16string text;
    std::uint32_t flags;
    bool accepted;
    std::int32_t score;
  } cases[] = {
      {u"75008 PARIS", 8, true, 60},   // both parts read: 100 less 40
      {u"75008 PARIS", 32, true, 60},  // a Locality element
      {u"12 PARIS", 8, true, 40},      // the locality alone: 80 less 40
      {u"75008 FOO", 8, true, 20},     // the postal code alone: 60 less 40
      {u"12 FOO", 8, true, 40},        // nothing read: 40
      {u"75008PARIS", 8, true, 60},    // the code written against the locality
      {u"75008 PARIS 8", 8, false, 0},
      {u"PARIS 75008", 8, false, 0},
      {u"75008 PARIS", 1, false, 0},   // not loaded as a locality line
  };
  for (const auto& c : cases) {
    // The origin flags decide whether the rule looks at the line at all: 8 and 32 are accepted, 1
    // is refused for the same text. ExpectCases has no column for them, so the recogniser is
    // called directly.
    TextSegment s = AddLocalityLineText(c.text, c.flags);
    const bool ok = LineRule(40).recognize(s, nullptr, *p->parser, p->State(), 2);
    ASSERT_EQ(ok, c.accepted) << keywordtest::Narrow(c.text);
    if (!ok) continue;
    // The score does not simply grow with what was read: a postal code alone ends at 60 - 40 = 20,
    // below the 40 of a line in which nothing was read.
    EXPECT_EQ(s.GetScore(), c.score) << keywordtest::Narrow(c.text);
    EXPECT_EQ(s.GetHintMask(), all);
    EXPECT_EQ(s.GetWeight(), 2);
  }
  // The locality written against the code is kept whole.
  TextSegment s = AddLocalityLineText(u"75008PARIS", 8);
  const Built b = NewLine(s);
  // Called directly because the segment needs its origin flags, which come from
  // AddLocalityLineText.
  ASSERT_TRUE(LineRule(40).build(s, *b.value, nullptr, b.results.get(), nullptr, *p->parser,
                                 p->State()));
  EXPECT_TRUE(b.value->IsEmpty());
  EXPECT_EQ(Texts(b.results->PostalCodeList), U{u"75008"});
  EXPECT_EQ(Texts(b.results->LocalityList), U{u"PARIS"});
  // Both elements carry just the top bit as level, not a locality level such as 1.
  EXPECT_EQ(b.results->LocalityList[0].Level, 0x80000000u);
  EXPECT_EQ(b.results->PostalCodeList[0].Level, 0x80000000u);
}

TEST_F(DistrictLineRules, WordListLines) {
  UseCountry(Country::kDEU);
  // Only this test needs a province, so it is added here, after UseCountry has set up the rules.
  rules->Add(ProvinceGrammar, 1, AcceptListed({{u"BAYERN", 100}}, C_PV1));
  const ElementHintMask andorra = C_PC | C_PV2 | C_LO1 | C_LO2;
  const std::int32_t unscored = p->AddText(u"X").GetScore();
  // Spaces, dashes and a comma separate the words equally well. Postal code, two localities and
  // province weigh 4, a country makes 5, and a further word such as LYON refuses the line.
  ExpectCases(22, {
      {u"10115 MITTE BERLIN BAYERN", 1, true, andorra, 4, unscored},
      {u"10115-MITTE-BERLIN, BAYERN DEUTSCHLAND", 1, true, andorra | C_CO | C_ISO, 5, unscored},
      {u"10115 MITTE BERLIN BAYERN LYON", 1, false, 0, 0, 0},
  });
  // Refused after the locality levels were found: their marks stay.
  const auto r = Recognise(22, u"10115 MITTE BERLIN", 1);
  EXPECT_FALSE(r.accepted);
  // A refused segment can therefore carry hints, and a caller has to look at the acceptance before
  // it uses them.
  EXPECT_EQ(r.hints, static_cast<ElementHintMask>(C_LO1 | C_LO2));

  // Here the level 1 locality comes before the level 2 one, the reverse of rule 22. This rule also
  // sets a score, and a missing second locality refuses the line.
  ExpectCases(23, {
      {u"10115 BERLIN MITTE", 1, true, C_PC | C_LO1 | C_LO2, 3, 100},
      {u"10115 BERLIN/MITTE DEUTSCHLAND", 1, true, C_PC | C_LO1 | C_LO2 | C_CO | C_ISO, 4, 100},
      {u"10115 BERLIN", 1, false, 0, 0, 0},
      {u"10115 BERLIN MITTE LYON", 1, false, 0, 0, 0},
  });

  Built b = Build(22, u"10115 MITTE BERLIN BAYERN DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  EXPECT_EQ(b.Slot(kLineLocality2), u"MITTE");
  EXPECT_EQ(b.Slot(kLineLocality1), u"BERLIN");
  // The province lands in the first province slot, although the recogniser marks it as C_PV2.
  EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
  // The recogniser refuses this text for its last word; the build still places the known pieces
  // and keeps LYON as residue.
  b = Build(23, u"10115 BERLIN MITTE LYON");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  EXPECT_EQ(b.Slot(kLineLocality1), u"BERLIN");
  EXPECT_EQ(b.Slot(kLineLocality2), u"MITTE");
  EXPECT_EQ(b.Slot(kLineResidue), u"LYON");
}

}  // namespace
}  // namespace QV

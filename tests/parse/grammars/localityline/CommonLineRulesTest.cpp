/*
 * Checks the locality-line rules 5, 7, 8, 9 and 19, which split a line into postal code, locality,
 * province and country. Tables of texts go through Recognise, which yields acceptance, a hint
 * mask, a weight and a score; Build then runs a rule on one text and shows where the pieces end
 * up. Rules 5, 8 and 9 put them into slots of the line value, while rules 7 and 19 append them to
 * the result lists and leave the value empty. The last test lets the German trial order choose the
 * rule, so it covers choice and build together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineRuleFixture.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "support/RuleListSupport.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using linetesting::LineRule;
using linetesting::LineRuleTest;
using U = std::vector<std::u16string>;

TEST(LocalityLineRecordsTest, BoundsAndPassModes) {
  using rulelisttest::kAny;
  // The first number of a row is the rule id that the tests below pass to Recognise and Build, the
  // last one its pass mode. For rules 990 to 995 the record is all that is checked here.
  rulelisttest::ExpectRuleRecords(
      LocalityLineGrammar,
      {{5, 2, kAny, 2, kAny, 1},   {7, 1, kAny, 1, kAny, 1},   {8, 1, kAny, 1, kAny, 1},
       {9, 1, kAny, 1, kAny, 1},   {19, 4, kAny, 2, kAny, 1},  {990, 2, kAny, 1, kAny, 2},
       {991, 1, kAny, 1, kAny, 2}, {992, 1, kAny, 1, kAny, 2}, {993, 6, kAny, 3, kAny, 2},
       {994, 3, 12, 1, 5, 2},      {995, 2, kAny, 1, kAny, 2}});
}

// Adds no texts of its own: which words read as a postal code, place, province or country is
// settled by the shared fixture and the lexicon.
class CommonLineRules : public LineRuleTest {};

TEST_F(CommonLineRules, PostalCodeThenLocality) {
  const struct {
    std::u16string text;
    bool accepted;
    ElementHintMask hints;
  } cases[] = {
      {u"10115 BERLIN", true, C_PC | C_LO1},
      {u"10115 BERLIN DEUTSCHLAND", true, C_PC | C_LO1 | C_CO},
      {u"1011 BERLIN", false, 0},              // postal code scores 79
      {u"10115 HAVEN", false, 0},              // not a known place
      {u"10115 BERLIN FOO", false, 0},         // the rest is no country
      {u"BERLIN 10115", false, 0},
  };
  for (const auto& c : cases) {
    // Acceptance, hints and weight have to be the same in both passes; only the score differs, 100
    // in pass 1 and 40 less in pass 2.
    for (std::uint32_t pass : {1u, 2u}) {
      const auto r = Recognise(5, c.text, pass);
      // An assertion, as the checks after it make sense only when acceptance is as expected. A
      // mismatch ends the whole test, so later rows are not tried.
      ASSERT_EQ(r.accepted, c.accepted) << Narrow(c.text);
      if (!c.accepted) continue;
      EXPECT_EQ(r.hints, c.hints) << Narrow(c.text);
      // The weight counts the pieces: postal code and locality give 2, a country after them makes
      // it 3. The country adds C_CO without C_ISO here, whereas rules 9 and 19 report both bits.
      EXPECT_EQ(r.weight, c.hints == (C_PC | C_LO1) ? 2 : 3) << Narrow(c.text);
      EXPECT_EQ(r.score, pass == 1 ? 100 : 60) << Narrow(c.text);
    }
  }
  // Pins the mask to its number. The comparisons above use the same names on both sides, so they
  // would still pass if the hint constants were renumbered.
  EXPECT_EQ(C_PC | C_LO1, 0x880u);

  const Built b = Build(5, u"10115 BERLIN DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  EXPECT_EQ(b.Slot(kLineLocality1), u"BERLIN");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLineProvince1), u"");
  EXPECT_EQ(b.Slot(kLineResidue), u"");
  // A locality on level 1 leaves 1 in this word; a line with its locality on level 2 leaves 2, as
  // rule 11 does.
  EXPECT_EQ(b.value->Trailing[kLocalityLevelsWord], 1u);
}

TEST_F(CommonLineRules, LocalityWithOptionalCountry) {
  const struct {
    std::u16string text;
    std::uint32_t pass;
    bool accepted;
    ElementHintMask hints;
    std::int32_t score;
  } cases[] = {
      {u"BERLIN", 1, true, C_LO1, 100},
      {u"M\u00DCNCHEN", 1, true, C_LO1, 90},     // the locality's own score
      {u"M\u00DCNCHEN", 2, true, C_LO1, 50},     // less 40 in pass 2
      {u"BERLIN DEUTSCHLAND", 1, true, C_LO1, 100},  // the country suffix adds nothing
      {u"HAVEN", 1, false, 0, 0},
      {u"BERLIN FOO", 1, false, 0, 0},
  };
  for (const auto& c : cases) {
    // The pass comes from the row, because the score follows the locality's own reading: 90 in
    // pass 1 becomes 90 - 40 = 50 in pass 2.
    const auto r = Recognise(7, c.text, c.pass);
    ASSERT_EQ(r.accepted, c.accepted) << Narrow(c.text);
    if (!c.accepted) continue;
    EXPECT_EQ(r.hints, c.hints) << Narrow(c.text);
    // The weight stays 1 with a country too, in step with the mask, which has no C_CO for it. The
    // country still reaches the result list in the build below.
    EXPECT_EQ(r.weight, 1) << Narrow(c.text);
    EXPECT_EQ(r.score, c.score) << Narrow(c.text);
  }

  // The build appends the pieces and leaves every slot empty.
  const Built b = Build(7, u"BERLIN DEUTSCHLAND");
  EXPECT_TRUE(b.value->IsEmpty());
  EXPECT_EQ(Texts(b.results->LocalityList), U{u"BERLIN"});
  // Asserted before the element is indexed, since an empty list has no element 0 to read.
  ASSERT_EQ(b.results->LocalityList.Count(), 1u);
  EXPECT_EQ(b.results->LocalityList[0].Level, 1u);
  EXPECT_EQ(b.results->LocalityList[0].GetHintMask(), C_LO1);
  EXPECT_EQ(Texts(b.results->CountryList), U{u"DEUTSCHLAND"});
}

TEST_F(CommonLineRules, PostalCodeWithOptionalCountry) {
  const struct {
    std::u16string text;
    std::uint32_t pass;
    bool accepted;
    ElementHintMask hints;
    std::int32_t score;
  } cases[] = {
      {u"10115", 1, true, C_PC, 100},
      {u"10115", 2, true, C_PC, 60},
      {u"10115 DEUTSCHLAND", 1, true, C_PC | C_CO, 100},
      {u"1011", 1, false, 0, 0},
      {u"10115 FOO", 1, false, 0, 0},
  };
  for (const auto& c : cases) {
    const auto r = Recognise(8, c.text, c.pass);
    ASSERT_EQ(r.accepted, c.accepted) << Narrow(c.text);
    if (!c.accepted) continue;
    EXPECT_EQ(r.hints, c.hints) << Narrow(c.text);
    EXPECT_EQ(r.score, c.score) << Narrow(c.text);
  }
  // Unlike rule 7, this rule leaves its pieces in the slots of the line value, and the locality
  // slot stays empty.
  const Built b = Build(8, u"10115 DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLineLocality1), u"");
}

TEST_F(CommonLineRules, ProvinceWithOptionalCountry) {
  const struct {
    std::u16string text;
    bool accepted;
    ElementHintMask hints;
  } cases[] = {
      {u"BAYERN", true, C_PV1},
      {u"BAYERN DEUTSCHLAND", true, C_PV1 | C_CO | C_ISO},
      {u"OBERBAYERN", false, 0},  // a second level alone
      {u"BERLIN", false, 0},      // also a known place: read as a locality
      {u"BAYERN FOO", false, 0},
  };
  for (const auto& c : cases) {
    // Run in pass 2 for each row, hence the one score of 60 below.
    const auto r = Recognise(9, c.text, 2);
    ASSERT_EQ(r.accepted, c.accepted) << Narrow(c.text);
    if (!c.accepted) continue;
    EXPECT_EQ(r.hints, c.hints) << Narrow(c.text);
    EXPECT_EQ(r.weight, c.hints == C_PV1 ? 1 : 2) << Narrow(c.text);
    EXPECT_EQ(r.score, 60) << Narrow(c.text);
  }
  const Built b = Build(9, u"BAYERN DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
  EXPECT_EQ(b.value->Trailing[kProvinceLevelsWord], 1u);
}

TEST_F(CommonLineRules, LocalityThenPostalCode) {
  const struct {
    std::u16string text;
    bool accepted;
    ElementHintMask hints;
    std::int32_t weight;
  } cases[] = {
      {u"BERLIN 10115", true, C_PC | C_LO1, 2},
      {u"BERLIN 1011", false, 0, 0},                 // 79 without a country
      {u"BERLIN 10115 X", false, 0, 0},              // must end the line
      {u"BERLIN 4711 DEUTSCHLAND", true, C_PC | C_LO1 | C_CO | C_ISO, 3},
      {u"BERLIN 12 ABC DEUTSCHLAND", true, C_PC | C_LO1 | C_CO | C_ISO, 3},
      {u"BERLIN 12 ABCD DEUTSCHLAND", false, 0, 0},  // four further characters
      {u"BERLIN 12 BAYERN DEUTSCHLAND", false, 0, 0},  // a province after it
      {u"HAVEN 10115", false, 0, 0},
      {u"BERLIN DEUTSCHLAND", false, 0, 0},          // no postal code at all
  };
  for (const auto& c : cases) {
    // A country at the end loosens the test of the code: "1011" is refused without one, yet "4711"
    // and even "12 ABC" pass when DEUTSCHLAND follows. The remainder after the digits may have
    // three characters, as in "ABC", but not four.
    const auto r = Recognise(19, c.text, 1);
    ASSERT_EQ(r.accepted, c.accepted) << Narrow(c.text);
    if (!c.accepted) continue;
    EXPECT_EQ(r.hints, c.hints) << Narrow(c.text);
    EXPECT_EQ(r.weight, c.weight) << Narrow(c.text);
    EXPECT_EQ(r.score, 100) << Narrow(c.text);
  }
  // The short remainder goes into the postal code the build appends.
  const Built b = Build(19, u"BERLIN 12 ABC DEUTSCHLAND");
  // As with rule 7 the pieces bypass the slots, so they have to be looked for in the result lists.
  EXPECT_TRUE(b.value->IsEmpty());
  EXPECT_EQ(Texts(b.results->LocalityList), U{u"BERLIN"});
  EXPECT_EQ(Texts(b.results->CountryList), U{u"DEUTSCHLAND"});
  EXPECT_EQ(Texts(b.results->PostalCodeList), U{u"12 ABC"});
}

// The German trial order run by the runtime on a last line: the postal
// code and the locality come out as elements of the line.
TEST_F(CommonLineRules, GermanLineThroughTheTrialOrder) {
  const Built b = StartWithTrialOrder(Country::kDEU, u"10115 Berlin");
  // Rule 5 wins the trial for a postal code followed by a known place. The text is in mixed case,
  // and the elements keep the spelling of the input.
  EXPECT_EQ(b.value->GetRuleId(C_CSLL), 5);
  EXPECT_EQ(b.value->GetHintMask(), C_PC | C_LO1);
  EXPECT_EQ(Texts(b.results->PostalCodeList), U{u"10115"});
  EXPECT_EQ(Texts(b.results->LocalityList), U{u"Berlin"});
  ASSERT_EQ(b.results->LocalityList.Count(), 1u);
  // Called directly, rule 5 leaves its locality in the level 1 slot; after the full run it is a
  // list element that carries the same level.
  EXPECT_EQ(b.results->LocalityList[0].Level, 1u);
  EXPECT_EQ(b.results->CountryList.Count(), 0u);
  EXPECT_EQ(b.results->ResidueList.Count(), 0u);
}

}  // namespace
}  // namespace QV

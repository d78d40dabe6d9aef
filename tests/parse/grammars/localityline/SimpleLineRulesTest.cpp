// The unlisted simple rules of the 500 and 600 ranges: postal code,
// locality, province and country in short lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineRuleFixture.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "support/RuleListSupport.h"

namespace QV {
namespace {

using linetesting::LineRuleTest;
using U = std::vector<std::u16string>;

// The rows with mode 2 are 590, 594, 690, 694 and 794, and the cases below try those rules in pass
// 2 only.
TEST(SimpleLineRecordsTest, BoundsAndPassModes) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      LocalityLineGrammar,
      {{505, 2, kAny, 2, kAny, 1}, {507, 1, kAny, 1, kAny, 1}, {508, 1, kAny, 1, kAny, 1},
       {509, 1, kAny, 1, kAny, 1}, {519, 4, kAny, 2, kAny, 1}, {594, 1, kAny, 1, kAny, 2},
       {607, 1, kAny, 1, kAny, 1}, {608, 1, kAny, 1, kAny, 1}, {609, 1, kAny, 1, kAny, 1},
       {590, 2, kAny, 1, kAny, 2}, {619, 4, kAny, 2, kAny, 1}, {628, 1, kAny, 1, kAny, 1},
       {631, 1, kAny, 1, kAny, 1}, {690, 2, kAny, 1, kAny, 2}, {694, 1, kAny, 1, kAny, 2},
       {707, 1, kAny, 1, kAny, 1}, {708, 1, kAny, 1, kAny, 1}, {719, 4, kAny, 2, kAny, 1},
       {743, 3, kAny, 3, kAny, 1}, {744, 3, kAny, 3, kAny, 1}, {794, 1, kAny, 1, kAny, 2}});
}

class SimpleLineRules : public LineRuleTest {};

TEST_F(SimpleLineRules, PostalCodeAndKnownLocality) {
  // Rule 505 reports a country with C_CO alone, not with C_ISO as well. The whole line must be
  // used up, so a trailing HAVEN is refused, and the locality must be a known place.
  ExpectCases(505, {
      {u"10115 BERLIN", 1, true, C_PC | C_LO1, 2, 100},
      {u"10115 BERLIN DEUTSCHLAND", 2, true, C_PC | C_LO1 | C_CO, 3, 60},
      {u"1011 BERLIN", 1, false, 0, 0, 0},
      {u"10115 HAVEN", 1, false, 0, 0, 0},
      {u"10115 BERLIN HAVEN", 1, false, 0, 0, 0},
  });
  const Built b = Build(505, u"10115 BERLIN DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  EXPECT_EQ(b.Slot(kLineLocality1), u"BERLIN");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
}

TEST_F(SimpleLineRules, LocalityAndCountryAppendValues) {
  for (std::int32_t id : {507, 607, 707}) {
    ExpectCases(id, {
        {u"BERLIN", 1, true, C_LO1, 1, 100},
        {u"M\u00DCNCHEN", 1, true, C_LO1, 1, 90},  // the locality's own score
        {u"M\u00DCNCHEN", 2, true, C_LO1, 1, 50},
        {u"BERLIN DEUTSCHLAND", 1, true, C_LO1 | C_CO, 2, 100},
        {u"HAVEN", 1, false, 0, 0, 0},
        {u"BERLIN HAVEN", 1, false, 0, 0, 0},
    });
    const Built b = Build(id, u"BERLIN DEUTSCHLAND");
    // Nothing goes into the slots. Locality and country are appended to the result lists instead,
    // so a reader of this rule's output must look there.
    EXPECT_TRUE(b.value->IsEmpty());
    EXPECT_EQ(Texts(b.results->LocalityList), U{u"BERLIN"});
    EXPECT_EQ(b.results->LocalityList[0].Level, 1u);
    EXPECT_EQ(b.results->LocalityList[0].GetHintMask(), static_cast<ElementHintMask>(C_LO1));
    EXPECT_EQ(Texts(b.results->CountryList), U{u"DEUTSCHLAND"});
    EXPECT_EQ(b.results->CountryList[0].Level, 1u);  // not the slots' 0x80000000
  }
}

TEST_F(SimpleLineRules, PostalCodeWithOptionalCountry) {
  // These three rules want a code with a high score: 4711 with its 65 is refused here and left to
  // the looser rules below.
  for (std::int32_t id : {508, 608, 708}) {
    ExpectCases(id, {
        {u"10115", 1, true, C_PC, 1, 100},
        {u"10115", 2, true, C_PC, 1, 60},
        {u"10115 DEUTSCHLAND", 1, true, C_PC | C_CO, 2, 100},
        {u"4711", 1, false, 0, 0, 0},  // scores 65
        {u"10115 HAVEN", 1, false, 0, 0, 0},
    });
    const Built b = Build(id, u"10115 DEUTSCHLAND");
    EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
    EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
  }
  // Rule 594 takes a postal code of any score: alone its score less 40, with
  // a country its own.
  for (std::int32_t id : {594, 694, 794}) {
    // Worked out: 4711 alone gives 65 - 40 = 25, with a country the full 65, and 10115 alone 100 -
    // 40 = 60. All of these run in pass 2, so it is the missing country and not the pass that
    // costs 40.
    ExpectCases(id, {
        {u"4711", 2, true, C_PC, 1, 25},
        {u"4711 DEUTSCHLAND", 2, true, C_PC | C_CO, 2, 65},
        {u"10115", 2, true, C_PC, 1, 60},
        {u"HAVEN", 2, false, 0, 0, 0},
    });
    const Built b = Build(id, u"4711 DEUTSCHLAND");
    EXPECT_EQ(b.Slot(kLinePostalCode), u"4711");
    EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
  }
}

TEST_F(SimpleLineRules, ProvinceWithOptionalCountry) {
  // Here a country does not save the 40 points of pass 2: "BAYERN DEUTSCHLAND" scores 60, unlike
  // the lines of rule 594.
  for (std::int32_t id : {509, 609}) {
    ExpectCases(id, {
        {u"BAYERN", 1, true, C_PV1, 1, 100},
        {u"BAYERN DEUTSCHLAND", 2, true, C_PV1 | C_CO | C_ISO, 2, 60},
        {u"OBERBAYERN", 1, false, 0, 0, 0},  // a second-level province
        {u"BERLIN", 1, false, 0, 0, 0},      // also a known locality
        {u"BAYERN HAVEN", 1, false, 0, 0, 0},
    });
    const Built b = Build(id, u"BAYERN DEUTSCHLAND");
    EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
    EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
    EXPECT_EQ(b.value->Trailing[kProvinceLevelsWord], 1u);
  }
}

TEST_F(SimpleLineRules, LocalityThenPostalCode) {
  // The reverse order of rule 505, with the same strictness: 4711 scores too low as a code and
  // HAVEN is no known place. A country is reported with both C_CO and C_ISO here.
  for (std::int32_t id : {519, 619, 719}) {
    ExpectCases(id, {
        {u"BERLIN 10115", 1, true, C_PC | C_LO1, 2, 100},
        {u"BERLIN 10115 DEUTSCHLAND", 1, true, C_PC | C_LO1 | C_CO | C_ISO, 3, 100},
        {u"BERLIN 4711", 1, false, 0, 0, 0},
        {u"HAVEN 10115", 1, false, 0, 0, 0},
    });
    const Built b = Build(id, u"BERLIN 10115 DEUTSCHLAND");
    // As with rule 507 the slots stay empty and the values go to the lists, one list for each
    // kind.
    EXPECT_TRUE(b.value->IsEmpty());
    EXPECT_EQ(Texts(b.results->LocalityList), U{u"BERLIN"});
    EXPECT_EQ(Texts(b.results->PostalCodeList), U{u"10115"});
    EXPECT_EQ(b.results->PostalCodeList[0].Level, 1u);
    EXPECT_EQ(Texts(b.results->CountryList), U{u"DEUTSCHLAND"});
  }
}

TEST_F(SimpleLineRules, ProvinceThenPostalCode) {
  // Rule 28 and its repeat 628 must give the same answers. The code has to score high, so 4711
  // fails, and the line may end only in the code or a country.
  for (std::int32_t id : {28, 628}) {
    ExpectCases(id, {
        {u"BAYERN 10115", 1, true, C_PC | C_PV1, 2, 100},
        {u"BAYERN 10115 DEUTSCHLAND", 2, true, C_PC | C_PV1 | C_CO | C_ISO, 3, 60},
        {u"OBERBAYERN 10115", 1, false, 0, 0, 0},
        {u"BAYERN 4711", 1, false, 0, 0, 0},
        {u"BAYERN 10115 HAVEN", 1, false, 0, 0, 0},
    });
    // Unlike rule 519, this build fills the slots and records one province level.
    const Built b = Build(id, u"BAYERN 10115 DEUTSCHLAND");
    EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
    EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
    EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
    EXPECT_EQ(b.value->Trailing[kProvinceLevelsWord], 1u);
  }
}

// The word-list rules 590 and 690 score 65 for a locality or a postal code
// above 90, 50 for one above 60, else 40.
TEST_F(SimpleLineRules, WordListLines) {
  // The pass 2 reduction of 40 does not show in these scores. For "4711 QUELLDORF" the locality is
  // above 90 and gives 65, although the code has only 65 itself. In "4711 FOO" the code is the
  // best evidence, above 60, and gives 50. "BAYERN FOO" has neither and falls to 40. A street word
  // such as HAVEN is tolerated only beside a strong code.
  ExpectCases(590, {
      {u"10115", 2, true, C_PC, 1, 65},
      {u"1011", 2, true, C_PC, 1, 50},
      {u"12", 2, true, C_PC, 1, 40},
      {u"QUELLDORF", 2, true, C_LO1, 1, 65},
      {u"4711 QUELLDORF", 2, true, C_PC | C_LO1, 2, 65},
      {u"4711 FOO", 2, true, C_PC | C_LO1, 2, 50},  // a word left over counts
      {u"BAYERN FOO", 2, true, C_PV1 | C_LO1, 2, 40},
      {u"10115 HAVEN", 2, true, C_PC | C_LO1, 2, 65},  // street word, code of 100
      {u"4711 HAVEN", 2, false, 0, 0, 0},              // street word, code of 65
      {u"FOO", 2, false, 0, 0, 0},
  });
  // In rule 690 a word left over may add C_LO1 to the mask but not to the count: "FOO 4711" gives
  // both hints with 1 element, while rule 590 counts 2 for "4711 FOO". Leading digits are refused
  // outright, so "12 QUELLDORF" fails though "QUELLDORF 12" passes.
  ExpectCases(690,
              {
                  {u"QUELLDORF 12", 2, true, C_LO1 | C_PC, 2, 65},
                  {u"QUELLDORF FOO", 2, true, C_LO1, 1, 65},  // a word left over adds no weight
                  {u"FOO 4711", 2, true, C_PC | C_LO1, 1, 50},
                  {u"HAVEN 4711", 2, true, C_PC | C_LO1, 1, 50},  // no keyword test
                  {u"12 QUELLDORF", 2, false, 0, 0, 0},           // begins with digits
              });
}

TEST_F(SimpleLineRules, DependentLocalityLocalityAndCode) {
  rules->Add(LocalityGrammar, 2, linetesting::AcceptListed({{u"MITTE", 100}}, C_LO2));
  // The list has to name rule 2 as well, so that the locality grammar tries the rule that knows
  // MITTE.
  p->SetList(LocalityGrammar, {1, 2});
  for (std::int32_t id : {743, 744}) {
    // The country is left out of both mask and count, so the longer line still has 3 elements. The
    // code must only pass a threshold: 4711 with 65 does and 12 with 50 does not. Its score is not
    // passed on, since the second line gets 100 - 40 = 60.
    ExpectCases(id, {
        {u"MITTE BERLIN 10115", 1, true, C_PC | C_LO1 | C_LO2, 3, 100},
        {u"MITTE BERLIN 4711 DEUTSCHLAND", 2, true, C_PC | C_LO1 | C_LO2, 3, 60},
        {u"MITTE BERLIN 12", 1, false, 0, 0, 0},  // the code scores 50
        {u"BERLIN 10115", 1, false, 0, 0, 0},
        {u"MITTE BERLIN HAVEN 10115", 1, false, 0, 0, 0},
    });
    const Built b = Build(id, u"MITTE BERLIN 10115 DEUTSCHLAND");
    EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
    EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
    // Code and country use slots while both localities go to the list, so the locality slot stays
    // empty.
    EXPECT_EQ(b.Slot(kLineLocality1), u"");
    // The main locality comes first in the list although MITTE stands first in the text. Tell the
    // two apart by Level or hint, not by their place in the line.
    EXPECT_EQ(Texts(b.results->LocalityList), (U{u"BERLIN", u"MITTE"}));
    EXPECT_EQ(b.results->LocalityList[0].Level, 1u);
    EXPECT_EQ(b.results->LocalityList[1].Level, 2u);
    EXPECT_EQ(b.results->LocalityList[1].GetHintMask(), static_cast<ElementHintMask>(C_LO2));
  }
}

// Sets up Australia with one postal code and one state, both listed at 100. VIC is not in that
// list, which is what lets a test below refuse it.
class StateAndCodeLines : public LineRuleTest {
 protected:
  StateAndCodeLines() : LineRuleTest(Country::kAUS) {
    rules->Add(PostalCodeGrammar, 1, linetesting::AcceptListed({{u"2000", 100}}, C_PC));
    rules->Add(ProvinceGrammar, 1, linetesting::AcceptListed({{u"NSW", 100}}, C_PV1));
  }
};

TEST_F(StateAndCodeLines, StateNameThenPostalCode) {
  for (std::int32_t id : {31, 631}) {
    // State and code may be written together: "NSW2000" is split and counted as 2 elements, just
    // like the spaced form. The order is fixed and the state is required.
    ExpectCases(id, {
        {u"NSW2000", 1, true, C_PC | C_PV1, 2, 100},
        {u"NSW 2000", 1, true, C_PC | C_PV1, 2, 100},
        {u"2000 NSW", 1, false, 0, 0, 0},
        {u"2000", 1, false, 0, 0, 0},
        {u"VIC 2000", 1, false, 0, 0, 0},
    });
    // Both spellings must build the same two values, with the space in neither of them.
    for (const std::u16string text : {u"NSW2000", u"NSW 2000"}) {
      const Built b = Build(id, text);
      EXPECT_EQ(b.Slot(kLinePostalCode), u"2000");
      EXPECT_EQ(b.Slot(kLineProvince1), u"NSW");
    }
  }
}

}  // namespace
}  // namespace QV

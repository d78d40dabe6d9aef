// Locality-line rules of lines with a province or a postal district: 1, 2,
// 6, 12, 13, 15, 16, 60 and 127.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineRuleFixture.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "support/RuleListSupport.h"

namespace QV {
namespace {

using linetesting::LineRuleTest;

// Each row holds a rule id, two pairs of bounds and the pass mode. Rule 60 is the only one here
// with mode 2, and its cases below are tried in pass 2 only.
TEST(ProvinceLineRecordsTest, BoundsAndPassModes) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(
      LocalityLineGrammar,
      {{1, 1, kAny, 1, kAny, 1}, {2, 1, kAny, 1, kAny, 1}, {6, 6, kAny, 3, kAny, 1},
       {12, 1, kAny, 1, kAny, 1}, {13, 6, kAny, 1, kAny, 1}, {15, 1, kAny, 1, kAny, 1},
       {16, 1, kAny, 1, kAny, 1}, {60, 6, kAny, 3, kAny, 2}, {127, 4, kAny, 2, kAny, 1},
       {512, 1, kAny, 1, kAny, 1}, {513, 6, kAny, 1, kAny, 1}, {520, 6, kAny, 3, kAny, 1},
       {611, 1, kAny, 1, kAny, 1}, {612, 1, kAny, 1, kAny, 1}, {613, 6, kAny, 1, kAny, 1},
       {615, 1, kAny, 1, kAny, 1}, {680, 10, kAny, 5, kAny, 1}});
}

class ProvinceLineRules : public LineRuleTest {};

// Most rules here report a country with both bits. Rule 13 reports C_CO alone, so its cases spell
// that out instead of using this mask.
constexpr ElementHintMask kCountry = C_CO | C_ISO;

TEST_F(ProvinceLineRules, PostalDistrictAfterTheLocality) {
  // A case gives the text, the pass, whether the line is accepted, the hint mask, the number of
  // elements and the score. The same line scores 100 in pass 1 and 100 - 40 = 60 in pass 2. Rule 1
  // wants a short number after the locality: 12 passes, while 1234, letters or nothing at all are
  // refused.
  ExpectCases(1, {
      {u"10115 BERLIN 12", 1, true, C_PC | C_LO1, 2, 100},
      {u"10115 BERLIN 12", 2, true, C_PC | C_LO1, 2, 60},
      {u"10115 BERLIN 12 DEUTSCHLAND", 1, true, C_PC | C_LO1 | kCountry, 3, 100},
      {u"10115 BERLIN 12 FRANCE", 1, false, 0, 0, 0},  // not the own country
      {u"10115 BERLIN 1234", 1, false, 0, 0, 0},
      {u"10115 BERLIN SO", 1, false, 0, 0, 0},
      {u"10115 BERLIN", 1, false, 0, 0, 0},
  });
  // Rule 2 is the counterpart for letters: it takes SO and refuses both the number 12, which rule
  // 1 reads, and the longer word NORD.
  ExpectCases(2, {
      {u"10115 BERLIN SO", 1, true, C_PC | C_LO1, 2, 100},
      {u"10115 BERLIN SO DEUTSCHLAND", 1, true, C_PC | C_LO1 | kCountry, 3, 100},
      {u"10115 BERLIN 12", 1, false, 0, 0, 0},
      {u"10115 BERLIN NORD", 1, false, 0, 0, 0},
  });
  Built b = Build(1, u"10115 BERLIN 12 DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  // The district stays inside the locality value and has no hint or element of its own, which is
  // why "10115 BERLIN 12" counts 2 elements and not 3.
  EXPECT_EQ(b.Slot(kLineLocality1), u"BERLIN 12");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
  b = Build(2, u"10115 BERLIN SO");
  EXPECT_EQ(b.Slot(kLineLocality1), u"BERLIN SO");
}

TEST_F(ProvinceLineRules, ProvinceAtTheEnd) {
  // Rule 6 lets the country stand between locality and province, as in "10115 BERLIN DEUTSCHLAND
  // BAYERN": 4 elements, and 60 because it is tried in pass 2. The last piece must be a
  // first-level province, and HAVEN is refused because this rule wants a known place.
  ExpectCases(6, {
      {u"10115 BERLIN BAYERN", 1, true, C_PC | C_LO1 | C_PV1, 3, 100},
      {u"10115 BERLIN DEUTSCHLAND BAYERN", 2, true, C_PC | C_LO1 | C_PV1 | kCountry, 4, 60},
      {u"10115 BERLIN OBERBAYERN", 1, false, 0, 0, 0},  // a second level only
      {u"10115 HAVEN BAYERN", 1, false, 0, 0, 0},
      {u"1011 BERLIN BAYERN", 1, false, 0, 0, 0},
  });
  // Slots are filled by kind and not by position, so the country lands in its own slot although it
  // stands before the province.
  const Built b = Build(6, u"10115 BERLIN DEUTSCHLAND BAYERN");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  EXPECT_EQ(b.Slot(kLineLocality1), u"BERLIN");
  EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
}

TEST_F(ProvinceLineRules, LocalityProvincePostalCode) {
  // The three rules must agree on these texts. Rules 12 and 512 part only at the end of this test,
  // under another country.
  for (std::int32_t id : {12, 512, 611}) {
    ExpectCases(id, {
        {u"BERLIN BAYERN 10115", 1, true, C_PC | C_LO1 | C_PV1, 3, 100},
        {u"BERLIN BAYERN 10115 DEUTSCHLAND", 2, true, C_PC | C_LO1 | C_PV1 | kCountry, 4, 60},
        {u"BERLIN OBERBAYERN 10115", 1, false, 0, 0, 0},
        {u"BERLIN BAYERN 1011", 1, false, 0, 0, 0},
        {u"HAVEN BAYERN 10115", 1, false, 0, 0, 0},  // no known place
    });
  }
  {
    // The values live on the parser's region: gone before it is reset.
    Built b = Build(12, u"BERLIN BAYERN 10115 DEUTSCHLAND");
    EXPECT_EQ(b.Slot(kLineLocality1), u"BERLIN");
    EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
    EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
    EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
    // Without a province after the locality the build reads from the back.
    b = Build(12, u"QUELLDORF 10115 DEUTSCHLAND");
    EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
    EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
    // With no province in the line its slot stays empty, and the locality is what remains in front
    // of the code once country and code have been taken off the end.
    EXPECT_EQ(b.Slot(kLineProvince1), u"");
    EXPECT_EQ(b.Slot(kLineLocality1), u"QUELLDORF");
  }
  // Thailand needs no known place in the forward reading of rule 12.
  Reset(Country::kTHA);
  // Rule 12 refused this very text above, under the fixture's starting country. Rule 512 still
  // refuses it after the change, so the exception must not be moved into code that both rules
  // share.
  EXPECT_TRUE(Recognise(12, u"HAVEN BAYERN 10115", 1).accepted);
  EXPECT_FALSE(Recognise(512, u"HAVEN BAYERN 10115", 1).accepted);
}

TEST_F(ProvinceLineRules, LocalityAndProvinceByTokens) {
  // Rule 13 does not ask for a known place: HAVEN passes here although rules 6 and 12 refuse it.
  // FOO still fails, so not just any word will do. A first-level province is required, so neither
  // OBERBAYERN nor a country alone can take its place.
  ExpectCases(13, {
      {u"HAVEN BAYERN", 1, true, C_LO1 | C_PV1, 2, 100},
      {u"HAVEN BAYERN DEUTSCHLAND", 2, true, C_LO1 | C_PV1 | C_CO, 3, 60},
      {u"BERLIN BAYERN", 1, true, C_LO1 | C_PV1, 2, 100},  // spans are tested on the whole
      {u"HAVEN OBERBAYERN", 1, false, 0, 0, 0},
      {u"FOO BAYERN", 1, false, 0, 0, 0},
      {u"HAVEN DEUTSCHLAND", 1, false, 0, 0, 0},
  });
  // Rules 513 and 613 are held to the same two answers as rule 13: any accepted locality such as
  // HAVEN, but only a first-level province.
  for (std::int32_t id : {513, 613}) {
    ExpectCases(id, {
        {u"HAVEN BAYERN", 1, true, C_LO1 | C_PV1, 2, 100},
        {u"HAVEN OBERBAYERN", 1, false, 0, 0, 0},
    });
  }
  const Built b = Build(13, u"HAVEN BAYERN DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLineLocality1), u"HAVEN");
  EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
}

TEST_F(ProvinceLineRules, StateAndNumericPostcode) {
  // The code is judged by its digits: 2000 and 20.00 both pass, a letter as in 2000A does not, and
  // leaving the code out is refused. Unlike rule 13, these two rules want a known place, so HAVEN
  // fails.
  for (std::int32_t id : {15, 615}) {
    ExpectCases(id, {
        {u"BERLIN BAYERN 2000", 1, true, C_LO1 | C_PV1 | C_PC, 3, 100},
        {u"BERLIN BAYERN 20.00", 1, true, C_LO1 | C_PV1 | C_PC, 3, 100},
        {u"BERLIN BAYERN", 1, false, 0, 0, 0},
        {u"BERLIN BAYERN 2000A", 1, false, 0, 0, 0},
        {u"HAVEN BAYERN 2000", 1, false, 0, 0, 0},
    });
  }
  const Built b = Build(615, u"BERLIN BAYERN 2000");
  EXPECT_EQ(b.Slot(kLineLocality1), u"BERLIN");
  EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"2000");
}

TEST_F(ProvinceLineRules, ProvinceFirst) {
  // Rule 16 reads province, locality and code in that order, with an optional country behind them.
  // The country costs nothing in pass 1: the longer line still scores 100, with 4 elements in
  // place of 3. Province and locality are checked strictly, so OBERBAYERN and HAVEN each sink the
  // line.
  ExpectCases(16, {
      {u"BAYERN BERLIN 10115", 1, true, C_PC | C_LO1 | C_PV1, 3, 100},
      {u"BAYERN BERLIN 10115 DEUTSCHLAND", 1, true, C_PC | C_LO1 | C_PV1 | kCountry, 4, 100},
      {u"OBERBAYERN BERLIN 10115", 1, false, 0, 0, 0},
      {u"BAYERN HAVEN 10115", 1, false, 0, 0, 0},
  });
  const Built b = Build(16, u"BAYERN BERLIN 10115 DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
  EXPECT_EQ(b.Slot(kLineLocality1), u"BERLIN");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
}

TEST_F(ProvinceLineRules, AnyTextBetweenCodeAndProvince) {
  // Rule 60 fixes only the two ends, a postal code in front and a first-level province behind,
  // before an optional country. Something must stand between them: "10115 BAYERN" leaves nothing
  // for the locality and is refused. The accepted line scores 100 - 40 = 60, as it is read in pass
  // 2.
  ExpectCases(60, {
      {u"10115 HAVEN FOO BAYERN DEUTSCHLAND", 2, true, C_PC | C_LO1 | C_PV1 | kCountry, 4, 60},
      {u"10115 BAYERN", 2, false, 0, 0, 0},
      {u"10115 HAVEN OBERBAYERN", 2, false, 0, 0, 0},
  });
  const Built b = Build(60, u"10115 HAVEN FOO BAYERN DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  // All the words between code and province become one locality value, even FOO, which rule 13
  // refuses as a locality.
  EXPECT_EQ(b.Slot(kLineLocality1), u"HAVEN FOO");
  EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
}

TEST_F(ProvinceLineRules, SecondLevelProvinceAfterTheCode) {
  // Rule 127 is the reverse of the other province rules: it wants the second-level OBERBAYERN and
  // refuses the first-level BAYERN. No locality is read, so the mask has no C_LO1.
  ExpectCases(127, {
      {u"10115 OBERBAYERN", 1, true, C_PC | C_PV2, 2, 100},
      {u"10115 OBERBAYERN DEUTSCHLAND", 1, true, C_PC | C_PV2 | kCountry, 3, 100},
      {u"10115 BAYERN", 1, false, 0, 0, 0},
  });
  const Built b = Build(127, u"10115 OBERBAYERN DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  // The second-level province goes into the first province slot, not into kLineProvince2.
  EXPECT_EQ(b.Slot(kLineProvince1), u"OBERBAYERN");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
  // The levels word stays 0 here, whereas rules 509 and 520 write 1 into it for their first-level
  // province.
  EXPECT_EQ(b.value->Trailing[kProvinceLevelsWord], 0u);
}

TEST_F(ProvinceLineRules, AustralianLocalityStatePostcode) {
  // The locality grammar is given both orders of the slashed pair at the same score of 90, so a
  // different answer for the two can only come from rule 612's own test of the parts.
  rules->Add(LocalityGrammar, 1,
             linetesting::AcceptListed({{u"BERLIN", 100}, {u"HAVEN", 70}, {u"HAVEN/BERLIN", 90},
                                        {u"BERLIN/HAVEN", 90}},
                                       C_LO1));
  // The name after the slash must be a known place: HAVEN/BERLIN passes and BERLIN/HAVEN does not.
  // A locality without a slash is spared that test, so HAVEN alone is accepted with its score of
  // 70. Nothing may follow the code except a country, hence the refusal of the last text.
  ExpectCases(612, {
      {u"HAVEN/BERLIN BAYERN 10115", 1, true, C_PC | C_LO1 | C_PV1, 3, 100},
      {u"HAVEN BAYERN 10115 DEUTSCHLAND", 1, true, C_PC | C_LO1 | C_PV1 | kCountry, 4, 100},
      {u"BERLIN/HAVEN BAYERN 10115", 1, false, 0, 0, 0},  // HAVEN is no known place
      {u"HAVEN OBERBAYERN 10115", 1, false, 0, 0, 0},
      {u"HAVEN BAYERN 1011", 1, false, 0, 0, 0},
      {u"HAVEN BAYERN 10115 HAVEN", 1, false, 0, 0, 0},
  });
  const Built b = Build(612, u"HAVEN/BERLIN BAYERN 10115 DEUTSCHLAND");
  // The slashed pair is kept whole in one slot and is not split into two localities.
  EXPECT_EQ(b.Slot(kLineLocality1), u"HAVEN/BERLIN");
  EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
}

TEST_F(ProvinceLineRules, LocalityViaLocality) {
  // Rule 680 wants a known place, the word VIA, a second locality, a first-level state and a code.
  // The second locality need not be a known place, and a further word such as FOO may follow it.
  // PER is not taken for VIA. The second locality shows in neither mask nor count: 3 elements
  // stand for locality, state and code.
  ExpectCases(680, {
      {u"BERLIN VIA HAVEN BAYERN 10115", 1, true, C_PC | C_LO1 | C_PV1, 3, 100},
      {u"BERLIN VIA HAVEN FOO BAYERN 10115", 1, true, C_PC | C_LO1 | C_PV1, 3, 100},
      {u"BERLIN VIA BAYERN 10115", 1, false, 0, 0, 0},  // no second locality
      {u"BERLIN VIA HAVEN 10115", 1, false, 0, 0, 0},   // no state
      {u"BERLIN VIA HAVEN BAYERN 1011", 1, false, 0, 0, 0},
      {u"BERLIN PER HAVEN BAYERN 10115", 1, false, 0, 0, 0},
      {u"HAVEN VIA BERLIN BAYERN 10115", 1, false, 0, 0, 0},  // no known place first
  });
  const Built b = Build(680, u"BERLIN VIA HAVEN BAYERN 10115");
  EXPECT_EQ(b.Slot(kLineLocality1), u"BERLIN");
  EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  // The linking word is kept as residue, so no word of the line is lost.
  EXPECT_EQ(Texts(b.results->ResidueList), std::vector<std::u16string>{u"VIA"});
  // An assertion that ends the test is needed here, since the lines below index element 0.
  ASSERT_EQ(b.results->LocalityList.Count(), 1u);
  EXPECT_EQ(Texts(b.results->LocalityList), std::vector<std::u16string>{u"HAVEN"});
  // The place after VIA is filed as a second-level locality, with level and hint agreeing, while
  // BERLIN alone fills the slot.
  EXPECT_EQ(b.results->LocalityList[0].Level, 2u);
  EXPECT_EQ(b.results->LocalityList[0].GetHintMask(), static_cast<ElementHintMask>(C_LO2));
}

}  // namespace
}  // namespace QV

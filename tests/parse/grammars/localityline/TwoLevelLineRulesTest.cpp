// Locality-line rules with two locality levels or a province at the end:
// 32, 33, 35, 42, 43, 45 and 46.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineRuleFixture.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "support/RuleListSupport.h"

namespace QV {
namespace {

using linetesting::AcceptListed;
using linetesting::LineRuleTest;
using U = std::vector<std::u16string>;

TEST(TwoLevelLineRecordsTest, BoundsAndPassModes) {
  using rulelisttest::kAny;
  // Rule 46 is the only row here with an upper bound that is not kAny: its second pair runs from 2
  // to 4.
  rulelisttest::ExpectRuleRecords(
      LocalityLineGrammar,
      {{32, 1, kAny, 1, kAny, 1}, {33, 6, kAny, 2, kAny, 1}, {35, 4, kAny, 2, kAny, 1},
       {42, 6, kAny, 1, kAny, 1}, {43, 3, kAny, 3, kAny, 1}, {45, 3, kAny, 3, kAny, 1},
       {46, 3, kAny, 2, 4, 1}});
}

// The common texts plus the dependent locality MITTE (locality rule 2).
class TwoLevelLineRules : public LineRuleTest {
 protected:
  // The base fixture has set up the common texts by the time this body runs, so MITTE is added to
  // them as a second locality rule.
  TwoLevelLineRules() { AddDependent(); }
  void AddDependent() {
    rules->Add(LocalityGrammar, 2, AcceptListed({{u"MITTE", 100}}, C_LO2));
    p->SetList(LocalityGrammar, {1, 2});
  }
  // New Zealand: AUCKLAND a known place, MOUNT EDEN a dependent-locality name.
  void UseNewZealand() {
    Reset(Country::kNZL);
    // AUCKLAND and MOUNT EDEN are both listed at 100 with C_LO1, so the grammar's answer does not
    // show which is the dependent locality; the line rules must tell by the name.
    rules->Add(LocalityGrammar, 1,
               AcceptListed({{u"AUCKLAND", 100}, {u"MOUNT EDEN", 100}, {u"HAVEN", 70}}, C_LO1));
  }
};

TEST_F(TwoLevelLineRules, LocalityAndDependentLocality) {
  UseNewZealand();
  // Rule 32 also sets C_PV1 and counts 3 elements, although the line has just two names. Rule 33
  // reads the same text as 2 elements without a province.
  ExpectCases(32, {
      {u"AUCKLAND MOUNT EDEN", 1, true, C_PV1 | C_LO1 | C_LO2, 3, 100},
      {u"BAYERN AUCKLAND MOUNT EDEN", 1, false, 0, 0, 0},  // a province first
      {u"AUCKLAND HAVEN", 1, false, 0, 0, 0},
      {u"MOUNT EDEN", 1, false, 0, 0, 0},
  });
  ExpectCases(33, {
      {u"AUCKLAND MOUNT EDEN", 1, true, C_LO1 | C_LO2, 2, 100},
      {u"AUCKLAND HAVEN", 1, false, 0, 0, 0},
      {u"HAVEN MOUNT EDEN", 1, false, 0, 0, 0},
  });
  Built b = Build(32, u"AUCKLAND MOUNT EDEN");
  EXPECT_TRUE(b.value->IsEmpty());
  // Rule 32 appends the dependent locality first, against the order of the text.
  EXPECT_EQ(Texts(b.results->LocalityList), (U{u"MOUNT EDEN", u"AUCKLAND"}));
  EXPECT_EQ(b.results->LocalityList[0].Level, 2u);
  EXPECT_EQ(b.results->LocalityList[1].Level, 1u);
  // No province is stored, even though the recognised mask includes C_PV1.
  EXPECT_EQ(b.results->ProvinceList.Count(), 0u);
  b = Build(33, u"AUCKLAND MOUNT EDEN");
  // Rule 33 keeps the order of the text, so code that reads the list must go by level and not by
  // index.
  EXPECT_EQ(Texts(b.results->LocalityList), (U{u"AUCKLAND", u"MOUNT EDEN"}));
  EXPECT_EQ(b.results->LocalityList[1].GetHintMask(), static_cast<ElementHintMask>(C_LO2));
}

TEST_F(TwoLevelLineRules, ChineseLocalityAndCode) {
  // The locality here is a word the lexicon does not hold: QUELLDORF passes while HAVEN and NO are
  // refused. A postal code is required, and a country may follow it.
  ExpectCases(35, {
      {u"QUELLDORF 10115", 1, true, C_PC | C_LO1, 2, 100},
      {u"QUELLDORF 10115 DEUTSCHLAND", 1, true, C_PC | C_CO | C_LO1, 3, 100},
      {u"HAVEN 10115", 1, false, 0, 0, 0},  // a lexicon word
      {u"NO 10115", 1, false, 0, 0, 0},
      {u"QUELLDORF", 1, false, 0, 0, 0},
  });
  const Built b = Build(35, u"QUELLDORF 10115 DEUTSCHLAND");
  EXPECT_TRUE(b.value->IsEmpty());
  EXPECT_EQ(Texts(b.results->PostalCodeList), U{u"10115"});
  EXPECT_EQ(Texts(b.results->LocalityList), U{u"QUELLDORF"});
  EXPECT_EQ(Texts(b.results->CountryList), U{u"DEUTSCHLAND"});
  EXPECT_EQ(b.results->CountryList[0].Level, 1u);
  // Without a postal code the shared build takes over.
  TextSegment s = p->AddText(u"QUELLDORF");
  Built none = NewLine(s);
  // The build is called directly on a text that rule 35 refuses, to show that it returns false
  // when there is no postal code to split at.
  EXPECT_FALSE(linetesting::LineRule(35).build(s, *none.value, nullptr, none.results.get(),
                                               nullptr, *p->parser, p->State()));
}

TEST_F(TwoLevelLineRules, LocalityThenProvince) {
  // The locality need not be a known place, as HAVEN shows, but all the text before the province
  // must be one locality, so "HAVEN FOO" fails.
  ExpectCases(42, {
      {u"HAVEN BAYERN", 1, true, C_LO1 | C_PV1, 2, 100},
      {u"HAVEN FOO BAYERN", 1, false, 0, 0, 0},  // the locality must be whole
      {u"HAVEN OBERBAYERN", 1, false, 0, 0, 0},
  });
  const Built b = Build(42, u"HAVEN BAYERN");
  EXPECT_EQ(Texts(b.results->LocalityList), U{u"HAVEN"});
  // The locality is in the list yet carries the level used for slot values, not the 1 that rule
  // 507 gives its list entry. The province goes to a slot.
  EXPECT_EQ(b.results->LocalityList[0].Level, 0x80000000u);
  EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
}

TEST_F(TwoLevelLineRules, CodeDependentLocalityLocality) {
  // The code needs a score above the 50 of 12; the 65 of 4711 is enough and does not lower the
  // result. A country is accepted but adds neither a hint nor an element, though the build below
  // stores it.
  ExpectCases(43, {
      {u"10115 MITTE BERLIN", 1, true, C_PC | C_LO1 | C_LO2, 3, 100},
      {u"4711 MITTE BERLIN DEUTSCHLAND", 1, true, C_PC | C_LO1 | C_LO2, 3, 100},
      {u"12 MITTE BERLIN", 1, false, 0, 0, 0},  // scores 50
      {u"10115 BERLIN", 1, false, 0, 0, 0},
  });
  const Built b = Build(43, u"10115 MITTE BERLIN DEUTSCHLAND");
  EXPECT_EQ(b.Slot(kLinePostalCode), u"10115");
  EXPECT_EQ(b.Slot(kLineCountry), u"DEUTSCHLAND");
  // As in rule 743 the main locality is listed before the dependent one, whatever their order in
  // the text.
  EXPECT_EQ(Texts(b.results->LocalityList), (U{u"BERLIN", u"MITTE"}));
}

TEST_F(TwoLevelLineRules, LocalitiesThenProvince) {
  // Rule 45 answers with this fixed mask and a count of 3 whatever it found: "BERLIN BAYERN" gets
  // the same hints as the line with MITTE. The mask therefore does not prove that a level is
  // present.
  const ElementHintMask all = C_LO1 | C_LO2 | C_PV1 | C_PV2 | C_PV3;
  ExpectCases(45, {
      {u"MITTE BERLIN BAYERN", 1, true, all, 3, 100},
      {u"BERLIN BAYERN", 1, true, all, 3, 100},  // the dependent locality is optional
      {u"BAYERN", 1, false, 0, 0, 0},
      {u"BERLIN FOO BAYERN", 1, false, 0, 0, 0},
  });
  // Rule 46 reads Thai lines only.
  EXPECT_FALSE(Recognise(46, u"MITTE BAYERN", 1).accepted);
  const Built b = Build(45, u"MITTE BERLIN BAYERN");
  EXPECT_EQ(b.Slot(kLineProvince1), u"BAYERN");
  EXPECT_EQ(Texts(b.results->LocalityList), (U{u"BERLIN", u"MITTE"}));
  // MITTE keeps level 2 at index 1, so here too the level names the dependent locality.
  EXPECT_EQ(b.results->LocalityList[1].Level, 2u);
}

}  // namespace
}  // namespace QV

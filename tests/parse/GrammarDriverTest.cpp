/*
 * Runs the start functions of the sub-grammars on short texts and checks the built values and the
 * pieces split off from them. A start function uses the rule recorded in the value or searches for
 * one, records it and lets it build; without a rule, or when its build fails, the default build of
 * the grammar fills the value. Pieces that belong to another grammar go into the result set as
 * values of their own. In these tests the rules are mostly synthetic and accept one fixed text,
 * and a grammar's rule list is set on the parser before its start function is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::SyntheticRules;
using parsetesting::Units;

// Every value built with no rule enabled: the default build of its grammar.
TEST(GrammarDriverTest, WithEmptyListsEveryValueGetsItsDefaultBuild) {
  ParserOnRegion p(Country::kITA);  // the built-in tables; ITA enables nothing yet
  p.parser->LoadCountryRuleLists(Country::kITA);
  p.SetList(OrganizationGrammar, {});  // ITA's organisation rules would take ACME GMBH
  p.SetList(FunctionGrammar, {});
  p.SetList(DepartmentGrammar, {});
  TextSegment s = p.AddText(u"ACME GMBH");
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  struct Case {
    std::int32_t g;
    std::unique_ptr<ParseToken> value;
    const UniString* text;
    std::int32_t attribute, extra;
  };
  auto country = std::make_unique<CountryValue>(a, s);
  auto contact = std::make_unique<ContactValue>(a, s);
  auto department = std::make_unique<DepartmentValue>(a, s);
  auto function = std::make_unique<FunctionValue>(a, s);
  auto organization = std::make_unique<OrganizationValue>(a, s);
  auto postal = std::make_unique<PostalCodeValue>(a, s);
  auto residue = std::make_unique<ResidueValue>(a, s);
  auto street = std::make_unique<StreetValue>(a, s);
  auto building = std::make_unique<BuildingValue>(a, s);
  auto service = std::make_unique<DeliveryServiceValue>(a, s);
  auto number = std::make_unique<HouseNumberValue>(a, s);
  auto locality = std::make_unique<LocalityValue>(a, s);
  auto province = std::make_unique<ProvinceValue>(a, s);
  auto sub = std::make_unique<SubBuildingValue>(a, s);
  EXPECT_TRUE(StartSubGrammar9(*p.parser, s, *locality, nullptr, &results));
  EXPECT_TRUE(StartSubGrammar13(*p.parser, s, *province, nullptr, &results));
  EXPECT_TRUE(StartSubGrammar8(*p.parser, s, *sub, nullptr, &results));
  EXPECT_TRUE(StartSubGrammar0(*p.parser, s, *building, nullptr, &results));
  EXPECT_TRUE(StartSubGrammar4(*p.parser, s, *service, nullptr, &results));
  EXPECT_TRUE(StartSubGrammar10(*p.parser, s, *number, nullptr, &results));
  EXPECT_TRUE(StartSubGrammar1(*p.parser, s, *country, nullptr, &results));
  EXPECT_TRUE(StartSubGrammar2(*p.parser, s, *contact, nullptr, &results));
  EXPECT_TRUE(StartSubGrammar5(*p.parser, s, *department, nullptr, &results));
  EXPECT_TRUE(StartSubGrammar6(*p.parser, s, *function, nullptr, &results));
  EXPECT_TRUE(StartSubGrammar11(*p.parser, s, *organization, nullptr, &results));
  EXPECT_TRUE(StartSubGrammar12(*p.parser, s, *postal, nullptr, &results));
  EXPECT_TRUE(StartSubGrammar14(*p.parser, s, *residue, nullptr, &results));
  EXPECT_TRUE(StartSubGrammar7(*p.parser, s, *street, nullptr, &results));

  // The same text lands in a different field from grammar to grammar: mostly the first text, but
  // the second for a province, the third for a postal code or residue, the fourth for a delivery
  // service and the fifth for a contact.
  EXPECT_EQ(Units(country->Text1()), u"ACME GMBH");
  EXPECT_EQ(country->Attribute, 1);
  EXPECT_EQ(Units(contact->Text5()), u"ACME GMBH");
  EXPECT_EQ(contact->ExtraAttribute, 1);
  EXPECT_EQ(Units(department->Text1()), u"ACME GMBH");
  EXPECT_EQ(department->ExtraAttribute, 1);
  EXPECT_EQ(Units(function->Text1()), u"ACME GMBH");
  EXPECT_EQ(function->Attribute, 1);
  EXPECT_EQ(Units(organization->Text1()), u"ACME GMBH");
  EXPECT_EQ(organization->ExtraAttribute, 1);
  EXPECT_EQ(Units(postal->Text3()), u"ACME GMBH");
  EXPECT_EQ(postal->Level, 1u);
  EXPECT_EQ(postal->ExtraAttribute, 4);
  EXPECT_EQ(Units(residue->Text3()), u"ACME GMBH");
  EXPECT_EQ(Units(street->Text1()), u"ACME GMBH");
  EXPECT_EQ(street->Level, 1u);
  EXPECT_EQ(Units(building->Text1()), u"ACME GMBH");
  EXPECT_EQ(building->Level, 1u);
  EXPECT_EQ(Units(service->Text4()), u"ACME GMBH");
  EXPECT_EQ(Units(number->Text1()), u"ACME GMBH");
  EXPECT_EQ(number->Attribute, 1);
  EXPECT_EQ(Units(locality->Text1()), u"ACME GMBH");
  EXPECT_EQ(locality->Attribute, 1);
  EXPECT_EQ(Units(province->Text2()), u"ACME GMBH");
  EXPECT_EQ(Units(sub->Text1()), u"ACME GMBH");
  // The fourteen builds share this result set, so its being empty means that none of them split
  // anything off.
  EXPECT_TRUE(results.IsEmpty());
  // The locality line's default build makes the whole line its locality.
  GrammarResultSet lineResults(a, s);
  LocalityLineValue line(a, s);
  EXPECT_TRUE(StartSubGrammar3(*p.parser, s, line, nullptr, &lineResults));
  EXPECT_EQ(Units(line.Components[0].GetMatchText()), u"ACME GMBH");
  ASSERT_EQ(lineResults.LocalityList.Count(), 1u);
  EXPECT_EQ(lineResults.LocalityList[0].Level, 1u);
  // Each records rule 0 under its grammar's element mask.
  EXPECT_EQ(street->GetOwnerMask(), D_ST);
  // Rule 0 stands for a value built without a rule.
  EXPECT_EQ(street->RuleId, 0);
  EXPECT_EQ(postal->GetOwnerMask(), C_PC);
  // The country grammar owns two hint bits, 0x1 and 0x2.
  EXPECT_EQ(country->GetOwnerMask(), 0x3u);
}

TEST(GrammarDriverTest, StartRecordsTheRuleFoundAndBuildsWithIt) {
  SyntheticRules rules;
  int builds = 0;
  // Makes a rule build that counts its call and gives a fixed answer. The counter is captured by
  // reference and the answer by value, because the inner function is used after this one has
  // returned.
  auto build = [&](bool answer) {
    return [&builds, answer](TextSegment& s, ParseToken& v, GrammarResultSet*, GeneralParser&,
                             GrammarRunState&) {
      ++builds;
      // The rule writes the second text while the default build writes the first, so the fields
      // show which of them ran. The cast holds because this build is registered for the
      // organization grammar only.
      static_cast<OrganizationValue&>(v).Text2() = s.GetText(0);
      return answer;
    };
  };
  // Rule 3 runs in pass 2 only; its build succeeds. Rule 4's build fails.
  rules.Add(OrganizationGrammar, 3, SyntheticRules::AcceptText(u"ACME", R_ORG, 90), build(true))
      .passMode = 2;
  rules.Add(OrganizationGrammar, 4, SyntheticRules::AcceptText(u"OTHER", R_ORG, 90),
            build(false));
  ParserOnRegion p(rules);
  p.SetList(OrganizationGrammar, {4, 3});
  TextSegment acme = p.AddText(u"ACME");
  TextSegment other = p.AddText(u"OTHER");
  ZBRL::Allocator* a = p.parser->GetAllocator();
  OrganizationValue v(a, acme), w(a, other);
  EXPECT_TRUE(StartSubGrammar11(*p.parser, acme, v, nullptr, nullptr));
  EXPECT_EQ(v.GetRuleId(R_ORG), 3);
  EXPECT_EQ(v.GetHintMask(), R_ORG);
  EXPECT_EQ(Units(v.Text2()), u"ACME");
  EXPECT_TRUE(v.Text1().IsEmpty());  // the rule built it
  EXPECT_TRUE(StartSubGrammar11(*p.parser, other, w, nullptr, nullptr));
  EXPECT_EQ(w.GetRuleId(R_ORG), 4);
  EXPECT_EQ(Units(w.Text1()), u"OTHER");  // its build failed: the default build ran
  // One build for each rule: the one that failed is counted too.
  EXPECT_EQ(builds, 2);
  // A recorded rule is used as it stands, without a new search.
  EXPECT_TRUE(StartSubGrammar11(*p.parser, acme, v, nullptr, nullptr));
  EXPECT_EQ(builds, 3);
  // Both the nesting level and the busy mark of the rule must be back to their idle state after
  // the builds, or a later start could be taken for a nested one.
  EXPECT_EQ(p.State().busyLevel, 0u);
  EXPECT_FALSE(p.State().IsBusy(OrganizationGrammar, 3, 0));
  // An empty range, or a range the entry guard refuses, builds nothing.
  EXPECT_FALSE(StartSubGrammar11(*p.parser, TokenRange::ConstructSub(acme, 0, 0), v, nullptr,
                                 nullptr));
  // While the grammar is entered for this range, a second start over the same range is refused.
  // The entry has to be paired with LeaveGrammar.
  ASSERT_TRUE(p.parser->EnterGrammar(OrganizationGrammar, acme));
  EXPECT_FALSE(StartSubGrammar11(*p.parser, acme, v, nullptr, nullptr));
  p.parser->LeaveGrammar(OrganizationGrammar);
}

// Street lines with synthetic rules for the parts a street line holds.
class StreetBuild : public ::testing::Test {
 protected:
  StreetBuild() {
    // Takes exactly one token, and only if it is all digits.
    rules.Add(HouseNumberGrammar, 1, [](TextSegment& s, GeneralParser&, GrammarRunState&,
                                        std::uint32_t) {
      if (s.GetCount() != 1 || !s.GetFirstToken().digitsOnly) return false;
      s.AddHint(D_NR, 1);
      return true;
    });
    rules.Add(SubBuildingGrammar, 1, SyntheticRules::AcceptText(u"APT 3", D_SBLDG, 100));
    rules.Add(SubBuildingGrammar, 2, SyntheticRules::AcceptText(u"FLAT", D_SBLDG, 100));
    rules.Add(PostalCodeGrammar, 1, SyntheticRules::AcceptText(u"10115", C_PC, 100));
    rules.Add(DeliveryServiceGrammar, 1, SyntheticRules::AcceptText(u"PO BOX 7", D_DS, 100));
  }
  // A parser for the country; earlier ones stay alive with their values.
  void Make(std::int32_t country) {
    parsers.push_back(std::make_unique<ParserOnRegion>(rules, country));
    p = parsers.back().get();
    // The lists belong to a parser, so every new parser is given them again.
    p->SetList(HouseNumberGrammar, {1});
    p->SetList(SubBuildingGrammar, {1, 2});
    p->SetList(PostalCodeGrammar, {1});
    p->SetList(DeliveryServiceGrammar, {1});
  }
  struct Built {
    std::unique_ptr<StreetValue> street;
    std::unique_ptr<GrammarResultSet> results;
  };
  Built Build(const std::u16string& text, std::uint32_t originFlags = 1) {
    Tokenizer& t = p->parser->GetTokenizer();
    // Several texts share one tokenizer. The count before the text is added is the index of its
    // first token, so the range covers this text alone.
    const std::uint64_t first = t.GetTokenCount();
    OriginRecord origin;
    t.AddText(parsetesting::MakeText(text), originFlags, 1, origin, 0);
    TokenRange range = TokenRange::ConstructSpan(t, first, t.GetTokenCount() - first);
    Built b;
    b.street = std::make_unique<StreetValue>(p->parser->GetAllocator(), range);
    // A recognisable link, which house numbers split off from the street are expected to take
    // over.
    b.street->Link = 4;
    b.results = std::make_unique<GrammarResultSet>(p->parser->GetAllocator(), range);
    EXPECT_TRUE(StartSubGrammar7(*p->parser, range, *b.street, nullptr, b.results.get()));
    return b;
  }
  // Declared before the parsers, so the rules are destroyed after the parsers made from them. The
  // plain pointer below owns nothing and refers to the last parser made.
  SyntheticRules rules;
  std::vector<std::unique_ptr<ParserOnRegion>> parsers;
  ParserOnRegion* p = nullptr;
};

TEST_F(StreetBuild, SplitsTheHouseNumberInFrontAndTheSubBuildingBehind) {
  Make(Country::kUSA);
  Built b = Build(u"12 MAIN ST APT 3");
  // Of the five tokens, 12 goes to the house number and APT 3 to the sub-building, which leaves
  // MAIN ST as the name.
  EXPECT_EQ(Units(b.street->Text1()), u"MAIN ST");
  EXPECT_EQ(b.street->Level, 1u);
  EXPECT_EQ(b.street->ExtraAttribute, 1);
  ASSERT_EQ(b.results->HouseNumberList.Count(), 1u);
  EXPECT_EQ(Units(b.results->HouseNumberList[0].range.GetMatchText()), u"12");
  EXPECT_EQ(b.results->HouseNumberList[0].Link, 4);
  // Pieces cut off by a default build carry only the top bit in their level; the same value
  // appears for the sub-building and the postal codes in the tests below.
  EXPECT_EQ(b.results->HouseNumberList[0].Level, 0x80000000u);
  ASSERT_EQ(b.results->SubBuildingList.Count(), 1u);
  EXPECT_EQ(Units(b.results->SubBuildingList[0].range.GetMatchText()), u"APT 3");
}

TEST_F(StreetBuild, KeepsWhatTheLineShouldKeep) {
  Make(Country::kUSA);
  // A separately supplied street keeps its leading number.
  Built element = Build(u"12 MAIN ST", 256);
  // Origin flag 256 stands for the separately supplied street. With the default flag 1 the same 12
  // is split off, as the test above shows.
  EXPECT_EQ(Units(element.street->Text1()), u"12 MAIN ST");
  EXPECT_EQ(element.results->HouseNumberList.Count(), 0u);
  // A whole delivery-service line stays the street name.
  Built box = Build(u"PO BOX 7");
  // The rule covers all three tokens, so cutting the service off would leave the street without a
  // name.
  EXPECT_EQ(Units(box.street->Text1()), u"PO BOX 7");
  // A postal code line is a postal code and no street.
  Built code = Build(u"10115");
  EXPECT_EQ(code.results->PostalCodeList.Count(), 1u);
  // Unlike the delivery service above, a postal code that fills the line leaves the street empty.
  EXPECT_TRUE(code.street->Text1().IsEmpty());
  // A one-unit sub-building in front stays; a two-unit one goes.
  Built flat = Build(u"FLAT HIGH ST");
  EXPECT_EQ(Units(flat.street->Text1()), u"FLAT HIGH ST");
  // The two sub-building rules differ in length: FLAT is one unit and stays, APT 3 is two units
  // and is cut off in front.
  Built apt = Build(u"APT 3 HIGH ST");
  EXPECT_EQ(Units(apt.street->Text1()), u"HIGH ST");
  EXPECT_EQ(apt.results->SubBuildingList.Count(), 1u);
}

TEST_F(StreetBuild, AnOrdinalInFrontIsNoHouseNumberAndTaiwanKeepsItsSection) {
  Make(Country::kUSA);
  Built avenue = Build(u"1ST AVENUE");
  // The text begins with a digit and a house number rule is listed, yet nothing is split off.
  EXPECT_EQ(avenue.results->HouseNumberList.Count(), 0u);
  EXPECT_EQ(Units(avenue.street->Text1()), u"1ST AVENUE");
  Make(Country::kTWN);
  Built road = Build(u"ZHONGSHAN RD SEC 3");
  // The section word and its number go together into the sixth text.
  EXPECT_EQ(Units(road.street->Text6()), u"SEC 3");
  Built bare = Build(u"ZHONGSHAN RD SEC");  // a section word needs its number
  EXPECT_TRUE(bare.street->Text6().IsEmpty());
}

TEST_F(StreetBuild, NoLeadingSubBuildingForBrazil) {
  Make(Country::kBRA);
  Built b = Build(u"APT 3 RUA A");
  // The APT 3 that is cut off in front of HIGH ST for kUSA stays in the name for kBRA.
  EXPECT_EQ(Units(b.street->Text1()), u"APT 3 RUA A");
  EXPECT_EQ(b.results->SubBuildingList.Count(), 0u);
}

TEST_F(StreetBuild, FrenchPathCutsTheNumberInFrontAndFlagsIt) {
  Make(Country::kFRA);
  Built b = Build(u"12 RUE DE LA PAIX");
  EXPECT_EQ(Units(b.street->Text1()), u"RUE DE LA PAIX");
  // Bit 0x40 is tested alone, so other attribute bits may be set without failing the test.
  EXPECT_EQ(b.street->Attribute & 0x40, 0x40);
  ASSERT_EQ(b.results->HouseNumberList.Count(), 1u);
  EXPECT_EQ(b.results->HouseNumberList[0].Link, 4);
  // Elsewhere on the French path the number is sought at the end.
  Make(Country::kTUR);
  Built t = Build(u"ATATURK CAD 12");
  EXPECT_EQ(Units(t.street->Text1()), u"ATATURK CAD");
  EXPECT_EQ(t.street->Attribute & 0x40, 0x40);
  // With the request's parser variant 0 both take the common path.
  Make(Country::kFRA);
  // Applies to the parser made last, so it has to follow Make.
  p->parser->SetParserVariant(0);
  Built c = Build(u"12 RUE DE LA PAIX");
  EXPECT_EQ(Units(c.street->Text1()), u"RUE DE LA PAIX");
  // The number is cut off on this path as well, so the name alone does not tell the two paths
  // apart; the clear bit does.
  EXPECT_EQ(c.street->Attribute & 0x40, 0);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

// Supplies a few short parts that a building or a delivery service may contain: two sub-buildings,
// one delivery service and one street. No rules are registered for the building itself, so its
// default build does the splitting.
class PartsBuild : public ::testing::Test {
 protected:
  PartsBuild() {
    rules.Add(SubBuildingGrammar, 1, SyntheticRules::AcceptText(u"FLAT 2", D_SBLDG, 100));
    // Accepts the bare number, which is what lets the end of TOWER # 2 be read as a sub-building.
    rules.Add(SubBuildingGrammar, 2, SyntheticRules::AcceptText(u"2", D_SBLDG, 100));
    rules.Add(DeliveryServiceGrammar, 1, SyntheticRules::AcceptText(u"PO BOX", D_DS, 100));
    rules.Add(StreetGrammar, 1, SyntheticRules::AcceptText(u"KING ST", D_ST, 100));
    p = std::make_unique<ParserOnRegion>(rules);
    p->SetList(SubBuildingGrammar, {1, 2});
    p->SetList(DeliveryServiceGrammar, {1});
    p->SetList(StreetGrammar, {1});
  }
  TextSegment Add(const std::u16string& text) { return p->AddText(text); }
  SyntheticRules rules;
  std::unique_ptr<ParserOnRegion> p;
};

TEST_F(PartsBuild, BuildingNumberNameAndParts) {
  ZBRL::Allocator* a = p->parser->GetAllocator();
  struct Case {
    const char16_t* text;
    const char16_t* number;
    const char16_t* name;
    std::uint64_t subBuildings, services;
  };
  // The whole text becomes the number if it is digits with at most one letter behind, so 12B is a
  // number and 12BC a name. Otherwise known parts are cut off and the rest is the name: FLAT 2
  // TOWER leaves TOWER and one sub-building.
  const Case cases[] = {
      {u"12 14", u"12 14", u"", 0, 0},          // digits only
      {u"12B", u"12B", u"", 0, 0},              // digits and one letter
      {u"12BC", u"", u"12BC", 0, 0},            // two letters: a name
      {u"FLAT 2 TOWER", u"", u"TOWER", 1, 0},   // shortest sub-building in front
      {u"PO BOX TOWER", u"", u"TOWER", 0, 1},   // delivery service in front
      {u"PO BOX", u"", u"PO BOX", 0, 0},        // the whole segment: not split
      {u"TOWER # 2", u"", u"TOWER", 1, 0},      // "#" joins the trailing part
  };
  for (const Case& c : cases) {
    TextSegment s = Add(c.text);
    GrammarResultSet results(a, s);
    BuildingValue v(a, s);
    ASSERT_TRUE(StartSubGrammar0(*p->parser, s, v, nullptr, &results));
    // The streamed pointer difference is the index of the case, counted from 0, so a failure tells
    // which row it came from.
    EXPECT_EQ(Units(v.Text2()), c.number) << &c - cases;
    EXPECT_EQ(Units(v.Text1()), c.name) << &c - cases;
    EXPECT_EQ(results.SubBuildingList.Count(), c.subBuildings) << &c - cases;
    EXPECT_EQ(results.DeliveryServiceList.Count(), c.services) << &c - cases;
    EXPECT_EQ(v.ExtraAttribute, 1);
  }
  // The loop only counted the pieces, so the text is built once more to look at the piece itself:
  // the sign belongs to it although the rule accepts just the 2.
  TextSegment t = Add(u"TOWER # 2");
  GrammarResultSet results(a, t);
  BuildingValue v(a, t);
  ASSERT_TRUE(StartSubGrammar0(*p->parser, t, v, nullptr, &results));
  EXPECT_EQ(Units(results.SubBuildingList[0].range.GetMatchText()), u"# 2");
  EXPECT_EQ(results.SubBuildingList[0].Level, 0x80000000u);
}

TEST_F(PartsBuild, DeliveryServiceNumberOrDesignator) {
  ZBRL::Allocator* a = p->parser->GetAllocator();
  struct Case {
    const char16_t* text;
    const char16_t* designator;
    const char16_t* number;
    std::uint64_t streets;
  };
  // Digits alone fill the number, and RR 2 as a whole fills the designator. In 4711 KING ST the
  // street is split off and 4711 stays as the number; KING ST alone leaves both texts empty and
  // yields only the street.
  const Case cases[] = {
      {u"4711", u"", u"4711", 0},
      {u"RR 2", u"RR 2", u"", 0},
      {u"4711 KING ST", u"", u"4711", 1},
      {u"KING ST", u"", u"", 1},
  };
  for (const Case& c : cases) {
    TextSegment s = Add(c.text);
    GrammarResultSet results(a, s);
    DeliveryServiceValue v(a, s);
    ASSERT_TRUE(StartSubGrammar4(*p->parser, s, v, nullptr, &results));
    EXPECT_EQ(Units(v.Text4()), c.designator) << &c - cases;
    EXPECT_EQ(Units(v.Text5()), c.number) << &c - cases;
    EXPECT_EQ(results.StreetList.Count(), c.streets) << &c - cases;
  }
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST(HouseNumberDriverTest, Rule16RecordsTheSubBuildingRuleAndTheDefaultBuildStillRuns) {
  SyntheticRules rules;
  int builds = 0;
  rules.Add(HouseNumberGrammar, 16, SyntheticRules::AcceptText(u"", D_NR, 100),
            [&](TextSegment&, ParseToken&, GrammarResultSet*, GeneralParser&, GrammarRunState&) {
              ++builds;
              // Answering false sends the value on to the default build, while the rule stays
              // recorded in it.
              return false;
            });
  for (bool listed : {true, false}) {
    ParserOnRegion p(rules);
    p.SetList(HouseNumberGrammar, {16});
    if (listed) {
      // Rule 16 is listed twice to show that only its first place is recorded.
      p.SetList(SubBuildingGrammar, {4, 16, 16});
    } else {
      p.SetList(SubBuildingGrammar, {4, 7});
    }
    TextSegment s = p.AddText(u"12");
    HouseNumberValue v(p.parser->GetAllocator(), s);
    ASSERT_TRUE(StartSubGrammar10(*p.parser, s, v, nullptr, nullptr));
    EXPECT_EQ(v.GetRuleId(D_NR), 16);
    EXPECT_EQ(Units(v.Text1()), u"12");  // the rule's build failed
    EXPECT_EQ(v.Attribute, 1);
    const auto& recorded = p.State().recordedRuleIds.lists[RuleIdBlockOf(SubBuildingGrammar)];
    // The entries follow the positions in the sub-building list. With {4, 16, 16} the first 16
    // stands at index 1, so entry 1 holds 16 and entry 2 stays 0; with {4, 7} nothing is recorded.
    EXPECT_EQ(recorded[1], listed ? 16 : 0);
    EXPECT_EQ(recorded[2], 0);
  }
  // One build in each round of the loop: the rule runs whether or not 16 is among the sub-building
  // rules.
  EXPECT_EQ(builds, 2);
}

// A rule whose build hands the value on to itself: the chain ends when the
// busy levels run out, and every mark is cleared again.
TEST(HouseNumberDriverTest, ChainedRuleBuildsStopAtFourLevels) {
  SyntheticRules rules;
  int builds = 0;
  std::uint64_t deepest = 0;
  rules.Add(HouseNumberGrammar, 5, SyntheticRules::AcceptText(u"", D_NR, 100),
            [&](TextSegment& s, ParseToken& v, GrammarResultSet* r, GeneralParser& parser,
                GrammarRunState& state) {
              ++builds;
              deepest = std::max(deepest, state.busyLevel);
              // The answer of the nested call is ignored, so the outer builds succeed even when
              // the innermost call is turned away. Without a bound on the levels this would never
              // end.
              RunSubGrammar10RuleBuild(5, s, v, nullptr, r, nullptr, parser, state);
              return true;
            });
  ParserOnRegion p(rules);
  p.SetList(HouseNumberGrammar, {5});
  TextSegment s = p.AddText(u"7");
  HouseNumberValue v(p.parser->GetAllocator(), s);
  ASSERT_TRUE(StartSubGrammar10(*p.parser, s, v, nullptr, nullptr));
  // Five builds ran and the highest level seen was 4. The fifth build hands the value on as well,
  // but that sixth attempt no longer builds.
  EXPECT_EQ(builds, 5);
  EXPECT_EQ(deepest, 4u);
  EXPECT_EQ(p.State().busyLevel, 0u);
  for (std::uint64_t level = 0; level < 4; ++level) {
    EXPECT_FALSE(p.State().IsBusy(HouseNumberGrammar, 5, level)) << level;
  }
  EXPECT_FALSE(RunSubGrammar10RuleBuild(6, s, v, nullptr, nullptr, nullptr, *p.parser,
                                        p.State()));  // no such rule
}

}  // namespace
}  // namespace QV

#include "parse/ParseWorkspace.h"

namespace QV {
namespace {

TEST(ProvinceDriverTest, LevelsFromHintsAndInputLevel) {
  SyntheticRules rules;
  rules.Add(ProvinceGrammar, 1, SyntheticRules::AcceptText(u"BAYERN", C_PV1, 100));
  rules.Add(ProvinceGrammar, 2, SyntheticRules::AcceptText(u"MITTE", C_LO2, 100));
  ParserOnRegion p(rules);
  p.SetList(ProvinceGrammar, {1, 2});
  ZBRL::Allocator* a = p.parser->GetAllocator();
  TextSegment bayern = p.AddText(u"BAYERN");
  GrammarResultSet results(a, bayern);
  ProvinceValue v(a, bayern);
  v.Level = 2;  // input level 2, but the grammar says level 1
  ASSERT_TRUE(StartSubGrammar13(*p.parser, bayern, v, nullptr, &results));
  // The accepted rule carries the hint C_PV1, and that outweighs the 2 given with the input.
  EXPECT_EQ(v.Level, 1u);
  EXPECT_EQ(Units(v.Text2()), u"BAYERN");  // more than four characters: the long form
  EXPECT_EQ(v.Attribute, 1);

  TextSegment nrw = p.AddText(u"NRW");
  ProvinceValue w(a, nrw);
  w.Level = 4;
  ASSERT_TRUE(StartSubGrammar13(*p.parser, nrw, w, nullptr, &results));
  // No listed rule accepts NRW, so there is no hint and the level supplied with the input stays.
  EXPECT_EQ(w.Level, 4u);  // from the input level
  // Up to four characters go to the first text and longer names to the second: NRW has three,
  // BAYERN six.
  EXPECT_EQ(Units(w.Text1()), u"NRW");

  // A province that reads only as a locality of level 2.
  TextSegment mitte = p.AddText(u"MITTE");
  ProvinceValue m(a, mitte);
  ASSERT_TRUE(StartSubGrammar13(*p.parser, mitte, m, nullptr, &results));
  // The result set is shared by all three builds, so a count of 1 also shows that BAYERN and NRW
  // added no locality.
  ASSERT_EQ(results.LocalityList.Count(), 1u);
  EXPECT_EQ(results.LocalityList[0].Level, 2u);
  EXPECT_EQ(results.LocalityList[0].GetHintMask(), C_LO2);
  // The new locality carries the hint it was recognised by, but no rule has been recorded for it
  // yet.
  EXPECT_EQ(results.LocalityList[0].GetOwnerMask(), 0u);
  EXPECT_TRUE(m.IsEmpty());
}

TEST(ProvinceDriverTest, CountryNameDroppedOnlyInTheCountryLine) {
  SyntheticRules rules;
  rules.Add(CountryGrammar, 1, SyntheticRules::AcceptText(u"USA", C_CO, 100));
  ParserOnRegion p(rules);
  p.SetList(CountryGrammar, {1});
  ZBRL::Allocator* a = p.parser->GetAllocator();
  // The two texts are the same but cover different tokens, so only their position can make the
  // results differ.
  TextSegment other = p.AddText(u"OHIO USA");
  TextSegment countryLine = p.AddText(u"OHIO USA");
  TokenRange whole = TokenRange::ConstructWhole(p.parser->GetTokenizer());
  ParseWorkspace workspace(a, whole);
  auto& lines = workspace.FormattedLines.Lines;
  lines.Emplace(lines.GetBaseRange());  // the leading entry
  lines[lines.Emplace(lines.GetBaseRange())].Assign(countryLine);
  // Points at the entry filled just above. The leading entry takes index 0, so the first real line
  // is 1.
  workspace.CountryLinePosition = 1;
  p.parser->SetWorkspace(&workspace);
  ProvinceValue inLine(a, countryLine), elsewhere(a, other);
  ASSERT_TRUE(StartSubGrammar13(*p.parser, countryLine, inLine, nullptr, nullptr));
  ASSERT_TRUE(StartSubGrammar13(*p.parser, other, elsewhere, nullptr, nullptr));
  // Without the country name OHIO has four characters and fits the first text; the untouched OHIO
  // USA has eight and goes to the second.
  EXPECT_EQ(Units(inLine.Text1()), u"OHIO");
  EXPECT_EQ(Units(elsewhere.Text2()), u"OHIO USA");
  // The workspace is destroyed before the parser, because it was declared later, so the parser
  // must not go on holding a pointer to it.
  p.parser->SetWorkspace(nullptr);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST(SubBuildingDriverTest, NumberTypeWordAndRest) {
  // The rest, number and type are the expected first, second and third texts, in that order; the
  // last two fields are the expected Attribute and ExtraAttribute.
  struct Case {
    std::int32_t country;
    const char16_t* text;
    const char16_t* rest;
    const char16_t* number;
    const char16_t* type;
    std::uint32_t level;
    std::int32_t second, third;
  };
  // For kESP the dot in 1.2 is dropped and the number reads 12. A single letter in front stays
  // with the number, as in B 5, while two letters do so only for kNZL; elsewhere AB becomes the
  // rest. Among these cases only 12 ZZQ, where the number stands before the rest, expects 0x11.
  const Case cases[] = {
      {0, u"12", u"", u"12", u"", 0x10000, 0, 1},
      {Country::kESP, u"1.2", u"", u"12", u"", 0x10001, 0, 1},
      {0, u"12A", u"", u"12A", u"", 0, 0x1000, 1},
      {0, u"12 ZZQ", u"ZZQ", u"12", u"", 0x80000001, 0, 0x11},
      {0, u"# 5", u"", u"5", u"#", 0, 0x1000, 1},
      {0, u"B 5", u"", u"B 5", u"", 0, 0x1000, 1},
      {0, u"ZZQ 5", u"ZZQ", u"5", u"", 0x80000001, 0x1000, 1},
      {0, u"ZZQ B5", u"ZZQ", u"B5", u"", 0x80000001, 0x1000, 1},
      {Country::kNZL, u"AB 5", u"", u"AB 5", u"", 0, 0x1000, 1},
      {0, u"AB 5", u"AB", u"5", u"", 0x80000001, 0x1000, 1},  // two letters: NZL only
  };
  for (const Case& c : cases) {
    // The country is fixed when the parser is made, so each case needs a parser of its own.
    ParserOnRegion p(c.country);
    TextSegment s = p.AddText(c.text);
    SubBuildingValue v(p.parser->GetAllocator(), s);
    ASSERT_TRUE(StartSubGrammar8(*p.parser, s, v, nullptr, nullptr));
    const auto at = &c - cases;
    EXPECT_EQ(Units(v.Text1()), c.rest) << at;
    EXPECT_EQ(Units(v.Text2()), c.number) << at;
    EXPECT_EQ(Units(v.Text3()), c.type) << at;
    // In these cases the level is 0x80000001 whenever some text is left over as the rest, and has
    // other values when the number or type takes everything.
    EXPECT_EQ(v.Level, c.level) << at;
    EXPECT_EQ(v.Attribute, c.second) << at;
    EXPECT_EQ(v.ExtraAttribute, c.third) << at;
  }
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

class LocalityDriver : public ::testing::Test {
 protected:
  LocalityDriver() {
    // Both rules accept and count their calls, so a test can tell which of them ran. The locality
    // list is not set here: a test that needs these rules lists them itself, and the others get
    // the default build.
    rules.Add(LocalityGrammar, 1, SyntheticRules::Counting(level1, true, C_LO1));
    rules.Add(LocalityGrammar, 2, SyntheticRules::Counting(level2, true, C_LO2));
    rules.Add(PostalCodeGrammar, 1, SyntheticRules::AcceptText(u"10115", C_PC, 100));
    rules.Add(ProvinceGrammar, 1, SyntheticRules::AcceptText(u"IL", C_PV1, 100));
    p = std::make_unique<ParserOnRegion>(rules);
    p->SetList(PostalCodeGrammar, {1});
    p->SetList(ProvinceGrammar, {1});
  }
  SyntheticRules rules;
  int level1 = 0, level2 = 0;
  std::unique_ptr<ParserOnRegion> p;
};

TEST_F(LocalityDriver, LevelPrePassChoosesALevelAndGivesWayToSuppliedLevels) {
  // Level 2 is listed first, so the choice of rule 1 below cannot come from the order of the list.
  p->SetList(LocalityGrammar, {2, 1});
  TextSegment s = p->AddText(u"MITTE");
  std::uint32_t pass = 1;
  ASSERT_TRUE(ApplySubGrammar9(*p->parser, s, p->State(), pass, true));
  EXPECT_EQ(s.GetRuleId(), 1);  // level 1 wins over level 2
  // The hints of both levels are kept although only one rule is chosen, and each rule ran once to
  // find them.
  EXPECT_EQ(s.GetHintMask(), C_LO1 | C_LO2);
  EXPECT_EQ(level1 + level2, 2);

  // A level-1 locality supplied separately: level 1 gives way.
  p->State().SetRefused(3, true);
  TextSegment t = p->AddText(u"WEDDING");
  ASSERT_TRUE(ApplySubGrammar9(*p->parser, t, p->State(), pass, true));
  EXPECT_EQ(t.GetRuleId(), 2);
  // The hint of level 1 is gone too, so that level was not merely outranked.
  EXPECT_EQ(t.GetHintMask(), C_LO2);
  // ... and refuses the text of a delivery line.
  Tokenizer& tok = p->parser->GetTokenizer();
  const std::uint64_t first = tok.GetTokenCount();
  OriginRecord origin;
  tok.AddText(parsetesting::MakeText(u"GESUNDBRUNNEN"), 4, 99, origin, 0);
  // Covers the single token just added, whose index is the token count taken before the text.
  TextSegment d = TextSegment::ConstructFromRange(TokenRange::ConstructSpan(tok, first, 1));
  EXPECT_FALSE(ApplySubGrammar9(*p->parser, d, p->State(), pass, true));
}

TEST_F(LocalityDriver, StartRunsTheInputLevelRuleFirst) {
  p->SetList(LocalityGrammar, {1, 2});
  TextSegment s = p->AddText(u"MITTE");
  LocalityValue v(p->parser->GetAllocator(), s);
  // The level given with the input decides which rule is tried first, although rule 1 leads the
  // list.
  v.Level = 2;
  ASSERT_TRUE(StartSubGrammar9(*p->parser, s, v, nullptr, nullptr));
  EXPECT_EQ(v.GetRuleId(KIND_LOCALITY), 2);
  // The rule for level 2 accepted, so the one for level 1 was never asked.
  EXPECT_EQ(level1, 0);
  EXPECT_EQ(v.Level, 2u);
  EXPECT_EQ(Units(v.Text1()), u"MITTE");
}

TEST_F(LocalityDriver, DefaultBuildStripsPostalCodeAndProvince) {
  ZBRL::Allocator* a = p->parser->GetAllocator();
  TextSegment s = p->AddText(u"10115 BERLIN");
  GrammarResultSet results(a, s);
  LocalityValue v(a, s);
  ASSERT_TRUE(StartSubGrammar9(*p->parser, s, v, nullptr, &results));
  // No locality rule is listed, so the default build runs. It cuts the accepted postal code off in
  // front and keeps the rest as the name.
  EXPECT_EQ(Units(v.Text1()), u"BERLIN");
  ASSERT_EQ(results.PostalCodeList.Count(), 1u);
  EXPECT_EQ(results.PostalCodeList[0].Level, 0x80000000u);

  TextSegment t = p->AddText(u"SPRINGFIELD IL");
  GrammarResultSet more(a, t);
  LocalityValue w(a, t);
  ASSERT_TRUE(StartSubGrammar9(*p->parser, t, w, nullptr, &more));
  // The province is cut off at the end of the text, where the postal code above stood in front.
  EXPECT_EQ(Units(w.Text1()), u"SPRINGFIELD");
  ASSERT_EQ(more.ProvinceList.Count(), 1u);
  EXPECT_EQ(Units(more.ProvinceList[0].range.GetMatchText()), u"IL");
  EXPECT_EQ(w.Attribute, 1);

  // SRB refuses KOSOVO as a locality.
  ParserOnRegion serbia(Country::kSRB);
  TextSegment k = serbia.AddText(u"KOSOVO");
  LocalityValue x(serbia.parser->GetAllocator(), k);
  EXPECT_FALSE(StartSubGrammar9(*serbia.parser, k, x, nullptr, nullptr));
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

class LocalityLineDriver : public ::testing::Test {
 protected:
  LocalityLineDriver() {
    rules.Add(PostalCodeGrammar, 1, SyntheticRules::AcceptText(u"10115", C_PC, 100));
    rules.Add(LocalityGrammar, 1, SyntheticRules::AcceptText(u"BERLIN", C_LO1, 100));
    // Registered here but left out of the lists below, so it takes part only in the test that
    // lists it.
    rules.Add(LocalityLineGrammar, 5, SyntheticRules::AcceptText(u"", C_CSLL | C_LO2, 100));
    p = std::make_unique<ParserOnRegion>(rules);
    p->SetList(PostalCodeGrammar, {1});
    p->SetList(LocalityGrammar, {1});
  }
  struct Line {
    std::unique_ptr<LocalityLineValue> value;
    std::unique_ptr<GrammarResultSet> results;
  };
  // Adds the text, builds a locality line over it and returns the value together with its pieces,
  // so that both outlive the call.
  Line Start(const std::u16string& text) {
    TextSegment s = p->AddText(text);
    Line line{std::make_unique<LocalityLineValue>(p->parser->GetAllocator(), s),
              std::make_unique<GrammarResultSet>(p->parser->GetAllocator(), s)};
    EXPECT_TRUE(StartSubGrammar3(*p->parser, s, *line.value, nullptr, line.results.get()));
    return line;
  }
  SyntheticRules rules;
  std::unique_ptr<ParserOnRegion> p;
};

TEST_F(LocalityLineDriver, SplitsPostalCodeAndLocality) {
  // Cleared first, so the 1 expected afterwards has to come from the start function.
  p->State().allRulesFlag = 0;
  Line line = Start(u"10115 BERLIN");
  EXPECT_EQ(p->State().allRulesFlag, 1);  // the worker lets every rule run again
  // Component 0 holds the locality and component 3 the postal code, whatever their order in the
  // text.
  EXPECT_EQ(Units(line.value->Components[0].GetMatchText()), u"BERLIN");
  EXPECT_EQ(Units(line.value->Components[3].GetMatchText()), u"10115");
  ASSERT_EQ(line.results->LocalityList.Count(), 1u);
  EXPECT_EQ(line.results->LocalityList[0].Level, 1u);
  EXPECT_EQ(line.results->LocalityList[0].GetHintMask(), C_LO1);
  ASSERT_EQ(line.results->PostalCodeList.Count(), 1u);
  EXPECT_EQ(line.results->PostalCodeList[0].Level, 0x80000000u);
}

TEST_F(LocalityLineDriver, LeftoversMakeTheLocalityOrTheResidue) {
  Line line = Start(u"NEW HAVEN 10115");
  // No rule accepts NEW HAVEN. What remains once the postal code is taken away still becomes the
  // locality, and nothing is left for the residue.
  EXPECT_EQ(Units(line.value->Components[0].GetMatchText()), u"NEW HAVEN");
  EXPECT_EQ(line.results->ResidueList.Count(), 0u);
  EXPECT_EQ(line.results->LocalityList.Count(), 1u);
}

TEST_F(LocalityLineDriver, LevelsFollowTheLineHints) {
  p->SetList(LocalityLineGrammar, {5});
  Line line = Start(u"10115 BERLIN");
  // The rule found for the line is recorded, and the line is still split into its parts.
  EXPECT_EQ(line.value->GetRuleId(C_CSLL), 5);
  ASSERT_EQ(line.results->LocalityList.Count(), 1u);
  // The rule for BERLIN alone says level 1, as in the first test of this fixture. The hint C_LO2
  // on the whole line outweighs it and replaces both the level and the hint of the piece.
  EXPECT_EQ(line.results->LocalityList[0].Level, 2u);  // relabelled from level 1
  EXPECT_EQ(line.results->LocalityList[0].GetHintMask(), C_LO2);
}

}  // namespace
}  // namespace QV

// The box-phrase, rural-delivery, qualifier and split rules of the
// delivery-service grammar on real tokens: which texts each rule takes
// alone, with which weight and score, what its build writes and which
// pieces it hands on; the split rules with partner rules of the other
// grammars standing in for theirs.
#include <gtest/gtest.h>

#include <string>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"
#include "support/ParserTestSupport.h"
#include "support/RuleListSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::SyntheticRules;
using parsetesting::Units;
using rulelisttest::kAny;

// Each UTF-16 unit is cut down to one char, which keeps the ASCII texts used here intact. The
// result goes into failure messages only, so a text outside ASCII would garble a label but not a
// comparison.
std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

struct Case {
  std::int32_t country;
  std::int32_t rule;  // tried alone; pass 2 for the rules of pass mode 2
  std::u16string text;
  std::int32_t score;  // 0: refused
  std::int32_t weight = -1;
};

// Runs each row on a parser of its own whose delivery-service list holds just the rule under test,
// so no other rule of this grammar can take the text in its place. The pass comes from the rule's
// built-in record: rule 151 has pass mode 2, which is why its row expects 50 and not the 90 of
// pass 1.
void Check(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    const std::uint32_t pass = rulelisttest::BuiltInRule(DeliveryServiceGrammar, c.rule).passMode;
    ParserOnRegion p(c.country);
    p.SetList(DeliveryServiceGrammar, {c.rule});
    TextSegment s = p.AddText(c.text);
    const bool ok = s.MatchSubGrammar4(pass, true);
    EXPECT_EQ(ok, c.score != 0) << c.rule << " " << Narrow(c.text);
    if (!ok || c.score == 0) continue;
    EXPECT_EQ(s.GetScore(), c.score) << c.rule << " " << Narrow(c.text);
    // Only the delivery-service bit is asked for, as a rule may add the bits of other elements;
    // the split tests below compare the whole mask.
    EXPECT_NE(s.GetHintMask() & D_DS, 0u) << c.rule << " " << Narrow(c.text);
    if (c.weight >= 0) {
      EXPECT_EQ(s.GetWeight(), c.weight) << c.rule << " " << Narrow(c.text);
    }
  }
}

// Copies of what a build wrote, kept after the parser local to Build is gone. The first four
// texts, level and aux come from the delivery value itself; street, houseNumber, locality and
// delivery are pieces handed on through the result lists, and stay empty if the list got nothing.
struct Built {
  std::u16string type, number, leading, qualifier;
  std::uint32_t level = 0;
  std::int32_t aux = 0;
  std::u16string street, houseNumber, locality, delivery;
  ElementHintMask localityHints = 0;
};

// Goes through the grammar's driver, which has to accept the text by the one listed rule and then
// run its build. The checks are EXPECTs because gtest's ASSERT macros cannot be used in a function
// that returns a value; after a failure the caller still gets a Built to compare.
Built Build(std::int32_t country, std::int32_t rule, const std::u16string& text) {
  ParserOnRegion p(country);
  p.SetList(DeliveryServiceGrammar, {rule});
  TextSegment s = p.AddText(text);
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  DeliveryServiceValue value(a, s);
  Built out;
  EXPECT_TRUE(StartSubGrammar4(*p.parser, s, value, nullptr, &results)) << Narrow(text);
  EXPECT_EQ(value.GetRuleId(D_DS), rule) << Narrow(text);
  out.type = Units(DeliveryTypeText(value));
  out.number = Units(DeliveryNumberText(value));
  out.leading = Units(DeliveryLeadingText(value));
  out.qualifier = Units(DeliveryQualifierText(value));
  out.level = value.Level;
  out.aux = value.Attribute;
  if (results.StreetList.Count() > 0) out.street = Units(results.StreetList[0].range.GetText(0));
  if (results.HouseNumberList.Count() > 0) {
    out.houseNumber = Units(results.HouseNumberList[0].range.GetText(0));
  }
  if (results.LocalityList.Count() > 0) {
    out.locality = Units(results.LocalityList[0].range.GetText(0));
    out.localityHints = results.LocalityList[0].GetHintMask();
  }
  if (results.DeliveryServiceList.Count() > 0) {
    out.delivery = Units(results.DeliveryServiceList[0].range.GetText(0));
  }
  return out;
}

// Rule 29 wants R D, a number and then at most a single letter: R D 2 A passes, R D 2 AB and R D A
// 2 do not. Rule 707 is the reverse order, with the number in front. Rule 506 lets a hyphen join
// two numbers but not a space: 12-3 passes, 12 34 does not.
TEST(DeliveryServiceBoxRulesTest, RuralDeliveryAndCanadianBox) {
  Check({
      {Country::kNZL, 29, u"R D 2", 100, 1},
      {Country::kNZL, 29, u"R D 2 A", 100},
      {Country::kNZL, 29, u"R D", 0},
      {Country::kNZL, 29, u"R D 2 AB", 0},
      {Country::kNZL, 29, u"R D A 2", 0},
      {Country::kNZL, 707, u"2A R D", 100, 1},
      {Country::kNZL, 707, u"2 R D", 0},   // the number must mix digits and letters
      {Country::kNZL, 707, u"2A RD", 0},   // a bare "RD" is the road word
      {Country::kCAN, 506, u"BOX 123", 100, 1},
      {Country::kCAN, 506, u"BOX 12-3", 100},
      {Country::kCAN, 506, u"BOX 12 34", 0},
      {Country::kCAN, 506, u"POBOX 12", 0},
  });
  Built b = Build(Country::kNZL, 29, u"R D 2");
  EXPECT_EQ(b.type, u"R D");
  EXPECT_EQ(b.number, u"2");
  // Rule 29 must set this bit and no other, while for rule 707 below only the bit itself is tested
  // and the rest of Level is left open.
  EXPECT_EQ(b.level, 0x200000u);
  b = Build(Country::kNZL, 707, u"2A R D");
  EXPECT_EQ(b.type, u"R D");
  EXPECT_EQ(b.number, u"2A");
  EXPECT_EQ(b.level & 0x200000u, 0x200000u);
  EXPECT_EQ(b.aux, 64);
  b = Build(Country::kCAN, 506, u"BOX 12-3");
  EXPECT_EQ(b.type, u"BOX");
  EXPECT_EQ(b.number, u"12-3");
}

// The result for RD depends on the rule as well as the country: in NZL rule 8 refuses it and rule
// 608 accepts it. Rule 706 needs a number with its letter written on, so 12A passes while 12 A and
// plain 12 fail; rule 6 also turns down a doubled box phrase.
TEST(DeliveryServiceBoxRulesTest, WholePhrasesAndCodes) {
  Check({
      {Country::kNZL, 8, u"PO BOX", 100, 1},
      {Country::kNZL, 8, u"RD", 0},    // refused in NZL
      {Country::kNZL, 608, u"RD", 100},
      {Country::kAUS, 608, u"PO BOX", 100, 1},
      {Country::kNZL, 708, u"PO BOX", 100},
      {Country::kFRA, 401, u"CP", 100, 1},
      {Country::kFRA, 401, u"CP 12", 0},
      {Country::kBTN, 161, u"ACME PO BOX", 70, 1},
      {Country::kBTN, 161, u"PO BOX", 0},  // nothing in front
      {Country::kNZL, 706, u"PO BOX 12A", 100, 1},
      {Country::kNZL, 706, u"PO BOX 12 A", 0},
      {Country::kNZL, 706, u"PO BOX 12", 0},
      {Country::kTCA, 6, u"PO BOX 12A", 100},
      {Country::kTCA, 6, u"PO BOX PO BOX 12A", 0},
  });
  const Built b = Build(Country::kNZL, 8, u"PO BOX");
  EXPECT_EQ(b.type, u"PO BOX");
}

// Several rules here differ in where the extra words stand. Rule 150 needs words after the box
// number and rule 173 needs them before the box phrase, so each refuses the bare box. Rules 405
// and 406 are the same pair for a place name around CP 12, with 90 for the name behind and 60 for
// the name in front.
TEST(DeliveryServiceBoxRulesTest, BoxAndNumberForms) {
  Check({
      {Country::kFRA, 400, u"CP 12", 100, 1},
      {Country::kFRA, 400, u"CP # 12", 100},
      {Country::kCHE, 151, u"POB 12", 50, 1},  // 90 in pass 1, 50 in pass 2
      {Country::kCHE, 151, u"PO BOX 12", 0},   // three units
      {Country::kPRT, 123, u"12 PO BOX 345", 60, 1},
      {Country::kPRT, 123, u"A1 PO BOX 345", 0},
      {Country::kPRT, 123, u"12 13 PO BOX 345", 0},
      {Country::kDEU, 150, u"PO BOX 12 BERLIN", 70, 1},
      {Country::kDEU, 150, u"PO BOX 12", 0},
      {Country::kARE, 173, u"ACME PO BOX 123", 70, 1},
      {Country::kARE, 173, u"PO BOX 123", 0},
      {Country::kCAN, 501, u"PO BOX 12", 100, 1},
      {Country::kCAN, 501, u"PO BOX 12 13", 0},
      {Country::kFRA, 405, u"CP 12 MONTMARTRE", 90, 1},
      {Country::kFRA, 405, u"CP 12", 0},               // no name
      {Country::kFRA, 405, u"CP 12 GRANDE RUE", 0},   // a street word in the name
      {Country::kFRA, 406, u"MONTMARTRE CP 12", 60, 1},  // the name first, second pass
  });
  // From 12 PO BOX 345 the value keeps the box phrase and 345, and the 12 in front leaves through
  // the house-number list. Level 65 is 0x41, the bits 0x40 and 0x1 together, compared exactly.
  Built b = Build(Country::kPRT, 123, u"12 PO BOX 345");
  EXPECT_EQ(b.number, u"345");
  EXPECT_EQ(b.type, u"PO BOX");
  EXPECT_EQ(b.houseNumber, u"12");
  EXPECT_EQ(b.level, 65u);
  // BERLIN follows the number in the input yet ends up in the leading text, the same slot that
  // rule 173 fills with the ACME in front of the box. The slot says nothing about where the words
  // stood.
  b = Build(Country::kDEU, 150, u"PO BOX 12 BERLIN");
  EXPECT_EQ(b.type, u"PO BOX");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.leading, u"BERLIN");
  b = Build(Country::kARE, 173, u"ACME PO BOX 123");
  EXPECT_EQ(b.leading, u"ACME");
  EXPECT_EQ(b.type, u"PO BOX");
  EXPECT_EQ(b.number, u"123");
  b = Build(Country::kFRA, 400, u"CP # 12");
  EXPECT_EQ(b.type, u"CP");
  EXPECT_EQ(b.number, u"# 12");
  // Where rule 150 stores the trailing name in the value, rule 405 hands it on as a locality, and
  // the handed range must carry the hint C_LO2 and no other.
  b = Build(Country::kFRA, 405, u"CP 12 MONTMARTRE");
  EXPECT_EQ(b.type, u"CP");
  EXPECT_EQ(b.number, u"12");
  EXPECT_EQ(b.locality, u"MONTMARTRE");
  EXPECT_EQ(b.localityHints, static_cast<ElementHintMask>(C_LO2));
}

TEST(DeliveryServiceBoxRulesTest, CanadianStationsAndLateBoxes) {
  // MC (a mail centre) is a station word: a delivery word of value bit
  // 0x100000.
  Check({
      {Country::kCAN, 502, u"PO BOX 12 MC", 100, 1},
      {Country::kCAN, 502, u"PO BOX 12", 0},
      {Country::kCAN, 509, u"MC A", 100, 1},
      {Country::kCAN, 509, u"MC 12", 0},           // a digits-only token after the station
      {Country::kCAN, 509, u"MC A B C D E F", 0},  // more than five units
      {Country::kCAN, 551, u"PO BOX 12", 60, 1},
      {Country::kCAN, 553, u"ACME 12", 62, 1},
      {Country::kCAN, 553, u"ACME ST 12", 0},      // a street keyword before the number
  });
  Built b = Build(Country::kCAN, 509, u"MC A");
  EXPECT_EQ(b.type, u"A");
  b = Build(Country::kCAN, 553, u"ACME 12");
  EXPECT_EQ(b.type, u"ACME");
  EXPECT_EQ(b.number, u"12");
  b = Build(Country::kCAN, 551, u"PO BOX 12");
  EXPECT_EQ(b.type, u"PO BOX");
  EXPECT_EQ(b.number, u"12");
}

// Takapuna is a phrase of keyword table 14 for NZL; the keyword rules
// themselves test no country.
TEST(DeliveryServiceBoxRulesTest, KeywordPhraseStations) {
  // The two rules share out the lines by their last unit: with a number at the end rule 512 takes
  // the line and rule 511 refuses, without one it is the other way round. Rule 511 also wants the
  // station word straight after the phrase and a unit behind it.
  Check({
      {Country::kNZL, 511, u"TAKAPUNA MC A", 100, 1},
      {Country::kNZL, 511, u"TAKAPUNA MC A 12", 0},  // a number last: rule 512's
      {Country::kNZL, 512, u"TAKAPUNA MC A 12", 100, 1},
      {Country::kNZL, 512, u"TAKAPUNA MC A", 0},
      {Country::kNZL, 511, u"TAKAPUNA MC", 0},       // one unit after the phrase
      {Country::kNZL, 511, u"TAKAPUNA A MC", 0},     // no station word first
  });
  // Build cannot serve here, since Built has no place for the keyword phrase and the prefix text.
  // The line falls into four texts, one per unit: TAKAPUNA in Text1, MC in the prefix, A in the
  // type and 12 in the number.
  ParserOnRegion p(Country::kNZL);
  p.SetList(DeliveryServiceGrammar, {512});
  TextSegment s = p.AddText(u"TAKAPUNA MC A 12");
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  DeliveryServiceValue value(a, s);
  ASSERT_TRUE(StartSubGrammar4(*p.parser, s, value, nullptr, &results));
  EXPECT_EQ(Units(value.Text1()), u"TAKAPUNA");
  EXPECT_EQ(Units(DeliveryPrefixText(value)), u"MC");
  EXPECT_EQ(Units(DeliveryTypeText(value)), u"A");
  EXPECT_EQ(Units(DeliveryNumberText(value)), u"12");
}

TEST(DeliveryServiceBoxRulesTest, QualifierWords) {
  // SUCC is a Canadian delivery word with the qualifier bit.
  Check({
      {Country::kCAN, 160, u"MONTREAL SUCC", 70, 1},
      {Country::kCAN, 160, u"SUCC", 0},
      {Country::kCAN, 14, u"MONTREAL SUCC", 100, 1},
  });
  // Both rules take MONTREAL SUCC but store it differently. Rule 160 leaves the whole text in the
  // type and sets Level to 0x20002, the bits 0x20000 and 0x2. Rule 14 cuts the qualifier word off
  // into its own text and has to set at least 0x20000.
  Built b = Build(Country::kCAN, 160, u"MONTREAL SUCC");
  EXPECT_EQ(b.type, u"MONTREAL SUCC");
  EXPECT_EQ(b.level, 0x20002u);
  b = Build(Country::kCAN, 14, u"MONTREAL SUCC");
  EXPECT_EQ(b.type, u"MONTREAL");
  EXPECT_EQ(b.qualifier, u"SUCC");
  EXPECT_EQ(b.level & 0x20000u, 0x20000u);
}

// The split rules with partner rules of this and the other grammars: a box
// "PO BOX 12", an organisation, a building, a locality and a province.
struct SplitRun {
  SplitRun(std::int32_t country, std::int32_t rule) : p(rules, country) {
    // The box partner lives in the same grammar as the rule under test, because a split rule runs
    // the delivery-service grammar again on a shorter piece: in ACME PTY PO BOX 12 the nested run
    // must find PO BOX 12.
    rules.Add(DeliveryServiceGrammar, 1, SyntheticRules::AcceptText(u"PO BOX 12", D_DS, 100));
    for (std::int32_t id : {rule}) {
      // The rule under test is the built-in one: the two lambdas look it up and pass the call on,
      // and its pass mode is copied along, so real rule code runs among synthetic partners. The id
      // is captured by value because the lambdas are called after the loop variable is gone.
      rules.Add(DeliveryServiceGrammar, id,
                [id](TextSegment& s, GeneralParser& parser, GrammarRunState& state,
                     std::uint32_t pass) {
                  return rulelisttest::BuiltInRule(DeliveryServiceGrammar, id)
                      .recognize(s, parser.GetWorkspace(), parser, state, pass);
                },
                [id](TextSegment& s, ParseToken& value, GrammarResultSet* results,
                     GeneralParser& parser, GrammarRunState& state) {
                  return rulelisttest::BuiltInRule(DeliveryServiceGrammar, id)
                      .build(s, value, nullptr, results, parser.GetWorkspace(), parser, state);
                })
          .passMode = rulelisttest::BuiltInRule(DeliveryServiceGrammar, id).passMode;
    }
    rules.Add(OrganizationGrammar, 1, SyntheticRules::AcceptText(u"ACME PTY", R_ORG, 100));
    rules.Add(BuildingGrammar, 1, SyntheticRules::AcceptText(u"TOWER A", D_BLDG, 100));
    rules.Add(LocalityGrammar, 1, SyntheticRules::AcceptText(u"SAN JOSE", C_LO1, 100));
    rules.Add(ProvinceGrammar, 1, SyntheticRules::AcceptText(u"NSW", C_PV1, 100));
    rules.Add(StreetGrammar, 1, SyntheticRules::AcceptText(u"MAIN ST", D_ST, 100));
    rules.Add(SubBuildingGrammar, 1, SyntheticRules::AcceptText(u"APT 4", D_SBLDG, 100));
    rules.Add(ContactGrammar, 1, SyntheticRules::AcceptText(u"JOHN SMITH", R_CNT, 100));
    p.SetList(DeliveryServiceGrammar, {1, rule});
    p.SetList(OrganizationGrammar, {1});
    p.SetList(BuildingGrammar, {1});
    p.SetList(LocalityGrammar, {1});
    p.SetList(ProvinceGrammar, {1});
    p.SetList(StreetGrammar, {1});
    p.SetList(SubBuildingGrammar, {1});
    p.SetList(ContactGrammar, {1});
    this->rule = rule;
  }
  // Through the grammar's driver, as a parse runs it: the rule is active
  // while its nested runs of this grammar look at shorter pieces.
  bool Recognize(const std::u16string& text, ElementHintMask& hints, std::int32_t& weight,
                 std::int32_t& score) {
    TextSegment s = p.AddText(text);
    const GrammarRule& r = rulelisttest::BuiltInRule(DeliveryServiceGrammar, rule);
    // A match alone is not enough: the list also holds the box partner, which can take PO BOX 12
    // by itself. For rules 651 and 100 that text must count as refused, so the accepting rule's id
    // is compared too.
    const bool ok = s.MatchSubGrammar4(r.passMode, true) && s.GetRuleId() == rule;
    hints = s.GetHintMask(), weight = s.GetWeight(), score = s.GetScore();
    return ok;
  }
  std::uint64_t BuildCounts(const std::u16string& text, std::u16string& delivery,
                            std::u16string& other) {
    std::u16string type, number;
    return BuildCounts(text, delivery, other, type, number);
  }
  // Runs recognition and build, and returns how many delivery-service pieces were handed on. A
  // good build can give 0: rule 100 keeps PO BOX and 12 in the value itself. The texts delivery
  // and other are written only if a list has an entry, so callers pass in empty strings.
  std::uint64_t BuildCounts(const std::u16string& text, std::u16string& delivery,
                            std::u16string& other, std::u16string& type, std::u16string& number) {
    TextSegment s = p.AddText(text);
    ZBRL::Allocator* a = p.parser->GetAllocator();
    GrammarResultSet results(a, s);
    DeliveryServiceValue value(a, s);
    EXPECT_TRUE(StartSubGrammar4(*p.parser, s, value, nullptr, &results));
    EXPECT_EQ(value.GetRuleId(D_DS), rule);
    if (results.DeliveryServiceList.Count() > 0) {
      delivery = Units(results.DeliveryServiceList[0].range.GetText(0));
    }
    // Each later list overwrites other, so the last non-empty one wins, in the order organisation,
    // building, locality, residue, sub-building, contact, street. For MAIN ST TOWER A PO BOX 12
    // under rule 75 the test therefore sees the street MAIN ST; a building piece would not be
    // compared.
    for (auto* list : {&results.OrganizationList}) {
      if (list->Count() > 0) other = Units((*list)[0].range.GetText(0));
    }
    if (results.BuildingList.Count() > 0) other = Units(results.BuildingList[0].range.GetText(0));
    if (results.LocalityList.Count() > 0) other = Units(results.LocalityList[0].range.GetText(0));
    if (results.ResidueList.Count() > 0) other = Units(results.ResidueList[0].range.GetText(0));
    if (results.SubBuildingList.Count() > 0) {
      other = Units(results.SubBuildingList[0].range.GetText(0));
    }
    if (results.ContactList.Count() > 0) other = Units(results.ContactList[0].range.GetText(0));
    if (results.StreetList.Count() > 0) other = Units(results.StreetList[0].range.GetText(0));
    type = Units(DeliveryTypeText(value));
    number = Units(DeliveryNumberText(value));
    return results.DeliveryServiceList.Count();
  }
  // Members are initialised in the order they are declared here, and p is constructed from rules,
  // so rules has to stay above it.
  SyntheticRules rules;
  ParserOnRegion p;
  std::int32_t rule;
};

TEST(DeliveryServiceBoxRulesTest, SplitRulesHandBothPartsOn) {
  // For most rows the two parts must use up the line: an extra X before the organisation or after
  // the locality makes the rule refuse. Rules 650 and 651 are looser, as their remainder KEEP
  // matches no partner and the hints stay at D_DS; still, rule 650 refuses if the remainder is the
  // province NSW, and rule 651 if nothing remains.
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    bool accepted;
    ElementHintMask hints;
    std::u16string delivery, other;
  } cases[] = {
      {Country::kAUS, 630, u"ACME PTY PO BOX 12", true, D_DS | R_ORG, u"PO BOX 12", u"ACME PTY"},
      {Country::kAUS, 630, u"X ACME PTY PO BOX 12", false, 0, u"", u""},
      {Country::kISR, 74, u"TOWER A PO BOX 12", true, D_DS | D_BLDG, u"PO BOX 12", u"TOWER A"},
      {Country::kISR, 76, u"PO BOX 12 TOWER A", true, D_DS | D_BLDG, u"PO BOX 12", u"TOWER A"},
      {Country::kCRI, 49, u"PO BOX 12 SAN JOSE", true, D_DS | C_LO1, u"PO BOX 12", u"SAN JOSE"},
      {Country::kCRI, 49, u"PO BOX 12 SAN JOSE X", false, 0, u"", u""},
      {Country::kNZL, 720, u"SAN JOSE PO BOX 12", true, D_DS | C_LO1, u"PO BOX 12", u"SAN JOSE"},
      {Country::kAUS, 650, u"PO BOX 12 KEEP", true, D_DS, u"PO BOX 12", u"KEEP"},
      {Country::kAUS, 650, u"PO BOX 12 NSW", false, 0, u"", u""},  // a province follows
      {Country::kAUS, 651, u"KEEP PO BOX 12", true, D_DS, u"PO BOX 12", u"KEEP"},
      {Country::kAUS, 651, u"PO BOX 12", false, 0, u"", u""},  // nothing left
  };
  for (const auto& c : cases) {
    SplitRun run(c.country, c.rule);
    ElementHintMask hints = 0;
    std::int32_t weight = 0, score = 0;
    const bool ok = run.Recognize(c.text, hints, weight, score);
    EXPECT_EQ(ok, c.accepted) << c.rule << " " << Narrow(c.text);
    if (!ok || !c.accepted) continue;
    EXPECT_EQ(hints, c.hints) << c.rule << " " << Narrow(c.text);
    EXPECT_EQ(score, c.rule == 650 || c.rule == 651 ? 60 : 100) << c.rule;
    // A fresh parser for the build, so that nothing left over from the recognition above can help
    // it.
    SplitRun build(c.country, c.rule);
    std::u16string delivery, other;
    EXPECT_EQ(build.BuildCounts(c.text, delivery, other), 1u) << c.rule;
    EXPECT_EQ(delivery, c.delivery) << c.rule << " " << Narrow(c.text);
    EXPECT_EQ(other, c.other) << c.rule << " " << Narrow(c.text);
  }
}

// CAN's own list, as a parse loads it, takes "BOX 123" by rule 506.
// The rules that share their range with a street, building, sub-building,
// contact or locality, with the partner rules of SplitRun.
TEST(DeliveryServiceBoxRulesTest, NeighbourRulesHandTheOtherElementOn) {
  // The box can end up in three places. With pieces 1 and an empty type it is handed on whole.
  // With pieces 0 the value keeps it, as rule 100 does with PO BOX and 12. Rules 517 and 526 do
  // both: the value keeps the box, and the station MC or MC 3 goes on as a piece. Rules 518 and
  // 522 cut PO BOX A MAIN ST at different points, leaving A MAIN ST or MAIN ST as the other part.
  const struct {
    std::int32_t country, rule;
    std::u16string text;
    bool accepted;
    ElementHintMask hints;
    std::uint64_t pieces;  // delivery-service pieces handed on
    std::u16string delivery, other, type, number;
  } cases[] = {
      {Country::kFRA, 407, u"TOWER A PO BOX 12", true, D_DS | D_BLDG, 1, u"PO BOX 12", u"TOWER A",
       u"", u""},
      {Country::kMYS, 72, u"APT 4 PO BOX 12", true, D_DS | D_SBLDG, 1, u"PO BOX 12", u"APT 4",
       u"", u""},
      {Country::kSAU, 170, u"PO BOX 12 JOHN SMITH", true, D_DS | R_CNT, 1, u"PO BOX 12",
       u"JOHN SMITH", u"", u""},
      {Country::kCAN, 73, u"PO BOX 12 APT 4", true, D_DS | D_SBLDG, 1, u"PO BOX 12", u"APT 4",
       u"", u""},
      {Country::kGBR, 54, u"MAIN ST PO BOX 12", true, D_DS | D_ST, 1, u"PO BOX 12", u"MAIN ST",
       u"", u""},
      {Country::kISR, 75, u"MAIN ST TOWER A PO BOX 12", true, D_DS | D_BLDG | D_ST, 1,
       u"PO BOX 12", u"MAIN ST", u"", u""},
      {Country::kFRA, 100, u"MAIN ST PO BOX 12", true, D_DS | D_ST, 0, u"", u"MAIN ST",
       u"PO BOX", u"12"},
      {Country::kFRA, 100, u"PO BOX 12", false, 0, 0, u"", u"", u"", u""},
      {Country::kCAN, 513, u"MAIN ST 12 PO BOX 34", true, D_DS | D_ST | D_SBLDG, 0, u"",
       u"MAIN ST", u"PO BOX", u"34"},
      {Country::kCAN, 513, u"RR 3 12 PO BOX 34", false, 0, 0, u"", u"", u"", u""},
      {Country::kCAN, 514, u"PO BOX", true, D_DS, 0, u"", u"", u"PO BOX", u""},
      {Country::kCAN, 514, u"MAIN ST PO BOX", true, D_DS | D_ST, 0, u"", u"MAIN ST", u"PO BOX",
       u""},
      {Country::kCAN, 514, u"MAIN ST", false, 0, 0, u"", u"", u"", u""},
      {Country::kCAN, 515, u"MAIN ST PO BOX 12", true, D_DS | D_ST, 0, u"", u"MAIN ST",
       u"PO BOX", u"12"},
      {Country::kCAN, 517, u"MAIN ST PO BOX MC", true, D_DS | D_ST, 1, u"MC", u"MAIN ST",
       u"PO BOX", u""},
      {Country::kCAN, 517, u"MAIN ST PO BOX 12 MC", false, 0, 0, u"", u"", u"", u""},
      {Country::kCAN, 526, u"MAIN ST PO BOX 12 MC 3", true, D_DS | D_ST, 1, u"MC 3", u"MAIN ST",
       u"PO BOX", u"12"},
      {Country::kCAN, 518, u"PO BOX A MAIN ST", true, D_DS, 0, u"", u"A MAIN ST", u"PO BOX",
       u""},
      {Country::kCAN, 522, u"PO BOX A-1 MAIN ST", true, D_DS, 0, u"", u"MAIN ST",
       u"PO BOX A-1", u""},
      {Country::kCAN, 522, u"PO BOX 12 MAIN ST", false, 0, 0, u"", u"", u"", u""},
      {Country::kCAN, 522, u"PO BOX A MAIN ST", true, D_DS, 0, u"", u"MAIN ST", u"PO BOX A", u""},
      {Country::kCAN, 522, u"PO BOX A.1 MAIN ST", true, D_DS, 0, u"", u"MAIN ST", u"PO BOX A.1", u""},
      // San Jose is a known place: the locality piece after the box is taken.
      {Country::kCRI, 50, u"PO BOX 12 SAN JOSE", true, D_DS | C_LO1, 1, u"PO BOX 12", u"SAN JOSE",
       u"", u""},
      {Country::kVCT, 52, u"SAN JOSE PO BOX 12", false, 0, 0, u"", u"", u"", u""},
  };
  for (const auto& c : cases) {
    SplitRun run(c.country, c.rule);
    ElementHintMask hints = 0;
    std::int32_t weight = 0, score = 0;
    const bool ok = run.Recognize(c.text, hints, weight, score);
    EXPECT_EQ(ok, c.accepted) << c.rule << " " << Narrow(c.text);
    if (!ok || !c.accepted) continue;
    EXPECT_EQ(hints, c.hints) << c.rule << " " << Narrow(c.text);
    EXPECT_EQ(score, 100) << c.rule;
    SplitRun build(c.country, c.rule);
    std::u16string delivery, other, type, number;
    EXPECT_EQ(build.BuildCounts(c.text, delivery, other, type, number), c.pieces) << c.rule;
    EXPECT_EQ(delivery, c.delivery) << c.rule << " " << Narrow(c.text);
    EXPECT_EQ(other, c.other) << c.rule << " " << Narrow(c.text);
    EXPECT_EQ(type, c.type) << c.rule << " " << Narrow(c.text);
    EXPECT_EQ(number, c.number) << c.rule << " " << Narrow(c.text);
  }
}

// No SetList here: the country's loaded list decides, and other rules in it may try the line too.
// The id check shows that 506 is the one that ends up with BOX 123 in pass 1.
TEST(DeliveryServiceBoxRulesTest, CanadianListTakesTheBox) {
  ParserOnRegion p(Country::kCAN);
  p.parser->LoadCountryRuleLists(Country::kCAN);
  TextSegment s = p.AddText(u"BOX 123");
  ASSERT_TRUE(s.MatchSubGrammar4(1, true));
  EXPECT_EQ(s.GetRuleId(), 506);
  EXPECT_EQ(s.GetScore(), 100);
}

// Rule 550 looks for a delivery word whose value has bit 0x2, which no
// shipped word carries: with the built-in lexicon it refuses. Its build
// still hands a trailing rural designator on as a street and what is left
// on as a delivery service of its own.
TEST(DeliveryServiceBoxRulesTest, KeywordAfterOtherWords) {
  Check({{Country::kCAN, 550, u"MAIN STATION GD", 0}, {Country::kCAN, 550, u"12 GD MAIN", 0}});
  ParserOnRegion p(Country::kCAN);
  TextSegment s = p.AddText(u"STATION MAIN RR 3");
  ZBRL::Allocator* a = p.parser->GetAllocator();
  GrammarResultSet results(a, s);
  DeliveryServiceValue value(a, s);
  // The build is called straight from the rule record, because the driver would first ask
  // recognition, which refuses. The workspace argument is null, so for this line the build must do
  // without it.
  const GrammarRule& rule = rulelisttest::BuiltInRule(DeliveryServiceGrammar, 550);
  ASSERT_TRUE(rule.build(s, value, nullptr, &results, nullptr, *p.parser, p.State()));
  // STATION MAIN RR 3 is cut before RR: the tail becomes a street of Level 2, the front a
  // delivery-service piece. Nothing is left for the value, so its type and number stay empty.
  ASSERT_EQ(results.StreetList.Count(), 1u);
  EXPECT_EQ(Units(results.StreetList[0].range.GetText(0)), u"RR 3");
  EXPECT_EQ(results.StreetList[0].Level, 2u);
  ASSERT_EQ(results.DeliveryServiceList.Count(), 1u);
  EXPECT_EQ(Units(results.DeliveryServiceList[0].range.GetText(0)), u"STATION MAIN");
  EXPECT_EQ(Units(DeliveryTypeText(value)), u"");
  EXPECT_EQ(Units(DeliveryNumberText(value)), u"");
}

TEST(DeliveryServiceBoxRulesTest, Records) {
  using R = rulelisttest::RuleRecord;
  // Compares the registered record of each listed rule, whose first number is the rule id. Rules
  // 503, 51, 53 and 55 are run by none of the tests above, so a change to them shows up here only
  // if it touches the record.
  rulelisttest::ExpectRuleRecords(
      DeliveryServiceGrammar,
      {R{29, 3, kAny, 1, kAny, 1},   R{707, 3, kAny, 2, 3, 1},   R{506, 4, kAny, 2, kAny, 1},
       R{8, 1, kAny, 1, kAny, 1},    R{608, 1, kAny, 1, kAny, 1}, R{708, 1, kAny, 1, kAny, 1},
       R{401, 1, kAny, 1, kAny, 1},  R{161, 3, kAny, 2, kAny, 2}, R{706, 1, kAny, 1, kAny, 1},
       R{6, 1, kAny, 1, kAny, 1},    R{400, 3, kAny, 1, 5, 1},    R{151, 4, kAny, 1, 2, 2},
       R{123, 5, kAny, 2, kAny, 2},  R{150, 3, kAny, 2, kAny, 2}, R{173, 5, kAny, 3, kAny, 2},
       R{501, 3, kAny, 1, kAny, 1},  R{503, 4, kAny, 2, kAny, 1}, R{405, 3, kAny, 2, kAny, 1},
       R{160, 3, kAny, 2, kAny, 2},  R{14, 6, kAny, 1, kAny, 1},  R{630, 5, kAny, 2, kAny, 1},
       R{74, 5, kAny, 2, kAny, 1},   R{76, 5, kAny, 2, kAny, 1},  R{49, 5, kAny, 2, kAny, 1},
       R{720, 5, kAny, 2, kAny, 1},  R{650, 5, kAny, 2, kAny, 2}, R{651, 5, kAny, 2, kAny, 2},
       R{52, 5, kAny, 2, kAny, 1},   R{53, 5, kAny, 2, kAny, 1},  R{55, 5, kAny, 2, kAny, 1},
       R{407, 5, kAny, 2, kAny, 1},  R{72, 5, kAny, 2, kAny, 1},  R{100, 6, kAny, 3, kAny, 1},
       R{513, 8, kAny, 4, kAny, 1},  R{50, 5, kAny, 2, kAny, 1},  R{51, 5, kAny, 2, kAny, 1},
       R{54, 4, kAny, 2, kAny, 1},   R{75, 5, kAny, 3, kAny, 1},  R{170, 5, kAny, 2, kAny, 1},
       R{73, 5, kAny, 2, kAny, 1},   R{406, 3, kAny, 2, kAny, 2}, R{502, 6, kAny, 3, kAny, 1},
       R{509, 4, kAny, 2, kAny, 1},  R{514, 4, kAny, 2, kAny, 1}, R{515, 6, kAny, 3, kAny, 1},
       R{517, 8, kAny, 3, kAny, 1},  R{518, 6, kAny, 3, kAny, 1}, R{522, 8, kAny, 4, kAny, 1},
       R{526, 8, kAny, 4, kAny, 1},  R{551, 3, kAny, 2, kAny, 2}, R{553, 4, kAny, 2, kAny, 2},
       R{511, 6, kAny, 3, kAny, 1},  R{512, 6, kAny, 4, kAny, 1},
       R{550, 5, kAny, 3, kAny, 2}});
}

}  // namespace
}  // namespace QV

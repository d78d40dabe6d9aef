// Runs one library building rule beside stand-in readings of the grammars
// it calls (the building grammar itself included), and reports what it
// recognised and what its build wrote and handed on.
//
// Stand-ins:
//   building 900: SUNRISE TOWER, BLOCK A, LOTUS COURT, TOWER A3, BLOCK 5,
//     the Thai building kThaiBuilding
//     (D_BLDG, both passes), listed after the rule under test
//   sub-building 1: FLAT 5, FLOOR 2, ROOM 5, APT 3 (D_SBLDG, both passes)
//   house number 1: 12 (D_NR, both passes)
//   street 1: MAIN ST, the Thai street kThaiStreet (D_ST, both passes)
//   locality 1: BEIJING, BEIJING CITY (C_LO1, both passes)
//   organisation 1: ACME (R_ORG, both passes)
#ifndef QV_TESTS_PARSE_GRAMMARS_BUILDING_COMBINEDBUILDINGTESTING_H
#define QV_TESTS_PARSE_GRAMMARS_BUILDING_COMBINEDBUILDINGTESTING_H

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "parse/ElementHints.h"
#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"

namespace QV {
namespace buildingtest {

using keywordtest::Narrow;
using parsetesting::SyntheticRules;
using parsetesting::Units;

constexpr std::int32_t kStandInBuilding = 900;
// A Thai building name and a Thai street name.
inline const std::u16string kThaiBuilding = u"\u0E2D\u0E32\u0E04\u0E32\u0E23\u0E2A\u0E34\u0E23\u0E34";
inline const std::u16string kThaiStreet =
    u"\u0E16\u0E19\u0E19\u0E2A\u0E38\u0E02\u0E38\u0E21\u0E27\u0E34\u0E17";

inline parsetesting::Recognize AcceptAny(std::set<std::u16string> texts, ElementHintMask hint) {
  return [texts = std::move(texts), hint](TextSegment& s, GeneralParser&, GrammarRunState&,
                                          std::uint32_t pass) {
    if (texts.count(Units(s.GetMatchText())) == 0) return false;
    s.AddHint(hint, 1);
    s.SetScore(static_cast<std::int32_t>(pass), 100, 60);
    return true;
  };
}

class CombinedGrammars {
 public:
  explicit CombinedGrammars(std::int32_t rule) : m_rule(rule) {
    m_rules.Add(BuildingGrammar, rule, AcceptAny({}, 0)) =
        *BuiltInGrammarRuleTables().Find(BuildingGrammar, rule);
    Both(m_rules.Add(BuildingGrammar, kStandInBuilding,
                     AcceptAny({u"SUNRISE TOWER", u"BLOCK A", u"LOTUS COURT", u"TOWER A3",
                                u"BLOCK 5", kThaiBuilding},
                               D_BLDG)));
    Both(m_rules.Add(SubBuildingGrammar, 1,
                     AcceptAny({u"FLAT 5", u"FLOOR 2", u"ROOM 5", u"APT 3"}, D_SBLDG)));
    Both(m_rules.Add(HouseNumberGrammar, 1, AcceptAny({u"12"}, D_NR)));
    Both(m_rules.Add(StreetGrammar, 1, AcceptAny({u"MAIN ST", kThaiStreet}, D_ST)));
    Both(m_rules.Add(LocalityGrammar, 1, AcceptAny({u"BEIJING", u"BEIJING CITY"}, C_LO1)));
    Both(m_rules.Add(OrganizationGrammar, 1, AcceptAny({u"ACME"}, R_ORG)));
  }

  // With `alone`, the rule under test is the only building rule listed.
  std::unique_ptr<parsetesting::ParserOnRegion> Parser(std::int32_t country,
                                                       bool alone = false) const {
    auto p = std::make_unique<parsetesting::ParserOnRegion>(m_rules.Tables(), country);
    if (alone) {
      p->SetList(BuildingGrammar, {m_rule});
    } else {
      p->SetList(BuildingGrammar, {m_rule, kStandInBuilding});
    }
    p->SetList(SubBuildingGrammar, {1});
    p->SetList(HouseNumberGrammar, {1});
    p->SetList(StreetGrammar, {1});
    p->SetList(LocalityGrammar, {1});
    p->SetList(OrganizationGrammar, {1});
    return p;
  }

 private:
  static void Both(GrammarRule& rule) { rule.passMode = 3; }

  std::int32_t m_rule;
  SyntheticRules m_rules;
};

struct Reading {
  bool accepted = false;
  std::int32_t score = 0;
  ElementHintMask hints = 0;
  std::int32_t weight = 0;
};

// The grammar on the text with the rule listed, under pass flags `pass`
// (0: the rule's own pass mode) and without the first-match flag unless
// `firstMatch`: accepted only when the rule under test read it.
inline Reading Read(std::int32_t country, std::int32_t rule, const std::u16string& text,
                    std::uint32_t pass = 0) {
  CombinedGrammars grammars(rule);
  auto p = grammars.Parser(country);
  TextSegment s = p->AddText(text);
  if (pass == 0) pass = BuiltInGrammarRuleTables().Find(BuildingGrammar, rule)->passMode;
  Reading r;
  if (!s.MatchSubGrammar0(pass, true) || s.GetRuleId() != rule) return r;
  r.accepted = true;
  r.score = s.GetScore();
  r.hints = s.GetHintMask();
  r.weight = s.GetWeight();
  return r;
}

inline std::int32_t ScoreOf(std::int32_t country, std::int32_t rule, const std::u16string& text) {
  const Reading r = Read(country, rule, text);
  return r.accepted ? r.score : 0;
}

inline std::string Hex(std::uint32_t v) {
  std::ostringstream out;
  out << "0x" << std::hex << v;
  return out.str();
}

// The value's texts and words and the parts handed on: "BL:" buildings and
// "SB:" sub-buildings with their level, "HN:" house numbers, "ST:" streets,
// "LO:" localities.
struct Built {
  bool built = false;
  std::u16string name, number, preDescriptor, postDescriptor;
  std::uint32_t level = 0;
  std::int32_t entryFlags = 0;
  std::string handed;
};

inline Built Build(std::int32_t country, std::int32_t rule, const std::u16string& text,
                   bool alone = false) {
  CombinedGrammars grammars(rule);
  auto p = grammars.Parser(country, alone);
  TextSegment s = p->AddText(text);
  auto* allocator = p->parser->GetAllocator();
  GrammarResultSet results(allocator, s);
  BuildingValue value(allocator, s);
  Built b;
  b.built = StartSubGrammar0(*p->parser, s, value, nullptr, &results) && value.RuleId == rule;
  b.name = Units(value.Text1());
  b.number = Units(value.Text2());
  b.preDescriptor = Units(value.Text3());
  b.postDescriptor = Units(value.Text4());
  b.level = value.Level;
  b.entryFlags = value.Attribute;
  auto add = [&b](const std::string& item) { b.handed += (b.handed.empty() ? "" : " ") + item; };
  for (std::uint64_t i = 0; i < results.BuildingList.Count(); ++i) {
    add("BL:" + Narrow(Units(results.BuildingList[i].range.GetText(0))) + "/" +
        Hex(results.BuildingList[i].Level));
  }
  for (std::uint64_t i = 0; i < results.SubBuildingList.Count(); ++i) {
    add("SB:" + Narrow(Units(results.SubBuildingList[i].range.GetText(0))) + "/" +
        Hex(results.SubBuildingList[i].Level));
  }
  for (std::uint64_t i = 0; i < results.HouseNumberList.Count(); ++i) {
    add("HN:" + Narrow(Units(results.HouseNumberList[i].range.GetText(0))));
  }
  for (std::uint64_t i = 0; i < results.StreetList.Count(); ++i) {
    add("ST:" + Narrow(Units(results.StreetList[i].range.GetText(0))));
  }
  for (std::uint64_t i = 0; i < results.LocalityList.Count(); ++i) {
    add("LO:" + Narrow(Units(results.LocalityList[i].range.GetText(0))));
  }
  return b;
}

}  // namespace buildingtest
}  // namespace QV

#endif  // QV_TESTS_PARSE_GRAMMARS_BUILDING_COMBINEDBUILDINGTESTING_H

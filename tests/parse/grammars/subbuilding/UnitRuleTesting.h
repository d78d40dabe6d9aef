// Runs one library sub-building rule beside a few stand-in readings of the
// grammars it calls, and reports what it recognised and what its build
// wrote and handed on.
//
// Stand-ins:
//   sub-building 4: the library's rule ("APT 12", "FLAT 3"), listed after
//     the rule under test
//   house number 1: the library's rule ("120")
//   building 1: SUNSET TOWERS (D_BLDG, weight 1)
//   street 1: MAIN ST, 2: ROUTE, 3: QUEEN MARY (D_ST, both passes)
//   delivery service 1: PO BOX 5 (D_DS, both passes)
#ifndef QV_TESTS_PARSE_GRAMMARS_SUBBUILDING_UNITRULETESTING_H
#define QV_TESTS_PARSE_GRAMMARS_SUBBUILDING_UNITRULETESTING_H

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <memory>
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
namespace unittest {

using keywordtest::Narrow;
using parsetesting::SyntheticRules;
using parsetesting::Units;

constexpr std::int32_t kPlainUnitRule = 4;

class UnitGrammars {
 public:
  explicit UnitGrammars(std::int32_t rule) : m_rule(rule) {
    CopyBuiltIn(SubBuildingGrammar, rule);
    CopyBuiltIn(SubBuildingGrammar, kPlainUnitRule);
    CopyBuiltIn(HouseNumberGrammar, 1);
    m_rules.Add(BuildingGrammar, 1, SyntheticRules::AcceptText(u"SUNSET TOWERS", D_BLDG, 100));
    m_rules.Add(StreetGrammar, 1, SyntheticRules::AcceptText(u"MAIN ST", D_ST, 100)).passMode = 3;
    m_rules.Add(StreetGrammar, 2, SyntheticRules::AcceptText(u"ROUTE", D_ST, 100)).passMode = 3;
    m_rules.Add(StreetGrammar, 3, SyntheticRules::AcceptText(u"QUEEN MARY", D_ST, 100)).passMode =
        3;
    m_rules.Add(DeliveryServiceGrammar, 1, SyntheticRules::AcceptText(u"PO BOX 5", D_DS, 100))
        .passMode = 3;
  }

  // A parser over the tables with the rule under test (and rule 4 after it
  // unless `alone`) listed.
  std::unique_ptr<parsetesting::ParserOnRegion> Parser(std::int32_t country, bool alone) const {
    auto p = std::make_unique<parsetesting::ParserOnRegion>(m_rules.Tables(), country);
    if (alone) {
      p->SetList(SubBuildingGrammar, {m_rule});
    } else {
      p->SetList(SubBuildingGrammar, {m_rule, kPlainUnitRule});
    }
    p->SetList(HouseNumberGrammar, {1});
    p->SetList(BuildingGrammar, {1});
    p->SetList(StreetGrammar, {1, 2, 3});
    p->SetList(DeliveryServiceGrammar, {1});
    return p;
  }

 private:
  void CopyBuiltIn(std::int32_t g, std::int32_t id) {
    m_rules.Add(g, id, SyntheticRules::AcceptText(u"", 0, 0)) =
        *BuiltInGrammarRuleTables().Find(g, id);
  }

  std::int32_t m_rule;
  SyntheticRules m_rules;
};

// What the grammar made of the text with the rule listed: accepted only
// when the rule under test read it.
struct Reading {
  bool accepted = false;
  std::int32_t score = 0;
  ElementHintMask hints = 0;
  std::int32_t weight = 0;
};

// Under pass flags `pass` (0: the rule's own pass mode).
inline Reading Read(std::int32_t country, std::int32_t rule, const std::u16string& text,
                    std::uint32_t pass = 0, bool alone = false) {
  UnitGrammars grammars(rule);
  auto p = grammars.Parser(country, alone);
  TextSegment s = p->AddText(text);
  if (pass == 0) pass = BuiltInGrammarRuleTables().Find(SubBuildingGrammar, rule)->passMode;
  Reading r;
  if (!s.MatchSubGrammar8(pass, true) || s.GetRuleId() != rule) return r;
  r.accepted = true;
  r.score = s.GetScore();
  r.hints = s.GetHintMask();
  r.weight = s.GetWeight();
  return r;
}

// The score of an accepted reading, 0 when refused.
inline std::int32_t ScoreOf(std::int32_t country, std::int32_t rule, const std::u16string& text) {
  const Reading r = Read(country, rule, text);
  return r.accepted ? r.score : 0;
}

inline std::string Hex(std::uint32_t v) {
  std::ostringstream out;
  out << "0x" << std::hex << v;
  return out.str();
}

// The value's texts and words, and the parts handed on: "SB:" pending
// values, "HN:" house numbers, "BL:" buildings with their level, "ST:"
// streets with their position, "RS:" residue.
struct Built {
  bool built = false;
  std::u16string qualifier, number, descriptor, marker;
  std::int32_t attribute = 0, kind = 0;
  std::string handed;
};

inline Built Build(std::int32_t country, std::int32_t rule, const std::u16string& text,
                   bool alone = false) {
  UnitGrammars grammars(rule);
  auto p = grammars.Parser(country, alone);
  TextSegment s = p->AddText(text);
  auto* allocator = p->parser->GetAllocator();
  GrammarResultSet results(allocator, s);
  SubBuildingValue value(allocator, s);
  Built b;
  b.built = StartSubGrammar8(*p->parser, s, value, nullptr, &results) && value.RuleId == rule;
  b.qualifier = Units(value.Text1());
  b.number = Units(value.Text2());
  b.descriptor = Units(value.Text3());
  b.marker = Units(value.Text4());
  b.attribute = value.Attribute;
  b.kind = value.ExtraAttribute;
  auto add = [&b](const std::string& item) { b.handed += (b.handed.empty() ? "" : " ") + item; };
  for (std::uint64_t i = 0; i < results.SubBuildingList.Count(); ++i) {
    add("SB:" + Narrow(Units(results.SubBuildingList[i].range.GetText(0))));
  }
  for (std::uint64_t i = 0; i < results.HouseNumberList.Count(); ++i) {
    add("HN:" + Narrow(Units(results.HouseNumberList[i].range.GetText(0))));
  }
  for (std::uint64_t i = 0; i < results.BuildingList.Count(); ++i) {
    add("BL:" + Narrow(Units(results.BuildingList[i].range.GetText(0))) + "/" +
        Hex(results.BuildingList[i].Level));
  }
  for (std::uint64_t i = 0; i < results.StreetList.Count(); ++i) {
    add("ST:" + Narrow(Units(results.StreetList[i].range.GetText(0))) + "/" +
        std::to_string(results.StreetList[i].Link));
  }
  for (std::uint64_t i = 0; i < results.ResidueList.Count(); ++i) {
    add("RS:" + Narrow(Units(results.ResidueList[i].range.GetText(0))));
  }
  return b;
}

}  // namespace unittest
}  // namespace QV

#endif  // QV_TESTS_PARSE_GRAMMARS_SUBBUILDING_UNITRULETESTING_H

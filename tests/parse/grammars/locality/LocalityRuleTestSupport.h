// Helpers of the locality rule tests: a parser of a country with its real
// rule lists (the rule under test put first in the locality list), one
// rule tried on a text, and what its build writes.
#ifndef QV_TESTS_PARSE_GRAMMARS_LOCALITY_LOCALITYRULETESTSUPPORT_H
#define QV_TESTS_PARSE_GRAMMARS_LOCALITY_LOCALITYRULETESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/countries/RuleIdLists.h"
#include "support/ParserTestSupport.h"

namespace QV {
namespace localitytest {

using parsetesting::MakeText;
using parsetesting::Units;

inline std::string Narrow(const std::u16string& s) {
  std::string out;
  for (char16_t c : s) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return out;
}

// The country's standard lists, or with `alternate` its certified lists
// under parser variant 0; `rule` is put first in the locality list.
struct CountryParser {
  CountryParser(std::int32_t country, std::int32_t rule, bool alternate = false) : p(country) {
    if (alternate) {
      p.parser->SetParserVariant(0);
      p.parser->SelectCountryRuleLists(country);
    } else {
      p.parser->LoadCountryRuleLists(country);
    }
    RuleIdListSet lists = p.parser->GetRuleIdLists();
    auto& list = lists.lists[RuleIdBlockOf(LocalityGrammar)];
    std::vector<std::int32_t> ids{rule};
    for (std::int32_t id : list) {
      if (id != 0 && id != rule) ids.push_back(id);
    }
    for (std::size_t i = 0; i < kRuleIdListPlaces; ++i) list[i] = i < ids.size() ? ids[i] : 0;
    p.parser->SetRuleLists(lists);
  }

  // A text of its own input part (`part`: its origin reference) with the
  // origin flags given.
  TextSegment Add(const std::u16string& text, std::uint64_t part = 2, std::uint32_t flags = 1) {
    OriginRecord origin;
    Tokenizer& t = p.parser->GetTokenizer();
    const std::uint64_t first = t.GetTokenCount();
    t.AddText(MakeText(text), flags, part, origin, 0);
    return TextSegment::ConstructFromRange(
        TokenRange::ConstructSpan(t, first, t.GetTokenCount() - first));
  }

  parsetesting::ParserOnRegion p;
};

struct Case {
  std::int32_t country;
  std::int32_t rule;
  std::u16string text;
  ElementHintMask hints;     // 0: refused
  std::int32_t weight = 0;   // checked when not 0
  std::int32_t score = 100;  // checked when not negative
};

// Tries each case's rule alone (its pass mode, as the runtime does) on
// the text, given as input part 2 after a first line.
inline void CheckRule(const std::vector<Case>& cases, bool alternate = false,
                      std::uint64_t part = 2) {
  for (const Case& c : cases) {
    CountryParser cp(c.country, c.rule, alternate);
    cp.Add(u"FIRST LINE", 1);
    TextSegment s = cp.Add(c.text, part);
    const GrammarRule* rule = BuiltInGrammarRuleTables().Find(LocalityGrammar, c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    const bool ok = s.TryRuleOfGrammar9(c.rule, rule->passMode, true);
    const std::string label = std::to_string(c.rule) + " " + Narrow(c.text);
    EXPECT_EQ(ok, c.hints != 0) << label;
    if (!ok || c.hints == 0) continue;
    EXPECT_EQ(s.GetHintMask(), c.hints) << label;
    if (c.weight != 0) {
      EXPECT_EQ(s.GetWeight(), c.weight) << label;
    }
    if (c.score >= 0) {
      EXPECT_EQ(s.GetScore(), c.score) << label;
    }
  }
}

// A value handed on by a build: its text, level and hint mask.
struct Child {
  std::u16string text;
  std::uint32_t level;
  ElementHintMask hints;
  bool operator==(const Child&) const = default;
};

using Children = std::vector<Child>;
using Texts = std::vector<std::u16string>;

// The texts of the children, in order.
inline Texts TextsOf(const Children& children) {
  Texts out;
  for (const Child& c : children) out.push_back(c.text);
  return out;
}

struct Built {
  bool built = false;
  std::u16string name, district;
  std::uint32_t level = 0;
  std::int32_t extra = 0;
  std::vector<Child> localities, countries, postalCodes, provinces, buildings, subBuildings,
      streets, houseNumbers, residues;
};

template <typename List>
std::vector<Child> ChildrenOf(const List& list) {
  std::vector<Child> out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    out.push_back({Units(list[i].range.GetText(0)), list[i].Level, list[i].GetHintMask()});
  }
  return out;
}

// Runs the rule's build on the text as the driver does (the grammar busy
// on the whole range), with `recorded` as the value's recorded hints.
inline Built BuildWith(std::int32_t country, std::int32_t rule, const std::u16string& text,
                       ElementHintMask recorded = 0, bool alternate = false, std::uint64_t part = 2,
                       std::uint32_t flags = 1) {
  CountryParser cp(country, rule, alternate);
  cp.Add(u"FIRST LINE", 1);
  TextSegment s = cp.Add(text, part, flags);
  GeneralParser& parser = *cp.p.parser;
  ZBRL::Allocator* a = parser.GetAllocator();
  GrammarResultSet results(a, s);
  LocalityValue value(a, s);
  value.SetRule(rule, KIND_LOCALITY, recorded);
  Built out;
  const GrammarRule* r = BuiltInGrammarRuleTables().Find(LocalityGrammar, rule);
  EXPECT_NE(r, nullptr) << rule;
  if (r == nullptr || !parser.EnterGrammar(LocalityGrammar, s)) return out;
  out.built = r->build(s, value, nullptr, &results, parser.GetWorkspace(), parser, cp.p.State());
  parser.LeaveGrammar(LocalityGrammar);
  out.name = Units(value.Text1());
  out.district = Units(value.Text2());
  out.level = value.Level;
  out.extra = value.ExtraAttribute;
  out.localities = ChildrenOf(results.LocalityList);
  out.countries = ChildrenOf(results.CountryList);
  out.postalCodes = ChildrenOf(results.PostalCodeList);
  out.provinces = ChildrenOf(results.ProvinceList);
  out.buildings = ChildrenOf(results.BuildingList);
  out.subBuildings = ChildrenOf(results.SubBuildingList);
  out.streets = ChildrenOf(results.StreetList);
  out.houseNumbers = ChildrenOf(results.HouseNumberList);
  for (std::uint64_t i = 0; i < results.ResidueList.Count(); ++i) {
    out.residues.push_back({Units(results.ResidueList[i].range.GetText(0)), 0, 0});
  }
  return out;
}

}  // namespace localitytest
}  // namespace QV

#endif  // QV_TESTS_PARSE_GRAMMARS_LOCALITY_LOCALITYRULETESTSUPPORT_H

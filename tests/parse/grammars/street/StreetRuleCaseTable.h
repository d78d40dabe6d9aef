// A table runner for street rules: each case recognises a line with one
// rule (the only rule of the street list), then builds it and compares the
// street's six texts, join flags and level, and the values appended. The
// other grammars are stand-ins accepting fixed texts.
#ifndef QV_TESTS_PARSE_GRAMMARS_STREET_STREETRULECASETABLE_H
#define QV_TESTS_PARSE_GRAMMARS_STREET_STREETRULECASETABLE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "parse/ElementHints.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "tests/parse/grammars/street/StreetRuleTesting.h"

namespace QV {
namespace streettest {

// A stand-in rule of grammar `grammar` accepting `texts` with `hint`.
struct StandIn {
  std::int32_t grammar;
  std::set<std::u16string> texts;
  ElementHintMask hint;
  std::uint32_t passMode = 3;
};

constexpr std::int32_t kRefused = -1;
// The level of the street value before the build: a build that leaves it
// shows "77".
constexpr std::uint32_t kUnsetLevel = 0x77;

struct RuleCase {
  std::int32_t country;
  std::u16string text;
  std::uint32_t pass;
  std::int32_t score;  // kRefused: refused
  ElementHintMask hints;
  std::int32_t weight;
  // The street after the build: pre-directional "|" pre-descriptor "|"
  // name "|" post-descriptor "|" post-directional "|" additional
  // information "|" join flags (hex) "|" level (hex, 77 when the build left
  // it); "-" when the build returns false.
  const char* own;
  // StreetLine::Pushed, then buildings ("BL:" text / level) and localities
  // ("LO:" text / level).
  const char* pushed;
  bool numbersOff = false;
  std::uint32_t origin = 1;  // origin flags of the line's tokens
};

class StreetRuleTable {
 public:
  // The street rules `rules` taken from the built-in tables (so that a rule
  // may try another by id) and one stand-in rule per entry: rules 901, 902,
  // 903 of their grammar in the order given.
  // `listedWith`: rules listed after a rule whenever it is tried (for a
  // rule that tries them by id).
  StreetRuleTable(std::initializer_list<std::int32_t> rules, std::vector<StandIn> standIns,
                  std::map<std::int32_t, std::vector<std::int32_t>> listedWith = {})
      : m_listedWith(std::move(listedWith)) {
    for (std::int32_t rule : rules) {
      m_rules.Add(StreetGrammar, rule, AcceptTexts({}, 0)) =
          *BuiltInGrammarRuleTables().Find(StreetGrammar, rule);
    }
    for (StandIn& s : standIns) {
      const std::int32_t id = kFirstStandIn + m_counts[s.grammar]++;
      m_rules.Add(s.grammar, id, AcceptTexts(s.texts, s.hint)).passMode = s.passMode;
    }
  }

  // The street list holds `rule`, the rules listed with it, then the street
  // stand-ins.
  std::unique_ptr<StreetLine> Line(std::int32_t country, std::int32_t rule) {
    auto line = std::make_unique<StreetLine>(country, m_rules.Tables());
    std::vector<std::int32_t> streets = {rule};
    streets.insert(streets.end(), m_listedWith[rule].begin(), m_listedWith[rule].end());
    SetList(line->parser(), StreetGrammar, streets);
    for (const auto& [g, count] : m_counts) {
      std::vector<std::int32_t> ids;
      if (g == StreetGrammar) ids = streets;
      for (std::int32_t i = 0; i < count; ++i) ids.push_back(kFirstStandIn + i);
      SetList(line->parser(), g, ids);
    }
    return line;
  }

  void Expect(std::int32_t rule, std::initializer_list<RuleCase> cases) {
    for (const RuleCase& c : cases) {
      auto line = Line(c.country, rule);
      line->state().SetRefused(kHouseNumbersOffByte, c.numbersOff);
      const TextSegment s = line->Add(c.text, c.origin);
      const std::string label = std::to_string(rule) + " " + keywordtest::Narrow(c.text) +
                                " pass " + std::to_string(c.pass) +
                                (c.numbersOff ? " numbers off" : "");
      const StreetLine::Outcome o = line->Recognise(rule, s, c.pass);
      ASSERT_EQ(o.accepted, c.score != kRefused) << label;
      if (o.accepted) {
        EXPECT_EQ(o.score, c.score) << label;
        EXPECT_EQ(Hex(o.hints), Hex(c.hints)) << label;
        EXPECT_EQ(o.weight, c.weight) << label;
      }
      if (c.own == nullptr) continue;
      TextSegment whole(s);
      StreetValue street(line->parser().GetAllocator(), whole);
      street.Link = 7;
      street.Level = kUnsetLevel;
      GrammarResultSet results(line->parser().GetAllocator(), whole);
      const bool built = line->Rule(rule).build(whole, street, nullptr, &results,
                                                line->parser().GetWorkspace(), line->parser(),
                                                line->state());
      if (!built) {
        EXPECT_STREQ(c.own, "-") << label;
      } else {
        EXPECT_EQ(Narrow(street.Text4()) + "|" + Narrow(street.Text2()) + "|" +
                      Narrow(street.Text1()) + "|" + Narrow(street.Text3()) + "|" +
                      Narrow(street.Text5()) + "|" + Narrow(street.Text6()) + "|" +
                      Hex(static_cast<std::uint32_t>(street.JoinFlags())) + "|" +
                      Hex(street.Level),
                  c.own)
            << label;
      }
      EXPECT_EQ(Pushed(results), c.pushed) << label;
    }
  }

  static std::string Pushed(const GrammarResultSet& r) {
    std::string out = StreetLine::Pushed(r);
    auto add = [&out](const std::string& item) { out += (out.empty() ? "" : " ") + item; };
    for (std::uint64_t i = 0; i < r.BuildingList.Count(); ++i) {
      add("BL:" + Narrow(r.BuildingList[i].range.GetText(0)) + "/" +
          Hex(r.BuildingList[i].Level));
    }
    for (std::uint64_t i = 0; i < r.LocalityList.Count(); ++i) {
      add("LO:" + Narrow(r.LocalityList[i].range.GetText(0)) + "/" +
          Hex(r.LocalityList[i].Level));
    }
    return out;
  }

 private:
  static constexpr std::int32_t kFirstStandIn = 901;

  static void SetList(GeneralParser& parser, std::int32_t g, const std::vector<std::int32_t>& ids) {
    RuleIdListSet lists = parser.GetRuleIdLists();
    auto& list = lists.lists[RuleIdBlockOf(g)];
    for (auto& id : list) id = 0;
    if (ids.size() > std::size(list)) throw std::length_error("rule list too long");
    std::size_t i = 0;
    for (std::int32_t id : ids) list[i++] = id;
    if (!parser.SetRuleLists(lists)) throw std::length_error("rule list too long");
  }

  parsetesting::SyntheticRules m_rules;
  std::map<std::int32_t, std::int32_t> m_counts;
  std::map<std::int32_t, std::vector<std::int32_t>> m_listedWith;
};

}  // namespace streettest
}  // namespace QV

#endif  // QV_TESTS_PARSE_GRAMMARS_STREET_STREETRULECASETABLE_H

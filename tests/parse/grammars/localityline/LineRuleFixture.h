// A parser whose nested grammars (postal code, locality, province, country)
// are small synthetic tables of known texts, and whose locality-line rules
// are the library's own: the locality-line rules are tested without the
// rules of the grammars they nest.
#ifndef QV_TESTS_PARSE_GRAMMARS_LOCALITYLINE_LINERULEFIXTURE_H
#define QV_TESTS_PARSE_GRAMMARS_LOCALITYLINE_LINERULEFIXTURE_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace linetesting {

using parsetesting::ParserOnRegion;
using parsetesting::Recognize;
using parsetesting::SyntheticRules;
using Scored = std::vector<std::pair<std::u16string, std::int32_t>>;

// Accepts the listed match texts with their scores (hint, weight 1).
inline Recognize AcceptListed(Scored texts, ElementHintMask hint) {
  return [texts = std::move(texts), hint](TextSegment& s, GeneralParser&, GrammarRunState&,
                                          std::uint32_t pass) {
    const std::u16string text = parsetesting::Units(s.GetMatchText());
    for (const auto& [known, score] : texts) {
      if (known != text) continue;
      s.AddHint(hint, 1);
      s.SetScore(static_cast<std::int32_t>(pass), score, 0);
      return true;
    }
    return false;
  };
}

inline const GrammarRule& LineRule(std::int32_t id) {
  const GrammarRule* rule = BuiltInGrammarRuleTables().Find(LocalityLineGrammar, id);
  if (rule == nullptr) throw std::logic_error("no such locality-line rule");
  return *rule;
}

// The texts every test knows. Postal codes: 10115 (100), 1011 (79), 11000
// (100), 10110 (100), 4711 (65), 12 (50), NORD (90). Localities: BERLIN
// (100, a known place of DEU, but also a street-name word of the lexicon),
// MÜNCHEN (90, also known), HAVEN (70, not known; a street-type word of the
// lexicon), PRAHA (100), NORD (80, also a postal code), QUELLDORF (100, no
// lexicon word). Provinces: BAYERN (first level), OBERBAYERN (second level),
// BERLIN (first level, but a known place). Country: DEUTSCHLAND.
class LineRuleTest : public ::testing::Test {
 protected:
  explicit LineRuleTest(std::int32_t country = Country::kDEU) { Reset(country); }

  void Reset(std::int32_t country) {
    p.reset();
    rules = std::make_unique<SyntheticRules>();
    rules->Add(PostalCodeGrammar, 1,
               AcceptListed({{u"10115", 100}, {u"1011", 79}, {u"11000", 100},
                             {u"10110", 100}, {u"4711", 65}, {u"12", 50}, {u"NORD", 90}},
                            C_PC));
    rules->Add(LocalityGrammar, 1,
               AcceptListed({{u"BERLIN", 100}, {u"M\u00DCNCHEN", 90}, {u"HAVEN", 70},
                             {u"PRAHA", 100}, {u"NORD", 80}, {u"QUELLDORF", 100}},
                            C_LO1));
    rules->Add(ProvinceGrammar, 1, AcceptListed({{u"BAYERN", 100}, {u"BERLIN", 100}}, C_PV1));
    rules->Add(ProvinceGrammar, 2, AcceptListed({{u"OBERBAYERN", 100}}, C_PV2));
    rules->Add(CountryGrammar, 1, AcceptListed({{u"DEUTSCHLAND", 100}}, C_CO));
    for (std::int32_t id : {5, 7, 8, 9, 19, 990, 991, 992, 993, 994, 995}) AddLibraryRule(id);
    p = std::make_unique<ParserOnRegion>(*rules, country);
    SetNestedLists();
  }

  void SetNestedLists() {
    p->SetList(PostalCodeGrammar, {1});
    p->SetList(LocalityGrammar, {1});
    p->SetList(ProvinceGrammar, {1, 2});
    p->SetList(CountryGrammar, {1});
  }

  // Runs the library's rule on a new text: the accepted segment's hints,
  // weight and score (hints 0 when refused).
  struct Outcome {
    bool accepted;
    ElementHintMask hints;
    std::int32_t weight;
    std::int32_t score;
  };
  Outcome Recognise(std::int32_t id, const std::u16string& text, std::uint32_t pass) {
    TextSegment s = p->AddText(text);
    const bool ok = LineRule(id).recognize(s, nullptr, *p->parser, p->State(), pass);
    return {ok, s.GetHintMask(), s.GetWeight(), s.GetScore()};
  }

  // One recognise case: on refusal only `accepted` is compared.
  struct Case {
    std::u16string text;
    std::uint32_t pass;
    bool accepted;
    ElementHintMask hints;
    std::int32_t weight;
    std::int32_t score;
  };
  void ExpectCases(std::int32_t id, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      const std::string label = std::to_string(id) + " " + keywordtest::Narrow(c.text);
      const Outcome r = Recognise(id, c.text, c.pass);
      EXPECT_EQ(r.accepted, c.accepted) << label;
      if (!r.accepted || !c.accepted) continue;
      EXPECT_EQ(r.hints, c.hints) << label;
      EXPECT_EQ(r.weight, c.weight) << label;
      EXPECT_EQ(r.score, c.score) << label;
    }
  }

  // The value and result set a rule's build (or the start) fills.
  struct Built {
    std::unique_ptr<LocalityLineValue> value;
    std::unique_ptr<GrammarResultSet> results;
    std::u16string Slot(int slot) const {
      return parsetesting::Units(value->Components[slot].GetText(0));
    }
  };
  Built NewLine(const TextSegment& s) {
    return {std::make_unique<LocalityLineValue>(p->parser->GetAllocator(), s),
            std::make_unique<GrammarResultSet>(p->parser->GetAllocator(), s)};
  }
  Built Build(std::int32_t id, const std::u16string& text) {
    TextSegment s = p->AddText(text);
    Built b = NewLine(s);
    EXPECT_TRUE(LineRule(id).build(s, *b.value, nullptr, b.results.get(), nullptr, *p->parser,
                                   p->State()));
    return b;
  }

  // Starts a new line under the country's own locality-line trial order
  // (the nested grammars keep their synthetic lists).
  Built StartWithTrialOrder(std::int32_t country, const std::u16string& text) {
    p->parser->LoadCountryRuleLists(country);
    SetNestedLists();
    TextSegment s = p->AddText(text);
    Built b = NewLine(s);
    EXPECT_TRUE(StartSubGrammar3(*p->parser, s, *b.value, nullptr, b.results.get()));
    return b;
  }

  template <class List>
  static std::vector<std::u16string> Texts(const List& list) {
    std::vector<std::u16string> out;
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      out.push_back(parsetesting::Units(list[i].range.GetText(0)));
    }
    return out;
  }

  std::unique_ptr<SyntheticRules> rules;
  std::unique_ptr<ParserOnRegion> p;

 private:
  // A synthetic slot that hands over to the library's rule, with its record.
  void AddLibraryRule(std::int32_t id) {
    const GrammarRule& real = LineRule(id);
    GrammarRule& slot = rules->Add(
        LocalityLineGrammar, id,
        [&real](TextSegment& s, GeneralParser& parser, GrammarRunState& state,
                std::uint32_t pass) {
          return real.recognize(s, parser.GetWorkspace(), parser, state, pass);
        },
        [&real](TextSegment& s, ParseToken& v, GrammarResultSet* results, GeneralParser& parser,
                GrammarRunState& state) {
          return real.build(s, v, nullptr, results, parser.GetWorkspace(), parser, state);
        });
    const GrammarRecognizeFunction recognize = slot.recognize;
    const GrammarBuildFunction build = slot.build;
    slot = real;
    slot.recognize = recognize;
    slot.build = build;
  }
};

}  // namespace linetesting
}  // namespace QV

#endif  // QV_TESTS_PARSE_GRAMMARS_LOCALITYLINE_LINERULEFIXTURE_H

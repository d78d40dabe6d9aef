// Builders for tests of the general parser's grammar runtime: tables of
// synthetic rules and a parser on a test region with lists of its own.
//
//     SyntheticRules rules;
//     rules.Add(StreetGrammar, 12, SyntheticRules::AcceptText(u"MAIN ST", D_ST, 90));
//     ParserOnRegion p(rules);
//     p.SetList(StreetGrammar, {12});
//     TextSegment s = p.AddText(u"MAIN ST");
//
// One SyntheticRules object at a time: its rules call their behaviours
// through a fixed pool of functions that it takes over on construction.
#ifndef QV_TESTS_SUPPORT_PARSERTESTSUPPORT_H
#define QV_TESTS_SUPPORT_PARSERTESTSUPPORT_H

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"
#include "support/ModelTestSupport.h"
#include "text/UniString.h"

namespace QV {
namespace parsetesting {

using Recognize =
    std::function<bool(TextSegment&, GeneralParser&, GrammarRunState&, std::uint32_t passValue)>;
using Build = std::function<bool(TextSegment&, ParseToken&, GrammarResultSet*, GeneralParser&,
                                 GrammarRunState&)>;

inline std::u16string Units(const UniString& s) {
  return std::u16string(s.GetUnits(), s.GetUnitLength());
}

// The first texts of the ranges of a result list (a GrammarResultSet's
// PostalCodeList, LocalityList, ...), as written.
template <class List>
std::vector<std::u16string> RangeTexts(const List& list) {
  std::vector<std::u16string> out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) out.push_back(Units(list[i].range.GetText(0)));
  return out;
}

inline UniString MakeText(const std::u16string& s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

namespace detail {

constexpr std::size_t kPoolSize = 96;

struct Behaviour {
  Recognize recognize;
  Build build;
};

inline std::array<Behaviour, kPoolSize>& Pool() {
  static std::array<Behaviour, kPoolSize> pool;
  return pool;
}

template <std::size_t K>
bool PooledRecognize(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                     GrammarRunState& state, std::uint32_t passValue) {
  return Pool()[K].recognize && Pool()[K].recognize(segment, parser, state, passValue);
}

template <std::size_t K>
bool PooledBuild(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                 GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                 GrammarRunState& state) {
  return Pool()[K].build && Pool()[K].build(segment, value, results, parser, state);
}

template <std::size_t... K>
constexpr std::array<GrammarRecognizeFunction, kPoolSize> RecognizeFunctions(
    std::index_sequence<K...>) {
  return {&PooledRecognize<K>...};
}
template <std::size_t... K>
constexpr std::array<GrammarBuildFunction, kPoolSize> BuildFunctions(std::index_sequence<K...>) {
  return {&PooledBuild<K>...};
}

}  // namespace detail

// Tables of synthetic rules, every grammar with 1000 slots.
class SyntheticRules {
 public:
  static constexpr std::uint32_t kSlots = 1000;

  SyntheticRules() {
    for (auto& b : detail::Pool()) b = {};
    for (std::int32_t g = 0; g < kSubGrammarCount; ++g) {
      m_slots[g].assign(kSlots, nullptr);
      m_tables.tables[g] = m_slots[g].data();
      m_tables.slots[g] = kSlots;
    }
  }
  ~SyntheticRules() {
    for (auto& b : detail::Pool()) b = {};
  }
  SyntheticRules(const SyntheticRules&) = delete;
  SyntheticRules& operator=(const SyntheticRules&) = delete;

  // Rule `id` of grammar g; returns its record to adjust the limits (any
  // characters and units, kind 4, pass mode 1 unless changed).
  GrammarRule& Add(std::int32_t g, std::int32_t id, Recognize recognize, Build build = nullptr) {
    if (m_used == detail::kPoolSize) throw std::length_error("synthetic rule pool exhausted");
    static constexpr auto kRecognize =
        detail::RecognizeFunctions(std::make_index_sequence<detail::kPoolSize>());
    static constexpr auto kBuild =
        detail::BuildFunctions(std::make_index_sequence<detail::kPoolSize>());
    detail::Pool()[m_used] = {std::move(recognize), std::move(build)};
    m_rules.push_back(std::make_unique<GrammarRule>(GrammarRule{
        0, GrammarRule::kNoLimit, 0, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
        kRecognize[m_used], kBuild[m_used]}));
    ++m_used;
    m_slots[g][static_cast<std::size_t>(id)] = m_rules.back().get();
    return *m_rules.back();
  }

  const GrammarRuleTables& Tables() const { return m_tables; }

  // Accepts a segment whose match text is `text` (any text when empty):
  // adds `hint` with `weight` and sets the score for the pass value.
  static Recognize AcceptText(std::u16string text, ElementHintMask hint, std::int32_t score,
                              std::int32_t weight = 1) {
    return [text = std::move(text), hint, score, weight](TextSegment& s, GeneralParser&,
                                                         GrammarRunState&, std::uint32_t pass) {
      if (!text.empty() && Units(s.GetMatchText()) != text) return false;
      s.AddHint(hint, weight);
      s.SetScore(static_cast<std::int32_t>(pass), score, 0);
      return true;
    };
  }
  // Counts its calls into `calls` and answers `answer` (hint added on true).
  static Recognize Counting(int& calls, bool answer, ElementHintMask hint = 0) {
    return [&calls, answer, hint](TextSegment& s, GeneralParser&, GrammarRunState&,
                                  std::uint32_t) {
      ++calls;
      if (answer) s.AddHint(hint, 1);
      return answer;
    };
  }

 private:
  std::vector<const GrammarRule*> m_slots[kSubGrammarCount];
  std::vector<std::unique_ptr<GrammarRule>> m_rules;
  GrammarRuleTables m_tables{};
  std::size_t m_used = 0;
};

// A parser on a test region of its own over the given rules, with empty
// rule lists until SetList fills one.
struct ParserOnRegion {
  explicit ParserOnRegion(const SyntheticRules& rules, std::int32_t country = 0)
      : parser(std::make_unique<GeneralParser>(region.get(), rules.Tables())) {
    parser->SetCountryIndex(country);
    EmptyLists();
  }
  explicit ParserOnRegion(std::int32_t country = 0)
      : parser(std::make_unique<GeneralParser>(region.get())) {
    parser->SetCountryIndex(country);
    EmptyLists();
  }

  // A new parser enables rule 1 of every grammar; these tests start with
  // none enabled.
  void EmptyLists() {
    RuleIdListSet none = {};
    parser->SetRuleLists(none);
  }
  // Over rule tables of the caller's (which must outlive the parser).
  ParserOnRegion(const GrammarRuleTables& tables, std::int32_t country)
      : parser(std::make_unique<GeneralParser>(region.get(), tables)) {
    parser->SetCountryIndex(country);
    EmptyLists();
  }

  // Replaces grammar g's list.
  void SetList(std::int32_t g, std::initializer_list<std::int32_t> ids) {
    RuleIdListSet lists = parser->GetRuleIdLists();
    auto& list = lists.lists[RuleIdBlockOf(g)];
    for (auto& id : list) id = 0;
    std::size_t i = 0;
    for (std::int32_t id : ids) list[i++] = id;
    if (!parser->SetRuleLists(lists)) throw std::length_error("rule list too long");
  }

  // Adds a text (origin flags 1, the next origin reference) and answers a
  // segment over its tokens.
  TextSegment AddText(const std::u16string& text) {
    OriginRecord origin;
    Tokenizer& t = parser->GetTokenizer();
    const std::uint64_t first = t.GetTokenCount();
    t.AddText(MakeText(text), 1, ++reference, origin, 0);
    return TextSegment::ConstructFromRange(
        TokenRange::ConstructSpan(t, first, t.GetTokenCount() - first));
  }

  GrammarRunState& State() { return parser->GetGrammarRunState(); }

  QV::ModelTesting::TestRegion region;
  std::unique_ptr<GeneralParser> parser;
  std::uint64_t reference = 0;
};

}  // namespace parsetesting
}  // namespace QV

#endif  // QV_TESTS_SUPPORT_PARSERTESTSUPPORT_H

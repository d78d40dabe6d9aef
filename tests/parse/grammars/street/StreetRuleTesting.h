// Helpers of the street rule tests: a parser on a test region with a
// country's rule lists, lines added with chosen origin flags, one rule run
// directly (recognise, then build into a street value and a result set),
// and a short text of what the build pushed.
#ifndef QV_TESTS_PARSE_GRAMMARS_STREET_STREETRULETESTING_H
#define QV_TESTS_PARSE_GRAMMARS_STREET_STREETRULETESTING_H

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "support/ModelTestSupport.h"
#include "support/ParserTestSupport.h"

namespace QV {
namespace streettest {

inline std::string Narrow(const UniString& s) {
  std::string out;
  for (std::uint32_t i = 0; i < s.GetUnitLength(); ++i) {
    const char16_t c = s.GetUnits()[i];
    out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  }
  return out;
}

inline std::string Hex(std::uint32_t v) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%x", v);
  return buffer;
}

// A stand-in rule accepting the listed match texts with `hint`, weight 1,
// score 100.
inline parsetesting::Recognize AcceptTexts(std::set<std::u16string> texts,
                                           ElementHintMask hint) {
  return [texts = std::move(texts), hint](TextSegment& s, GeneralParser&, GrammarRunState&,
                                          std::uint32_t pass) {
    if (texts.count(parsetesting::Units(s.GetMatchText())) == 0) return false;
    s.AddHint(hint, 1);
    s.SetScore(static_cast<std::int32_t>(pass), 100, 0);
    return true;
  };
}

// A parser for one country, with that country's standard rule lists, over
// the given rule tables.
class StreetLine {
 public:
  explicit StreetLine(std::int32_t country,
                      const GrammarRuleTables& tables = BuiltInGrammarRuleTables())
      : m_on(tables, country) {
    m_on.parser->LoadCountryRuleLists(country);
  }

  GeneralParser& parser() { return *m_on.parser; }
  GrammarRunState& state() { return m_on.State(); }
  // Replaces grammar g's list.
  void SetList(std::int32_t g, std::initializer_list<std::int32_t> ids) { m_on.SetList(g, ids); }

  // Adds a text as one input element with the given origin flags and
  // answers a segment over its tokens.
  TextSegment Add(const std::u16string& text, std::uint32_t originFlags = 1) {
    OriginRecord origin;
    Tokenizer& t = parser().GetTokenizer();
    const std::uint64_t first = t.GetTokenCount();
    t.AddText(parsetesting::MakeText(text), originFlags, ++m_on.reference, origin, 0);
    return TextSegment::ConstructFromRange(
        TokenRange::ConstructSpan(t, first, t.GetTokenCount() - first));
  }

  const GrammarRule& Rule(std::int32_t id) {
    const GrammarRule* rule = parser().GetRuleTables().Find(StreetGrammar, id);
    if (rule == nullptr) throw std::logic_error("no street rule " + std::to_string(id));
    return *rule;
  }

  // The rule's recognise on a copy of the segment: hints, weight and score
  // of the copy on acceptance.
  struct Outcome {
    bool accepted = false;
    ElementHintMask hints = 0;
    std::int32_t weight = 0;
    std::int32_t score = 0;
  };
  Outcome Recognise(std::int32_t id, const TextSegment& segment, std::uint32_t pass) {
    TextSegment working(segment);
    working.SetHintMask(0);
    const bool ok = Rule(id).recognize(working, parser().GetWorkspace(), parser(), state(), pass);
    if (!ok) return {};
    return {true, working.GetHintMask(), working.GetWeight(), working.GetScore()};
  }

  // The rule's build of the segment into a street value whose link word is
  // `link`.
  struct Built {
    bool built = false;
    std::string preDirectional, preDescriptor, name, postDescriptor, postDirectional, addInfo;
    std::int32_t attribute = 0;
    std::int32_t join = 0;
    std::uint32_t level = 0;
    std::string pushed;  // see Pushed()
  };
  Built Build(std::int32_t id, const TextSegment& segment, std::int32_t link = 7) {
    TextSegment whole(segment);
    StreetValue street(parser().GetAllocator(), whole);
    street.Link = link;
    GrammarResultSet results(parser().GetAllocator(), whole);
    Built b;
    b.built = Rule(id).build(whole, street, nullptr, &results, parser().GetWorkspace(),
                             parser(), state());
    b.preDirectional = Narrow(street.Text4());
    b.preDescriptor = Narrow(street.Text2());
    b.name = Narrow(street.Text1());
    b.postDescriptor = Narrow(street.Text3());
    b.postDirectional = Narrow(street.Text5());
    b.addInfo = Narrow(street.Text6());
    b.join = street.JoinFlags();
    b.attribute = street.Attribute;
    b.level = street.Level;
    b.pushed = Pushed(results);
    return b;
  }

  // "NR:12@7 SB:APT/1 ST:MAIN ST@0/1 DS:BP 12/80000000": house numbers
  // (text @ link), sub-buildings (text / level, then "+" and the attribute
  // when it is not 0), streets (text @ link / level) and delivery services
  // (text / level), in that order.
  static std::string Pushed(const GrammarResultSet& r) {
    std::string out;
    auto add = [&out](const std::string& item) { out += (out.empty() ? "" : " ") + item; };
    for (std::uint64_t i = 0; i < r.HouseNumberList.Count(); ++i) {
      const auto& v = r.HouseNumberList[i];
      add("NR:" + Narrow(v.range.GetText(0)) + "@" + std::to_string(v.Link) + "/" + Hex(v.Level));
    }
    for (std::uint64_t i = 0; i < r.SubBuildingList.Count(); ++i) {
      const auto& v = r.SubBuildingList[i];
      add("SB:" + Narrow(v.range.GetText(0)) + "/" + Hex(v.Level) +
          (v.Attribute != 0 ? "+" + Hex(static_cast<std::uint32_t>(v.Attribute)) : ""));
    }
    for (std::uint64_t i = 0; i < r.StreetList.Count(); ++i) {
      const auto& v = r.StreetList[i];
      add("ST:" + Narrow(v.range.GetText(0)) + "@" + std::to_string(v.Link) + "/" + Hex(v.Level));
    }
    for (std::uint64_t i = 0; i < r.DeliveryServiceList.Count(); ++i) {
      const auto& v = r.DeliveryServiceList[i];
      add("DS:" + Narrow(v.range.GetText(0)) + "/" + Hex(v.Level));
    }
    return out;
  }

 private:
  parsetesting::ParserOnRegion m_on;
};

}  // namespace streettest
}  // namespace QV

#endif  // QV_TESTS_PARSE_GRAMMARS_STREET_STREETRULETESTING_H

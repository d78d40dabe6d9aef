// A sub-building value built through the grammar's start function under a
// list of the library's rules, with the result set its build filled; the
// value and the set live on the parser's region and go before it.
#ifndef QV_TESTS_PARSE_GRAMMARS_SUBBUILDING_SUBBUILDINGSTARTSUPPORT_H
#define QV_TESTS_PARSE_GRAMMARS_SUBBUILDING_SUBBUILDINGSTARTSUPPORT_H

#include <initializer_list>
#include <memory>
#include <string>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "support/ParserTestSupport.h"

namespace QV {
namespace subbuildingtest {

struct StartedValue {
  StartedValue(std::int32_t country, std::initializer_list<std::int32_t> rules,
               const std::u16string& text)
      : p(country) {
    p.SetList(SubBuildingGrammar, rules);
    segment = p.AddText(text);
    results = std::make_unique<GrammarResultSet>(p.parser->GetAllocator(), segment);
    value = std::make_unique<SubBuildingValue>(p.parser->GetAllocator(), segment);
    started = StartSubGrammar8(*p.parser, segment, *value, nullptr, results.get());
  }

  parsetesting::ParserOnRegion p;
  TextSegment segment;
  std::unique_ptr<GrammarResultSet> results;
  std::unique_ptr<SubBuildingValue> value;
  bool started = false;
};

}  // namespace subbuildingtest
}  // namespace QV

#endif  // QV_TESTS_PARSE_GRAMMARS_SUBBUILDING_SUBBUILDINGSTARTSUPPORT_H

// Building rule 507: a line of building words only ("RESIDENCE TOUR"); the
// last word is the descriptor, the words before it the name. Named by no
// standard list.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordCuts.h"

namespace QV {
namespace {

constexpr std::uint64_t kMostWordTokens = 3;

bool RecognizeBuilding507(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.IsEmpty()) return false;
  while (!rest.IsEmpty()) {
    if (TakeBuildingWordPrefix(rest, kMostWordTokens, workspace, parser).IsEmpty()) return false;
  }
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding507(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  TokenRange name(segment);
  const TokenRange word = TakeBuildingWordSuffix(name, kMostWordTokens, workspace, parser);
  auto& building = static_cast<BuildingValue&>(value);
  building.Text4() = word.GetText(0);
  building.Text1() = name.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 507) = {
    1, 1024, 1, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding507, &BuildBuilding507};

}  // namespace QV

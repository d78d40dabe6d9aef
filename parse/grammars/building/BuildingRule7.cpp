// Building rule 7: a line made only of building words ("GARDEN COURT").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint64_t kWordTokens = 3;

bool RecognizeBuilding7(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.IsEmpty()) return false;
  while (!rest.IsEmpty()) {
    const TokenRange word =
        rest.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser, kWordTokens, 1);
    if (word.IsEmpty() || HasMarkAfter(word.GetLastToken())) return false;
  }
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding7(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  TokenRange name(segment);
  const TokenRange word =
      name.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace, parser, kWordTokens, 1);
  building.Text4() = word.GetText(0);
  building.Text1() = name.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 7) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeBuilding7,
    &BuildBuilding7};

}  // namespace QV

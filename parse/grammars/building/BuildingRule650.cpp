// Building rule 650: a name without digits and a building word ("SUNRISE TOWER");
// named by no list.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordCuts.h"
#include "parse/grammars/building/BuildingWordLastSupport.h"

namespace QV {
namespace {

bool RecognizeBuilding650(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  return RecognizeNameAndWordLast(segment, false, workspace, parser, passValue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 650) = {
    5, 1024, 2, 4, RULE_KIND_ANY, 2,
    &RecognizeBuilding650, &BuildNameAndWordLast};

}  // namespace QV

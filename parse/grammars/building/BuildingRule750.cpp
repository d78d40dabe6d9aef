// Building rule 750: as rule 650, but not from the input part whose origin
// value is 1; named by no list.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordCuts.h"
#include "parse/grammars/building/BuildingWordLastSupport.h"

namespace QV {
namespace {

bool RecognizeBuilding750(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  return RecognizeNameAndWordLast(segment, true, workspace, parser, passValue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 750) = {
    5, 1024, 2, 4, RULE_KIND_ANY, 2,
    &RecognizeBuilding750, &BuildNameAndWordLast};

}  // namespace QV

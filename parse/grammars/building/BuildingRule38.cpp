// Building rule 38: a block letter, two numbers and a building word
// ("A 12 3 BLOK").
#include "parse/GrammarRule.h"
#include "parse/grammars/building/LetteredBlockSupport.h"

namespace QV {
namespace {

bool RecognizeBuilding38(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  return RecognizeLetterNumbersBuildingWord(segment, workspace, parser, passValue, 4);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 38) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeBuilding38,
    &BuildLetteredBlockName};

}  // namespace QV

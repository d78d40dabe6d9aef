// Building rule 33: a block letter, a number and a building word
// ("A 12 BLOK").
#include "parse/GrammarRule.h"
#include "parse/grammars/building/LetteredBlockSupport.h"

namespace QV {
namespace {

bool RecognizeBuilding33(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  return RecognizeLetterNumbersBuildingWord(segment, workspace, parser, passValue, 3);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 33) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeBuilding33,
    &BuildLetteredBlockName};

}  // namespace QV

// Building rule 401: a building word and one letter ("BATIMENT C"); named by no
// standard list.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordFirstSupport.h"


namespace QV {
namespace {

bool RecognizeBuilding401(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!PassesCertifiedOriginTest(segment, parser)) return false;
  TextSegment words(segment), rest(segment);
  if (!CutLeadingBuildingWords(segment, words, rest, workspace, parser)) return false;
  const TokenEntry& letter = rest.GetUnitToken(0);
  if (rest.GetUnitCount() != 1 || letter.lettersOnly == 0 || letter.text.GetCharLength() != 1) {
    return false;
  }
  MarkBuildingMatch(segment, passValue, 90, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 401) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding401, &BuildWordAndNumber};

}  // namespace QV

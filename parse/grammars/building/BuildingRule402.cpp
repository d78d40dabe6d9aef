// Building rule 402: (FRA) a building word and a letter and a digit written together
// ("BATIMENT A1").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordFirstSupport.h"


namespace QV {
namespace {

bool RecognizeBuilding402(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!PassesCertifiedOriginTest(segment, parser)) return false;
  TextSegment words(segment), rest(segment);
  if (!CutLeadingBuildingWords(segment, words, rest, workspace, parser)) return false;
  if (rest.GetUnitCount() != 1) return false;
  const TokenEntry& unit = rest.GetUnitToken(0);
  if (unit.lettersOnly != 0 || unit.digitsOnly != 0 || unit.matchText.GetCharLength() > 2) {
    return false;
  }
  if (rest.GetCount() != 2 || rest.GetToken(0).lettersOnly == 0 ||
      rest.GetToken(1).hasDigits == 0) {
    return false;
  }
  MarkBuildingMatch(segment, passValue, 90, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 402) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding402, &BuildWordAndNumber};

}  // namespace QV

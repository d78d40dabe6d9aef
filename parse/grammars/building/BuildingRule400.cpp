// Building rule 400: a building word and a number, or a number, a hyphen and a second
// unit ("BATIMENT 12", "BATIMENT 12 - 14"); named by no standard list.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordFirstSupport.h"


namespace QV {
namespace {

bool RecognizeBuilding400(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!PassesCertifiedOriginTest(segment, parser)) return false;
  TextSegment words(segment), rest(segment);
  if (!CutLeadingBuildingWords(segment, words, rest, workspace, parser)) return false;
  const std::uint64_t units = rest.GetUnitCount();
  if (units > 2 || rest.GetUnitToken(0).digitsOnly == 0) return false;
  if (units == 2) {
    UniString separator(rest.GetUnitToken(0).trailingSeparators);
    separator.TrimIfSpaced();
    if (!separator.EqualsAscii("-")) return false;
  }
  MarkBuildingMatch(segment, passValue, 90, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 400) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding400, &BuildWordAndNumber};

}  // namespace QV

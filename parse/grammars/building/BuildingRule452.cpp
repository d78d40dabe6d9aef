// Building rule 452: (FRA) a building word and a name ("RESIDENCE LES PINS");
// scores 60, 20 in its pass.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordFirstSupport.h"
#include "parse/grammars/RangePredicates.h"

namespace QV {
namespace {

// Accepts a line that opens with building words, as long as the text after them passes two
// refusals; no number is asked for. Recognition leaves only marks on the segment, and the shared
// BuildWordAndName fills in the value.
bool RecognizeBuilding452(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!PassesCertifiedOriginTest(segment, parser)) return false;
  TextSegment words(segment), rest(segment);
  if (!CutLeadingBuildingWords(segment, words, rest, workspace, parser)) return false;
  // Both tests see the whole remainder after the building words, and either one alone refuses the
  // line.
  if (IsNameParticle(rest, workspace, &parser) || HasMarkerAtAnEnd(rest, workspace, parser)) {
    return false;
  }
  MarkBuildingMatch(segment, passValue, 60, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 452) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 2,
    &RecognizeBuilding452, &BuildWordAndName};

}  // namespace QV

// Building rule 432 (THA): a building followed by a sub-building
// ("SUNRISE TOWER FLAT 5"); both go on as values of their own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordFirstSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

bool RecognizeBuilding432(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!PassesCertifiedOriginTest(segment, parser)) return false;
  TextSegment rest(segment), unit(segment), building(segment);
  rest = segment;
  TakeSuffixInEitherPass(rest, unit, SubBuildingGrammar);
  if (!HasCharacters(unit) || !HasCharacters(rest)) return false;
  TakePrefixInEitherPass(rest, building, BuildingGrammar);
  // The building must reach the sub-building: nothing may stand between.
  if (!HasCharacters(building) || !rest.HasNoUnits()) return false;
  MarkChain(segment, passValue, {&building, &unit});
  return true;
}

// The building part is not read again: what the sub-building leaves is it.
bool BuildBuilding432(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  TextSegment rest(segment), unit(segment);
  rest = segment;
  TakeSuffixInEitherPass(rest, unit, SubBuildingGrammar);
  AddPart(results, &GrammarResultSet::SubBuildingList, unit);
  AddPart(results, &GrammarResultSet::BuildingList, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 432) = {
    2, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding432, &BuildBuilding432};

}  // namespace QV

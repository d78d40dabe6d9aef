// Building rule 431: a sub-building followed by a building
// ("FLAT 5 SUNRISE TOWER"), the mirror of rule 432; both go on as values
// of their own.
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

bool RecognizeBuilding431(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!PassesCertifiedOriginTest(segment, parser)) return false;
  TextSegment rest(segment), unit(segment), building(segment);
  rest = segment;
  TakePrefixInEitherPass(rest, unit, SubBuildingGrammar);
  if (!HasCharacters(unit) || !HasCharacters(rest)) return false;
  TakePrefixInEitherPass(rest, building, BuildingGrammar);
  if (!HasCharacters(building) || !rest.HasNoUnits()) return false;
  MarkChain(segment, passValue, {&building, &unit});
  return true;
}

bool BuildBuilding431(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  TextSegment rest(segment), unit(segment);
  rest = segment;
  TakePrefixInEitherPass(rest, unit, SubBuildingGrammar);
  AddPart(results, &GrammarResultSet::BuildingList, rest);
  AddPart(results, &GrammarResultSet::SubBuildingList, unit);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 431) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding431, &BuildBuilding431};

}  // namespace QV

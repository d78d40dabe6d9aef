// Building rule 435: an organisation name followed by a building ("ACME
// SUNRISE TOWER"); the building goes on at level 1, the organisation part
// as a building at level 2.
#include "parse/ElementHints.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordFirstSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kBuildingLevel = 1;
constexpr std::uint32_t kOrganisationLevel = 2;

bool RecognizeBuilding435(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!PassesCertifiedOriginTest(segment, parser)) return false;
  TextSegment rest(segment), building(segment), organisation(segment);
  rest = segment;
  TakeSuffixInEitherPass(rest, building, BuildingGrammar);
  if (!HasCharacters(building) || rest.HasNoUnits()) return false;
  if (!ReadsInEitherPass(rest, OrganizationGrammar, organisation)) return false;
  // A bare building word before the building is no organisation name.
  if (IsLexiconClass2000Token(rest, workspace, &parser)) return false;
  segment.AddHint(building.GetHintMask() | R_ORG, building.GetWeight() + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildBuilding435(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  TextSegment rest(segment), building(segment);
  rest = segment;
  TakeSuffixInEitherPass(rest, building, BuildingGrammar);
  AddBuildingAtLevel(results, building, kBuildingLevel);
  AddBuildingAtLevel(results, rest, kOrganisationLevel);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 435) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding435, &BuildBuilding435};

}  // namespace QV

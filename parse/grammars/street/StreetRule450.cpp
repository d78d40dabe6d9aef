// Street rule 450 (FRA, alternative rule table, second pass): a street
// followed by a building; 60 in the first pass, 20 in the second. Under the
// alternative tables the line must come from the input part of origin 4.
// The build hands both parts to the result set; the rule's own street value
// stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kBuildingLineOrigin = 4;

bool RecognizeStreet450(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (!UsesStandardRuleTables(parser) &&
      (segment.IsEmpty() || segment.GetFirstToken().originFlags != kBuildingLineOrigin)) {
    return false;
  }
  TextSegment rest(segment);
  const TextSegment building = CutSuffix(rest, BuildingGrammar, 1, false, true);
  if (building.HasNoUnits() || rest.HasNoUnits()) return false;
  segment.AddHint(D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 60, 0);
  return true;
}

bool BuildStreet450(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment rest(segment);
  AddPart(results, &GrammarResultSet::BuildingList, CutSuffix(rest, BuildingGrammar, 1, false, true));
  AddStreetWithLevel(results, rest, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 450) = {
    1, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet450, &BuildStreet450};

}  // namespace QV

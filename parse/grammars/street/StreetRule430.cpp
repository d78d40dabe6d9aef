// Street rule 430 (FRA): a street followed by a building that does not
// begin with an organisation name ("RUE DE LA PAIX RESIDENCE LES PINS").
// When the longest building tail begins with one, the shortest is tried.
// The build hands both parts to the result set; the rule's own street value
// stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool BeginsWithOrganisation(const TextSegment& building) {
  TextSegment rest(building);
  return !CutPrefix(rest, OrganizationGrammar, 1, false, true).HasNoUnits();
}

// The building tail and the street before it: the longest tail, or the
// shortest when the longest begins with an organisation name.
void Split(const TextSegment& segment, TextSegment& building, TextSegment& street,
           TextSegment& longest) {
  street = segment;
  longest = CutSuffixEitherPass(street, BuildingGrammar, false, true);
  building = longest;
  if (longest.HasNoUnits() || !BeginsWithOrganisation(longest)) return;
  street = segment;
  building = CutShortestSuffixEitherPass(street, BuildingGrammar, true);
}

bool RecognizeStreet430(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment building, street, longest;
  Split(segment, building, street, longest);
  if (longest.HasNoUnits()) return false;
  if (building.HasNoUnits() || street.HasNoUnits() || BeginsWithOrganisation(building)) {
    return false;
  }
  if (!street.MatchSubGrammar7(kStreetBothPasses, false)) return false;
  if (IsStreetKeywordToken(street, workspace, &parser)) return false;
  if (EndsInNameParticle(street, workspace, parser)) return false;
  SetHintAndWeight(segment, longest.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet430(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment building, street, longest;
  Split(segment, building, street, longest);
  AddPart(results, &GrammarResultSet::BuildingList, building);
  AddStreetWithLevel(results, street, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 430) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet430, &BuildStreet430};

}  // namespace QV

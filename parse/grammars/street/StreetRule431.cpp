// Street rule 431 (FRA): a building, then a street ("RESIDENCE LES PINS 12
// RUE DE LA PAIX"); 100 when the street reads in the first pass, 60 when
// only the second pass reads it. The build hands both parts to the result
// set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet431(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  std::int32_t score = 0;
  const TextSegment street = CutStreetSuffixScored(rest, 60, score);
  if (street.HasNoUnits() || rest.HasNoUnits()) return false;
  if (!rest.TakeLongestSuffixWhere(IsNameParticle, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  const TextSegment building = CutPrefixEitherPass(rest, BuildingGrammar, false, true);
  if (building.HasNoUnits() || !rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, building.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), score, 60);
  return true;
}

bool BuildStreet431(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment street = CutSuffixEitherPass(rest, StreetGrammar, false, true);
  AddPart(results, &GrammarResultSet::BuildingList, rest);
  AddStreetWithLevel(results, street, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 431) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet431, &BuildStreet431};

}  // namespace QV

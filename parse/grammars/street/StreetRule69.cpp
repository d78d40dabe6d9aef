// Street rule 69 (CHN): a street followed by a dependent locality. The
// words before the locality read as a street in the first pass, or, when
// they hold no unit, building or box word and do not end in a particle, in
// the second. The build hands both parts to the result set; the rule's own
// street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet69(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  if (!StartsInLocalityInput(segment)) return false;
  TokenRange rest(segment);
  const TokenRange place = CutSuffix(rest, LocalityGrammar, 1, false, true);
  if (rest.IsEmpty() || place.IsEmpty() || !place.HasSpanFlag20()) return false;
  TextSegment street = CutStreetPrefixSegment(rest, 1);
  if (street.HasNoUnits() || !rest.IsEmpty()) {
    if (EndsInNameParticle(TextSegment::ConstructFromRange(rest), workspace, parser) ||
        HoldsUnitBuildingOrBoxWord(rest)) {
      return false;
    }
    if (street.HasNoUnits()) {
      street = CutStreetPrefixSegment(rest, 2);
      if (street.HasNoUnits() || !rest.IsEmpty()) return false;
    }
  }
  SetHintAndWeight(segment, place.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet69(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TokenRange rest(segment);
  const TokenRange place = CutSuffix(rest, LocalityGrammar, 1, false, true);
  AddStreetWithLevel(results, rest, 1);
  AddLocalityWithLevel(results, place, 2, C_LO2);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 69) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet69, &BuildStreet69};

}  // namespace QV

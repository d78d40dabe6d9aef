// Street rule 730 (NZL, alternative rule table): a sub-building, then a
// street ("FLAT 4 12 QUEEN STREET"), on a line that does not begin with a
// delivery-service phrase. The build hands both parts to the result set;
// the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

TextSegment CutShortestUnit(TextSegment& rest) {
  return CutShortestPrefixEitherPass(rest, SubBuildingGrammar, true);
}

bool RecognizeStreet730(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  if (!CutPrefix(rest, DeliveryServiceGrammar, 1, true, true).HasNoUnits()) return false;
  const TextSegment unit = CutShortestUnit(rest);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  if (!rest.MatchSubGrammar7(kStreetBothPasses, true)) return false;
  SetHintAndWeight(segment, unit.GetHintMask() | rest.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet730(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment rest(segment);
  AddPart(results, &GrammarResultSet::SubBuildingList, CutShortestUnit(rest));
  AddStreetWithLevel(results, rest, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 730) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet730, &BuildStreet730};

}  // namespace QV

// Street rule 379 (TWN): a street followed by a sub-building ("ZHONGSHAN
// ROAD 5F"); the sub-building is the shortest tail its grammar reads, the
// street must cover everything before it. 100 when the street reads in the
// first pass, 70 when only the second pass reads it. The build hands both
// parts to the result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet379(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment unit = CutShortestSuffix(rest, SubBuildingGrammar, 1, true);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  std::int32_t score = 0;
  const TextSegment street = CutStreetSuffixScored(rest, 70, score);
  if (street.HasNoUnits() || !rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, street.GetHintMask() | unit.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), score, 60);
  return true;
}

bool BuildStreet379(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment rest(segment);
  AddPart(results, &GrammarResultSet::SubBuildingList,
          CutShortestSuffix(rest, SubBuildingGrammar, 1, true));
  AddStreetWithLevel(results, rest, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 379) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet379, &BuildStreet379};

}  // namespace QV

// Street rule 60 (CRI, THA; PRT and VEN in the second pass): a street
// followed by another street ("AVENIDA 2 CALLE 5"). The build hands the
// front street (level 1) and the rear street (level 2) to the result set;
// the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kFrontStreetLevel = 1;
constexpr std::uint32_t kRearStreetLevel = 2;

TextSegment CutRearStreet(TextSegment& rest) {
  return CutSuffix(rest, StreetGrammar, kStreetBothPasses, true, true);
}

bool RecognizeStreet60(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment rear = CutRearStreet(rest);
  if (rear.HasNoUnits() || rest.HasNoUnits()) return false;
  if (!rest.MatchSubGrammar7(kStreetBothPasses, true)) return false;
  SetHintAndWeight(segment, rear.GetHintMask() | rest.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet60(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment rear = CutRearStreet(rest);
  AddStreetWithLevel(results, rest, kFrontStreetLevel);
  AddStreetWithLevel(results, rear, kRearStreetLevel);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 60) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet60, &BuildStreet60};

}  // namespace QV

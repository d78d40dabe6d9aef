// Sub-building rule 47 (IND): two or three bare numbers ("12 4",
// "1 2 3").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Tests for two or three tokens that are digits throughout; recogniser and builder both rest on
// this one check. Separators between the numbers are not looked at.
bool AreBareNumbers(const TokenRange& segment) {
  const std::uint64_t n = segment.GetCount();
  if (n < 2 || n > 3) return false;
  for (std::uint64_t i = 0; i < n; ++i) {
    if (segment.GetToken(i).digitsOnly == 0) return false;
  }
  return true;
}

bool RecognizeSubBuilding47(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  if (!AreBareNumbers(segment)) return false;
  // The amount passed is the difference between 1 and the present weight, so a segment at weight 3
  // passes -2 and one at weight 1 passes 0.
  segment.AddHint(D_SBLDG, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

// Repeats the check and reports failure without touching the value if it does not hold. The
// numbers are not split up: "1 2 3" goes into Text2 as one text.
bool BuildSubBuilding47(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  if (!AreBareNumbers(segment)) return false;
  static_cast<SubBuildingValue&>(value).Text2() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 47) = {
    1, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding47, &BuildSubBuilding47};

}  // namespace QV

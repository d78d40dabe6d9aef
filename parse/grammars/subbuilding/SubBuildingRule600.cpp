// Sub-building rule 600 (AUS): marker words and a number ("UNIT 12"), not
// in a span of the keyword tables 16 and 17.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/AustralianUnitSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeSubBuilding600(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  if (segment.HasSpanFlag200() || segment.HasSpanFlag400()) return false;
  TokenRange rest(segment);
  if (TakeMarkerTokens(rest, workspace, parser).IsEmpty()) return false;
  if (rest.GetCount() != 1 || rest.GetToken(0).digitsOnly == 0) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 600) = {
    2, 1024, 1, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding600, &BuildMarkerTokensAndNumber};

}  // namespace QV

// Australian street number: a number range with a letter at one end or both ("12A-14B").
#include "parse/grammars/housenumber/UnitNumberForms.h"

namespace QV {

namespace {

// The rule is a thin pair of adapters: each hook names the lettered-range form and returns the
// shared code's answer unchanged. The run state is not forwarded, so the outcome cannot depend on
// it here.
bool RecognizeHouseNumberRule614(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  return RecognizeUnitNumber(UnitForm::kLetteredRange, segment, workspace, parser, passValue);
}

bool BuildHouseNumberRule614(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet* results, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState&) {
  // The downcast is unchecked, so this builder may only be run with a token that really is a
  // HouseNumberValue.
  return BuildUnitNumber(UnitForm::kLetteredRange, segment, static_cast<HouseNumberValue&>(value),
                         results, workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 614) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule614,
    &BuildHouseNumberRule614};

}  // namespace QV

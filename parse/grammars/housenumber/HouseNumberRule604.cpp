// Australian street number: a number range ("12-14", "12+14").
#include "parse/grammars/housenumber/UnitNumberForms.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule604(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  return RecognizeUnitNumber(UnitForm::kRange, segment, workspace, parser, passValue);
}

bool BuildHouseNumberRule604(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet* results, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState&) {
  return BuildUnitNumber(UnitForm::kRange, segment, static_cast<HouseNumberValue&>(value),
                         results, workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 604) = {
    2, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule604,
    &BuildHouseNumberRule604};

}  // namespace QV

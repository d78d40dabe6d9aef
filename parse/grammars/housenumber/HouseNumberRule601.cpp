// Australian street number: a unit and a number apart ("12 345").
#include "parse/grammars/housenumber/UnitNumberForms.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule601(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  return RecognizeUnitNumber(UnitForm::kBlankNumber, segment, workspace, parser, passValue);
}

bool BuildHouseNumberRule601(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet* results, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState&) {
  return BuildUnitNumber(UnitForm::kBlankNumber, segment, static_cast<HouseNumberValue&>(value),
                         results, workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 601) = {
    2, GrammarRule::kNoLimit, 2, 2, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule601,
    &BuildHouseNumberRule601};

}  // namespace QV

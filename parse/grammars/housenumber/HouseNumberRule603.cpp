// Australian street number: a unit, a slash and a number with a glued letter ("12/345A").
#include "parse/grammars/housenumber/UnitNumberForms.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule603(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  return RecognizeUnitNumber(UnitForm::kSlashGluedLetter, segment, workspace, parser, passValue);
}

bool BuildHouseNumberRule603(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet* results, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState&) {
  return BuildUnitNumber(UnitForm::kSlashGluedLetter, segment, static_cast<HouseNumberValue&>(value),
                         results, workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 603) = {
    1, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule603,
    &BuildHouseNumberRule603};

}  // namespace QV

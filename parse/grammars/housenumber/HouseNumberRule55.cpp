// A New Zealand unit before a slash, then a number with a letter, "-" and
// a number; tried before rule 53, which it repeats.
#include "parse/grammars/housenumber/UnitNumberForms.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule55(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&,
                                 std::uint32_t passValue) {
  return RecognizeUnitNumber(UnitForm::kSlashLetteredNumber, segment, workspace, parser, passValue);
}

bool BuildHouseNumberRule55(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&) {
  return BuildUnitNumber(UnitForm::kSlashLetteredNumber, segment, static_cast<HouseNumberValue&>(value),
                         results, workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 55) = {
    3, GrammarRule::kNoLimit, 1, 5, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule55,
    &BuildHouseNumberRule55};

}  // namespace QV

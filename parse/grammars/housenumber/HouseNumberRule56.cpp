// A number alone or with one letter glued to it ("12", "12A"), New
// Zealand and Viet Nam.
#include "parse/grammars/housenumber/UnitNumberForms.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule56(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&,
                                 std::uint32_t passValue) {
  return RecognizeUnitNumber(UnitForm::kGluedNumberLetter, segment, workspace, parser, passValue);
}

bool BuildHouseNumberRule56(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&) {
  return BuildUnitNumber(UnitForm::kGluedNumberLetter, segment, static_cast<HouseNumberValue&>(value),
                         results, workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 56) = {
    1, 18, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule56,
    &BuildHouseNumberRule56};

}  // namespace QV

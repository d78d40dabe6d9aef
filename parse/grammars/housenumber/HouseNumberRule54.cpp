// A New Zealand marker word, then two numbers joined by "-" or "+" (a
// marker word before "1-23"); no third number may follow on the line.
#include "parse/grammars/housenumber/UnitNumberForms.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule54(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&,
                                 std::uint32_t passValue) {
  return RecognizeUnitNumber(UnitForm::kMarkerNumberPair, segment, workspace, parser, passValue);
}

bool BuildHouseNumberRule54(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&) {
  return BuildUnitNumber(UnitForm::kMarkerNumberPair, segment, static_cast<HouseNumberValue&>(value),
                         results, workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 54) = {
    2, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule54,
    &BuildHouseNumberRule54};

}  // namespace QV

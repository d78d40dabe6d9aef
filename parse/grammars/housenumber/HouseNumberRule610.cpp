// Australian street number: marker words and a number range ("UNIT 12-14").
#include "parse/grammars/housenumber/UnitNumberForms.h"

namespace QV {

namespace {

// Recognizing and building both go to the shared unit-number code, with the UnitForm value as the
// only thing this rule adds. The segment goes by reference, so what the shared recognizer changes
// in it reaches the caller.
bool RecognizeHouseNumberRule610(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  return RecognizeUnitNumber(UnitForm::kMarkerRange, segment, workspace, parser, passValue);
}

bool BuildHouseNumberRule610(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet* results, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState&) {
  // This has to be the form the recognizer passes; otherwise text accepted as one shape would be
  // taken apart as another.
  return BuildUnitNumber(UnitForm::kMarkerRange, segment, static_cast<HouseNumberValue&>(value),
                         results, workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 610) = {
    2, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule610,
    &BuildHouseNumberRule610};

}  // namespace QV

// New Zealand street number: a number, a slash and a single letter ("12/A").
#include "parse/grammars/housenumber/UnitNumberForms.h"

namespace QV {

namespace {

// Matching and building are both left to the shared unit-number code under the slash-letter form.
// The pass value reaches only the recognizer, and the result set only the builder.
bool RecognizeHouseNumberRule702(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  return RecognizeUnitNumber(UnitForm::kSlashLetter, segment, workspace, parser, passValue);
}

bool BuildHouseNumberRule702(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet* results, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState&) {
  // Use the same form as in recognition, since the builder gets the segment again and no record of
  // how it was matched.
  return BuildUnitNumber(UnitForm::kSlashLetter, segment, static_cast<HouseNumberValue&>(value),
                         results, workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 702) = {
    1, GrammarRule::kNoLimit, 1, 1, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule702,
    &BuildHouseNumberRule702};

}  // namespace QV

// New Zealand street number: a number range with a letter at one end or both ("12A-14B").
#include "parse/grammars/housenumber/UnitNumberForms.h"

namespace QV {

namespace {

// This uses the same lettered-range form as rule 614, and its table entry has the same limits. A
// change to that form in the shared code therefore affects both rules.
bool RecognizeHouseNumberRule714(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  return RecognizeUnitNumber(UnitForm::kLetteredRange, segment, workspace, parser, passValue);
}

bool BuildHouseNumberRule714(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet* results, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState&) {
  // The form is repeated here because the builder starts from the segment alone; it has to stay
  // equal to the recognizer's.
  return BuildUnitNumber(UnitForm::kLetteredRange, segment, static_cast<HouseNumberValue&>(value),
                         results, workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 714) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule714,
    &BuildHouseNumberRule714};

}  // namespace QV

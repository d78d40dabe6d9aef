// New Zealand street number: a number alone or with one glued letter ("12", "12A").
#include "parse/grammars/housenumber/UnitNumberForms.h"

namespace QV {

namespace {

// One form value stands for the number with and without its letter, so the shared code decides
// which it is. Both hooks return that code's result as it is, including a refusal.
bool RecognizeHouseNumberRule706(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  return RecognizeUnitNumber(UnitForm::kNumberLetter, segment, workspace, parser, passValue);
}

bool BuildHouseNumberRule706(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet* results, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState&) {
  // The token must already be a HouseNumberValue, because static_cast does not check it; the form
  // must match the recognizer's.
  return BuildUnitNumber(UnitForm::kNumberLetter, segment, static_cast<HouseNumberValue&>(value),
                         results, workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 706) = {
    1, 18, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule706,
    &BuildHouseNumberRule706};

}  // namespace QV

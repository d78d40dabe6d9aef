// New Zealand street number: a unit, a slash and a lettered range ("2/12A-14B").
#include "parse/grammars/housenumber/UnitNumberForms.h"

namespace QV {

namespace {

// The unit before the slash is part of this form, which sets it apart from the plain lettered
// range of rule 714. The hooks only choose the form and pass their arguments on.
bool RecognizeHouseNumberRule716(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  return RecognizeUnitNumber(UnitForm::kSlashLetteredRange, segment, workspace, parser, passValue);
}

bool BuildHouseNumberRule716(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet* results, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState&) {
  // The builder's success or failure is returned unchanged, and the cast needs a token that is
  // truly a HouseNumberValue.
  return BuildUnitNumber(UnitForm::kSlashLetteredRange, segment, static_cast<HouseNumberValue&>(value),
                         results, workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 716) = {
    3, GrammarRule::kNoLimit, 1, 5, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule716,
    &BuildHouseNumberRule716};

}  // namespace QV

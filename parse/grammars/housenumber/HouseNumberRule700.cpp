// New Zealand street number: a unit, a slash and a number or range ("12/345", "12/34-36").
#include "parse/grammars/housenumber/UnitNumberForms.h"

namespace QV {

namespace {

// The slash form covers a plain number and a range after the slash, so one rule serves both and
// the shared code tells them apart. The hooks themselves look at no unit of the segment.
bool RecognizeHouseNumberRule700(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  return RecognizeUnitNumber(UnitForm::kSlashNumber, segment, workspace, parser, passValue);
}

bool BuildHouseNumberRule700(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet* results, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState&) {
  // The result set is handed on without a null check here, and the token is cast unchecked, so it
  // must be a HouseNumberValue.
  return BuildUnitNumber(UnitForm::kSlashNumber, segment, static_cast<HouseNumberValue&>(value),
                         results, workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 700) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule700,
    &BuildHouseNumberRule700};

}  // namespace QV

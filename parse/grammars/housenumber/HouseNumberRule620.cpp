// Australian street number: marker words and a lettered range ("UNIT 12A-14B").
#include "parse/grammars/housenumber/UnitNumberForms.h"

namespace QV {

namespace {

// Marker words and lettered range are handled in one form value, so the shared code sees the whole
// segment at once and nothing is split off here. Recognition passes on passValue; building passes
// the result set instead.
bool RecognizeHouseNumberRule620(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  return RecognizeUnitNumber(UnitForm::kMarkerLetteredRange, segment, workspace, parser, passValue);
}

bool BuildHouseNumberRule620(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet* results, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState&) {
  // Form and recognizer belong together: changing the constant in one hook alone would build from
  // a shape that was never matched.
  return BuildUnitNumber(UnitForm::kMarkerLetteredRange, segment, static_cast<HouseNumberValue&>(value),
                         results, workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 620) = {
    4, GrammarRule::kNoLimit, 2, 5, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule620,
    &BuildHouseNumberRule620};

}  // namespace QV

// A New Zealand unit, a slash and a number with a one-letter suffix
// ("2/14A").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "parse/grammars/housenumber/UnitNumberForms.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule83(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  // The form passed here must be the one passed in the build below; with two different forms the
  // build would split the text by a shape that was not tested.
  return RecognizeUnitNumber(UnitForm::kSlashGluedLetter, segment, workspace, parser, passValue);
}

bool BuildHouseNumberRule83(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&) {
  // The cast is unchecked and relies on the rule standing in HouseNumberGrammar, whose builds fill
  // a HouseNumberValue.
  return BuildUnitNumber(UnitForm::kSlashGluedLetter, segment,
                         static_cast<HouseNumberValue&>(value), results, workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 83) = {
    1, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule83,
    &BuildHouseNumberRule83};

}  // namespace QV

// A number with an optional sign and a one-letter suffix glued or hyphenated ("12A", "12-A");
// the twin of rule 7 with stricter separators.
#include "parse/grammars/housenumber/SignedNumberForm.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule1(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  return RecognizeSignedNumber(SignedNumberTwin::kStrict, segment, workspace, parser, passValue);
}

bool BuildHouseNumberRule1(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&) {
  return BuildSignedNumber(SignedNumberTwin::kStrict, segment,
                           static_cast<HouseNumberValue&>(value),
                           workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 1) = {
    1, 10, 1, 2, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule1, &BuildHouseNumberRule1};

}  // namespace QV

// A number with an optional sign (also a leading "N") and a one- or
// two-letter suffix ("12", "# 12", "12 B"): the house-number rule of most
// countries.
#include "parse/grammars/housenumber/SignedNumberForm.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule7(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  return RecognizeSignedNumber(SignedNumberTwin::kGeneral, segment, workspace, parser, passValue);
}

bool BuildHouseNumberRule7(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&) {
  return BuildSignedNumber(SignedNumberTwin::kGeneral, segment,
                           static_cast<HouseNumberValue&>(value),
                           workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 7) = {
    1, 18, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule7, &BuildHouseNumberRule7};

}  // namespace QV

// A contact word opening the line and a name that is no organisation, no
// building at its end ("MR SMITH").
#include "parse/grammars/contact/ContactMarkerRules.h"

namespace QV {

namespace {

bool RecognizeContactRule4(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&, std::uint32_t passValue) {
  return RecognizeContactMarker(ContactMarkerForm::kWordNoBuilding, segment, workspace, parser, passValue);
}

bool BuildContactRule4(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  return BuildContactMarker(ContactMarkerForm::kWordNoBuilding, segment, static_cast<ContactValue&>(value),
                            workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ContactGrammar, 4) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeContactRule4,
    &BuildContactRule4};

}  // namespace QV

// A care-of marker and a contact word opening the line ("C/O MR SMITH"),
// no building at its end.
#include "parse/grammars/contact/ContactMarkerRules.h"

namespace QV {

namespace {

bool RecognizeContactRule5(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&, std::uint32_t passValue) {
  return RecognizeContactMarker(ContactMarkerForm::kCareOfAndWordNoBuilding, segment, workspace, parser, passValue);
}

bool BuildContactRule5(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  return BuildContactMarker(ContactMarkerForm::kCareOfAndWordNoBuilding, segment, static_cast<ContactValue&>(value),
                            workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ContactGrammar, 5) = {
    2, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeContactRule5,
    &BuildContactRule5};

}  // namespace QV

// A care-of marker and a name that is no organisation ("C/O JOHN
// SMITH"), no building at its end.
#include "parse/grammars/contact/ContactMarkerRules.h"

namespace QV {

namespace {

bool RecognizeContactRule606(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&, std::uint32_t passValue) {
  return RecognizeContactMarker(ContactMarkerForm::kCareOfNoOrganisation, segment, workspace, parser, passValue);
}

bool BuildContactRule606(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  return BuildContactMarker(ContactMarkerForm::kCareOfNoOrganisation, segment, static_cast<ContactValue&>(value),
                            workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ContactGrammar, 606) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeContactRule606,
    &BuildContactRule606};

}  // namespace QV

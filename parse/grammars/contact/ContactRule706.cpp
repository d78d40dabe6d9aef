// A care-of marker and a name that is no organisation (certified lists).
#include "parse/grammars/contact/ContactMarkerRules.h"

namespace QV {

namespace {

// Shares its form with rule 606, so both rules accept through the same marker code and differ only
// in their registration.
bool RecognizeContactRule706(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&, std::uint32_t passValue) {
  return RecognizeContactMarker(ContactMarkerForm::kCareOfNoOrganisation, segment, workspace, parser, passValue);
}

bool BuildContactRule706(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  // Builds under the form that was recognized; change the two together. The cast is unchecked and
  // needs a ContactValue.
  return BuildContactMarker(ContactMarkerForm::kCareOfNoOrganisation, segment, static_cast<ContactValue&>(value),
                            workspace, parser);
}

}  // namespace

// The figures repeat those of rule 606. The recognizer comes before the builder, as the
// initializer fills the fields by position.
QV_DEFINE_GRAMMAR_RULE(ContactGrammar, 706) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeContactRule706,
    &BuildContactRule706};

}  // namespace QV

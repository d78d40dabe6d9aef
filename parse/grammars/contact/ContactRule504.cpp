// A contact word opening the line (certified lists).
#include "parse/grammars/contact/ContactMarkerRules.h"

namespace QV {

namespace {

// This form asks for the contact word; the check that the rest is no organisation belongs to the
// form of rule 704.
bool RecognizeContactRule504(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&, std::uint32_t passValue) {
  return RecognizeContactMarker(ContactMarkerForm::kWordOnly, segment, workspace, parser, passValue);
}

// Keep the form equal to the recogniser's when changing either.
bool BuildContactRule504(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  return BuildContactMarker(ContactMarkerForm::kWordOnly, segment, static_cast<ContactValue&>(value),
                            workspace, parser);
}

}  // namespace

// Same values as rule 4, so the form is what tells them apart.
QV_DEFINE_GRAMMAR_RULE(ContactGrammar, 504) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeContactRule504,
    &BuildContactRule504};

}  // namespace QV

// A contact word and a rest that is no organisation (certified lists).
#include "parse/grammars/contact/ContactMarkerRules.h"

namespace QV {

namespace {

// Uses the same form as rule 604, so a change to how RecognizeContactMarker treats that form
// reaches both rules.
bool RecognizeContactRule704(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&, std::uint32_t passValue) {
  return RecognizeContactMarker(ContactMarkerForm::kWordNoOrganisation, segment, workspace, parser, passValue);
}

bool BuildContactRule704(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  // Recognizer and builder have to name the same form. The cast relies on the value being a
  // ContactValue, which nothing checks at run time.
  return BuildContactMarker(ContactMarkerForm::kWordNoOrganisation, segment, static_cast<ContactValue&>(value),
                            workspace, parser);
}

}  // namespace

// Apart from the rule number and the function pointers, the figures equal those of rule 604.
QV_DEFINE_GRAMMAR_RULE(ContactGrammar, 704) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeContactRule704,
    &BuildContactRule704};

}  // namespace QV

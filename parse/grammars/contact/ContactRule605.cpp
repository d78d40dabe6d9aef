// A care-of marker and a contact word opening the line (Australia).
#include "parse/grammars/contact/ContactMarkerRules.h"

namespace QV {

namespace {

// Adds no test of its own. The result of RecognizeContactMarker is the rule's result, and the run
// state plays no part.
bool RecognizeContactRule605(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&, std::uint32_t passValue) {
  return RecognizeContactMarker(ContactMarkerForm::kCareOfAndWord, segment, workspace, parser, passValue);
}

bool BuildContactRule605(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  // The cast is unchecked, so the rule has to stay registered with a grammar whose values are
  // ContactValue objects. The form matches the recognizer's.
  return BuildContactMarker(ContactMarkerForm::kCareOfAndWord, segment, static_cast<ContactValue&>(value),
                            workspace, parser);
}

}  // namespace

// The third figure is 3 here, where rules 604 and 606 have 2; the other figures agree with theirs.
QV_DEFINE_GRAMMAR_RULE(ContactGrammar, 605) = {
    2, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeContactRule605,
    &BuildContactRule605};

}  // namespace QV

// A contact word, no organisation, then a given name ("HERR JOHN
// SMITH").
#include "parse/grammars/contact/ContactMarkerRules.h"

namespace QV {

namespace {

// Passes the form without the first-line condition; rule 110 passes its sibling. A change to the
// shared recogniser can therefore affect both.
bool RecognizeContactRule111(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&, std::uint32_t passValue) {
  return RecognizeContactMarker(ContactMarkerForm::kWordAndGivenName, segment, workspace, parser, passValue);
}

// Writes through the caller's value and adds nothing to the result set, whose parameter is unused.
bool BuildContactRule111(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  return BuildContactMarker(ContactMarkerForm::kWordAndGivenName, segment, static_cast<ContactValue&>(value),
                            workspace, parser);
}

}  // namespace

// The initialiser is positional, with the recogniser before the build.
QV_DEFINE_GRAMMAR_RULE(ContactGrammar, 111) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeContactRule111,
    &BuildContactRule111};

}  // namespace QV

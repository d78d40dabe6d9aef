// A number and one title word ("12 DIRECTOR"): a function and a title.
#include "parse/grammars/contact/ContactMarkerRules.h"

namespace QV {

namespace {

// The verdict is that of the shared recogniser; the run state is left out because the marker
// helpers take none.
bool RecognizeContactRule100(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&, std::uint32_t passValue) {
  return RecognizeContactMarker(ContactMarkerForm::kNumberAndTitle, segment, workspace, parser, passValue);
}

// The form must be the one the recogniser used, since it tells the shared build how the line was
// read.
bool BuildContactRule100(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  return BuildContactMarker(ContactMarkerForm::kNumberAndTitle, segment, static_cast<ContactValue&>(value),
                            workspace, parser);
}

}  // namespace

// The sixth value is 1 here and 2 in rule 110, so entries are not interchangeable.
QV_DEFINE_GRAMMAR_RULE(ContactGrammar, 100) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeContactRule100,
    &BuildContactRule100};

}  // namespace QV

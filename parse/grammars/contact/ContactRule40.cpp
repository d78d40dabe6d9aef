// A range that is one contact word ("MR"): a title or a salutation alone.
#include "parse/grammars/contact/ContactMarkerRules.h"

namespace QV {

namespace {

// Covers what the name scan turns down: a line made up of salutations and titles alone is refused
// there.
bool RecognizeContactRule40(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&, std::uint32_t passValue) {
  return RecognizeContactMarker(ContactMarkerForm::kWholeWord, segment, workspace, parser, passValue);
}

// One build serves a title and a salutation alike; the choice is left to the shared code.
bool BuildContactRule40(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  return BuildContactMarker(ContactMarkerForm::kWholeWord, segment, static_cast<ContactValue&>(value),
                            workspace, parser);
}

}  // namespace

// The minimum values are 1, against 2 in rule 504, which fits a single word.
QV_DEFINE_GRAMMAR_RULE(ContactGrammar, 40) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeContactRule40,
    &BuildContactRule40};

}  // namespace QV

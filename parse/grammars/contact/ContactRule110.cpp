// A contact word and a given name on the first input line ("MR JOHN
// SMITH").
#include "parse/grammars/contact/ContactMarkerRules.h"

namespace QV {

namespace {

// Shares its code path with rule 111; the form passed here is what sets the two recognisers apart.
bool RecognizeContactRule110(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&, std::uint32_t passValue) {
  return RecognizeContactMarker(ContactMarkerForm::kWordAndGivenNameFirstLine, segment, workspace, parser, passValue);
}

// The cast has no run-time check, so this build must be given a ContactValue, which holds while it
// is registered under ContactGrammar.
bool BuildContactRule110(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  return BuildContactMarker(ContactMarkerForm::kWordAndGivenNameFirstLine, segment, static_cast<ContactValue&>(value),
                            workspace, parser);
}

}  // namespace

// Matches the entry of rule 111 except for the sixth value, 2 here.
QV_DEFINE_GRAMMAR_RULE(ContactGrammar, 110) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeContactRule110,
    &BuildContactRule110};

}  // namespace QV

// A contact word and a rest that is no organisation (Australia).
#include "parse/grammars/contact/ContactMarkerRules.h"

namespace QV {

namespace {

// Works as a thin adapter: the run state is left unnamed because it isn't needed, and acceptance
// is exactly what RecognizeContactMarker returns for this form.
bool RecognizeContactRule604(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&, std::uint32_t passValue) {
  return RecognizeContactMarker(ContactMarkerForm::kWordNoOrganisation, segment, workspace, parser, passValue);
}

bool BuildContactRule604(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  // The form must stay the one the recognizer passes, or a text accepted under one form would be
  // built under another.
  return BuildContactMarker(ContactMarkerForm::kWordNoOrganisation, segment, static_cast<ContactValue&>(value),
                            workspace, parser);
}

}  // namespace

// These pointers are the way to the two functions, which have internal linkage. The initializer is
// positional, so the order matters.
QV_DEFINE_GRAMMAR_RULE(ContactGrammar, 604) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeContactRule604,
    &BuildContactRule604};

}  // namespace QV

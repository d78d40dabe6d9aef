// A line of plain person names read one unit at a time, without preludes.
#include "parse/grammars/contact/ContactNameScan.h"

namespace QV {

namespace {

// Without preludes, a care-of marker at the front does not refuse the line but counts as a known
// word. Markers are matched one unit at a time.
bool RecognizeContactRule501(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState& state, std::uint32_t passValue) {
  return ScanContactNameLine(segment, workspace, parser, state, passValue,
                             ContactScanForm::kPlain);
}

// Passes the result set on, because a joined line is stored there as two persons.
bool BuildContactRule501(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state) {
  return AssignContactNameParts(segment, static_cast<ContactValue&>(value), results, workspace,
                                parser, state, ContactScanForm::kPlain);
}

}  // namespace

// Same values as rule 1, so the two rules differ in the scan form alone.
QV_DEFINE_GRAMMAR_RULE(ContactGrammar, 501) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_LETTERS, 2,
    &RecognizeContactRule501, &BuildContactRule501};

}  // namespace QV

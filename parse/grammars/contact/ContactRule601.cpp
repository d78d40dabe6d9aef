// A line of plain person names read one unit at a time, a line opening with
// a care-of marker left to other rules.
#include "parse/grammars/contact/ContactNameScan.h"

namespace QV {

namespace {

bool RecognizeContactRule601(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState& state, std::uint32_t passValue) {
  return ScanContactNameLine(segment, workspace, parser, state, passValue,
                             ContactScanForm::kPlainCareOf);
}

bool BuildContactRule601(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state) {
  return AssignContactNameParts(segment, static_cast<ContactValue&>(value), results, workspace,
                                parser, state, ContactScanForm::kPlainCareOf);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ContactGrammar, 601) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_LETTERS, 2,
    &RecognizeContactRule601, &BuildContactRule601};

}  // namespace QV

// A line of plain person names, the full scan: care-of and building
// preludes, contact words of up to four units ("JOHN SMITH", "MR JOHN
// SMITH AND MARY SMITH").
#include "parse/grammars/contact/ContactNameScan.h"

namespace QV {

namespace {

bool RecognizeContactRule1(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState& state, std::uint32_t passValue) {
  return ScanContactNameLine(segment, workspace, parser, state, passValue,
                             ContactScanForm::kFull);
}

bool BuildContactRule1(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state) {
  return AssignContactNameParts(segment, static_cast<ContactValue&>(value), results, workspace,
                                parser, state, ContactScanForm::kFull);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ContactGrammar, 1) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_LETTERS, 2,
    &RecognizeContactRule1, &BuildContactRule1};

}  // namespace QV

// A line of plain person names read one unit at a time, a line opening with
// a care-of marker left to other rules (certified lists).
#include "parse/grammars/contact/ContactNameScan.h"

namespace QV {

namespace {

bool RecognizeContactRule701(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState& state, std::uint32_t passValue) {
  return ScanContactNameLine(segment, workspace, parser, state, passValue,
                             ContactScanForm::kPlainCareOf);
}

bool BuildContactRule701(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state) {
  return AssignContactNameParts(segment, static_cast<ContactValue&>(value), results, workspace,
                                parser, state, ContactScanForm::kPlainCareOf);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ContactGrammar, 701) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_LETTERS, 2,
    &RecognizeContactRule701, &BuildContactRule701};

}  // namespace QV

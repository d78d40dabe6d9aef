// OrganizationRuleSupport: what the organisation rules share: the value's
// texts, the cuts of an organisation word (a dictionary word of class
// 0x100) at the back or the front of a range, the marks of a success, and
// the build forms several rules use.
//
//     TextSegment rest(segment);
//     const TextSegment word = TakeOrganisationSuffix(rest, workspace, parser);  // "LTD"
//
// Thread-safety: stateless; works on the caller's copies only.
#ifndef QV_PARSE_GRAMMARS_ORGANIZATION_ORGANIZATIONRULESUPPORT_H
#define QV_PARSE_GRAMMARS_ORGANIZATION_ORGANIZATIONRULESUPPORT_H

#include <cstdint>

#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"

namespace QV {

inline UniString& OrganizationName(OrganizationValue& v) { return v.Text1(); }
inline UniString& OrganizationDescriptor(OrganizationValue& v) { return v.Text2(); }
inline UniString& OrganizationWord(OrganizationValue& v) { return v.Text3(); }
inline UniString& OrganizationDepartment(OrganizationValue& v) { return v.Text4(); }

// The texts of the organisation values are taken as written.
constexpr ElementHintMask kTextAsWritten = 0x20000;

// The longest run of units at the back (front) whose whole text is an
// organisation word, cut off `rest`; empty when none.
TextSegment TakeOrganisationSuffix(TextSegment& rest, ParseWorkspace* workspace,
                                   GeneralParser& parser);
TextSegment TakeOrganisationPrefix(TextSegment& rest, ParseWorkspace* workspace,
                                   GeneralParser& parser);

// The segment has characters.
bool HasText(const TokenRange& piece);

// Hint word |= hints, weight := 1, score 100 (pass 2: `pass2`).
void MarkOrganization(TextSegment& segment, std::uint32_t passValue, ElementHintMask hints,
                      std::int32_t pass2);

// An organisation word at the end with a name before it; 45 in pass 2 when
// the word is also a street keyword or a building word, else 60.
bool RecogniseOrganisationSuffix(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState& state,
                                 std::uint32_t passValue);
// A care-of marker, then an organisation word at the front and a name.
bool RecogniseCareOfOrganisationPrefix(TextSegment& segment, ParseWorkspace* workspace,
                                       GeneralParser& parser, GrammarRunState& state,
                                       std::uint32_t passValue);

// name := the whole text.
bool BuildOrganisationName(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                           GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&);
// name := the text before the organisation word at the end, word := it.
bool BuildNameAndOrganisationWord(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                                  GrammarResultSet*, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&);
// descriptor := the organisation word at the front, name := the rest.
bool BuildNameAndDescriptorPrefix(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                                  GrammarResultSet*, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&);
// A department word of the country opens the match text.
bool RecogniseDepartmentWord(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState& state,
                             std::uint32_t passValue);
// The key of keyword table 15 (the span's text and the country) is known.
bool RecogniseOrganisationNameKey(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState& state,
                                  std::uint32_t passValue);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_ORGANIZATION_ORGANIZATIONRULESUPPORT_H

// DepartmentRuleSupport: the department rules (a division or office of the
// addressee, "SALES DEPARTMENT"): the dictionary's department words (class
// 0x200) as the whole range, as a run of units at its front or back, or as
// one to three leading or one to five trailing words; the shared build.
//
// Thread-safety: stateless; works on the caller's copies only.
#ifndef QV_PARSE_GRAMMARS_DEPARTMENT_DEPARTMENTRULESUPPORT_H
#define QV_PARSE_GRAMMARS_DEPARTMENT_DEPARTMENTRULESUPPORT_H

#include <cstdint>

#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"

namespace QV {

// The whole match text is a department word (rule 1); no score is set.
bool RecogniseDepartmentWordMatch(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState& state,
                                  std::uint32_t passValue);
// A department run of units at the front with something after it.
bool RecogniseDepartmentPrefix(TextSegment& segment, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState& state,
                               std::uint32_t passValue);
// A department run of units at the back with something before it.
bool RecogniseDepartmentSuffix(TextSegment& segment, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState& state,
                               std::uint32_t passValue);
// The department text := the range's text in its look-up form.
bool BuildDepartmentText(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&);

// The longest run of units at the front (back) that is one department
// word, cut off `rest`.
TextSegment TakeDepartmentPrefix(TextSegment& rest, ParseWorkspace* workspace,
                                 GeneralParser& parser);
TextSegment TakeDepartmentSuffix(TextSegment& rest, ParseWorkspace* workspace,
                                 GeneralParser& parser);
// R_DEP, weight := 1, score (0, pass2).
void MarkDepartment(TextSegment& segment, std::uint32_t passValue, std::int32_t pass2);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_DEPARTMENT_DEPARTMENTRULESUPPORT_H

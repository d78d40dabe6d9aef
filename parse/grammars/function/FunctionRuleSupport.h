// FunctionRuleSupport: the function rules (a recipient's function such as
// "MANAGER"): the whole range is one dictionary word of the function class
// (0x40) for the parse country; the text becomes the value's function text.
//
// Thread-safety: stateless; works on the caller's segment only.
#ifndef QV_PARSE_GRAMMARS_FUNCTION_FUNCTIONRULESUPPORT_H
#define QV_PARSE_GRAMMARS_FUNCTION_FUNCTIONRULESUPPORT_H

#include <cstdint>

#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"

namespace QV {

// R_FCT ORed in, weight := 1; the score is left as it was.
bool RecogniseFunctionWord(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                           GrammarRunState& state, std::uint32_t passValue);
// The function text := the range's text in its look-up form.
bool BuildFunctionText(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                       GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FUNCTION_FUNCTIONRULESUPPORT_H

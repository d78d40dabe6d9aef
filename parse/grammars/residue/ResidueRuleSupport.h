// ResidueRuleSupport: what the residue rules share: the lexicon residue-word
// test, the marks of a success and the build of the residue text.
//
// Thread-safety: stateless; works on the caller's segment only.
#ifndef QV_PARSE_GRAMMARS_RESIDUE_RESIDUERULESUPPORT_H
#define QV_PARSE_GRAMMARS_RESIDUE_RESIDUERULESUPPORT_H

#include <cstdint>

#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"

namespace QV {

// The whole segment is one dictionary word marked as residue (class
// 0x800000); marks X_RES, weight 1, 100 (60 in pass 2).
bool RecognizeResidueWord(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState& state, std::uint32_t passValue);
// Success of a residue rule.
void MarkResidue(TextSegment& segment, std::uint32_t passValue);
// The residue text (list 1) := the range's text.
bool BuildResidueText(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_RESIDUE_RESIDUERULESUPPORT_H

// LetteredBlockSupport: what the lettered block rules share (a single
// block letter with a building word and numbers, "A BLOK", "A 12 BLOK"):
// the recognition of a letter, all-digit tokens and a trailing building
// word, and the build that keeps the whole line as the building's name.
//
// Pure functions over the caller's ranges; safe from every thread.
#ifndef QV_PARSE_GRAMMARS_BUILDING_LETTEREDBLOCKSUPPORT_H
#define QV_PARSE_GRAMMARS_BUILDING_LETTEREDBLOCKSUPPORT_H

#include <cstdint>

#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"

namespace QV {

class GeneralParser;
class ParseWorkspace;

// A range of exactly `tokens` tokens: a single letter, then all-digit
// tokens, then one building word that ends the range and leaves exactly
// tokens - 1 tokens before it. Marks D_BLDG, weight 1, score (90, 60).
bool RecognizeLetterNumbersBuildingWord(TextSegment& segment, ParseWorkspace* workspace,
                                        GeneralParser& parser, std::uint32_t passValue,
                                        std::uint64_t tokens);

// Build: the building's name is the text of the whole range.
bool BuildLetteredBlockName(TextSegment& segment, ParseToken& value, GrammarBuildContext* context,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState& state);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_BUILDING_LETTEREDBLOCKSUPPORT_H

// BuildingWordCuts: the cuts of a line at its building word that the
// building-word rules with numbers and designators share: the first
// building word of a range (with the name before it and the rest after
// it) and the building-word runs at either end.
//
// Thread-safety: stateless; works on the caller's parse only.
#ifndef QV_PARSE_GRAMMARS_BUILDING_BUILDINGWORDCUTS_H
#define QV_PARSE_GRAMMARS_BUILDING_BUILDINGWORDCUTS_H

#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/TokenRange.h"

namespace QV {

// A line cut at its first building word: the tokens before it, the word
// (at most three tokens) and the tokens after it.
struct BuildingWordCut {
  TokenRange name, word, rest;
};

// The first building word of the range: the shortest head of the range
// whose longest building-word suffix (at most three tokens) is not empty
// gives the word. False when the range holds none.
bool FindFirstBuildingWord(const TokenRange& range, BuildingWordCut& cut,
                           ParseWorkspace* workspace, GeneralParser& parser);
// The longest building-word run at the end (front) of `rest`, of at most
// `maxTokens` tokens (0: any), cut off it.
TokenRange TakeBuildingWordSuffix(TokenRange& rest, std::uint64_t maxTokens,
                                  ParseWorkspace* workspace, GeneralParser& parser);
TokenRange TakeBuildingWordPrefix(TokenRange& rest, std::uint64_t maxTokens,
                                  ParseWorkspace* workspace, GeneralParser& parser);
// The range holds a word of one of the lexicon classes.
bool HoldsLexiconClass(const TokenRange& range, std::uint32_t classMask);

// Build of a name, a building word, an optional number sign and a number
// ("SUNRISE TOWER #2"): the sign and the number into the number, the word
// into the post-descriptor, the rest into the name; the number-after-word
// mark.
bool BuildNameWordAndNumber(TextSegment& segment, ParseToken& value, GrammarBuildContext* context,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState& state);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_BUILDING_BUILDINGWORDCUTS_H

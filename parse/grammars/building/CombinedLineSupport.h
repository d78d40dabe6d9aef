// CombinedLineSupport: what the building rules that read a line as a
// building beside other elements share: the cuts by a nested grammar
// (filled in place, so the part keeps the hints and weight the grammar
// gave it), the marks that join the parts' hints, and the hand-on of a
// part at a building level.
//
// Thread-safety: stateless; works on the caller's parse only.
#ifndef QV_PARSE_GRAMMARS_BUILDING_COMBINEDLINESUPPORT_H
#define QV_PARSE_GRAMMARS_BUILDING_COMBINEDLINESUPPORT_H

#include <cstdint>
#include <initializer_list>

#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"

namespace QV {

// The longest prefix (suffix) of grammar g under the pass flags, cut from
// `source` into `part`; `part` holds no unit when nothing matched.
void TakeGrammarPrefix(TextSegment& source, TextSegment& part, std::int32_t g,
                       std::uint32_t passFlags, bool acceptAny = true);
void TakeGrammarSuffix(TextSegment& source, TextSegment& part, std::int32_t g,
                       std::uint32_t passFlags, bool acceptAny = true);
// Pass 1, else pass 2, with the first-match flag on.
void TakePrefixInEitherPass(TextSegment& source, TextSegment& part, std::int32_t g);
void TakeSuffixInEitherPass(TextSegment& source, TextSegment& part, std::int32_t g);
// The shortest prefix (suffix) of grammar g, require and first-match flags
// off.
void TakeShortestGrammarPrefix(TextSegment& source, TextSegment& part, std::int32_t g,
                               std::uint32_t passFlags);
void TakeShortestGrammarSuffix(TextSegment& source, TextSegment& part, std::int32_t g,
                               std::uint32_t passFlags);
// The OR of the hints of the parts and the sum of their weights added to
// the segment; then 100/60.
void MarkChain(TokenRange& segment, std::uint32_t passValue,
               std::initializer_list<const TokenRange*> parts);
// Grammar g reads the whole of a copy of `part`; the copy, with the hints
// the grammar gave it, goes into `match` when given.
bool GrammarReadsWhole(const TokenRange& part, std::int32_t g, std::uint32_t passFlags,
                       bool acceptAny, TextSegment* match = nullptr);
// The OR of the parts' hints and the sum of their weights added to the
// segment; then the score (pass, score, pass-2 score).
void MarkJoinedParts(TokenRange& segment, std::uint32_t passValue, const TokenRange& a,
                     const TokenRange& b, std::int32_t score = 100, std::int32_t pass2Score = 60);
// Appends a building over `part` at the level given; nothing when the list
// is full, the part empty or there is no result set.
void AddBuildingAtLevel(GrammarResultSet* results, const TokenRange& part, std::uint32_t level);
// A building followed by a sub-building over the whole segment (both cuts
// with both passes); with `numberTest`, a building read across a split word
// is refused when the sub-building ends in a unit with a digit. Marks the
// union of the two parts, 100/60.
bool RecognizeBuildingThenUnit(TextSegment& segment, std::uint32_t passValue, bool numberTest);
// Its build: the building and what follows it go on as values of their own.
bool BuildBuildingThenUnit(TextSegment& segment, ParseToken& value, GrammarBuildContext* context,
                           GrammarResultSet* results, ParseWorkspace* workspace,
                           GeneralParser& parser, GrammarRunState& state);
// Grammar g reads a copy of the part in pass 1, else in pass 2; the copy
// with its reading goes into `match`.
bool ReadsInEitherPass(const TextSegment& part, std::int32_t g, TextSegment& match);
// A sub-building followed by a building over the whole segment, cut by
// the longest sub-building prefix, else by the longest building suffix.
// Marks the union of the two parts, 100/60.
bool RecognizeUnitAndBuildingEitherOrder(TextSegment& segment, std::uint32_t passValue);
// Its build for rules 620 and 720: the reading is chosen by the same
// nested test (the building after the sub-building, else the building
// suffix and what stands before it); both parts go on at level 1.
bool BuildUnitAndBuildingEitherOrder(TextSegment& segment, ParseToken& value,
                                     GrammarBuildContext* context, GrammarResultSet* results,
                                     ParseWorkspace* workspace, GeneralParser& parser,
                                     GrammarRunState& state);
// A name before a building word: it holds no digit, does not end in a
// street-type word after another token, and is no building by itself.
bool IsBareBuildingName(const TextSegment& name);
// One of the segment's word units is a building word.
bool HasBuildingWordUnit(const TextSegment& segment);
// The range holds a building word.
bool HasBuildingWord(const TokenRange& range);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_BUILDING_COMBINEDLINESUPPORT_H

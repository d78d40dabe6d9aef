// ElementSplitParts: what the street rules share that split a line into a
// street and values of other elements (a locality, a building, a
// sub-building, a delivery service, a contact or an organisation).
//
//     TextSegment rest(segment);
//     const TextSegment place = CutSuffix(rest, LocalityGrammar, 1, false, true);
//     AddStreetWithLevel(results, rest, 1);
//     AddLocalityWithLevel(results, place, 2, C_LO2);
//
// The cuts remove their match from the segment or range given and answer
// it (empty when nothing matched). Thread-safety: stateless.
#ifndef QV_PARSE_GRAMMARS_STREET_ELEMENTSPLITPARTS_H
#define QV_PARSE_GRAMMARS_STREET_ELEMENTSPLITPARTS_H

#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"

namespace QV {

// The longest prefix (suffix) of grammar g under `passFlags` taken off
// `rest`, stepping in word units.
TextSegment CutPrefix(TextSegment& rest, std::int32_t g, std::uint32_t passFlags, bool require,
                      bool firstMatch);
TextSegment CutSuffix(TextSegment& rest, std::int32_t g, std::uint32_t passFlags, bool require,
                      bool firstMatch);
// The same stepping over the tokens of a plain range.
TokenRange CutPrefix(TokenRange& rest, std::int32_t g, std::uint32_t passFlags, bool require,
                     bool firstMatch);
TokenRange CutSuffix(TokenRange& rest, std::int32_t g, std::uint32_t passFlags, bool require,
                     bool firstMatch);
// The shortest prefix (suffix) of grammar g under `passFlags`, no allowed
// cut required.
TextSegment CutShortestPrefix(TextSegment& rest, std::int32_t g, std::uint32_t passFlags,
                              bool firstMatch);
TextSegment CutShortestSuffix(TextSegment& rest, std::int32_t g, std::uint32_t passFlags,
                              bool firstMatch);
// The longest street prefix (pass flags given, first match) of a plain
// range, as a segment, removed from it.
TextSegment CutStreetPrefixSegment(TokenRange& rest, std::uint32_t passFlags);
// The first cut under pass 1; when it finds nothing, under pass 2.
TextSegment CutPrefixEitherPass(TextSegment& rest, std::int32_t g, bool require, bool firstMatch);
TextSegment CutSuffixEitherPass(TextSegment& rest, std::int32_t g, bool require, bool firstMatch);
TextSegment CutShortestPrefixEitherPass(TextSegment& rest, std::int32_t g, bool firstMatch);
TextSegment CutShortestSuffixEitherPass(TextSegment& rest, std::int32_t g, bool firstMatch);

// The split of a line at its first hyphen ("4-MAIN STREET"): the unit up
// to it and the street after it, when the street grammar reads the street
// (pass 1) and the sub-building grammar the unit. False when there is no
// hyphen or either refuses; a later hyphen is never tried.
bool SplitUnitAtFirstHyphen(const TextSegment& segment, TextSegment& unit, TextSegment& street);
// The sub-building at the front of `rest` (pass 1, else pass 2; an allowed
// cut required), removed.
TextSegment CutLeadingUnit(TextSegment& rest);
// True when `rest` reads as a street (either pass; `street` then holds the
// reading), holds no word of another element's classes and does not read as
// a sub-building itself.
bool ReadsAsStreetOnly(const TextSegment& rest, TextSegment& street);

// A contact name followed by a street ("JOHN SMITH MAIN STREET"): the
// longest street tail (pass 1) and, before it, a contact (either pass)
// covering all the rest. False when a part is missing or words are left.
bool SplitContactAndStreet(const TextSegment& segment, TextSegment& contact, TextSegment& street);
// Appends everything before the longest street tail (pass 1) as a contact
// and the street with level 1.
void AddContactAndStreet(GrammarResultSet* results, const TextSegment& segment);

// A line cut at its first street keyword: the units before it, the
// keyword (the longest run at the leftmost start) and the units after it;
// all empty when the line holds no keyword.
struct KeywordSplit {
  TextSegment name, keyword, rest;
};
KeywordSplit SplitAtFirstKeyword(const TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser);

// The recognise and build of a delivery-service phrase followed by a street
// ("RMB 12 MAIN ROAD"; rules 55 and 734): the street is the shortest tail
// the street grammar reads (pass 1), the whole part before it must read as
// a delivery service. The build hands both parts to the result set (level
// 1) and leaves the rule's own street value empty.
bool RecognizeServiceThenStreet(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState& state,
                                std::uint32_t passValue);
bool BuildServiceThenStreet(TextSegment& segment, ParseToken& value,
                            GrammarBuildContext* context, GrammarResultSet* results,
                            ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState& state);

// The recognise and build of an organisation followed by a street ("ACME
// LTD 12 QUEEN STREET"; rules 640 and 740): the organisation is the longest
// head the organisation grammar reads (either pass), the street the longest
// tail the street grammar reads (pass 1), and they must meet. The build
// hands the organisation and the rest (level 1) to the result set.
bool RecognizeOrganisationThenStreet(TextSegment& segment, ParseWorkspace* workspace,
                                     GeneralParser& parser, GrammarRunState& state,
                                     std::uint32_t passValue);
bool BuildOrganisationThenStreet(TextSegment& segment, ParseToken& value,
                                 GrammarBuildContext* context, GrammarResultSet* results,
                                 ParseWorkspace* workspace, GeneralParser& parser,
                                 GrammarRunState& state);
// The organisation cut of those rules, taken off the front of `rest`.
TextSegment CutLeadingOrganisation(TextSegment& rest);

// A street followed by a delivery-service phrase ("MAIN STREET PO BOX 5";
// rules 435, 635, 735): the phrase is the longest tail the delivery-service
// grammar reads under `passFlags`, removed from `rest`.
TextSegment CutTrailingService(TextSegment& rest, std::uint32_t passFlags);
// Their build: the phrase with level `level`, then the rest as a street of
// level 1.
void AddServiceAfterStreet(GrammarResultSet* results, const TextSegment& segment,
                           std::uint32_t passFlags, std::uint32_t level);
// The recognise of rules 635 and 735 (both passes for the phrase, the rest
// read whole by the street grammar); `refusesService`, when given, refuses
// some phrases first. Their build (phrase level 1).
using ServiceRefusal = bool (*)(const TextSegment& service, ParseWorkspace* workspace,
                                GeneralParser& parser);
bool RecognizeStreetThenService(TextSegment& segment, std::uint32_t passValue,
                                ServiceRefusal refusesService, ParseWorkspace* workspace,
                                GeneralParser& parser);
bool BuildStreetThenService(TextSegment& segment, ParseToken& value,
                            GrammarBuildContext* context, GrammarResultSet* results,
                            ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState& state);

// A street followed by a sub-building (rules 252, 731): the unit is the
// longest tail of either pass (an allowed cut required), removed from
// `rest`. The build hands the unit (level 1) and the rest (a street of level
// 1) to the result set.
TextSegment CutTrailingUnit(TextSegment& rest);
bool BuildStreetThenUnit(TextSegment& segment, ParseToken& value, GrammarBuildContext* context,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState& state);

// The street tail of `rest` (pass 1, else pass 2), removed; `score` becomes
// 100, or `secondPassScore` when only the second pass reads it.
TextSegment CutStreetSuffixScored(TextSegment& rest, std::int32_t secondPassScore,
                                  std::int32_t& score);

// True when `street` reads as a street (both passes, first match), tested
// without its last word when that holds a digit ("MAIN STREET 7"); `reading`
// receives the part tested with the street grammar's reading.
bool ReadsAsStreetBeforeNumberWord(const TextSegment& street, TextSegment& reading);

// True when the range's first token came from the input's locality-side
// entries (origin flags exactly 1 or 4).
bool StartsInLocalityInput(const TokenRange& range);

// True when the range holds a dictionary word of the sub-building (0x4000),
// building (0x2000) or post-box (0x400) classes: words that a street's
// middle part may not hold.
bool HoldsUnitBuildingOrBoxWord(const TokenRange& range);

// True when the range's text is one of the name particles ("DE", "LA", ...).
bool IsParticleRange(const TokenRange& range, ParseWorkspace* workspace, GeneralParser& parser);

// True when the segment's last word unit is a name particle.
bool EndsInNameParticle(const TextSegment& segment, ParseWorkspace* workspace,
                        GeneralParser& parser);

// Appends a locality value over `part` with level `level` and, while its
// hint mask is still 0, the hint `hint` (none when 0); nothing under the
// result set's usual conditions.
LocalityToken* AddLocalityWithLevel(GrammarResultSet* results, const TokenRange& part,
                                    std::uint32_t level, ElementHintMask hint);
// True when the segment's last word unit is a name particle.
bool EndsInNameParticle(const TextSegment& segment, ParseWorkspace* workspace,
                        GeneralParser& parser);

// Appends a locality value whose level follows the first span attribute of
// `part` that holds: dependent-locality name (level 2, C_LO2), district
// prefix (4, C_LO3), locality name (1, C_LO1); none of them: no level and no
// hint.
LocalityToken* AddLocalityBySpan(GrammarResultSet* results, const TextSegment& part);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_STREET_ELEMENTSPLITPARTS_H

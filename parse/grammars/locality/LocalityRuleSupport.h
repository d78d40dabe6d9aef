// LocalityRuleSupport: what the locality rules share: the accept mark, the
// end test for postal codes, the three name tests of the keyword tables,
// the lexicon word tests of locality designators, the level a build derives
// from a recorded hint mask, and the child values a build hands on.
//
//     if (HasPostalCodeAtAnEnd(segment)) return false;
//     if (!IsKnownLocalityName(text, country)) return false;
//     MarkLocality(segment, C_LO1, passValue);      // hint, weight 1, 100/60
//
// Thread-safety: constant data and the caller's segment and values only.
#ifndef QV_PARSE_GRAMMARS_LOCALITY_LOCALITYRULESUPPORT_H
#define QV_PARSE_GRAMMARS_LOCALITY_LOCALITYRULESUPPORT_H

#include <cstdint>

#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "text/UniString.h"

namespace QV {

class GeneralParser;

// Nested grammars run by the locality rules under both passes.
constexpr std::uint32_t kLocalityBothPasses = 3;
// No bound on the units a combinator may take.
constexpr std::uint64_t kLocalityAnyUnits = 0;
// The level of a child value whose part has none of its own.
constexpr std::uint32_t kLocalityNoLevel = 0x80000000u;

// ORs `hints` into the segment, sets its weight to 1 and scores 100 in
// pass 1, 60 in pass 2.
void MarkLocality(TextSegment& segment, ElementHintMask hints, std::uint32_t passValue);
// ORs `hints` into the segment, adds weight 2 and scores 100 / 60.
void MarkLocalityWeighted(TextSegment& segment, ElementHintMask hints, std::uint32_t passValue);

// True when the postal-code grammar (pass 1, first match) takes a prefix,
// or else a suffix, of the segment. `prefixOnly` skips the suffix.
bool HasPostalCodeAtAnEnd(const TextSegment& segment, bool prefixOnly = false);
// True when the postal-code grammar takes a suffix of the segment.
bool HasPostalCodeSuffix(const TextSegment& segment);

// The segment's match text, with the last token's separators when they
// hold a full stop.
UniString MatchTextWithStop(const TextSegment& segment);

// The name tests, each on a copy of `text` for the parse country: a
// locality (keyword table 4), a dependent locality (table 5), a level-3
// name (table 6).
bool IsKnownLocalityName(const UniString& text, std::int32_t country);
bool IsKnownDependentLocalityName(const UniString& text, std::int32_t country);
bool IsKnownLevel3Name(const UniString& text, std::int32_t country);

// A dictionary word of class 0x20000 whose value has bit 0x100: a
// qualifier that may follow a locality name.
bool IsLocalityQualifierWord(const UniString& word, std::int32_t country);
// The same for the whole segment (a token test for the combinators).
bool IsLocalityQualifierToken(const TextSegment& s, const ParseWorkspace* settings,
                              GeneralParser* parser);
// A dictionary word of class 0x20000 whose value has bit 0x200000: a
// locality-type word that may open a locality name.
bool IsLocalityTypeWord(const UniString& word, std::int32_t country);

// The level bit of the first of `order`'s hints present in `mask`; the
// default level when the mask is empty; 0 when none is present.
std::uint32_t LevelFromHintMask(ElementHintMask mask, const ElementHintMask (&order)[6],
                                std::uint32_t defaultLevel);
// The level bit of a locality hint (C_LO1 -> 1 .. C_LO6 -> 0x20); 0 else.
std::uint32_t LevelOfLocalityHint(ElementHintMask hint);

// Adds a locality over `part` to the result set (while it holds fewer than
// six): hint mask `hint` when it has none, level `level`, both attributes
// 0. Nothing for an empty part or no result set.
LocalityToken* AddLocalityChild(GrammarResultSet* results, const TokenRange& part,
                                ElementHintMask hint, std::uint32_t level);
// Adds a range-only residue over `part` (while the list holds fewer than
// six).
ResidueToken* AddResidueChild(GrammarResultSet* results, const TokenRange& part);

// The build of the rules that read two localities in one segment: the
// longest locality prefix becomes the value (level `firstLevel`), the rest
// a child value (hint `secondHint`, level `secondLevel`).
bool BuildTwoLocalities(TextSegment& segment, LocalityValue& value, GrammarResultSet* results,
                        std::uint32_t firstLevel, ElementHintMask secondHint,
                        std::uint32_t secondLevel);

// The locality text of a build: the segment's text (flags 0).
void AssignLocalityName(LocalityValue& value, const TokenRange& range);

// The orders in which the builds read a recorded hint mask.
inline constexpr ElementHintMask kLocalityFirstOrder[6] = {C_LO1, C_LO2, C_LO3,
                                                           C_LO4, C_LO5, C_LO6};
inline constexpr ElementHintMask kDependentFirstOrder[6] = {C_LO2, C_LO3, C_LO4,
                                                            C_LO5, C_LO6, C_LO1};
inline constexpr ElementHintMask kLevel3FirstOrder[6] = {C_LO3, C_LO4, C_LO5,
                                                         C_LO6, C_LO1, C_LO2};
// The name is the segment's text; the level of the first hint of `order`
// in the value's recorded mask is ORed in (`defaultLevel` for an empty
// mask).
void BuildLocalityFromHints(const TextSegment& segment, LocalityValue& value,
                            const ElementHintMask (&order)[6], std::uint32_t defaultLevel);

// The test of the alternate rule lists: with the standard lists (parser
// variant not 0) always true; otherwise the segment's first token must
// come from an origin above 4 (a separately supplied element).
bool PassesOriginTest(const TextSegment& segment, const GeneralParser& parser);

// Which part of a name-qualifier-number segment may hold at most three
// characters when a number is present.
enum class ShortPart { kNumber, kQualifier };
// A known locality name of the first units, then qualifier words (class
// 0x20000, value bit 0x100) and an optional number that `isNumber`
// accepts; with a number, no comma after the qualifier and the `shortPart`
// of at most 3 characters; nothing may be left.
bool ReadsAsLocalityQualifierNumber(TextSegment& segment, SegmentPredicate isNumber,
                                    ShortPart shortPart, ParseWorkspace* workspace,
                                    GeneralParser& parser);
// The most units from the front that form a known locality name (0 when
// none): the name, then the rest as the qualifier text, level 1.
void BuildLocalityAndQualifier(const TextSegment& segment, LocalityValue& value,
                               std::int32_t country);

// At most three characters, a letter and no digit: a post-district
// letter code or a short word after a qualifier.
bool IsShortLetterWord(const UniString& word);

// A text of the form "NAME CODE" without its last word (`text` holds the
// words before it): a leading locality-type word is dropped, then the
// country's code appended and the key folded as the keyword tables hold
// it; true when table 4 knows it. A key that the filter leaves blank is
// refused, or with `keepUnfiltered` looked up as it was before the filter.
bool IsKnownNameKey(UniString text, std::int32_t country, bool keepUnfiltered);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_LOCALITY_LOCALITYRULESUPPORT_H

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
#include "parse/GrammarRule.h"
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

// The most leading units whose text is a known locality name (every
// length is tried); 0 for none.
std::uint64_t LongestLeadingLocality(const TextSegment& segment, std::int32_t country);
// The separators after the part's last unit are a comma (blanks aside).
bool IsFollowedByComma(const TextSegment& part);
// The test of the French rules of the alternate lists: with the standard
// lists always true; otherwise the segment's first token must come from
// input part 5 (`exactPart`) or a later one.
bool PassesInputPartTest(const TextSegment& segment, const GeneralParser& parser, bool exactPart);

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

// ---- Shared by the compound, designator and country-family rules ----

// ORs `hints` into the segment, adds `weight` and scores 100 / 60.
void AddLocalityHint(TextSegment& segment, ElementHintMask hints, std::int32_t weight,
                     std::uint32_t passValue);

// The longest prefix (suffix) of `rest` that this grammar takes in pass 1,
// stopping at the first accepting rule; it is taken off `rest`.
TextSegment TakeLocalityPrefix(TextSegment& rest);
TextSegment TakeLocalitySuffix(TextSegment& rest);

// How the two localities of one segment are written.
enum class LocalityJoin {
  kAdjacent,  // one after the other
  kSlash,     // a "/" alone after the first
  kVia,       // the word "VIA" between them
};
// A locality-name prefix, the join, then a locality suffix ending the
// segment: a locality name, or with `dependentSecond` a dependent-locality
// name.
bool ReadsAsJoinedLocalities(const TextSegment& segment, LocalityJoin join, bool dependentSecond);
// The build of two localities joined by "VIA": the first is the value at
// level 1, "VIA" a residue child, the second a child (C_LO2, level 2).
bool BuildLocalitiesJoinedByVia(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                                GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&);

// The rule functions of the joined-locality rules, which differ only in
// these constants: ReadsAsJoinedLocalities, then `Hints` added with weight
// 2; the build of BuildTwoLocalities with the given levels and hint.
template <LocalityJoin Join, bool DependentSecond, ElementHintMask Hints>
bool RecognizeJoinedLocalities(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&, std::uint32_t passValue) {
  if (!ReadsAsJoinedLocalities(segment, Join, DependentSecond)) return false;
  MarkLocalityWeighted(segment, Hints, passValue);
  return true;
}
template <std::uint32_t FirstLevel, ElementHintMask SecondHint, std::uint32_t SecondLevel>
bool BuildLocalityAndRest(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                          GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&) {
  return BuildTwoLocalities(segment, static_cast<LocalityValue&>(value), results, FirstLevel,
                            SecondHint, SecondLevel);
}

// A locality name alone: no postal code at either end, no "/" after any
// unit but the last, and the text (with a final full stop) a known
// locality name; sets C_LO1. The build writes the name and no level.
bool RecognizeLocalityNameAlone(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                                GrammarRunState&, std::uint32_t passValue);
bool BuildLocalityNameOnly(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                           GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&);

// A part without digits and without any address word of the lexicon (an
// empty part is plain).
bool IsPlainPart(const TokenRange& part);

// The build that writes the segment's text as the name and sets the level.
template <std::uint32_t Level>
bool BuildNameAtLevel(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  AssignLocalityName(locality, segment);
  locality.Level = Level;
  return true;
}

// The same, the level ORed in.
template <std::uint32_t Level>
bool BuildNameAddingLevel(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                          GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  AssignLocalityName(locality, segment);
  locality.Level |= Level;
  return true;
}

// The parse country is THA and the segment's text holds Thai characters.
bool IsThaiSegment(const TextSegment& segment, const GeneralParser& parser);
// A Thai segment that the Thai keyword table of `Type` holds (1: the
// localities, 2: the dependent localities); sets `Hint`.
bool IsThaiKeywordSegment(const TextSegment& segment, const GeneralParser& parser,
                          std::int32_t type);
template <std::int32_t Type, ElementHintMask Hint>
bool RecognizeThaiKeyword(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!IsThaiKeywordSegment(segment, parser, Type)) return false;
  MarkLocality(segment, Hint, passValue);
  return true;
}

// The two functions of a rule that keeps its place in a list but accepts
// no segment and builds nothing.
inline bool RefuseEverySegment(TextSegment&, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                               std::uint32_t) {
  return false;
}
inline bool BuildNothing(TextSegment&, ParseToken&, GrammarBuildContext*, GrammarResultSet*,
                         ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  return false;
}

// A child of another element list over `part` (while the list has room and
// the part has tokens): level `level`, both attributes 0.
template <typename Token>
Token* AddChildValue(GrammarResultSet* results, ParseValueList<Token> GrammarResultSet::*list,
                     const TokenRange& part, std::uint32_t level) {
  if (results == nullptr) return nullptr;
  Token* child = results->AddValue(results->*list, part);
  if (child == nullptr) return nullptr;
  child->Level = level;
  child->Attribute = 0;
  child->ExtraAttribute = 0;
  return child;
}
// A street child linked to its own position in the street list, level and
// attributes 0.
StreetToken* AddStreetChild(GrammarResultSet* results, const TokenRange& part);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_LOCALITY_LOCALITYRULESUPPORT_H

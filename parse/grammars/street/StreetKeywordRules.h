// StreetKeywordRules: what the street rules built around a street keyword,
// and the rules that split a line into a street and other parts, share:
// the test of a house number given outside the line, the direct hint
// writes, and the pushes of the parts they find into the result set.
//
//     if (IsNumberElsewhere(state) && !StartsInStreetElement(s)) return false;
//     MarkStreetDirect(s, number.GetHintMask() | D_ST, 1, passValue, 90);
//
// Thread-safety: stateless; works on the caller's segment and result set.
#ifndef QV_PARSE_GRAMMARS_STREET_STREETKEYWORDRULES_H
#define QV_PARSE_GRAMMARS_STREET_STREETKEYWORDRULES_H

#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/SubGrammarRuntime.h"
#include "parse/TextSegment.h"

namespace QV {

// Bit of a street value's Attribute: a house number was taken from the end
// of the line (0x40) or from its front (0x80).
constexpr std::int32_t kStreetNumberAtEnd = 0x40;
constexpr std::int32_t kStreetNumberAtFront = 0x80;

// True while the house number of the address was found outside the
// candidate line (the run state's refusal byte 16, which also keeps the
// house-number grammar from accepting anything).
bool IsNumberElsewhere(const GrammarRunState& state);

// True when the segment's first token came from the input's Street element
// alone (origin flags exactly 0x100).
bool StartsInStreetElement(const TextSegment& segment);

// A street keyword with a house number before it (`numberFirst`) or after
// it, the whole line of rules 124 and 125. Cuts the number off the segment
// into `number`; with the number given elsewhere, `number` stays empty and
// the line must come from the Street element instead. True when what is
// left is a street keyword.
bool CutKeywordStreetNumber(TextSegment& segment, TextSegment& number, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState& state, bool numberFirst);

// The build of such a line: pushes the number (unless it was given
// elsewhere) linked to the street and makes the keyword the pre-descriptor.
void BuildKeywordStreetNumber(TextSegment& segment, StreetValue& street,
                              GrammarResultSet* results, GeneralParser& parser,
                              GrammarRunState& state, bool numberFirst);

// Sets the weight to `weight` (assigned, not added).
void SetWeight(TokenRange& range, std::int32_t weight);

// Writes hints directly: ORs `hints` into the segment's hint word, assigns
// `weight` and sets the score with (pass value, score, 60).
void MarkStreetDirect(TextSegment& segment, ElementHintMask hints, std::int32_t weight,
                      std::uint32_t passValue, std::int32_t score);

// The texts of a street value; the parts not given are cleared.
void AssignStreetTexts(StreetValue& street, GeneralParser& parser, const UniString& preDescriptor,
                       const UniString& name, const UniString& postDescriptor);

// Appends a house number over `part` linked to the street whose link word
// is `link` (level 0x80000000, attributes 0). Nothing for an empty part, a
// full list or no result set.
void PushLinkedHouseNumber(GrammarResultSet* results, const TokenRange& part, std::int32_t link);

// Appends a street part whose link word is its position in the street list,
// with the given level word (attributes 0).
void PushStreetPart(GrammarResultSet* results, const TokenRange& part, std::uint32_t level);

// Appends a sub-building part with the given level word (attributes 0).
void PushSubBuildingPart(GrammarResultSet* results, const TokenRange& part, std::uint32_t level);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_STREET_STREETKEYWORDRULES_H

// MarkerUnitSupport: the steps that the French, Canadian, Australian and
// New Zealand sub-building rules (and the shared rules of the 160-260
// range) repeat: the marker, number-sign and ordinal cuts in word units,
// the check on a marker of several units, the marks they set on an
// accepted segment and the text tests of their unit numbers.
//
//     TextSegment rest(segment);
//     TextSegment marker = TakeMarkerPrefix(rest, workspace, parser);
//     if (marker.HasNoUnits() || !PassesLongMarkerCheck(marker)) return false;
//
// Thread-safety: stateless; works on the caller's parse only.
#ifndef QV_PARSE_GRAMMARS_SUBBUILDING_MARKERUNITSUPPORT_H
#define QV_PARSE_GRAMMARS_SUBBUILDING_MARKERUNITSUPPORT_H

#include <cstdint>

#include "parse/ElementHints.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "text/UniString.h"

namespace QV {

// The longest run of house-number marker units at the front (back) of
// `rest`, cut off it; no unit when there is none.
TextSegment TakeMarkerPrefix(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser);
TextSegment TakeMarkerSuffix(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser);
// The same token by token.
TokenRange TakeMarkerTokens(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser);
TokenRange TakeMarkerTokensAtBack(TokenRange& rest, ParseWorkspace* workspace,
                                  GeneralParser& parser);
// A marker of two or more units needs a text of at least five characters.
bool PassesLongMarkerCheck(const TextSegment& marker);
// Drops the leading number signs of `rest`.
void DropNumberSigns(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser);
void DropNumberSignTokens(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser);
// The leading ordinal numbers of `rest`, cut off it.
TextSegment TakeOrdinalPrefix(TextSegment& rest, ParseWorkspace* workspace,
                              GeneralParser& parser);

// The leading marker units of `segment` into `marker`, the rest into
// `rest`; false unless both hold units and the marker passes the long-marker
// check (when `checkLength`).
bool SplitLeadingMarker(const TextSegment& segment, TextSegment& marker, TextSegment& rest,
                        ParseWorkspace* workspace, GeneralParser& parser,
                        bool checkLength = true);
// Two texts with the separator after the first part's last unit between
// them ("2E ETAGE", "APT-UNIT"); an empty part adds nothing.
UniString JoinWithUnitSeparator(const TextSegment& first, const TextSegment& second);

// Exactly two tokens: one letter, then a number holding no "/" or "-"
// ("A 12").
bool IsLetterAndNumberPair(const TokenRange& range);
// Words, marker units and a marked number at the end ("EAST WING APT
// 12"): the number, then the markers before it, are cut off `words`;
// false unless all three hold units.
bool SplitWordsMarkerAndNumber(const TextSegment& segment, TextSegment& words,
                               TextSegment& marker, TextSegment& number,
                               ParseWorkspace* workspace, GeneralParser& parser);

// The segment's hint word gets `hints` and its weight becomes `weight`,
// then the scores (pass, score, pass-2 score).
void SetSubBuildingMark(TokenRange& segment, ElementHintMask hints, std::int32_t weight,
                        std::uint32_t passValue, std::int32_t score = 100,
                        std::int32_t pass2Score = 60);
// A street inside the match: D_ST and D_SBLDG, weight 2, 100/60.
inline void SetStreetAndSubBuildingMark(TokenRange& segment, std::uint32_t passValue) {
  SetSubBuildingMark(segment, D_ST | D_SBLDG, 2, passValue);
}
// The hints of the parts the grammar accepted, ORed, with their weights
// summed, added to the segment; then 100/60.
void AddJointMark(TokenRange& segment, std::uint32_t passValue, const TokenRange& a,
                  const TokenRange& b);

// Digits, after an optional leading "#" ("12", "#12").
bool IsNumberAfterHash(const UniString& text);
// Empty, or blanks only.
bool IsBlankOrEmpty(const UniString& separator);
// One letter, written after nothing but blanks.
bool IsLoneLetterToken(const TokenEntry& token);

// Hand-on parts of a build: a house number, a building (with its level
// word), a residue range. Nothing when the list is full, the part empty
// or there is no result set.
void AddHouseNumberPart(GrammarResultSet* results, const TokenRange& part);
void AddBuildingPart(GrammarResultSet* results, const TokenRange& part,
                     std::uint32_t level = 0x80000000u);
void AddResiduePart(GrammarResultSet* results, const TokenRange& part);

// A word starting with a capital A to Z, then a dotted pair of numbers and
// an optional dashed third ("A 12.3", "A 12.3-4"); with `markersFirst`
// after house-number markers, which the build puts into the descriptor.
// The word and the pair are the number; a third number goes on as a house
// number.
bool RecognizeWordAndDottedPair(TextSegment& segment, bool markersFirst,
                                ParseWorkspace* workspace, GeneralParser& parser,
                                std::uint32_t passValue);
bool BuildWordAndDottedPair(TextSegment& segment, bool markersFirst, SubBuildingValue& value,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser);
// A sub-building designation before (`unitFirst`) or after a building
// name ("FLAT 5 PARK VIEW", "PARK VIEW FLAT 5"): the name is no street, no
// delivery service, no number and holds no street, designator or marker
// word; the build hands the designation on as a pending value and the
// name as a building.
bool RecognizeUnitAndBuildingName(TextSegment& segment, bool unitFirst, std::uint32_t passValue);
bool BuildUnitAndBuildingName(TextSegment& segment, bool unitFirst, GrammarResultSet* results);
// A word of one of the lexicon classes among the range's words.
bool HasWordOfClass(const TokenRange& words, std::uint32_t classMask);
// A street-type, building or marker word among the range's words.
bool HasStreetBuildingOrMarkerWord(const TokenRange& words);
// The first character of the text is a capital A to Z.
bool StartsWithAsciiCapital(const UniString& text);

// Build: the sub-building prefix of the segment (pass 1) and the rest,
// each a pending value.
bool BuildPrefixAndRestParts(TextSegment& segment, ParseToken& value,
                             GrammarBuildContext* context, GrammarResultSet* results,
                             ParseWorkspace* workspace, GeneralParser& parser,
                             GrammarRunState& state);

// Build: the leading marker units into the descriptor, everything after
// them (a number sign included) into the number, the numbered mark set.
bool BuildMarkerDescriptorAndNumber(TextSegment& segment, ParseToken& value,
                                    GrammarBuildContext* context, GrammarResultSet* results,
                                    ParseWorkspace* workspace, GeneralParser& parser,
                                    GrammarRunState& state);

// Build: the first token into the descriptor, the tokens after it into
// the number, the numbered mark set.
bool BuildDescriptorAndTail(TextSegment& segment, ParseToken& value, GrammarBuildContext* context,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState& state);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_SUBBUILDING_MARKERUNITSUPPORT_H

// StreetRuleSupport: what the street rules share.
//
// The street rules cut parts off a working segment with the combinators,
// test the parts and, when a parse that used them is built, fill the street
// value and append the other elements they found (a house number linked to
// the street, further streets, buildings) to the range's result set.
//
//     TextSegment rest(segment);
//     TextSegment number;
//     std::uint32_t pass = kStreetBothPasses;
//     rest.TakeLongestSuffixOf(number, HouseNumberGrammar, pass, false, true);
//     AddLinkedHouseNumber(results, number, street);
//     street.JoinFlags() |= kJoinNumberAfter;
//
// Thread-safety: stateless; works on the caller's segment, value and set.
#ifndef QV_PARSE_GRAMMARS_STREET_STREETRULESUPPORT_H
#define QV_PARSE_GRAMMARS_STREET_STREETRULESUPPORT_H

#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/SubGrammarRuntime.h"
#include "parse/TextSegment.h"

namespace QV {

// Pass bits of the nested grammar calls that run both passes.
constexpr std::uint32_t kStreetBothPasses = 3;
// No upper bound on the units of a predicate cut.
constexpr std::uint64_t kStreetAnyUnits = 1024;
// Origin flags of the tokens of the input's Street element.
constexpr std::uint32_t kStreetElementOrigin = 0x100;
// The run state's refusal byte that switches the house-number grammar off
// (a house number was found elsewhere, or the input's own was parsed).
constexpr std::int32_t kHouseNumbersOffByte = 16;

// Join flags of a street value: how its parts were written and where its
// house number stood.
constexpr std::int32_t kJoinPreDescriptorHyphen = 0x10;  // "RUE-..."
constexpr std::int32_t kJoinNameHyphen = 0x20;           // "...-STRASSE"
constexpr std::int32_t kJoinNumberAfter = 0x40;          // the number followed the street
constexpr std::int32_t kJoinNumberBefore = 0x80;         // the number preceded it
constexpr std::int32_t kJoinEndingSplit = 0x2;           // a glued street-type ending split off

// True when the locality grammar accepts the whole segment and its tokens
// did not come from the input's Street element: such a line reads as a
// locality, not a street.
bool ReadsAsLocalityOutsideStreet(const TextSegment& segment);

// Success of a street rule scoring 100 (60 in pass 2): street hint, weight 1.
void MarkStreetMatch(TextSegment& segment, std::uint32_t passValue);
// Ors `hints` into the segment's hint word and sets (not adds) its weight.
void SetHintAndWeight(TextSegment& segment, ElementHintMask hints, std::int32_t weight);

// True while the house-number grammar is switched off for this parse.
bool HouseNumbersOff(const GrammarRunState& state);
// True when the range's first token comes from the input's Street element
// (origin flags exactly 0x100).
bool StartsInStreetElement(const TokenRange& range);

// True when the separators after the range's last token (folded form)
// contain "-".
bool IsFollowedByHyphen(const TokenRange& range);

// Appends a house number over `part` linked to `street` (level 0x80000000,
// further words 0); nothing when the list holds 6 values, the part is
// empty or there is no result set.
HouseNumberToken* AddLinkedHouseNumber(GrammarResultSet* results, const TokenRange& part,
                                       const StreetValue& street);
// Appends a delivery-service value over `part` (AddPart: first word
// 0x80000000, the others 0).
inline DeliveryServiceToken* AddDeliveryServicePart(GrammarResultSet* results,
                                                    const TokenRange& part) {
  return AddPart(results, &GrammarResultSet::DeliveryServiceList, part);
}

// Appends a street over `part` whose link is its own position in the list,
// with level `level`; nothing under the same conditions.
StreetToken* AddStreetWithLevel(GrammarResultSet* results, const TokenRange& part,
                                std::uint32_t level);

// The house number at the front (end) of `rest`, both passes, removed from
// it; no units when the house-number grammar takes none.
TextSegment CutLeadingHouseNumber(TextSegment& rest, bool firstMatch = true,
                                  std::uint32_t passFlags = kStreetBothPasses);
TextSegment CutTrailingHouseNumber(TextSegment& rest, std::uint32_t passFlags = kStreetBothPasses,
                                   bool firstMatch = true);
// The same stepping over the tokens of a plain range.
TextSegment CutTrailingHouseNumber(TokenRange& rest);

// Unless house numbers are switched off: cuts the house number at the end
// of `rest`, appends it linked to `street` and sets kJoinNumberAfter (also
// when the list is full or no number was found).
void LinkTrailingHouseNumber(TextSegment& rest, StreetValue& street, GrammarResultSet* results,
                             const GrammarRunState& state);
void LinkTrailingHouseNumber(TokenRange& rest, StreetValue& street, GrammarResultSet* results,
                             const GrammarRunState& state);

// True when a word unit of the segment is written with more than one
// character (a name of initials alone is no street name).
bool HasUnitLongerThanOneCharacter(const TextSegment& segment);
// How strongly a number and the rest after it read as a postal code.
std::int32_t NumberAndRestLikeness(const TokenRange& number, const TokenRange& rest);

// Cuts a trailing rural-location phrase ("SITE 5 COMP 12") off `rest` and
// appends it as a street of level 2.
void SplitTrailingRuralPhrase(TextSegment& rest, GrammarResultSet* results,
                              ParseWorkspace* workspace, GeneralParser& parser);

// The street's five texts from the parts given (a null part clears its
// text), through the value's own assignment (which may split a glued
// street-type ending off the name in AUT, CHE and DEU).
struct StreetParts {
  const TokenRange* preDirectional = nullptr;
  const TokenRange* preDescriptor = nullptr;
  const TokenRange* name = nullptr;
  const TokenRange* postDescriptor = nullptr;
  const TokenRange* postDirectional = nullptr;
};
void AssignStreetParts(StreetValue& street, const StreetParts& parts, GeneralParser& parser);

// Where the street-type ending the tokenizer found glued to the last word
// unit of `name` ("BAHNHOFSTR.", "HAUPTSTRAßE") starts in the text of
// `name`, counted in characters: the ending's length is taken in the token's
// own characters (a sharp s is one) and a trailing "." stays with the
// ending. The text's length when there is no ending; never beyond the text.
std::uint32_t GluedEndingStart(const TextSegment& name);
// Assigns the text of `name` up to that start as the street's name and the
// rest as its post-descriptor (the whole text as the name when there is no
// ending).
void SplitGluedEnding(StreetValue& street, const TextSegment& name, GeneralParser& parser);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_STREET_STREETRULESUPPORT_H

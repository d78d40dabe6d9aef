// DeliveryServiceRuleSupport: what the rules of the delivery-service grammar
// share: the cuts of a box phrase and its number, the marks of a success, the
// value's fields and the build routines that several rules run.
//
// The keyword tests the rules cut with (all from parse/grammars/):
//   IsPostBoxToken       a post-box phrase of the country ("PO BOX");
//   IsMarkedNumberToken  a box number: digits, after one "#" or "NO";
//   IsDigitGroupsToken   digits-only units joined by nothing, blanks or ".";
//   IsNumberSignToken    a number marker ("#", "N°", a marker word);
//   IsPostBoxPhrase      rural designators with their numbers ("RR 3 SITE 2").
//
//     TokenRange rest(segment);
//     TokenRange type = TakeBoxType(rest, workspace, parser);   // "PO BOX"
//     DeliveryTypeText(value) = type.GetText(0);
//
// Thread-safety: stateless; works on the caller's copies only.
#ifndef QV_PARSE_GRAMMARS_DELIVERYSERVICE_DELIVERYSERVICERULESUPPORT_H
#define QV_PARSE_GRAMMARS_DELIVERYSERVICE_DELIVERYSERVICERULESUPPORT_H

#include <cstdint>

#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"

namespace QV {

// Pass bits of the nested grammar calls: first-pass rules only.
constexpr std::uint32_t kDeliveryFirstPass = 1;

// ---- The value's fields -------------------------------------------------------

inline DeliveryServiceValue& AsDelivery(ParseToken& value) {
  return static_cast<DeliveryServiceValue&>(value);
}
inline UniString& DeliveryPrefixText(DeliveryServiceValue& v) { return v.Text2(); }
inline UniString& DeliveryQualifierText(DeliveryServiceValue& v) { return v.Text3(); }
inline UniString& DeliveryTypeText(DeliveryServiceValue& v) { return v.Text4(); }
inline UniString& DeliveryNumberText(DeliveryServiceValue& v) { return v.Text5(); }
inline UniString& DeliveryLeadingText(DeliveryServiceValue& v) { return v.Text6(); }

// ---- Marks of a success -------------------------------------------------------

// Hint word |= hints, weight := `weight`; the score by pass (s1, or under
// pass 2 s2, s1 - 40 when s2 is 0).
void MarkDelivery(TokenRange& segment, std::uint32_t passValue, std::int32_t s1, std::int32_t s2,
                  std::int32_t weight, ElementHintMask hints = D_DS);

// ---- Cuts ---------------------------------------------------------------------

// The longest prefix that is a post-box phrase (empty when none).
TextSegment TakeBoxType(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser);
TokenRange TakeBoxType(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser);
// The longest prefix that is a box number ("12", "#12", "NO 12").
TextSegment TakeBoxNumber(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser);
// Leading number markers taken off one run at a time until none is left.
void DropLeadingMarkers(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser);
// The segment as a whole is a post-box phrase.
bool IsWholeBoxPhrase(const TokenRange& piece, ParseWorkspace* workspace, GeneralParser& parser);

// ---- Pieces handed on -----------------------------------------------------------

// A Street sub-value over `piece` (its position in the list as link, level
// flags `level`); nothing when the piece is empty or the list is full.
void AddStreetPiece(GrammarResultSet* results, const TokenRange& piece, std::uint32_t level);
// A DeliveryService sub-value (level flags 0x80000000); likewise.
void AddDeliveryPiece(GrammarResultSet* results, const TokenRange& piece);

// ---- Recognise routines ---------------------------------------------------------

// The whole range is one post-box phrase.
bool RecognizeWholeBoxPhrase(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState& state,
                             std::uint32_t passValue);
// A number run at the end, optional markers before it, and a post-box phrase
// for all the rest ("PO BOX # 12"); marks D_DS, weight 1, 90/60.
bool RecognizeBoxWordThenNumber(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState& state,
                                std::uint32_t passValue);
// The split of RecognizeBoxWordThenNumber without the marks, in word units
// or (`inTokens`) in tokens.
bool IsBoxWordThenNumber(const TextSegment& segment, ParseWorkspace* workspace,
                         GeneralParser& parser, bool inTokens);
// Range form: a number run at the end, optional markers before it and a
// post-box phrase in front of them; `lead` receives what is left before the
// phrase. False when there is no number or no phrase.
bool SplitLeadBoxAndNumber(const TextSegment& segment, ParseWorkspace* workspace,
                           GeneralParser& parser, TokenRange& lead);
// A box phrase and a code of letters and digits written without gaps.
bool RecognizeBoxWithAlphanumericCode(TextSegment& segment, ParseWorkspace* workspace,
                                      GeneralParser& parser, GrammarRunState& state,
                                      std::uint32_t passValue);
// A street (the longest suffix the street grammar takes, or with
// `streetFirst` the longest prefix), a post-box phrase (not followed by an
// ordinal unless `streetFirst`), its number and a delivery word of value bit
// 0x100000 ending the range; marks the street's hints and D_DS.
bool RecognizeStreetAndNumberedBox(TextSegment& segment, ParseWorkspace* workspace,
                                   GeneralParser& parser, std::uint32_t passValue,
                                   bool streetFirst);
// A street at the end (the shortest suffix the street grammar takes, or with
// `streetFirst` the longest prefix), a box phrase without a number and a
// delivery word of value bit 0x100000; marks the street's hints and D_DS.
bool RecognizeStreetAndBoxWord(TextSegment& segment, ParseWorkspace* workspace,
                               GeneralParser& parser, std::uint32_t passValue, bool streetFirst);

// ---- Build routines -------------------------------------------------------------
// Each works on copies of the segment, fills the value and returns true.

// typeText := the longest prefix that is a post-box phrase, numberText :=
// what follows it; answers the phrase. Level flags untouched.
TextSegment AssignTypeAndRest(const TextSegment& segment, DeliveryServiceValue& value,
                              ParseWorkspace* workspace, GeneralParser& parser);
// The same in tokens.
TokenRange AssignTypeAndRest(const TokenRange& range, DeliveryServiceValue& value,
                             ParseWorkspace* workspace, GeneralParser& parser);

bool BuildTypeFromWholeText(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&);
// Range form: type, then numberText := the rest; levelFlags untouched.
bool BuildBoxTypeAndNumber(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                           GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                           GrammarRunState&);
// Type, numberText := the rest, levelFlags := 65.
bool BuildBoxTypeAndRest(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&);
// Range form: type, levelFlags |= the type's class-0x400 value & 0x3FFFFF,
// numberText := the rest.
bool BuildBoxTypeWithLexiconFlags(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                                  GrammarResultSet*, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&);
// Range form: number run at the end, marker before it (joined to the number
// without a blank), typeText := everything in front; levelFlags := 65.
bool BuildBoxTypeAndMarkedNumber(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                                 GrammarResultSet*, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&);
// A street (longest suffix, or with `streetFirst` longest prefix, the street
// grammar takes) handed on, type and box number, the rest a delivery piece.
bool BuildStreetAndBox(TextSegment& segment, DeliveryServiceValue& value,
                       GrammarResultSet* results, ParseWorkspace* workspace,
                       GeneralParser& parser, bool streetFirst);
// A street (shortest suffix, or with `streetFirst` longest prefix) handed
// on, type, the rest a delivery piece; numberText untouched.
bool BuildStreetAndBoxType(TextSegment& segment, DeliveryServiceValue& value,
                           GrammarResultSet* results, ParseWorkspace* workspace,
                           GeneralParser& parser, bool streetFirst);
// Rural designators at the end handed on as a street of level 2; type, box
// number, the rest a delivery piece.
bool BuildBoxWithStreetTail(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_DELIVERYSERVICE_DELIVERYSERVICERULESUPPORT_H

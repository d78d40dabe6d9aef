// The shared cuts, marks and build routines of the delivery-service rules.
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

#include "lexicon/WordClassDictionary.h"
#include "parse/GeneralParser.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"

namespace QV {

namespace {

constexpr std::uint32_t kBoxLevelFlags = 65;
constexpr std::uint32_t kLexiconLevelMask = 0x3FFFFF;
constexpr std::uint32_t kSubValueLevel = 0x80000000u;

TextSegment AsSegment(const TokenRange& piece) { return TextSegment::ConstructFromRange(piece); }

// Number run at the end, markers before it, a box phrase for the rest.
template <class Piece>
bool SplitBoxThenNumber(Piece rest, ParseWorkspace* workspace, GeneralParser& parser) {
  if (rest.TakeLongestSuffixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1).IsEmpty()) {
    return false;
  }
  rest.TakeLongestSuffixWhere(&IsNumberSignToken, workspace, parser, 0, 1);
  return IsWholeBoxPhrase(rest, workspace, parser);
}

// The street of the street-and-box rules, taken off `rest`.
TextSegment TakeStreet(TextSegment& rest, bool streetFirst, bool shortest) {
  TextSegment street(rest);
  street.Clear();
  std::uint32_t pass = kDeliveryFirstPass;
  if (streetFirst) {
    rest.TakeLongestPrefixOf(street, StreetGrammar, pass, false, true);
  } else if (shortest) {
    rest.TakeShortestSuffixOf(street, StreetGrammar, pass, false, true);
  } else {
    rest.TakeLongestSuffixOf(street, StreetGrammar, pass, false, true);
  }
  return street;
}

}  // namespace

void MarkDelivery(TokenRange& segment, std::uint32_t passValue, std::int32_t s1, std::int32_t s2,
                  std::int32_t weight, ElementHintMask hints) {
  segment.AddHint(hints, weight - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), s1, s2);
}

TextSegment TakeBoxType(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(&IsPostBoxToken, workspace, parser, 0, 1);
}

TokenRange TakeBoxType(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(&IsPostBoxToken, workspace, parser, 0, 1);
}

TextSegment TakeBoxNumber(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(&IsMarkedNumberToken, workspace, parser, 0, 1);
}

void DropLeadingMarkers(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  while (!rest.IsEmpty() &&
         !rest.TakeLongestPrefixWhere(&IsNumberSignToken, workspace, parser, 0, 1).IsEmpty()) {
  }
}

bool IsWholeBoxPhrase(const TokenRange& piece, ParseWorkspace* workspace, GeneralParser& parser) {
  return !piece.IsEmpty() && IsPostBoxToken(AsSegment(piece), workspace, &parser);
}

void AddStreetPiece(GrammarResultSet* results, const TokenRange& piece, std::uint32_t level) {
  if (results == nullptr) return;
  const std::uint64_t position = results->StreetList.Count();
  StreetToken* street = results->AddValue(results->StreetList, piece);
  if (street == nullptr) return;
  street->Link = static_cast<std::int32_t>(position);
  street->Level = level;
  street->Attribute = 0;
  street->ExtraAttribute = 0;
}

void AddDeliveryPiece(GrammarResultSet* results, const TokenRange& piece) {
  if (results == nullptr) return;
  DeliveryServiceToken* part = results->AddValue(results->DeliveryServiceList, piece);
  if (part == nullptr) return;
  part->Level = kSubValueLevel;
  part->Attribute = 0;
  part->ExtraAttribute = 0;
}

// ---- Recognise routines -------------------------------------------------------

bool RecognizeWholeBoxPhrase(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (TakeBoxType(rest, workspace, parser).HasNoUnits() || !rest.HasNoUnits()) return false;
  MarkDelivery(segment, passValue, 100, 60, 1);
  return true;
}

bool IsBoxWordThenNumber(const TextSegment& segment, ParseWorkspace* workspace,
                         GeneralParser& parser, bool inTokens) {
  if (inTokens) return SplitBoxThenNumber(TokenRange(segment), workspace, parser);
  return SplitBoxThenNumber(TextSegment(segment), workspace, parser);
}

bool RecognizeBoxWordThenNumber(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&,
                                std::uint32_t passValue) {
  if (!IsBoxWordThenNumber(segment, workspace, parser, false)) return false;
  MarkDelivery(segment, passValue, 90, 60, 1);
  return true;
}

bool SplitLeadBoxAndNumber(const TextSegment& segment, ParseWorkspace* workspace,
                           GeneralParser& parser, TokenRange& lead) {
  lead = TokenRange(segment);
  if (lead.TakeLongestSuffixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1).IsEmpty()) {
    return false;
  }
  lead.TakeLongestSuffixWhere(&IsNumberSignToken, workspace, parser, 0, 1);
  return !lead.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1).IsEmpty();
}

bool RecognizeBoxWithAlphanumericCode(TextSegment& segment, ParseWorkspace* workspace,
                                      GeneralParser& parser, GrammarRunState&,
                                      std::uint32_t passValue) {
  TokenRange rest(segment);
  if (TakeBoxType(rest, workspace, parser).IsEmpty() || rest.IsEmpty()) return false;
  if (rest.GetJoinedToken().digitsAndLettersOnly == 0) return false;
  for (std::uint64_t i = 0; i + 1 < rest.GetCount(); ++i) {
    if (!rest.GetToken(i).trailingSeparators.IsEmpty()) return false;
  }
  MarkDelivery(segment, passValue, 100, 60, segment.GetWeight() + 1);
  return true;
}

bool RecognizeStreetAndNumberedBox(TextSegment& segment, ParseWorkspace* workspace,
                                   GeneralParser& parser, std::uint32_t passValue,
                                   bool streetFirst) {
  TextSegment rest(segment);
  const TextSegment street = TakeStreet(rest, streetFirst, false);
  if (street.HasNoUnits() || TakeBoxType(rest, workspace, parser).HasNoUnits()) return false;
  if (!streetFirst) {
    TextSegment probe(rest);
    if (!probe.TakeLongestPrefixWhere(&IsOrdinalNumberToken, workspace, parser, 0, 1)
             .HasNoUnits()) {
      return false;
    }
  }
  if (TakeBoxNumber(rest, workspace, parser).HasNoUnits()) return false;
  const TextSegment word = rest.TakeLongestPrefixWhere(&IsLexiconClass400Value100000Token,
                                                       workspace, parser, 0, 1);
  if (word.HasNoUnits() || !rest.HasNoUnits()) return false;
  MarkDelivery(segment, passValue, 100, 60, street.GetWeight() + 1, street.GetHintMask() | D_DS);
  return true;
}

bool RecognizeStreetAndBoxWord(TextSegment& segment, ParseWorkspace* workspace,
                               GeneralParser& parser, std::uint32_t passValue, bool streetFirst) {
  TextSegment rest(segment);
  const TextSegment street = TakeStreet(rest, streetFirst, true);
  if (street.HasNoUnits() || TakeBoxType(rest, workspace, parser).HasNoUnits()) return false;
  if (!TakeBoxNumber(rest, workspace, parser).HasNoUnits()) return false;
  const TextSegment word = rest.TakeLongestPrefixWhere(&IsLexiconClass400Value100000Token,
                                                       workspace, parser, 0, 1);
  if (word.HasNoUnits() || !rest.HasNoUnits()) return false;
  MarkDelivery(segment, passValue, 100, 60, street.GetWeight() + 1, street.GetHintMask() | D_DS);
  return true;
}

// ---- Build routines -------------------------------------------------------------

bool BuildTypeFromWholeText(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  DeliveryTypeText(AsDelivery(value)) = segment.GetText(0);
  return true;
}

bool BuildBoxTypeAndNumber(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                           GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                           GrammarRunState&) {
  AssignTypeAndRest(TokenRange(segment), AsDelivery(token), workspace, parser);
  return true;
}

namespace {

template <class Piece>
Piece AssignTypeAndRestOf(const Piece& piece, DeliveryServiceValue& value,
                          ParseWorkspace* workspace, GeneralParser& parser) {
  Piece rest(piece);
  Piece type = TakeBoxType(rest, workspace, parser);
  DeliveryTypeText(value) = type.GetText(0);
  DeliveryNumberText(value) = rest.GetText(0);
  return type;
}

}  // namespace

TextSegment AssignTypeAndRest(const TextSegment& segment, DeliveryServiceValue& value,
                              ParseWorkspace* workspace, GeneralParser& parser) {
  return AssignTypeAndRestOf(segment, value, workspace, parser);
}

TokenRange AssignTypeAndRest(const TokenRange& range, DeliveryServiceValue& value,
                             ParseWorkspace* workspace, GeneralParser& parser) {
  return AssignTypeAndRestOf(range, value, workspace, parser);
}

bool BuildBoxTypeAndRest(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  AssignTypeAndRest(segment, value, workspace, parser);
  value.Level = kBoxLevelFlags;
  return true;
}

bool BuildBoxTypeWithLexiconFlags(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                                  GrammarResultSet*, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  const TokenRange type = AssignTypeAndRest(TokenRange(segment), value, workspace, parser);
  value.Level |= type.GetLexiconValue(WORD_POST_BOX) & kLexiconLevelMask;
  return true;
}

bool BuildBoxTypeAndMarkedNumber(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                                 GrammarResultSet*, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TokenRange rest(segment);
  const TokenRange number =
      rest.TakeLongestSuffixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1);
  const TokenRange marker =
      rest.TakeLongestSuffixWhere(&IsNumberSignToken, workspace, parser, 0, 1);
  UniString text = marker.GetText(0);
  text.Append(number.GetText(0));
  DeliveryNumberText(value) = text;
  DeliveryTypeText(value) = rest.GetText(0);
  value.Level = kBoxLevelFlags;
  return true;
}

bool BuildStreetAndBox(TextSegment& segment, DeliveryServiceValue& value,
                       GrammarResultSet* results, ParseWorkspace* workspace,
                       GeneralParser& parser, bool streetFirst) {
  TextSegment rest(segment);
  const TextSegment street = TakeStreet(rest, streetFirst, false);
  const TextSegment type = TakeBoxType(rest, workspace, parser);
  const TextSegment number = TakeBoxNumber(rest, workspace, parser);
  DeliveryTypeText(value) = type.GetText(0);
  DeliveryNumberText(value) = number.GetText(0);
  AddStreetPiece(results, street, 0);
  AddDeliveryPiece(results, rest);
  return true;
}

bool BuildStreetAndBoxType(TextSegment& segment, DeliveryServiceValue& value,
                           GrammarResultSet* results, ParseWorkspace* workspace,
                           GeneralParser& parser, bool streetFirst) {
  TextSegment rest(segment);
  const TextSegment street = TakeStreet(rest, streetFirst, true);
  const TextSegment type = TakeBoxType(rest, workspace, parser);
  DeliveryTypeText(value) = type.GetText(0);
  AddStreetPiece(results, street, 0);
  AddDeliveryPiece(results, rest);
  return true;
}

bool BuildBoxWithStreetTail(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TextSegment rest(segment);
  const TextSegment tail = rest.TakeLongestSuffixWhere(&IsPostBoxPhrase, workspace, parser, 0, 1);
  AddStreetPiece(results, tail, 2);
  const TextSegment type = TakeBoxType(rest, workspace, parser);
  DeliveryTypeText(value) = type.GetText(0);
  const TextSegment number = TakeBoxNumber(rest, workspace, parser);
  DeliveryNumberText(value) = number.GetText(0);
  AddDeliveryPiece(results, rest);
  return true;
}

}  // namespace QV

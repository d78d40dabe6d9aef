/*
 * Supplies the shared tests and builds for post-box and station texts. The recognizers cut pieces
 * from a copy and mark the caller's segment only once all tests have passed. No cut is stored, so
 * BuildKeywordStation repeats the cuts of RecognizeKeywordStation in the same order, and a change
 * to one has to be made in the other. Pieces that belong to another element go to the result set
 * as sub-values.
 */
#include "parse/grammars/deliveryservice/BoxRuleParts.h"

#include "lexicon/WordClassDictionary.h"
#include "parse/GeneralParser.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {

namespace {

// Keeps the low 22 bits of a lexicon value, so higher bits never reach the level word.
constexpr std::uint32_t kLexiconLevelMask = 0x3FFFFF;
constexpr std::int32_t kCertifiedMode = 0;

}  // namespace

bool IsSpacedRdText(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return !s.HasNoUnits() && s.GetMatchText().EqualsAscii("R D");
}

bool IsQualifierWordSegment(const TextSegment& s, const ParseWorkspace* settings,
                            GeneralParser* parser) {
  return IsLexiconClass400Value20000Token(s, settings, parser);
}

bool PassesOriginTest(const TokenRange& segment, const GeneralParser& parser) {
  // Any other mode passes without looking at the token. In this mode the bounds are inclusive: 2
  // and 6 pass, 1 and 7 fail.
  if (parser.GetRequest().modeUsed != kCertifiedMode) return true;
  const std::uint32_t origin = segment.GetFirstToken().originFlags;
  return origin >= 2 && origin <= 6;
}

bool RecognizeWholeBoxAddingWeight(TextSegment& segment, ParseWorkspace* workspace,
                                   GeneralParser& parser, GrammarRunState&,
                                   std::uint32_t passValue) {
  if (!IsPostBoxToken(segment, workspace, &parser)) return false;
  MarkDelivery(segment, passValue, 100, 60, segment.GetWeight() + 1);
  return true;
}

bool BuildWholeBoxWithLexiconFlags(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                                   GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                                   GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  DeliveryTypeText(value) = segment.GetText(0);
  // The bits are OR-ed in, so level flags already set on the value survive.
  value.Level |= segment.GetLexiconValue(WORD_POST_BOX) & kLexiconLevelMask;
  return true;
}

bool RecognizeKeywordStation(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, std::uint32_t passValue, bool numbered) {
  TextSegment rest(segment);
  // The phrase at the end is optional, so its result is ignored. It has to come off first, or its
  // last word would be taken for the station's last unit below.
  rest.TakeLongestSuffixWhere(&IsPostBoxPhrase, workspace, parser, 0, 1);
  const TextSegment phrase =
      rest.TakeLongestPrefixWhere(&IsKeywordTable14Segment, workspace, parser, 0, 1);
  if (phrase.GetMatchText().IsEmpty() || rest.HasNoUnits()) return false;
  const std::uint64_t units = rest.GetUnitCount();
  if (units < 2 || units > 5) return false;
  // At least two units remain here, so the index can't wrap below zero and never points at the
  // station word itself.
  UniString last(rest.GetUnitToken(units - 1).text);
  // Comparing the two flags makes the variants exclude each other: a last unit that is a number
  // fits only the numbered rule, any other only the unnumbered one.
  if (IsHashNumber(last) != numbered) return false;
  if (!IsDeliveryServiceFlagWord(rest.GetFirstToken().text, segment.GetCountryIndex())) {
    return false;
  }
  MarkDelivery(segment, passValue, 100, 60, 1);
  return true;
}

bool BuildKeywordStation(const TextSegment& segment, DeliveryServiceValue& value,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, bool numbered) {
  TextSegment rest(segment);
  // Taken first, as in the recognizer, so that the units left over are the same ones it tested.
  AddStreetPiece(results, rest.TakeLongestSuffixWhere(&IsPostBoxPhrase, workspace, parser, 0, 1),
                 2);
  value.Text1() =
      rest.TakeLongestPrefixWhere(&IsKeywordTable14Segment, workspace, parser, 0, 1).GetText(0);
  if (rest.HasNoUnits()) return true;
  DeliveryPrefixText(value) = rest.GetFirstToken().text;
  rest.DropFrontUnits(1);
  // Dropping the station word may have emptied the rest, so it is tested again before the last
  // unit is read. With four units left, S A B 12, the prefix is S, the number 12 and the type text
  // "A B"; unnumbered, the type text is "A B 12".
  if (numbered && !rest.HasNoUnits()) {
    DeliveryNumberText(value) = rest.GetUnitToken(rest.GetUnitCount() - 1).text;
    rest.DropBackUnits(1);
  }
  DeliveryTypeText(value) = rest.GetText(0);
  return true;
}

void AddLocalityPiece(GrammarResultSet* results, const TokenRange& piece, ElementHintMask hints,
                      std::uint32_t level) {
  if (results == nullptr) return;
  LocalityToken* part = results->AddValue(results->LocalityList, piece);
  // No value comes back for an empty piece or a full list, and the piece is then left out without
  // an error.
  if (part == nullptr) return;
  part->SetRule(0, 0, hints);
  part->Level = level;
  part->Attribute = 0;
  part->ExtraAttribute = 0;
}

}  // namespace QV

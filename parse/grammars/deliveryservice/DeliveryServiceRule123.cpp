// Delivery-service rule 123: a Portuguese house number, a post-box phrase and its number
// ("12 APARTADO 345", second pass).
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Strips a number and then a post-box phrase from the back and accepts the range if exactly one
// all-digit token remains. The build makes the same two cuts in the same order, fills number and
// type from them and hands the remaining token on as a house-number piece.
constexpr std::uint32_t kBoxLevelFlags = 65;

bool RecognizeDelivery123(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.TakeLongestSuffixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1).IsEmpty()) {
    return false;
  }
  if (rest.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1).IsEmpty()) {
    return false;
  }
  // "12 APARTADO 345" leaves just 12 here. An empty remainder or one of two tokens fails the
  // count, which is tested first so that GetToken(0) has a token to read.
  if (rest.GetCount() != 1 || rest.GetToken(0).digitsOnly == 0) return false;
  MarkDelivery(segment, passValue, 90, 60, 1);
  return true;
}

bool BuildDelivery123(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TokenRange rest(segment);
  DeliveryNumberText(value) =
      rest.TakeLongestSuffixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1).GetText(0);
  DeliveryTypeText(value) =
      rest.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1).GetText(0);
  // Must follow both cuts: only then is `rest` down to the house number.
  AddHouseNumberPiece(results, rest);
  // Replaces the level outright instead of adding bits to it.
  value.Level = kBoxLevelFlags;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 123) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeDelivery123,
    &BuildDelivery123};

}  // namespace QV

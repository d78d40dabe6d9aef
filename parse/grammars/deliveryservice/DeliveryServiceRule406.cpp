// Delivery-service rule 406: name words, a post-box phrase and its number ("ST DENIS BP 12",
// certified lists, second pass); the name goes on as a dependent locality.
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/BoxRuleParts.h"
#include "parse/grammars/deliveryservice/BoxWithName.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Handles a name standing in front of the box phrase and its number, the mirror image of rule 405.
// The shared recognizer decides on the match, and the builder then works from the end of the range
// to the front, leaving the name for a separate locality piece.
constexpr std::uint32_t kDependentLocalityLevel = 2;

bool RecognizeDelivery406(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  return RecognizeBoxWithName(segment, workspace, parser, passValue, true);
}

bool BuildDelivery406(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TokenRange rest(segment);
  // The digits have to go first: the marker and then the box phrase become the end of the range
  // only once what follows them is removed.
  const UniString number =
      rest.TakeLongestSuffixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1).GetText(0);
  DeliveryNumberText(value) = number;
  const TokenRange marker = rest.TakeLongestSuffixWhere(&IsNumberSignToken, workspace, parser, 0, 1);
  // With a marker, the digits stored above are overwritten by marker plus digits; without one they
  // stay.
  if (!marker.IsEmpty()) {
    UniString marked = marker.GetText(0);
    marked.Append(number);
    DeliveryNumberText(value) = marked;
  }
  DeliveryTypeText(value) =
      rest.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1).GetText(0);
  // "ST DENIS BP 12" has lost 12 and then BP here, so ST DENIS goes on as the locality.
  AddLocalityPiece(results, rest, C_LO2, kDependentLocalityLevel);
  return true;
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 406) = {
    3, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeDelivery406,
    &BuildDelivery406};

}  // namespace QV

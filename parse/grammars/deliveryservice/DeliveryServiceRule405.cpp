// Delivery-service rule 405: a French post-box phrase, its number and the name of the place it
// is kept at ("BP 12 ST DENIS"); the name goes on as a dependent locality.
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/BoxRuleParts.h"
#include "parse/grammars/deliveryservice/BoxWithName.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Splits a box phrase, its number and a trailing name into delivery fields and a separate locality
// piece. Recognition is shared with rule 406, which passes true as the last argument for the
// opposite word order. The builder takes parts off one range in turn, and whatever is left at the
// end becomes the locality, so a part that is not taken would end up in the name.
constexpr std::uint32_t kDependentLocalityLevel = 2;

bool RecognizeDelivery405(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  return RecognizeBoxWithName(segment, workspace, parser, passValue, false);
}

bool BuildDelivery405(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TokenRange rest(segment);
  DeliveryTypeText(value) = TakeBoxType(rest, workspace, parser).GetText(0);
  const TokenRange marker = rest.TakeLongestSuffixWhere(&IsNumberSignToken, workspace, parser, 0, 1);
  UniString number = marker.GetText(0);
  if (!number.IsEmpty()) DeliveryNumberText(value) = number;
  const UniString digits =
      rest.TakeLongestPrefixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1).GetText(0);
  // Without digits this step leaves the number field as it is.
  if (!digits.IsEmpty()) {
    number.Append(digits);
    DeliveryNumberText(value) = number;
  }
  // For "BP 12 ST DENIS", BP and 12 are gone by now and ST DENIS is left.
  AddLocalityPiece(results, rest, C_LO2, kDependentLocalityLevel);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 405) = {
    3, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery405,
    &BuildDelivery405};

}  // namespace QV

// Delivery-service rule 20 (AUS): the box number before the post-box phrase
// ("# 12 PO BOX").
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Recognition reads from the front: an optional marker, the number, then a post-box phrase that
// must fill all the rest. The build cuts from the back instead, taking the phrase as a suffix and
// everything before it as the number.
constexpr std::uint32_t kBoxLevelFlags = 65;

bool RecognizeDelivery20(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  // The result is ignored because the marker is optional; the next test refuses a range that was
  // only a marker.
  rest.TakeLongestPrefixWhere(&IsNumberSignToken, workspace, parser, 0, 1);
  if (rest.HasNoUnits()) return false;
  if (rest.TakeLongestPrefixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  if (!IsWholeBoxPhrase(rest, workspace, parser)) return false;
  MarkDelivery(segment, passValue, 90, 60, 1);
  return true;
}

bool BuildDelivery20(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                     GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TextSegment rest(segment);
  const TextSegment type = rest.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1);
  DeliveryTypeText(value) = type.GetText(0);
  // Whatever precedes the phrase is stored, marker included: "# 12 PO BOX" gives the type PO BOX
  // and the number text # 12.
  DeliveryNumberText(value) = rest.GetText(0);
  value.Level = kBoxLevelFlags;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 20) = {
    3, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery20, &BuildDelivery20};

}  // namespace QV

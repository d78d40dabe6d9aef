// Delivery-service rule 620 (AUS): a care-of marker in front of a delivery
// service ("C/- PO BOX 12"); the marker joins the box phrase.
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"
#include "text/CharClass.h"

namespace QV {
namespace {

// The delivery service at the end, taken off `rest`; empty when none or
// when nothing stands in front of it.
TextSegment TakeDelivery(TextSegment& rest) {
  TextSegment delivery(rest);
  delivery.Clear();
  std::uint32_t pass = kDeliveryFirstPass;
  rest.TakeLongestSuffixOf(delivery, DeliveryServiceGrammar, pass, false, true);
  return delivery;
}

// The marker's text with the (trimmed) separator after it: "C" and "/-".
UniString MarkerText(const TextSegment& marker) {
  UniString text = marker.GetText(0);
  UniString separator(marker.GetLastUnitToken().normalizedTrailingSeparators);
  separator.TrimIfSpaced();
  if (!separator.IsEmpty()) text.Append(separator);
  return text;
}

bool RecognizeDelivery620(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment delivery = TakeDelivery(rest);
  if (delivery.HasNoUnits() || rest.HasNoUnits()) return false;
  UniString marker = MarkerText(rest);
  if ((marker.GetClassFlags() & CC_SPACE) != 0) marker.TrimIfSpaced();
  if ((marker.GetClassFlags() & CC_LOWER) != 0) marker.ToUpperRange(0, -1);
  if (!marker.EqualsAscii("C/-") && !marker.EqualsAscii("C/O") && !marker.EqualsAscii("CO")) {
    return false;
  }
  MarkDelivery(segment, passValue, 100, 60, delivery.GetWeight(), delivery.GetHintMask());
  return true;
}

bool BuildDelivery620(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TextSegment marker(segment);
  TextSegment delivery = TakeDelivery(marker);
  const TextSegment type = TakeBoxType(delivery, workspace, parser);
  UniString text = MarkerText(marker);
  text.AppendAscii(" ");
  text.Append(type.GetText(0));
  DeliveryTypeText(value) = text;
  DeliveryNumberText(value) = delivery.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 620) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery620, &BuildDelivery620};

}  // namespace QV

// Delivery-service rule 29: a New Zealand rural delivery written "R D" and its number
// ("R D 2", "R D 2 A").
#include "parse/grammars/deliveryservice/BoxRuleParts.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Accepts a spaced R D phrase with a number after it, then stores the phrase as the type and the
// remainder as the number. The builder repeats the recognizer's prefix split with the same
// predicate and does not check the number again, so it relies on the recognizer having accepted
// the same segment.
constexpr std::uint32_t kRuralDeliveryLevel = 0x200000;

bool RecognizeDelivery29(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (rest.TakeLongestPrefixWhere(&IsSpacedRdText, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  const TokenRange number(rest);
  // "R D 2" leaves one digit token and "R D 2 A" leaves two; "R D 2 AB" fails because the letter
  // token may hold just one character.
  const bool plain = number.GetCount() == 1 && number.GetToken(0).digitsOnly != 0;
  const bool lettered = number.GetCount() == 2 && number.GetToken(0).digitsOnly != 0 &&
                        number.GetToken(1).lettersOnly != 0 &&
                        number.GetToken(1).text.GetCharLength() == 1;
  if (!plain && !lettered) return false;
  MarkDelivery(segment, passValue, 100, 60, segment.GetWeight() + 1);
  return true;
}

bool BuildDelivery29(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TextSegment rest(segment);
  const TextSegment type = rest.TakeLongestPrefixWhere(&IsSpacedRdText, workspace, parser, 0, 1);
  DeliveryTypeText(value) = type.GetText(0);
  DeliveryNumberText(value) = rest.GetText(0);
  // Plain assignment replaces any level bits set earlier, where rule 3 adds its bit with OR.
  value.Level = kRuralDeliveryLevel;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 29) = {
    3, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery29,
    &BuildDelivery29};

}  // namespace QV

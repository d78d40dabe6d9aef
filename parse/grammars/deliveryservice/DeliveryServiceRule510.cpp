// Delivery-service rule 510 (CAN): a delivery phrase of two words, each and
// together of value bit 0x100000, and the box number ("STN MAIN 12").
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Requires a number at the end, a first unit that is a delivery flag word, and the first two units
// joined by a space that form one as well. The second word is not tested by itself. The builder
// then assigns the parts by position.
bool RecognizeDelivery510(TextSegment& segment, ParseWorkspace* workspace,
                          GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (rest.TakeLongestSuffixWhere(&IsMarkedNumberToken, workspace, parser, 0, 1).HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  const std::int32_t country = segment.GetCountryIndex();
  const UniString& first = segment.GetUnitToken(0).text;
  if (!IsDeliveryServiceFlagWord(first, country)) return false;
  // Appending goes to a copy because first refers to the token's own text. For "STN MAIN 12" the
  // two lookups are "STN" and "STN MAIN".
  UniString both(first);
  both.AppendAscii(" ");
  both.Append(segment.GetUnitToken(1).text);
  if (!IsDeliveryServiceFlagWord(both, country)) return false;
  MarkDelivery(segment, passValue, 95, 0, 1);
  return true;
}

bool BuildDelivery510(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  DeliveryPrefixText(value) = TextSegment::ConstructSub(segment, 0, 1).GetText(0);
  DeliveryTypeText(value) = TextSegment::ConstructSub(segment, 1, 1).GetText(0);
  TextSegment rest(segment);
  // Everything after the first two units becomes the number, so "STN MAIN 12" gives prefix STN,
  // type MAIN and number 12.
  rest.DropFrontUnits(2);
  DeliveryNumberText(value) = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 510) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery510, &BuildDelivery510};

}  // namespace QV

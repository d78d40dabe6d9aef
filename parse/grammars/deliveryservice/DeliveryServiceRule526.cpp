// Delivery-service rule 526: a street, a post-box phrase, its number, a station word and the
// station's number.
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeDelivery526(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment street;
  std::uint32_t pass = kDeliveryFirstPass;
  rest.TakeLongestPrefixOf(street, StreetGrammar, pass, false, true);
  if (street.HasNoUnits() || TakeBoxType(rest, workspace, parser).HasNoUnits() ||
      TakeBoxNumber(rest, workspace, parser).HasNoUnits()) {
    return false;
  }
  if (rest.TakeLongestPrefixWhere(&IsLexiconClass400Value100000Token, workspace, parser, 0, 1)
          .HasNoUnits()) {
    return false;
  }
  if (rest.GetUnitCount() != 1 || rest.GetFirstToken().digitsOnly == 0) return false;
  MarkDelivery(segment, passValue, 100, 60, street.GetWeight() + 1, street.GetHintMask() | D_DS);
  return true;
}

bool BuildDelivery526(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  return BuildStreetAndBox(segment, AsDelivery(token), results, workspace, parser, true);
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 526) = {
    8, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery526,
    &BuildDelivery526};

}  // namespace QV

// Delivery-service rule 100: a street, a post-box phrase and its number ("RUE DE LA PAIX BP 12");
// the street goes on as a piece of its own.
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Peels the range from the back: first the number, then the post-box phrase, and what is left must
// begin with a street. "RUE DE LA PAIX BP 12" loses 12, then BP, and RUE DE LA PAIX goes to the
// street grammar. The build repeats both cuts and passes the remainder on as a street piece.
bool RecognizeDelivery100(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.TakeLongestSuffixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1).IsEmpty()) {
    return false;
  }
  if (rest.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1).IsEmpty()) {
    return false;
  }
  if (rest.IsEmpty()) return false;
  TextSegment front = TextSegment::ConstructFromRange(rest);
  TextSegment street;
  std::uint32_t pass = kDeliveryFirstPass;
  // A street at the front is enough; words that it leaves over are not tested here.
  front.TakeLongestPrefixOf(street, StreetGrammar, pass, false, true);
  if (street.HasNoUnits()) return false;
  // The street's own hints are kept beside D_DS, and the box adds one to its weight: a street of
  // weight 3 gives 4.
  segment.AddHint(street.GetHintMask() | D_DS, street.GetWeight() + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildDelivery100(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TokenRange rest(segment);
  // The number has to go first, since the post-box phrase is a suffix of the range only once the
  // number is off.
  DeliveryNumberText(value) =
      rest.TakeLongestSuffixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1).GetText(0);
  DeliveryTypeText(value) =
      rest.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1).GetText(0);
  AddStreetPiece(results, rest, 1);
  return true;
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 100) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery100,
    &BuildDelivery100};

}  // namespace QV

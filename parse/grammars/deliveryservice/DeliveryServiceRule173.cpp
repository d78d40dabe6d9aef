// Delivery-service rule 173: words, a post-box phrase and its number that are no street
// ("AL WASL P.O. BOX 123", second pass).
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Both passes of the street grammar.
constexpr std::uint32_t AnyDeliveryPass = 3;

// Rules out a street first, then peels the number and the post-box phrase from the back. Words
// must remain in front, so "P.O. BOX 123" alone fails while "AL WASL P.O. BOX 123" leaves AL WASL.
bool RecognizeDelivery173(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  // The street test runs on a copy of its own, so nothing it changes there reaches `segment` or
  // the cuts below.
  TextSegment whole(segment);
  if (whole.TestSubGrammar7(AnyDeliveryPass, true)) return false;
  TextSegment rest(segment);
  if (rest.TakeLongestSuffixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1).HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  // Works on what the number cut left; the phrase would not be a suffix before that.
  if (rest.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1).HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  MarkDelivery(segment, passValue, 0, 70, 1);
  return true;
}

// Repeats the cuts of recognition in the same order: each call shortens `rest`, so the leading
// text must be read last, when only the words in front are left.
bool BuildDelivery173(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TextSegment rest(segment);
  DeliveryNumberText(value) =
      rest.TakeLongestSuffixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1).GetText(0);
  DeliveryTypeText(value) =
      rest.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1).GetText(0);
  DeliveryLeadingText(value) = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 173) = {
    5, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeDelivery173,
    &BuildDelivery173};

}  // namespace QV

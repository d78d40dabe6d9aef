// Delivery-service rule 502: a Canadian post-box phrase, its number and a station word, no
// street, and an optional rural designator at the end.
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Strips the optional rural designator, the box phrase and the number from a copy, then requires
// the remaining words to contain a station word and not to end in a street. The shared builder
// does the splitting.
bool RecognizeDelivery502(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(&IsPostBoxPhrase, workspace, parser, 0, 1);
  if (TakeBoxType(rest, workspace, parser).HasNoUnits()) return false;
  if (TakeBoxNumber(rest, workspace, parser).HasNoUnits() || rest.HasNoUnits()) return false;
  TextSegment street;
  // The street search runs on a second copy so that the station search below still sees all the
  // remaining words.
  TextSegment probe(rest);
  std::uint32_t pass = kDeliveryFirstPass;
  probe.TakeLongestSuffixOf(street, StreetGrammar, pass, false, true);
  if (!street.HasNoUnits()) return false;
  bool station = false;
  // The station word may stand at any position in the remainder, whereas rule 503 tests the first
  // unit alone.
  for (std::uint64_t u = 0; u < rest.GetUnitCount() && !station; ++u) {
    station = IsDeliveryServiceFlagWord(rest.GetUnitToken(u).text, segment.GetCountryIndex());
  }
  if (!station) return false;
  MarkDelivery(segment, passValue, 100, 60, 1);
  return true;
}


}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 502) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery502,
    &BuildBoxWithStreetTail};

}  // namespace QV

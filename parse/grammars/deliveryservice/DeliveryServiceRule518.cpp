// Delivery-service rule 518: a post-box phrase, the box identifier and a street ("PO BOX A
// MAIN ST"); identifier and street go on together as a street.
#include <initializer_list>

#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Drops the box identifier after the phrase: its first token, and the next
// one too when the first token's separator is one of `joiners` exactly
// ("A.1"); a word unit that already holds both is dropped once.
void DropBoxIdentifier(TextSegment& rest, std::initializer_list<const char*> joiners) {
  const UniString& separator = rest.GetFirstToken().trailingSeparators;
  bool joined = false;
  for (const char* j : joiners) joined = joined || separator.EqualsAscii(j);
  const std::uint64_t first = rest.GetStart();
  rest.DropFrontUnits(1);
  if (joined && !rest.HasNoUnits() && rest.GetStart() == first + 1) rest.DropFrontUnits(1);
}

bool RecognizeDelivery518(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (TakeBoxType(rest, workspace, parser).HasNoUnits() || rest.HasNoUnits()) return false;
  DropBoxIdentifier(rest, {"."});
  if (rest.HasNoUnits() || !rest.MatchSubGrammar7(kDeliveryFirstPass, true)) return false;
  MarkDelivery(segment, passValue, 100, 60, segment.GetWeight() + 1);
  return true;
}

bool BuildDelivery518(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  TextSegment rest(segment);
  DeliveryTypeText(AsDelivery(token)) = TakeBoxType(rest, workspace, parser).GetText(0);
  AddStreetPiece(results, rest, 0);
  return true;
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 518) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery518,
    &BuildDelivery518};

}  // namespace QV

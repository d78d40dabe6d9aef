// Delivery-service rule 522: a post-box phrase, a box identifier that is no number or ordinal,
// and a street ("PO BOX A-1 MAIN ST").
#include "parse/grammars/OrdinalSectionWords.h"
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

bool RecognizeDelivery522(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (TakeBoxType(rest, workspace, parser).HasNoUnits() || rest.HasNoUnits()) return false;
  TextSegment probe(rest);
  if (!probe.TakeLongestPrefixWhere(&IsOrdinalNumberToken, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  probe = rest;
  if (!TakeBoxNumber(probe, workspace, parser).HasNoUnits()) return false;
  DropBoxIdentifier(rest, {".", "-"});
  if (rest.HasNoUnits() || !rest.MatchSubGrammar7(kDeliveryFirstPass, true)) return false;
  MarkDelivery(segment, passValue, 100, 60, segment.GetWeight() + 1);
  return true;
}

bool BuildDelivery522(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TextSegment rest(segment);
  const TextSegment type = TakeBoxType(rest, workspace, parser);
  if (type.HasNoUnits() || rest.HasNoUnits()) return false;
  const TokenEntry& first = rest.GetFirstToken();
  UniString text = type.GetText(0);
  text.AppendAscii(" ");
  text.Append(first.text);
  const bool joined = (first.trailingSeparators.EqualsAscii(".") ||
                       first.trailingSeparators.EqualsAscii("-")) &&
                      rest.GetCount() >= 2;
  if (joined) {
    text.Append(first.trailingSeparators);
    text.Append(rest.GetToken(1).text);
  }
  DeliveryTypeText(value) = text;
  DropBoxIdentifier(rest, {".", "-"});
  AddStreetPiece(results, rest, 0);
  return true;
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 522) = {
    8, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery522,
    &BuildDelivery522};

}  // namespace QV

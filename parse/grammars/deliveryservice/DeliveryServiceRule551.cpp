// Delivery-service rule 551: a post-box phrase left by the earlier rules, an optional ordinal or
// number, and words that are no street (second pass).
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kGivenNameClass = 0x20;
constexpr std::uint32_t kRuralStreetLevel = 2;

// An ordinal after the phrase stays; without one a box number is taken off.
void SkipOrdinalOrNumber(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  TextSegment probe(rest);
  if (probe.TakeLongestPrefixWhere(&IsOrdinalNumberToken, workspace, parser, 0, 1).HasNoUnits()) {
    TakeBoxNumber(rest, workspace, parser);
  }
}

bool RecognizeDelivery551(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(&IsPostBoxPhrase, workspace, parser, 0, 1);
  const TextSegment type = TakeBoxType(rest, workspace, parser);
  if (type.HasNoUnits() || rest.HasNoUnits()) return false;
  SkipOrdinalOrNumber(rest, workspace, parser);
  if (!rest.HasNoUnits() && type.GetMatchText().EqualsAscii("MR") &&
      rest.FindLexiconClass(kGivenNameClass, 0, false, TokenRange::kWholeRange,
                            TokenRange::kWholeRange)) {
    return false;
  }
  if (!rest.HasNoUnits()) {
    TextSegment street;
    TextSegment probe(rest);
    std::uint32_t pass = kDeliveryFirstPass;
    probe.TakeLongestSuffixOf(street, StreetGrammar, pass, false, true);
    if (!street.HasNoUnits()) return false;
  }
  MarkDelivery(segment, passValue, 0, 60, segment.GetWeight() + 1);
  return true;
}

bool BuildDelivery551(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TextSegment rest(segment);
  AddStreetPiece(results, rest.TakeLongestSuffixWhere(&IsPostBoxPhrase, workspace, parser, 0, 1),
                 kRuralStreetLevel);
  DeliveryTypeText(value) = TakeBoxType(rest, workspace, parser).GetText(0);
  TextSegment probe(rest);
  if (probe.TakeLongestPrefixWhere(&IsOrdinalNumberToken, workspace, parser, 0, 1).HasNoUnits()) {
    const TextSegment number = TakeBoxNumber(rest, workspace, parser);
    if (!number.HasNoUnits()) {
      DeliveryNumberText(value) = number.GetText(0);
    } else if (!rest.HasNoUnits() && rest.GetFirstToken().text.GetCharLength() == 1) {
      DeliveryNumberText(value) = rest.GetFirstToken().text;
      rest.DropFrontUnits(1);
    }
  }
  AddDeliveryPiece(results, rest);
  return true;
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 551) = {
    3, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeDelivery551,
    &BuildDelivery551};

}  // namespace QV

// Delivery-service rule 1: a post-box phrase and its number, optionally
// with a marker between them ("PO BOX 123", "PO BOX # 12"): the post-box
// rule of most countries.
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Accepts a post-box phrase with its number through one helper test, then builds by cutting the
// same range again, because recognition stores no split. The type part that this cut returns
// decides the level, so the cut has to come before the lexicon check.
constexpr std::uint32_t kLevelWithFlagWord = 0x10001;
constexpr std::uint32_t kLevelPlain = 65;

bool RecognizeDelivery1(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (!IsBoxWordThenNumber(segment, workspace, parser, true)) return false;
  MarkDelivery(segment, passValue, 90, 60, segment.GetWeight());
  return true;
}

bool BuildDelivery1(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  const TokenRange type = AssignTypeAndRest(TokenRange(segment), value, workspace, parser);
  const bool flagWord = IsLexiconClass400Value10000Token(TextSegment::ConstructFromRange(type),
                                                         workspace, &parser);
  // Plain assignment, so bits set in Level before this line are lost. 65 is 0x41 and shares just
  // the lowest bit with 0x10001, so that bit cannot tell the two levels apart.
  value.Level = flagWord ? kLevelWithFlagWord : kLevelPlain;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 1) = {
    3, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery1, &BuildDelivery1};

}  // namespace QV

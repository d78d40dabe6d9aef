// Delivery-service rule 553: words and a box number at the end that are no street (second pass).
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kRuralStreetLevel = 2;

bool RecognizeDelivery553(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment whole(segment);
  if (whole.TestSubGrammar7(1, true) || whole.TestSubGrammar7(2, true)) return false;
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(&IsPostBoxPhrase, workspace, parser, 0, 1);
  if (rest.TakeLongestSuffixWhere(&IsMarkedNumberToken, workspace, parser, 0, 1).HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  if (rest.GetMatchText().FindChar(u'#', 0) >= 0) return false;
  for (std::uint32_t wordClass : {0x2000u, 0x4000u}) {
    if (rest.FindLexiconClass(wordClass, 0, false, TokenRange::kWholeRange,
                              TokenRange::kWholeRange)) {
      return false;
    }
  }
  TextSegment keyword(rest);
  if (!keyword.TakeLongestSuffixWhere(&IsStreetKeywordToken, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  MarkDelivery(segment, passValue, 0, 62, 1);
  return true;
}

bool BuildDelivery553(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TextSegment rest(segment);
  AddStreetPiece(results, rest.TakeLongestSuffixWhere(&IsPostBoxPhrase, workspace, parser, 0, 1),
                 kRuralStreetLevel);
  DeliveryNumberText(value) =
      rest.TakeLongestSuffixWhere(&IsMarkedNumberToken, workspace, parser, 0, 1).GetText(0);
  DeliveryTypeText(value) = rest.GetText(0);
  return true;
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 553) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeDelivery553,
    &BuildDelivery553};

}  // namespace QV

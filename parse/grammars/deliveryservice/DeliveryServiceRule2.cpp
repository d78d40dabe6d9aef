// Delivery-service rule 2 (SGP, TUR, TWN; second variant CHN, FRA): words in
// front of a post-box phrase, optional markers and the box number
// ("WISMA PUTRA PO BOX 12"); the words are kept as leading text.
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kLeadingTextLevel = 0x40;

// The smallest k whose first k tokens end in a post-box phrase; `phrase`
// receives that phrase. 0 when there is none.
std::uint64_t FindPhraseEnd(const TokenRange& range, ParseWorkspace* workspace,
                            GeneralParser& parser, TokenRange& phrase) {
  for (std::uint64_t k = 1; k <= range.GetCount(); ++k) {
    TokenRange head = TokenRange::ConstructSub(range, 0, k);
    phrase = head.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1);
    if (!phrase.IsEmpty()) return k;
  }
  return 0;
}

bool RecognizeDelivery2(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TokenRange phrase;
  const std::uint64_t k = FindPhraseEnd(rest, workspace, parser, phrase);
  if (k == 0 || !rest.DropFront(k) || rest.IsEmpty()) return false;
  if (rest.GetLastToken().digitsOnly == 0) return false;
  rest.DropBack(1);
  while (!rest.IsEmpty()) {
    if (rest.TakeLongestPrefixWhere(&IsNumberSignToken, workspace, parser, 0, 1).IsEmpty()) {
      return false;
    }
  }
  segment.AddHint(D_DS, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildDelivery2(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  const TokenRange range(segment);
  TokenRange phrase;
  const std::uint64_t k = FindPhraseEnd(range, workspace, parser, phrase);
  DeliveryLeadingText(value) =
      TokenRange::ConstructSub(range, 0, k - phrase.GetCount()).GetText(0);
  DeliveryTypeText(value) = phrase.GetText(0);
  DeliveryNumberText(value) = TokenRange::ConstructTail(range, k).GetText(0);
  value.Level |= kLeadingTextLevel;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 2) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery2, &BuildDelivery2};

}  // namespace QV

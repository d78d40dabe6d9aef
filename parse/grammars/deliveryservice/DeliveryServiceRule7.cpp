// Delivery-service rule 7 (MEX, CHN, ECU, TWN): a post-box phrase and two
// numbers, joined by one hyphen or by the word Y ("APARTADO 12-34",
// "APARTADO 12 Y 34").
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Only blanks, and exactly `hyphens` hyphens among them.
bool IsBlanksWithHyphens(const UniString& separator, int hyphens) {
  int seen = 0;
  for (std::uint32_t i = 0; i < separator.GetUnitLength(); ++i) {
    const char16_t c = separator.GetUnits()[i];
    if (c == u'-') {
      ++seen;
    } else if (c != u' ') {
      return false;
    }
  }
  return seen == hyphens;
}

bool IsTwoNumbers(const TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser) {
  TokenRange rest(segment);
  if (TakeBoxType(rest, workspace, parser).IsEmpty()) return false;
  DropLeadingMarkers(rest, workspace, parser);
  if (rest.IsEmpty() || rest.GetLastToken().digitsOnly == 0) return false;
  rest.DropBack(1);
  while (!rest.IsEmpty() &&
         !rest.TakeLongestSuffixWhere(&IsNumberSignToken, workspace, parser, 0, 1).IsEmpty()) {
  }
  if (rest.GetCount() == 1) {
    const TokenEntry& first = rest.GetToken(0);
    return first.digitsOnly != 0 && IsBlanksWithHyphens(first.trailingSeparators, 1);
  }
  if (rest.GetCount() != 2) return false;
  const TokenEntry& first = rest.GetToken(0);
  const TokenEntry& word = rest.GetToken(1);
  return first.digitsOnly != 0 && IsBlanksWithHyphens(first.trailingSeparators, 0) &&
         (word.text.EqualsAscii("Y") || word.text.EqualsAscii("y")) &&
         IsBlanksWithHyphens(word.trailingSeparators, 0);
}

bool RecognizeDelivery7(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (!IsTwoNumbers(segment, workspace, parser)) return false;
  MarkDelivery(segment, passValue, 100, 60, segment.GetWeight() + 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 7) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery7, &BuildBoxTypeWithLexiconFlags};

}  // namespace QV

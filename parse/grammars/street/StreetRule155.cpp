// Street rule 155 (THA, second pass): two streets split at the last street
// keyword that has another street keyword right before it; the line's last
// token is never that keyword. The build hands the front street (level 1)
// and the rear street, from the keyword's last token on (level 2), to the
// result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

TokenRange CutKeyword(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, 0, 1);
}

bool RecognizeStreet155(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (TextSegment(segment).MatchSubGrammar9(kStreetBothPasses, true) &&
      segment.GetOriginFlags() != kStreetElementOrigin) {
    return false;
  }
  TokenRange rest(segment);
  if (!rest.DropBack(1)) return false;
  while (!rest.IsEmpty() && CutKeyword(rest, workspace, parser).IsEmpty()) rest.DropBack(1);
  if (rest.IsEmpty()) return false;
  if (CutKeyword(rest, workspace, parser).IsEmpty() || rest.IsEmpty()) return false;
  SetHintAndWeight(segment, D_ST, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet155(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  const TokenRange whole(segment);
  TokenRange rest(segment);
  if (!rest.DropBack(1)) return true;
  std::uint64_t dropped = 1;
  while (!rest.IsEmpty() && CutKeyword(rest, workspace, parser).IsEmpty()) {
    rest.DropBack(1);
    ++dropped;
  }
  const std::uint64_t count = whole.GetCount();
  if (rest.IsEmpty() && dropped >= count) return true;
  AddStreetWithLevel(results, TokenRange::ConstructSub(whole, 0, count - dropped - 1), 1);
  AddStreetWithLevel(results, TokenRange::ConstructTail(whole, count - dropped - 1), 2);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 155) = {
    8, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet155, &BuildStreet155};

}  // namespace QV

// Sub-building rule 12: a designator and two numbers or number groups
// ("UNIT 12-34 56"); the second becomes a value of its own.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/subbuilding/SubBuildingPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts a listed designator followed by a number pair or two number groups, and splits the
// numbers over two values. The recogniser leaves the shape of the numbers to two predicates, which
// see the range after the designator was cut. The build finds the split point itself from the
// separators, keeps the first part and queues the second.
bool RecognizeSubBuilding12(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  const TokenRange word = TakeListedDesignator(rest, workspace, parser);
  if (word.IsEmpty() || !(IsSeparatedNumberPair(rest) || IsTwoNumberGroups(rest))) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding12(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace* workspace,
                        GeneralParser& parser, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  const TokenRange word = TakeListedDesignator(rest, workspace, parser);
  sub.Text3() = word.GetText(0);
  // Cut after the first token followed by " ", "-" or "/"; without one
  // both groups are empty.
  std::uint64_t cut = 0;
  // In "UNIT 12-34 56" the range is "12", "34", "56", so n is 3 and the loop stops at cut 0 on the
  // hyphen. The first part is 1 token, "12"; the second starts at 1 and has 3 - 0 - 1 = 2 tokens,
  // "34 56".
  const std::uint64_t n = rest.GetCount();
  for (; cut < n; ++cut) {
    const UniString& s = rest.GetToken(cut).trailingSeparators;
    if (s.FindChar(u' ', 0) >= 0 || s.FindChar(u'-', 0) >= 0 || s.FindChar(u'/', 0) >= 0) break;
  }
  const TokenRange first = TokenRange::ConstructSub(rest, 0, cut < n ? cut + 1 : 0);
  const TokenRange second =
      TokenRange::ConstructSub(rest, cut < n ? cut + 1 : 0, cut < n ? n - cut - 1 : 0);
  sub.Text2() = first.GetText(0);
  // This is the separator after the first token of the second part, not the one at the cut.
  sub.Text5() = KeptSeparator(second.GetFirstToken().trailingSeparators);
  AddPendingSubBuilding(results, second, kSubBuildingNumbered);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 12) = {
    1, 17, 1, 3, RULE_KIND_ANY, 1, &RecognizeSubBuilding12, &BuildSubBuilding12};

}  // namespace QV

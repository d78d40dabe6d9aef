// Sub-building rule 16 (AUT, CHE): a door number after a slash, written
// after the stair or house number ("12/3"): the number before the slash,
// the slash kept, the rest a pending value (or the marker when the pending
// list is full).
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Drops the number signs and the number before the slash; the count of
// tokens taken, 0 when the shape does not hold.
std::uint64_t TakeNumberBeforeSlash(TokenRange& rest, ParseWorkspace* workspace,
                                    GeneralParser& parser) {
  while (!rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser,
                                      kSubBuildingAnyLength, 1)
              .IsEmpty()) {
  }
  if (rest.IsEmpty()) return 0;
  const TokenEntry& first = rest.GetFirstToken();
  if (first.digitsOnly == 0 || first.trailingSeparators.FindChar(u'/', 0) < 0) return 0;
  rest.DropFront(1);
  return 1;
}

bool RecognizeSubBuilding16(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  if (parser.IsGrammarActive(StreetGrammar) || parser.IsGrammarActive(HouseNumberGrammar)) {
    return false;
  }
  TokenRange rest(segment);
  if (TakeNumberBeforeSlash(rest, workspace, parser) == 0 || rest.IsEmpty()) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding16(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace* workspace,
                        GeneralParser& parser, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  TakeNumberBeforeSlash(rest, workspace, parser);
  const std::uint64_t taken = segment.GetCount() - rest.GetCount();
  sub.Text2() = TokenRange::ConstructSub(segment, 0, taken).GetText(0);
  sub.Text5() = UniString::ConstructFromUnitsCounted(u"/", 1);
  const bool full =
      results == nullptr ||
      results->SubBuildingList.Count() >= GrammarResultSet::LimitOf(KIND_SUB_BUILDING);
  if (full || rest.IsEmpty()) {
    sub.Text4() = rest.GetText(0);
  } else {
    AddPendingSubBuilding(results, rest);
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 16) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding16, &BuildSubBuilding16};

}  // namespace QV

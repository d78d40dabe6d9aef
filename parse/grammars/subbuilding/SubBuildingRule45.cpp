// Sub-building rule 45 (ITA): a staircase letter and number, marker words
// and the flat number ("A 12 INT 5"): the flat number is the value, the
// staircase a pending value.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Drops the flat number and cuts the marker words before it.
bool SplitStaircaseAndFlat(TokenRange& rest, TokenRange& marker, ParseWorkspace* workspace,
                           GeneralParser& parser) {
  if (rest.IsEmpty() || rest.GetLastToken().digitsOnly == 0) return false;
  rest.DropBack(1);
  marker = rest.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                       kSubBuildingAnyLength, 1);
  return !marker.IsEmpty();
}

bool RecognizeSubBuilding45(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment), marker;
  if (!SplitStaircaseAndFlat(rest, marker, workspace, parser) || rest.GetCount() != 2) {
    return false;
  }
  const TokenEntry& letter = rest.GetToken(0);
  if (letter.lettersOnly == 0 || letter.text.GetCharLength() != 1 ||
      rest.GetToken(1).digitsOnly == 0) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding45(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace* workspace,
                        GeneralParser& parser, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment), marker;
  if (!rest.IsEmpty()) sub.Text2() = rest.GetLastToken().text;
  if (!SplitStaircaseAndFlat(rest, marker, workspace, parser)) return true;
  sub.Text4() = marker.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  AddPendingSubBuilding(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 45) = {
    4, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding45, &BuildSubBuilding45};

}  // namespace QV

// Sub-building rule 57 (NZL): marker words and a unit number range
// ("FLAT 3-5"); two numbers that make no range ("FLAT 12-3") are a number
// and a pending second one.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Reads marker words and two hyphenated numbers, either as one unit range or as two separate
// units. The recognizer checks only the shape, and the choice between the two readings is made in
// the builder, from the values of the numbers. Both start from TakeUnitNumbers, which leaves just
// the two numbers in rest.
constexpr std::uint32_t kWidestRange = 49;

bool TakeUnitNumbers(TokenRange& rest, TokenRange& marker, ParseWorkspace* workspace,
                     GeneralParser& parser) {
  marker = TakeListedDesignator(rest, workspace, parser);
  return !marker.IsEmpty() && rest.GetCount() == 2;
}

bool RecognizeSubBuilding57(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment), marker;
  if (!TakeUnitNumbers(rest, marker, workspace, parser)) return false;
  const TokenEntry& first = rest.GetToken(0);
  // The order of the numbers is not tested, so "FLAT 12-3" is accepted here as well as "FLAT 3-5".
  if (first.digitsOnly == 0 || first.trailingSeparators.FindChar(u'-', 0) < 0 ||
      rest.GetToken(1).digitsOnly == 0) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding57(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace* workspace,
                        GeneralParser& parser, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment), marker;
  if (!TakeUnitNumbers(rest, marker, workspace, parser)) return true;
  sub.Text3() = marker.GetText(0);
  const TokenEntry& first = rest.GetToken(0);
  const std::uint32_t a = first.matchText.ToUnsigned(nullptr);
  const std::uint32_t b = rest.GetToken(1).matchText.ToUnsigned(nullptr);
  // Testing a < b first keeps the unsigned difference from wrapping. "3-5" differs by 2 and is a
  // range, "1-50" differs by 49 and still is, "1-51" is not, and equal numbers are not.
  if (a < b && b - a <= kWidestRange && first.trailingSeparators.FindChar(u'-', 0) >= 0) {
    sub.Text2() = rest.GetText(0);
    sub.Attribute |= kSubBuildingNumbered;
    return true;
  }
  // For "FLAT 12-3" the value keeps "12" and its trimmed separator. Dropping the first token then
  // leaves "3", which is added as the pending sub-building.
  sub.Text2() = first.text;
  sub.Text5() = TrimmedSeparator(first);
  rest.DropFront(1);
  AddPendingSubBuilding(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 57) = {
    1, 17, 1, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding57, &BuildSubBuilding57};

}  // namespace QV

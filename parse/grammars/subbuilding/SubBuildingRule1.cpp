// Sub-building rule 1: a designator and two numbers ("APT 12-15", "UNIT 4 6").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/subbuilding/SubBuildingPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// The widest span of two numbers read as one range of units.
constexpr std::uint32_t kUnitRangeSpan = 49;

bool RecognizeSubBuilding1(TextSegment& segment, ParseWorkspace* workspace,
                           GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  // The designator is cut from a copy, so the mark further down covers the whole segment,
  // designator included.
  TokenRange rest(segment);
  const TokenRange word = TakeListedDesignator(rest, workspace, parser);
  if (word.IsEmpty() || rest.GetCount() != 2 || !IsSeparatedNumberPair(rest)) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding1(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                       GrammarResultSet* results, ParseWorkspace* workspace,
                       GeneralParser& parser, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  // Repeats the recognizer's cut, so the two numbers are again tokens 0 and 1 of what remains.
  const TokenRange word = TakeListedDesignator(rest, workspace, parser);
  sub.Text3() = word.GetText(0);
  const TokenEntry& first = rest.GetToken(0);
  const std::uint32_t a = first.matchText.ToUnsigned();
  const std::uint32_t b = rest.GetToken(1).matchText.ToUnsigned();
  // The order test comes first because the unsigned difference would wrap for "15-12". "12-15"
  // spans 3 and stays one range, while "12-80" spans 68 and is split. "12 15" is split as well,
  // since only a dash makes a range.
  if (a < b && b - a <= kUnitRangeSpan && first.trailingSeparators.FindChar(u'-', 0) >= 0) {
    sub.Text2() = rest.GetText(0);
    sub.Attribute |= kSubBuildingNumbered;
    return true;
  }
  sub.Text2() = first.text;
  // The separator is stored with the first number, since the second one leaves for a value of its
  // own.
  sub.Text5() = KeptSeparator(first.trailingSeparators);
  // After this drop the range holds just the second number, which becomes the pending value.
  rest.DropFront(1);
  AddPendingSubBuilding(results, rest, kSubBuildingNumbered);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 1) = {
    1, 17, 1, 3, RULE_KIND_ANY, 1, &RecognizeSubBuilding1, &BuildSubBuilding1};

}  // namespace QV

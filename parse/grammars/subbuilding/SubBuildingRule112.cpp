// Sub-building rule 112 (SGP): marker words and two numbers each with its
// marker ("UNIT 05 UNIT 12"); weight 2, the second number a pending value.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Reads two numbers that each carry a designator, and splits them into the current value and a
// pending one. This helper looks for a space, a hyphen or a slash anywhere in the separators after
// a token, and the recogniser uses it to see that the first number stands apart. The build stores
// the first designator and number and queues the remainder for a value of its own.
bool HoldsUnitSeparator(const TokenEntry& token) {
  const UniString& after = token.trailingSeparators;
  return after.FindChar(u' ', 0) >= 0 || after.FindChar(u'-', 0) >= 0 ||
         after.FindChar(u'/', 0) >= 0;
}

bool RecognizeSubBuilding112(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  // The count is taken after the first designator is cut: "UNIT 05 UNIT 12" leaves "05", "UNIT"
  // and "12", so the numbers stand at 0 and 2.
  if (TakeListedDesignator(rest, workspace, parser).IsEmpty() || rest.GetCount() != 3) {
    return false;
  }
  if (rest.GetToken(0).digitsOnly == 0 || rest.GetToken(2).digitsOnly == 0 ||
      !HoldsUnitSeparator(rest.GetToken(0))) {
    return false;
  }
  // With "05" dropped, the middle token must itself be a listed designator and leave exactly "12"
  // behind.
  rest.DropFront(1);
  if (TakeListedDesignator(rest, workspace, parser).IsEmpty() || rest.GetCount() != 1) {
    return false;
  }
  segment.AddHint(D_SBLDG, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding112(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  sub.Text3() = TakeListedDesignator(rest, workspace, parser).GetText(0);
  if (rest.IsEmpty()) return true;
  sub.Text2() = TokenRange::ConstructSub(rest, 0, 1).GetText(0);
  rest.DropFront(1);
  // What is queued still begins with the second designator, as in "UNIT 12".
  AddPendingSubBuilding(results, rest, kSubBuildingNumbered);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 112) = {
    1, 17, 1, 4, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding112, &BuildSubBuilding112};

}  // namespace QV

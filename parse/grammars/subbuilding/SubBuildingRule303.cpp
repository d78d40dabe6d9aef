// Sub-building rule 303 (TWN): the floor letter before the number ("F5",
// "FL 5").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/FloorLetterSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts exactly two tokens, a floor letter and then a number, and stores them in separate fields
// of the value.
bool RecognizeSubBuilding303(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  // The separator between the two is not tested, so it has no say in the match.
  if (segment.GetCount() != 2 || segment.GetToken(1).digitsOnly == 0 ||
      !HasFloorLetter(segment.GetToken(0))) {
    return false;
  }
  MarkFloorMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding303(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  // A shorter segment leaves the value unchanged and still reports success.
  if (segment.GetCount() < 2) return true;
  // For "FL 5" the token "5" goes to Text2 and "FL" to Text4.
  sub.Text2() = TokenRange::ConstructSub(segment, 1, 1).GetText(0);
  sub.Text4() = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
  // Added with OR, so bits already set in Attribute stay.
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 303) = {
    2, 10, 1, 2, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding303, &BuildSubBuilding303};

}  // namespace QV

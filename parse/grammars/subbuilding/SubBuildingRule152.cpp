// Sub-building rule 152 (ARG): the designator P and a number, optionally
// followed by a building ("P 3", "P 3 TORRE NORTE").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Matches the letter P followed by a digits-only token, and cuts off a building when the segment
// holds three or more tokens. The recognizer and the builder each run the same split on their own
// copy of the token range, so nothing is carried from one to the other and the segment keeps its
// full range. A change to the split therefore changes both what is accepted and what is stored.
bool IsFloorP(const TokenRange& pair) {
  return pair.GetCount() == 2 && pair.GetToken(0).matchText.EqualsAscii("P") &&
         pair.GetToken(1).digitsOnly != 0;
}

// Cuts a building from the end of a longer segment; false when the shape
// does not hold.
bool SplitFloorAndBuilding(TokenRange& rest, TextSegment& building) {
  // The building first takes on the range and is then emptied, so a two-token segment comes out
  // with no building.
  building.AssignRange(rest);
  building.Clear();
  if (rest.GetCount() >= 3) {
    // Pass 2 is tried only when pass 1 finds no building.
    for (std::uint32_t pass : {1u, 2u}) {
      rest.TakeLongestSuffixSegmentOf(building, BuildingGrammar, pass, true, true);
      if (!building.HasNoUnits()) break;
    }
    // From three tokens up a building is required and must leave something in front of it. In "P 3
    // TORRE NORTE" a building of two tokens leaves "P 3" for the pair test below.
    if (building.HasNoUnits() || rest.IsEmpty()) return false;
  }
  return IsFloorP(rest);
}

bool RecognizeSubBuilding152(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TextSegment building;
  if (!SplitFloorAndBuilding(rest, building)) return false;
  const bool withBuilding = !building.HasNoUnits();
  // The second argument is the gap between the wanted weight (2 with a building, 1 without) and
  // the present one, so a segment of weight 1 with a building passes 1.
  segment.AddHint(withBuilding ? D_SBLDG | D_BLDG : D_SBLDG,
                  (withBuilding ? 2 : 1) - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding152(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  TokenRange rest(segment);
  TextSegment building;
  if (!SplitFloorAndBuilding(rest, building)) return false;
  auto& sub = static_cast<SubBuildingValue&>(value);
  // After a successful split the rest is exactly two tokens, P and the number.
  sub.Text3() = TokenRange::ConstructSub(rest, 0, 1).GetText(0);
  sub.Text2() = TokenRange::ConstructSub(rest, 1, 1).GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  if (!building.HasNoUnits()) AddPart(results, &GrammarResultSet::BuildingList, building);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 152) = {
    2, GrammarRule::kNoLimit, 2, 6, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding152, &BuildSubBuilding152};

}  // namespace QV

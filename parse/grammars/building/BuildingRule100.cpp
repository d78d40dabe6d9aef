// Building rule 100: a block and a lot as single letters, each with its
// number ("M 4 L 9").
#include "parse/ElementHints.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"

namespace QV {
namespace {

bool RecognizeBuilding100(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  const TokenRange range(segment);
  // The exact count also makes the fixed token positions 0 to 3 below valid.
  if (range.GetCount() != 4) return false;
  if (!range.GetToken(0).matchText.EqualsAscii("M") ||
      !range.GetToken(2).matchText.EqualsAscii("L")) {
    return false;
  }
  // Both numbers must be all digits, so a token such as "4A" in either place refuses the segment.
  if (range.GetToken(1).digitsOnly == 0 || range.GetToken(3).digitsOnly == 0) return false;
  segment.AddHint(D_BLDG | D_SBLDG, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

// Uses fixed positions, which hold because the recogniser accepts four tokens only. For "M 4 L 9"
// the building value gets Text3 "M" and Text2 "4", and the lot becomes a separate sub-building
// result.
bool BuildBuilding100(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  const TokenRange range(segment);
  building.Text3() = TokenRange::ConstructSub(range, 0, 1).GetText(0);
  building.Text2() = TokenRange::ConstructSub(range, 1, 1).GetText(0);
  building.Attribute |= kBuildingNumberAfterWord;
  // The arguments are start and length: two tokens from position 2, so the letter "L" goes along
  // with its number.
  AddSubBuildingPiece(results, TokenRange::ConstructSub(range, 2, 2), kLevelUnstated);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 100) = {
    4, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizeBuilding100, &BuildBuilding100};

}  // namespace QV

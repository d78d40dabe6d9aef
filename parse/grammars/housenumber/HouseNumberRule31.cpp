// An Indian house number and a building designation after it.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// The longest prefix this grammar takes, then the longest prefix of the
// rest the building grammar takes, nothing left.
bool SplitNumberAndBuilding(TextSegment& rest, TextSegment& number, TextSegment& building,
                            std::uint32_t passFlags) {
  // A local copy is handed over, so the caller's flags stay as they were for the second search.
  std::uint32_t pass = passFlags;
  rest.TakeLongestPrefixOf(number, HouseNumberGrammar, pass, false, true);
  // Without a number in front the building grammar is not tried at all.
  if (number.HasNoUnits()) return false;
  // Set again so that the building search starts from the caller's flags, whatever the first
  // search left in the variable.
  pass = passFlags;
  rest.TakeLongestPrefixOf(building, BuildingGrammar, pass, false, true);
  // The two parts must cover the text completely; a single unit left after the building refuses
  // the match.
  return !building.HasNoUnits() && rest.HasNoUnits();
}

// This rule belongs to the grammar it calls for the number, so that part may itself be a compound
// taken by another rule. The parts are cut from a copy and their hints are joined on the whole
// segment.
bool RecognizeHouseNumberRule31(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment number;
  TextSegment building;
  if (!SplitNumberAndBuilding(rest, number, building, passValue)) return false;
  segment.AddHint(number.GetHintMask() | building.GetHintMask(),
                  number.GetWeight() + building.GetWeight());
  // The score is the mean of the two parts, so 100 and 90 give 95.
  segment.SetScore(static_cast<std::int32_t>(passValue),
                   (number.GetScore() + building.GetScore()) / 2, 0);
  return true;
}

bool BuildHouseNumberRule31(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  TextSegment rest(segment);
  TextSegment number;
  TextSegment building;
  // A builder is not told which pass accepted the segment, so it splits with the flags for any
  // pass.
  SplitNumberAndBuilding(rest, number, building, AnyPassFlags);
  AddHouseNumberPiece(results, number);
  AddBuildingPiece(results, building);
  return false;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 31) = {
    1, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule31,
    &BuildHouseNumberRule31};

}  // namespace QV

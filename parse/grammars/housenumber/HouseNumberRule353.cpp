// A Spanish number, a number and a single letter in plain separators
// ("12,3,B").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Takes exactly three word units after an optional sign: two numbers and a single letter, each
// number followed by a list separator. "12,3,B" gives house number 12 and two sub-building pieces,
// 3 and then B. The builder reads the units by position and leaves their kinds to the recognizer.
bool RecognizeHouseNumberRule353(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  TakeNumberSign(rest, workspace, parser);
  if (rest.HasNoUnits() || rest.GetUnitCount() != 3) return false;
  // Each round tests the front unit and then drops it, so index 0 moves from 12 to 3 and ends on
  // the letter.
  for (int k = 0; k < 2; ++k) {
    const TokenEntry& t = rest.GetUnitToken(0);
    UniString after(t.trailingSeparators);
    // A separator has to be present, so a letter written straight onto its number does not pass.
    if (after.IsEmpty() || !IsEmptyOrListSeparator(after) || t.digitsOnly == 0) return false;
    rest.DropFrontUnits(1);
  }
  if (rest.GetUnitToken(0).singleLetter == 0) return false;
  segment.AddHint(D_SBLDG | D_NR, 3 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule353(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TextSegment rest(segment);
  TakeNumberSign(rest, workspace, parser);
  // With fewer than three units nothing is stored, which keeps the fixed positions below within
  // range.
  if (rest.GetUnitCount() < 3) return true;
  NumberText(value) = rest.GetUnitToken(0).text;
  AddSubBuildingPiece(results, TextSegment::ConstructSub(rest, 1, 1));
  AddSubBuildingPiece(results, TextSegment::ConstructSub(rest, 2, 1));
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 353) = {
    3, 15, 3, 4, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule353,
    &BuildHouseNumberRule353};

}  // namespace QV

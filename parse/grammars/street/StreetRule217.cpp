// Street rule 217 (TUR): a name, a street keyword, a building and the house
// number ("GUL SOKAK GUL APT 12"). The building becomes a value of its own;
// a final number that is itself a sub-building refuses the line.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The line is taken apart from its end: house number, building, street keyword, and what remains
// is the name. Each cut shortens the same segment, so the order matters, and the recognizer
// refuses the line if a part is missing. "GUL SOKAK GUL APT 12" yields "12", "GUL APT", "SOKAK"
// and the name "GUL". The build repeats the cuts and sends number and building to the result set,
// while keyword and name go into the street value.
TextSegment CutBuilding(TextSegment& rest) {
  TextSegment building(rest);
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(building, BuildingGrammar, pass, false, true);
  return building;
}

bool RecognizeStreet217(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment number = CutTrailingHouseNumber(rest);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  // Matching runs on a copy, as number is const and its hints are still needed for the final mask.
  if (TextSegment(number).MatchSubGrammar8(1, false)) return false;
  if (!TextSegment(rest)
           .TakeLongestPrefixWhere(IsPostBoxToken, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  if (CutBuilding(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  if (rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  // In pass 1 a name with a hit for this mask gets through only if it begins with a name particle;
  // other passes skip the test.
  if (passValue == 1 && rest.FindLexiconClassMasked(0x840, 0, true) &&
      TextSegment(rest)
          .TakeLongestPrefixWhere(IsNameParticle, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits()) {
    return false;
  }
  SetHintAndWeight(segment, number.GetHintMask() | D_ST | D_BLDG, 3);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 0);
  return true;
}

bool BuildStreet217(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  // With house numbers off, the number is not cut and stays at the end of rest, so the building
  // cut below starts from a tail that still holds it.
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, CutTrailingHouseNumber(rest), street);
    street.JoinFlags() |= kJoinNumberAfter;
  }
  AddPart(results, &GrammarResultSet::BuildingList, CutBuilding(rest));
  const TextSegment keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  AssignStreetParts(street, {.name = &rest, .postDescriptor = &keyword}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 217) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet217, &BuildStreet217};

}  // namespace QV

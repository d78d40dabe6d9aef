// Street rule 224 (TUR, second pass): a neighbourhood, a street name, a
// house number and a unit ("MODA MAH GUL SOKAK 12 DAIRE 5"); 80 in the
// second pass. The neighbourhood becomes a locality of level 4, the unit a
// sub-building.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Splits a segment into neighbourhood, street name, house number and unit by cutting the outer
// parts off and keeping the middle as the name. The two cut helpers shorten the range they are
// given and return the piece taken, so the order of the calls decides what the next one sees.
// "MODA MAH GUL SOKAK 12 DAIRE 5" gives MODA MAH, DAIRE 5, 12 and GUL SOKAK.
TextSegment CutNeighbourhood(TextSegment& rest) {
  TextSegment part(rest);
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(part, LocalityGrammar, pass, false, true);
  return part;
}

// The unit must be cut before the house number, which stands in front of it: until DAIRE 5 is
// gone, the range does not end in 12.
TextSegment CutUnit(TextSegment& rest) {
  TextSegment unit(rest);
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(unit, SubBuildingGrammar, pass, true, true);
  return unit;
}

bool RecognizeStreet224(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment quarter = CutNeighbourhood(rest);
  if (rest.HasNoUnits() || quarter.HasNoUnits() || !quarter.HasSpanFlag40()) return false;
  if (segment.GetCountryIndex() == Country::kTUR && !IsMahalleToken(quarter, workspace, &parser)) {
    return false;
  }
  if (CutUnit(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  const TextSegment number = CutTrailingHouseNumber(rest);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  // Taking from rest itself does no harm, because the code goes on only when nothing was taken.
  if (!rest.TakeLongestSuffixWhere(IsLexiconClass200Token, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  if ((rest.CopyMatchText().GetClassFlags() & (CC_UPPER | CC_LOWER | CC_DIGIT)) == 0) return false;
  if (rest.GetJoinedToken().digitsOnly != 0) return false;
  segment.AddHint(number.GetHintMask() | D_ST | C_LO3, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 0, 80);
  return true;
}

bool BuildStreet224(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  AddPart(results, &GrammarResultSet::SubBuildingList, CutUnit(rest));
  // With house numbers off the number is neither added nor linked, and it stays at the end of rest
  // until the cut just before the name is assigned.
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, CutTrailingHouseNumber(rest), street);
    street.JoinFlags() |= kJoinNumberAfter;
  }
  LocalityToken* locality =
      AddPart(results, &GrammarResultSet::LocalityList, CutNeighbourhood(rest));
  if (locality != nullptr) {
    // A hint the locality already carries is kept; C_LO3 only fills in for a missing one. The
    // level becomes 4 in both cases.
    if (locality->HintMask == 0) locality->SetRule(0, 0, C_LO3);
    locality->Level = 4;
  }
  CutTrailingHouseNumber(rest);
  AssignStreetParts(street, {.name = &rest}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 224) = {
    4, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet224, &BuildStreet224};

}  // namespace QV

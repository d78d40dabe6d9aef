// Street rule 120: a street-type word, a name and a house number ("CALLE
// MAYOR 5", "RUA AUGUSTA 12"). A building, sub-building or delivery-service
// part right before the number belongs to the line only when a particle
// precedes it or the street type is all there is besides it. A line that
// begins with a post-box word is refused. With house numbers switched off,
// only a line from the input's Street element is read, without a number.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The locality rule whose match at the end refuses a Mexican line.
constexpr std::int32_t kMexicanLocalityRule = 34;
// The Portuguese building rule whose match may follow the street type.
constexpr std::int32_t kPortugueseBuildingRule = 15;

TextSegment CutKeywordPrefix(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
}

// After a part was cut from the end of `w`: the part belongs to the street
// when `w` is a street type alone, or ends in a particle (cut from `w`).
bool PartBelongsToStreet(TextSegment& w, ParseWorkspace* workspace, GeneralParser& parser) {
  if (w.HasNoUnits()) return false;
  TextSegment copy(w);
  if (!CutKeywordPrefix(copy, workspace, parser).HasNoUnits() && copy.HasNoUnits()) return true;
  return !w.TakeLongestSuffixWhere(IsNameParticle, workspace, parser, kStreetAnyUnits, 1)
              .HasNoUnits();
}

// A building part right before the number (`w` is the line before it).
bool BuildingCheckPasses(TextSegment& w, ParseWorkspace* workspace, GeneralParser& parser) {
  TextSegment building;
  std::uint32_t pass = 1;
  w.TakeShortestSuffixOf(building, BuildingGrammar, pass, false, false);
  if (building.HasNoUnits()) return true;
  const bool portuguese = w.GetCountryIndex() == Country::kPRT &&
                          building.GetRuleId() == kPortugueseBuildingRule;
  if (w.HasNoUnits()) {
    TextSegment copy(building);
    return portuguese && !CutKeywordPrefix(copy, workspace, parser).HasNoUnits();
  }
  const TextSegment particle =
      w.TakeLongestSuffixWhere(IsNameParticle, workspace, parser, kStreetAnyUnits, 1);
  if (portuguese) return !CutKeywordPrefix(w, workspace, parser).HasNoUnits();
  if (!particle.HasNoUnits()) return true;
  return !CutKeywordPrefix(w, workspace, parser).HasNoUnits() && w.HasNoUnits();
}

bool RecognizeStreet120(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  // The part before the number; with numbers switched off the whole line
  // (a Street element without its number).
  TextSegment w(segment);
  if (!HouseNumbersOff(state) && (CutTrailingHouseNumber(w).HasNoUnits() || w.HasNoUnits())) {
    return false;
  }
  if (segment.GetCountryIndex() == Country::kMEX) {
    TextSegment copy(segment);
    TextSegment locality;
    std::uint32_t pass = 1;
    copy.TakeLongestSuffixOf(locality, LocalityGrammar, pass, false, true);
    if (!locality.HasNoUnits() && locality.GetRuleId() == kMexicanLocalityRule) return false;
  }
  if (!BuildingCheckPasses(w, workspace, parser)) return false;
  for (std::int32_t grammar : {SubBuildingGrammar, DeliveryServiceGrammar}) {
    TextSegment part;
    std::uint32_t pass = 1;
    if (grammar == SubBuildingGrammar) {
      w.TakeShortestSuffixOf(part, grammar, pass, false, false);
    } else {
      w.TakeLongestSuffixOf(part, grammar, pass, false, false);
    }
    if (!part.HasNoUnits() && !PartBelongsToStreet(w, workspace, parser)) return false;
  }
  TextSegment number;
  if (HouseNumbersOff(state)) {
    if (!StartsInStreetElement(segment)) return false;
  } else {
    number = CutTrailingHouseNumber(segment);
    if (number.HasNoUnits() || segment.HasNoUnits()) return false;
  }
  TextSegment rest(segment);
  if (!rest.TakeLongestPrefixWhere(IsPostBoxToken, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  const TextSegment keyword = CutKeywordPrefix(rest, workspace, parser);
  if (keyword.HasNoUnits() || rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet120(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  LinkTrailingHouseNumber(rest, street, results, state);
  const TextSegment keyword = CutKeywordPrefix(rest, workspace, parser);
  AssignStreetParts(street, {.preDescriptor = &keyword, .name = &rest}, parser);
  if (IsFollowedByHyphen(keyword)) street.JoinFlags() |= kJoinPreDescriptorHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 120) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet120, &BuildStreet120};

}  // namespace QV

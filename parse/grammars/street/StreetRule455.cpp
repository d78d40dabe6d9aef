// Street rule 455 (FRA, second pass): street keyword, name and a house
// number at the end ("RUE DE LA PAIX 12"). A name ending in a sub-building
// or a delivery service is refused, and so is a line whose last number is
// the year of a date in the name ("RUE DU 11 NOVEMBRE 1918"): that line is
// a street's name alone.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "words/OneLineAddresses.h"

namespace QV {
namespace {

bool RecognizeStreet455(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (EndsInFrenchDateYear(segment.GetText(0))) return false;
  TextSegment rest(segment);
  const TextSegment number = CutTrailingHouseNumber(rest);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  if (rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  TextSegment ending(rest);
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(ending, SubBuildingGrammar, pass, false, true);
  if (!ending.HasNoUnits()) return false;
  ending = rest;
  pass = kStreetBothPasses;
  rest.TakeLongestSuffixOf(ending, DeliveryServiceGrammar, pass, false, true);
  if (!ending.HasNoUnits()) return false;
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildStreet455(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment number = CutTrailingHouseNumber(rest);
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  AssignStreetParts(street, {.preDescriptor = &keyword, .name = &rest}, parser);
  street.Level = 1;
  if (IsFollowedByHyphen(keyword)) street.JoinFlags() |= kJoinPreDescriptorHyphen;
  street.JoinFlags() |= kJoinNumberAfter;
  AddLinkedHouseNumber(results, number, street);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 455) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet455, &BuildStreet455};

}  // namespace QV

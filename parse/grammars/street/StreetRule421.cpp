// Street rule 421 (FRA): house number, street keyword and name ("12 RUE DE
// LA PAIX"). A line ending in a sub-building or a delivery service is
// refused, and so is one whose name, after a trailing building, is only a
// particle; the build keeps any such ending in the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Cuts the number and the keyword off `rest`; false when either is
// missing or nothing follows them.
bool CutNumberAndKeyword(TokenRange& rest, TokenRange& number, TokenRange& keyword,
                         ParseWorkspace* workspace, GeneralParser& parser) {
  std::uint32_t pass = kStreetBothPasses;
  number = rest;
  rest.TakeLongestPrefixOf(number, HouseNumberGrammar, pass, false, true);
  if (number.IsEmpty() || rest.IsEmpty()) return false;
  keyword = rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, 0, 1);
  return !keyword.IsEmpty() && !rest.IsEmpty();
}

bool RecognizeStreet421(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TokenRange number;
  TokenRange keyword;
  if (!CutNumberAndKeyword(rest, number, keyword, workspace, parser)) return false;
  TokenRange ending(rest);
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(ending, SubBuildingGrammar, pass, false, true);
  if (!ending.IsEmpty()) return false;
  pass = kStreetBothPasses;
  rest.TakeLongestSuffixOf(ending, DeliveryServiceGrammar, pass, false, true);
  if (!ending.IsEmpty()) return false;
  TokenRange building(rest);
  pass = kStreetBothPasses;
  rest.TakeLongestSuffixOf(building, BuildingGrammar, pass, false, true);
  if (!building.IsEmpty() && !rest.IsEmpty() &&
      IsNameParticle(TextSegment::ConstructFromRange(rest), workspace, &parser)) {
    return false;
  }
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildStreet421(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  TokenRange number;
  TokenRange keyword;
  CutNumberAndKeyword(rest, number, keyword, workspace, parser);
  AssignStreetParts(street, {.preDescriptor = &keyword, .name = &rest}, parser);
  street.Level = 1;
  if (IsFollowedByHyphen(keyword)) street.JoinFlags() |= kJoinPreDescriptorHyphen;
  street.JoinFlags() |= kJoinNumberBefore;
  AddLinkedHouseNumber(results, number, street);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 421) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet421, &BuildStreet421};

}  // namespace QV

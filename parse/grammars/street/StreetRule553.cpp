// Street rule 553 (CAN, second pass): civic number, street and a bare unit
// number ("12 MAIN ST 5", "12 MAIN ST # 5"), then an optional
// rural-location phrase (a second street of level 2). Numbered roads
// (county and range roads, side roads, routes, highways) keep their number
// and are refused.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RuralLocationPhrase.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/NumberedRoadNames.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool IsHashToken(const TokenEntry& token) { return token.text.EqualsAscii("#"); }

bool RecognizeStreet553(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsRuralLocationPhrase, workspace, parser, kStreetAnyUnits, 1);
  if (CutLeadingHouseNumber(rest, true, 1).HasNoUnits() || rest.HasNoUnits()) return false;
  if (rest.GetLastUnitToken().digitsOnly == 0) return false;
  rest.DropBackUnits(1);
  if (rest.HasNoUnits()) return false;
  if (IsHashToken(rest.GetLastUnitToken())) rest.DropBackUnits(1);
  if (rest.HasNoUnits()) return false;
  if (rest.GetLastUnitToken().trailingSeparators.EqualsAscii("-")) return false;
  // A road named by its number (COUNTY ROAD 12, SIDEROAD 10, HWY 2) keeps
  // the trailing digits as its name.
  if (EndsInNumberedRoad(rest, workspace, parser)) return false;
  MarkStreetDirect(segment, D_DS | D_ST | D_NR, 2, passValue, 100);
  return true;
}

bool BuildStreet553(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  SplitTrailingRuralPhrase(rest, results, workspace, parser);
  const TextSegment number = CutLeadingHouseNumber(rest, true, 1);
  if (!rest.HasNoUnits()) {
    const std::uint64_t units = rest.GetUnitCount();
    const std::uint64_t take = units >= 2 && IsHashToken(rest.GetUnitToken(units - 2)) ? 2 : 1;
    AddCivicUnit(results, TextSegment::ConstructSub(rest, units - take, take));
    rest.DropBackUnits(take);
  }
  const TextSegment whole(rest);
  const TextSegment keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  if (keyword.GetMatchText().EqualsAscii("RTE")) {
    AssignStreetParts(street, {.name = &whole}, parser);
  } else {
    AssignStreetParts(street, {.name = &rest, .postDescriptor = &keyword}, parser);
  }
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 553) = {
    4, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet553, &BuildStreet553};

}  // namespace QV

// Street rule 554 (CAN): a street whose text ends in a number, then a
// separate number sequence, the unit ("RANG 4, 12"), optionally followed by
// a rural-location phrase (a second street of level 2). Recognise sets the
// trailing sequence and one further number apart; the build takes only the
// last word (with a marker before it) as the unit and leaves the rest in
// the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RuralLocationPhrase.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet554(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsRuralLocationPhrase, workspace, parser, kStreetAnyUnits, 1);
  if (rest.TakeLongestSuffixWhere(IsDigitGroupsToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits()) {
    return false;
  }
  if (rest.HasNoUnits() || rest.GetLastUnitToken().digitsOnly == 0) return false;
  rest.DropBackUnits(1);
  if (!rest.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  if (TextSegment(rest).MatchSubGrammar4(1, true) || TextSegment(rest).MatchSubGrammar4(2, true)) {
    return false;
  }
  MarkStreetDirect(segment, D_SBLDG | D_ST, 2, passValue, 100);
  return true;
}

bool BuildStreet554(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  SplitTrailingRuralPhrase(rest, results, workspace, parser);
  if (rest.HasNoUnits()) return true;
  TextSegment last(rest);
  last.DropFrontUnits(rest.GetUnitCount() - 1);
  rest.DropBackUnits(1);
  TextSegment unit =
      rest.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace, parser, kStreetAnyUnits, 1);
  if (unit.HasNoUnits()) {
    unit = last;
  } else {
    unit.AppendAdjacent(last);
  }
  AddCivicUnit(results, unit, 0);
  AssignStreetParts(street, {.name = &rest}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 554) = {
    2, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet554, &BuildStreet554};

}  // namespace QV

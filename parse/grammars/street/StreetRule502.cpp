// Street rule 502 (CAN): house number, name, a street-type keyword and a
// unit ("12 MAIN ST APT 5"), then an optional post-box phrase (a second
// street of level 2). Without a first-pass unit the shortest second-pass
// one is taken; a unit phrase that swallowed the word after a French
// particle gives it back to the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The longest first-pass unit at the end, else the shortest second-pass
// one (neither first-match), removed from `rest`.
TextSegment CutUnit(TextSegment& rest) {
  TextSegment unit = CutTrailingUnit(rest, 1, false, false);
  if (unit.HasNoUnits()) {
    unit = rest;
    std::uint32_t pass = 2;
    rest.TakeShortestSuffixOf(unit, SubBuildingGrammar, pass, false, false);
  }
  return unit;
}

bool RecognizeStreet502(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1);
  TextSegment unit = CutUnit(rest);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  if (!GiveBackParticleWord(rest, unit, true, false, true)) return false;
  if (CutLeadingHouseNumber(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  const TextSegment keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment leading =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  if (keyword.HasNoUnits()) return false;
  const UniString& after = keyword.GetLastUnitToken().trailingSeparators;
  if (!after.IsEmpty() && !after.EqualsAscii(" ")) return false;
  if (!leading.HasNoUnits() && !LeadingAndTrailingTypesAgree(leading, keyword)) return false;
  if (rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, D_SBLDG | D_ST | D_NR, 3);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet502(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  AddStreetWithLevel(
      results, rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1),
      2);
  TextSegment unit = CutUnit(rest);
  GiveBackParticleWord(rest, unit, false);
  AddCivicUnit(results, unit);
  const TextSegment number = CutLeadingHouseNumber(rest);
  const TextSegment keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  AssignStreetParts(street, {.name = &rest, .postDescriptor = &keyword}, parser);
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 502) = {
    8, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet502, &BuildStreet502};

}  // namespace QV

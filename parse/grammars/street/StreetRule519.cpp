// Street rule 519 (CAN): a street the street grammar reads on its own, a
// run of numbers and a unit ("12 MAIN ST 4 5 APT 3"). A unit phrase that
// swallowed the word after a French particle gives it back to the street,
// in the build as in the recognise. The number run stays in the name.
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

bool RecognizeStreet519(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1);
  TextSegment unit = CutTrailingUnit(rest, 1, false);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  if (!GiveBackParticleWord(rest, unit, true)) return false;
  if (rest.TakeLongestSuffixWhere(IsDigitGroupsToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  TextSegment street(rest);
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(street, StreetGrammar, pass, false, true);
  if (street.HasNoUnits() || !rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, street.GetHintMask() | D_SBLDG, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 70);
  return true;
}

bool BuildStreet519(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  TextSegment unit = CutTrailingUnit(rest, kStreetBothPasses, false);
  GiveBackParticleWord(rest, unit, false);
  AddCivicUnit(results, unit, 0);
  const TextSegment number = CutLeadingHouseNumber(rest);
  AssignStreetParts(street, {.name = &rest}, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 519) = {
    8, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet519, &BuildStreet519};

}  // namespace QV

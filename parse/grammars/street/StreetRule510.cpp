// Street rule 510 (CAN): house number, name, directional and a unit ("12
// MAIN W APT 5"). A unit phrase that swallowed the word after a French
// particle (or, beside "TH", a number) gives it back to the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Needs a unit, a house number and a directional, but no street keyword: none is looked for, so
// everything between number and directional counts as the name. For "12 MAIN W APT 5" the unit
// "APT 5" goes first, then "12" and "W", which leaves "MAIN".
bool RecognizeStreet510(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1);
  TextSegment unit = CutTrailingUnit(rest, 1, false);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  // The test for "TH" is worked out before the call starts, so it sees the unit as it was cut,
  // before any word is given back.
  if (!GiveBackParticleWord(rest, unit, true, HasThUnit(unit), true)) return false;
  if (CutLeadingHouseNumber(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  // Here the directional is mandatory, so "12 MAIN APT 5" is refused. The call also cuts it from
  // the rest.
  if (!CutsTrailingDirectional(rest, workspace, parser)) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet510(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  TextSegment unit = CutTrailingUnit(rest, 1, false);
  // Has to stand between the cut and the hand-over of the unit: the word after a particle must be
  // back in the rest before the unit is added and the name is read.
  GiveBackParticleWord(rest, unit, false);
  AddCivicUnit(results, unit);
  const TextSegment number = CutLeadingHouseNumber(rest);
  const TextSegment direction = CutTrailingDirectional(rest, workspace, parser);
  // With no descriptor passed, a street keyword stays in the name: "12 MAIN ST W APT 5" gives the
  // name "MAIN ST" and the directional "W".
  AssignStreetParts(street, {.name = &rest, .postDirectional = &direction}, parser);
  // The rest now ends with the name, so this looks at the join between the name and the
  // directional.
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 510) = {
    8, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet510, &BuildStreet510};

}  // namespace QV

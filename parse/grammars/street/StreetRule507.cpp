// Street rule 507 (CAN): house number, street keyword, name, directional
// and a unit ("12 RUE PRINCIPALE E APP 3"), then an optional rural-location
// phrase (a second street of level 2). A unit phrase that swallowed the
// word after a French particle gives it back to the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/RuralLocationPhrase.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Takes the unit off before the number, directional and keyword, since it stands last once the
// rural phrase is gone. "12 RUE PRINCIPALE E APP 3" gives up "APP 3", "12", "E" and "RUE" in that
// order, and "PRINCIPALE" is then judged as a name. BuildStreet507 follows the same order, so a
// change to a cut or its arguments in one function is needed in the other as well.
bool RecognizeStreet507(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsRuralLocationPhrase, workspace, parser, kStreetAnyUnits, 1);
  TextSegment unit = CutTrailingUnit(rest, 1, true);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  // Can change both segments, moving a word from the front of the unit to the end of the rest. It
  // therefore runs before the directional cut, which looks at that end. A false result refuses the
  // line.
  if (!GiveBackParticleWord(rest, unit, true)) return false;
  if (CutLeadingHouseNumber(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  if (!CutsTrailingDirectional(rest, workspace, parser)) return false;
  if (rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  // Runs last because it must see the bare name, without number, directional or keyword.
  if (!CivicNameAllowed(rest, workspace, parser)) return false;
  // The sub-building hint and the weight of 2 go with the unit that the build adds beside the
  // street; rule 505, which has no unit, uses a weight of 1.
  MarkStreetDirect(segment, D_SBLDG | D_ST | D_NR, 2, passValue, 90);
  return true;
}

bool BuildStreet507(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  SplitTrailingRuralPhrase(rest, results, workspace, parser);
  TextSegment unit = CutTrailingUnit(rest, 1, true);
  // Recognition has already refused the lines where this fails, so the result is not looked at.
  // The call is still needed for its effect on both segments.
  GiveBackParticleWord(rest, unit, false);
  // The unit is handed over only after the give-back, so a word returned to the name does not show
  // up in the unit too.
  AddCivicUnit(results, unit);
  const TextSegment number = CutLeadingHouseNumber(rest);
  const TextSegment direction = CutTrailingDirectional(rest, workspace, parser);
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  AssignStreetParts(street,
                    {.preDescriptor = &keyword, .name = &rest, .postDirectional = &direction},
                    parser);
  if (IsFollowedByHyphen(keyword)) street.JoinFlags() |= kJoinPreDescriptorHyphen;
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 507) = {
    10, GrammarRule::kNoLimit, 5, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet507, &BuildStreet507};

}  // namespace QV

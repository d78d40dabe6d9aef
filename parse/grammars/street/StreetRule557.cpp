// Street rule 557 (CAN, second pass): civic number, street and a unit
// phrase ("12 MAIN ST APT 5"), then an optional rural-location phrase (a
// second street of level 2). A unit phrase that swallowed the word after a
// French particle gives it back to the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RuralLocationPhrase.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet557(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsRuralLocationPhrase, workspace, parser, kStreetAnyUnits, 1);
  TextSegment unit = CutTrailingUnit(rest, 1, false);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  if (!GiveBackParticleWord(rest, unit, true)) return false;
  if (CutLeadingHouseNumber(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  if (!CivicNameAllowed(rest, workspace, parser)) return false;
  MarkStreetDirect(segment, D_ST | D_NR, 2, passValue, 100);
  return true;
}

bool BuildStreet557(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  SplitTrailingRuralPhrase(rest, results, workspace, parser);
  TextSegment unit = CutTrailingUnit(rest, 1, false);
  GiveBackParticleWord(rest, unit, false);
  AddCivicUnit(results, unit);
  const TextSegment number = CutLeadingHouseNumber(rest);
  street.JoinFlags() |= kJoinNumberBefore;
  AssignStreetParts(street, {.name = &rest}, parser);
  AddLinkedHouseNumber(results, number, street);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 557) = {
    9, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet557, &BuildStreet557};

}  // namespace QV

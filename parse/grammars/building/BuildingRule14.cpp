// Building rule 14: a listed building name of table 10 ("JADE COURT"); a
// second-level building unless the value says otherwise.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/ListedNameSupport.h"

namespace QV {
namespace {

// Accepts a segment found among the listed names of table 10, unless it ends in a hyphen, and
// stores its text as the building name. The builder also supplies a default level.
constexpr std::uint32_t kSecondLevel = 2;

bool RecognizeBuilding14(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  if (EndsInHyphen(segment) || !IsListedName10(segment)) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding14(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  building.Text1() = segment.GetText(0);
  // Only 0 counts as unset, so a level already on the value, such as 1, is kept. Assigning without
  // the test would turn that building into a second-level one.
  if (building.Level == 0) building.Level = kSecondLevel;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 14) = {
    1, 1024, 1, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding14, &BuildBuilding14};

}  // namespace QV

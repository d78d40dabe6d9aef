// Building rule 614: a listed name of table 10, a second-level building
// unless the value says otherwise; named by no standard list.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/ListedNameSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kSecondLevel = 2;

bool RecognizeBuilding614(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!IsListedName10(segment)) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding614(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  building.Text1() = segment.GetText(0);
  if (building.Level == 0) building.Level = kSecondLevel;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 614) = {
    1, 1024, 1, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding614, &BuildBuilding614};

}  // namespace QV

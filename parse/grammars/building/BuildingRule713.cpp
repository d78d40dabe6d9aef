// Building rule 713: a listed building name that is no street (and no
// "12 ROYAL TERRACES" form); named by no standard list.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/ListedNameSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

constexpr std::uint64_t kTerraceUnits = 3;

bool RecognizeBuilding713(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  if (GrammarReadsWhole(segment, StreetGrammar, 1, true)) return false;
  if (segment.GetUnitCount() == kTerraceUnits && segment.GetUnitMatchText(0).IsAllDigits() &&
      segment.GetUnitMatchText(2).EqualsAscii("TERRACES")) {
    return false;
  }
  if (!IsListedName9(segment)) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding713(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  static_cast<BuildingValue&>(value).Text1() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 713) = {
    3, 60, 1, 6, RULE_KIND_ANY, 1,
    &RecognizeBuilding713, &BuildBuilding713};

}  // namespace QV

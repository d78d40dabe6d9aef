// Building rule 501 (CAN, PHL): a name without digits, then a building word
// ("SUNRISE TOWER"); scores 60 in its pass.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/ElementHints.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/NamedBuildingSupport.h"

namespace QV {
namespace {

bool RecognizeBuilding501(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                          std::uint32_t passValue) {
  UniString text = MatchTextWithFullStop(segment);
  if (text.IsEmpty()) return false;
  SpaceFullStops(text);
  text.CollapseRuns(u' ');
  BlankHyphens(text);
  text.TrimIfSpaced();
  const UniString word = UniString::TakeTailAt(u' ', text);
  if (!IsCountryBuildingWord(word, segment.GetCountryIndex()) || HoldsDigit(text)) return false;
  // The weight is set to 1, whatever the segment held.
  segment.AddHint(D_BLDG, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildBuilding501(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  UniString text = segment.GetText(0);
  SpaceFullStops(text);
  CollapseAndTrim(text);
  auto& building = static_cast<BuildingValue&>(value);
  building.Text4() = UniString::TakeTailAt(u' ', text);
  building.Text1() = text;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 501) = {
    2, 1024, 2, 1024, RULE_KIND_ANY, 2,
    &RecognizeBuilding501, &BuildBuilding501};

}  // namespace QV

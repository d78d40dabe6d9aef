// Building rule 204 (IDN): a building word between two names ("SINAR TOWER
// UTAMA"); the whole text is the name, at level 1. Scores 70, 50 in pass 2.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordCuts.h"

namespace QV {
namespace {

// Accepts a segment in which a building word has digit-free text on both sides. The cut into name,
// word and rest serves only as a test: the builder does not repeat it, because it stores the
// segment's text undivided.
constexpr std::uint32_t kFirstLevel = 1;

bool RecognizeBuilding204(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  BuildingWordCut cut{segment, segment, segment};
  if (!FindFirstBuildingWord(segment, cut, workspace, parser)) return false;
  // A building word at the very start or end of the segment leaves one side empty, and the rule
  // does not apply.
  if (cut.name.IsEmpty() || cut.rest.IsEmpty()) return false;
  if (cut.name.GetJoinedToken().hasDigits != 0 || cut.rest.GetJoinedToken().hasDigits != 0) {
    return false;
  }
  MarkBuildingMatch(segment, passValue, 70, 50);
  return true;
}

bool BuildBuilding204(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  building.Text1() = segment.GetText(0);
  // A level already set on the value is kept; only 0 is replaced.
  if (building.Level == 0) building.Level = kFirstLevel;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 204) = {
    6, 1024, 3, 1024, RULE_KIND_ANY, 2,
    &RecognizeBuilding204, &BuildBuilding204};

}  // namespace QV

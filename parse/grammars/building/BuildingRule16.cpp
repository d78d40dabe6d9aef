// Building rule 16: a listed building name of table 9, optionally preceded
// by a number ("12 RIVERSIDE").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/ListedNameSupport.h"

namespace QV {
namespace {

bool RecognizeBuilding16(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  const bool listed = IsListedName9(segment) ||
                      (segment.GetToken(0).digitsOnly != 0 &&
                       IsListedName9(TokenRange::ConstructTail(segment, 1)));
  if (!listed) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding16(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  if (IsListedName9(segment)) {
    building.Text1() = segment.GetText(0);
  } else {
    building.Text1() = TokenRange::ConstructTail(segment, 1).GetText(0);
    building.Text2() = segment.GetToken(0).text;
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 16) = {
    1, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding16, &BuildBuilding16};

}  // namespace QV

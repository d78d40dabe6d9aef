// Building rule 101: a block as the single letter "M" and its number
// ("M 4").
#include "parse/ElementHints.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/building/BuildingRuleSupport.h"

namespace QV {
namespace {

bool RecognizeBuilding101(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  const TokenRange range(segment);
  // Checked first so that tokens 0 and 1 exist when they are read. It also keeps "M 4 L 9" out of
  // this rule, as that has four tokens.
  if (range.GetCount() != 2) return false;
  if (!range.GetToken(0).matchText.EqualsAscii("M") || range.GetToken(1).digitsOnly == 0) {
    return false;
  }
  segment.AddHint(D_BLDG | D_SBLDG, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

// Reads the two tokens by position without testing them again, so it must follow a successful
// recognition. "M 4" gives Text3 "M" and Text2 "4".
bool BuildBuilding101(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  const TokenRange range(segment);
  building.Text3() = TokenRange::ConstructSub(range, 0, 1).GetText(0);
  building.Text2() = TokenRange::ConstructSub(range, 1, 1).GetText(0);
  // The flag is added with |= so that attribute bits already set in the value stay.
  building.Attribute |= kBuildingNumberAfterWord;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 101) = {
    2, GrammarRule::kNoLimit, 1, 2, RULE_KIND_ANY, 1, &RecognizeBuilding101, &BuildBuilding101};

}  // namespace QV

// Building rule 58 (KOR): a building of letters and digits followed by a
// sub-building ("101DONG 1203 HO"); the sub-building goes on as a value of
// its own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/ElementHints.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

bool Cut(const TextSegment& segment, TokenRange& building, TokenRange& unit) {
  building = segment;
  unit = segment;
  unit.DropBack(unit.GetCount());
  std::uint32_t passFlags = kBuildingBothPasses;
  building.TakeLongestSuffixOf(unit, SubBuildingGrammar, passFlags, true, true);
  if (unit.IsEmpty() || building.IsEmpty()) return false;
  const TokenEntry joined = building.GetJoinedToken();
  return joined.hasLetters != 0 && joined.hasDigits != 0;
}

bool RecognizeBuilding58(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  TokenRange building(segment), unit(segment);
  if (!Cut(segment, building, unit)) return false;
  // The weight is the sub-building's plus one, whatever the segment held.
  segment.AddHint(unit.GetHintMask() | D_BLDG, unit.GetWeight() + 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildBuilding58(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  TokenRange building(segment), unit(segment);
  if (!Cut(segment, building, unit)) return false;
  std::uint64_t digits = 0;
  while (digits < building.GetCount() && building.GetToken(digits).hasDigits != 0) ++digits;
  AddPart(results, &GrammarResultSet::SubBuildingList, unit);
  auto& value0 = static_cast<BuildingValue&>(value);
  value0.Text2() = TokenRange::ConstructSub(building, 0, digits).GetText(0);
  value0.Text1() = TokenRange::ConstructTail(building, digits).GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 58) = {
    4, 1024, 3, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding58, &BuildBuilding58};

}  // namespace QV

// Street rule 331 (AUS): a sub-building, a building, then a street ("UNIT 4
// SUNSET TOWERS 12 MAIN STREET"). The build hands the three parts to the
// result set; the street part is read later by whichever street rule
// accepts it on its own, so the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The shortest prefix of grammar g under `passFlags`, removed from `rest`.
TextSegment CutShortestPrefix(TextSegment& rest, std::int32_t g, std::uint32_t passFlags) {
  TextSegment part;
  rest.TakeShortestPrefixOf(part, g, passFlags, false, false);
  return part;
}

bool RecognizeStreet331(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment unit = CutShortestPrefix(rest, SubBuildingGrammar, 1);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  const TextSegment building = CutShortestPrefix(rest, BuildingGrammar, kStreetBothPasses);
  if (building.HasNoUnits() || rest.HasNoUnits()) return false;
  TextSegment street(rest);
  if (!street.MatchSubGrammar7(kStreetBothPasses, true)) return false;
  SetHintAndWeight(segment, unit.GetHintMask() | building.GetHintMask() | street.GetHintMask(),
                   3);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

// The build cuts the building in the first pass only.
bool BuildStreet331(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment unit = CutShortestPrefix(rest, SubBuildingGrammar, 1);
  const TextSegment building = CutShortestPrefix(rest, BuildingGrammar, 1);
  AddPart(results, &GrammarResultSet::BuildingList, building);
  if (SubBuildingToken* v = AddPart(results, &GrammarResultSet::SubBuildingList, unit)) {
    v->Level = 1;
  }
  AddStreetWithLevel(results, rest, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 331) = {
    7, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet331, &BuildStreet331};

}  // namespace QV

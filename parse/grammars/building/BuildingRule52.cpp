// Building rule 52 (ROU, TUR): two buildings and a sub-building ("BL 5 SC
// A AP 12"); all three go on as values of their own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

struct ThreeParts {
  TextSegment first, second, unit;
};

// The sub-building and the second building cut off the end; false unless
// both and a rest before them hold units.
bool Cut(const TextSegment& segment, ThreeParts& parts) {
  parts.first = segment;
  TakeGrammarSuffix(parts.first, parts.unit, SubBuildingGrammar, 1, false);
  if (parts.unit.HasNoUnits() || parts.first.HasNoUnits()) return false;
  TakeGrammarSuffix(parts.first, parts.second, BuildingGrammar, kBuildingBothPasses, false);
  return !parts.second.HasNoUnits() && !parts.first.HasNoUnits();
}

bool RecognizeBuilding52(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  ThreeParts parts{segment, segment, segment};
  TextSegment first(segment);
  if (!Cut(segment, parts) ||
      !GrammarReadsWhole(parts.first, BuildingGrammar, kBuildingBothPasses, false, &first)) {
    return false;
  }
  MarkJoinedParts(segment, passValue, first, parts.second);
  segment.AddHint(parts.unit.GetHintMask(), parts.unit.GetWeight());
  return true;
}

bool BuildBuilding52(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  ThreeParts parts{segment, segment, segment};
  Cut(segment, parts);
  AddPart(results, &GrammarResultSet::BuildingList, parts.first);
  AddPart(results, &GrammarResultSet::BuildingList, parts.second);
  AddPart(results, &GrammarResultSet::SubBuildingList, parts.unit);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 52) = {
    6, 1024, 4, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding52, &BuildBuilding52};

}  // namespace QV

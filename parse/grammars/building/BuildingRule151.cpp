// Building rule 151 (ISR): three buildings, the first and last as short as
// they read; each goes on as a value of its own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

// Reads a segment as three buildings in a row: the shortest one is cut off the end, then the
// shortest off the front, and the remainder has to read as a building too. Cut only finds the
// pieces, and the recogniser checks the middle one. The builder cuts again and passes all three to
// the building list without touching its own value.
struct ThreeBuildings {
  TextSegment first, middle, last;
};

bool Cut(const TextSegment& segment, ThreeBuildings& parts) {
  parts.middle = segment;
  TakeShortestGrammarSuffix(parts.middle, parts.last, BuildingGrammar, kBuildingBothPasses);
  // Without a building at the end, or with nothing before it, there is no point in cutting the
  // front.
  if (parts.last.HasNoUnits() || parts.middle.HasNoUnits()) return false;
  TakeShortestGrammarPrefix(parts.middle, parts.first, BuildingGrammar, kBuildingBothPasses);
  return !parts.first.HasNoUnits() && !parts.middle.HasNoUnits();
}

bool RecognizeBuilding151(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  ThreeBuildings parts{segment, segment, segment};
  // The check on the middle part is given this second segment, and the chain is marked with it
  // instead of parts.middle; first and last come straight from the cut.
  TextSegment middle(segment);
  if (!Cut(segment, parts) ||
      !GrammarReadsWhole(parts.middle, BuildingGrammar, kBuildingBothPasses, false, &middle)) {
    return false;
  }
  MarkChain(segment, passValue, {&parts.first, &middle, &parts.last});
  return true;
}

bool BuildBuilding151(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  ThreeBuildings parts{segment, segment, segment};
  Cut(segment, parts);
  // The parts are handed over as last, first, middle, which is not their order in the line.
  AddPart(results, &GrammarResultSet::BuildingList, parts.last);
  AddPart(results, &GrammarResultSet::BuildingList, parts.first);
  AddPart(results, &GrammarResultSet::BuildingList, parts.middle);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 151) = {
    6, 1024, 6, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding151, &BuildBuilding151};

}  // namespace QV

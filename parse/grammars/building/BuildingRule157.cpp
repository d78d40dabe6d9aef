// Building rule 157 (CHN): a building, a sub-building and a building, the
// whole of one input part; the sub-building may stand at the head of the
// last building ("BLOCK A FLAT 5 SUNRISE TOWER"). Each goes on as a value
// of its own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

struct Chain {
  TextSegment first, unit, last;
};

bool Cut(const TextSegment& segment, Chain& parts) {
  if (!segment.CoversWholeOrigin()) return false;
  TokenRange rest(segment);
  std::uint32_t passFlags = kBuildingBothPasses;
  parts.last.AssignRange(rest);
  parts.last.Clear();
  rest.TakeLongestSuffixSegmentOf(parts.last, BuildingGrammar, passFlags, true, true);
  parts.unit.AssignRange(rest);
  parts.unit.Clear();
  passFlags = kBuildingBothPasses;
  rest.TakeLongestSuffixSegmentOf(parts.unit, SubBuildingGrammar, passFlags, true, true);
  if (parts.unit.HasNoUnits()) {
    passFlags = kBuildingBothPasses;
    parts.last.TakeLongestPrefixOf(parts.unit, SubBuildingGrammar, passFlags, true, true);
  }
  if (parts.last.HasNoUnits() || parts.unit.HasNoUnits()) return false;
  parts.first = TextSegment::ConstructFromRange(rest);
  return GrammarReadsWhole(rest, BuildingGrammar, kBuildingBothPasses, false, &parts.first);
}

bool RecognizeBuilding157(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  Chain parts{segment, segment, segment};
  if (!Cut(segment, parts)) return false;
  MarkChain(segment, passValue, {&parts.last, &parts.unit, &parts.first});
  return true;
}

bool BuildBuilding157(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  Chain parts{segment, segment, segment};
  if (!Cut(segment, parts)) return false;
  AddPart(results, &GrammarResultSet::SubBuildingList, parts.unit);
  AddPart(results, &GrammarResultSet::BuildingList, parts.last);
  AddPart(results, &GrammarResultSet::BuildingList, parts.first);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 157) = {
    1, 1024, 1, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding157, &BuildBuilding157};

}  // namespace QV

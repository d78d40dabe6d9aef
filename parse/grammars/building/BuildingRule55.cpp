// Building rule 55 (CHN, HKG, ISR, TUR, TWN): two buildings in a row, the
// first as short as it reads ("BLOCK A SUNRISE TOWER"); both go on as
// values of their own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

bool Cut(const TextSegment& segment, TextSegment& first, TextSegment& second) {
  TextSegment rest(segment);
  rest = segment;
  first.AssignRange(rest);
  first.Clear();
  std::uint32_t passFlags = kBuildingBothPasses;
  rest.TakeShortestPrefixOf(first, BuildingGrammar, passFlags, false, false);
  if (first.HasNoUnits() || rest.HasNoUnits()) return false;
  TakeGrammarPrefix(rest, second, BuildingGrammar, kBuildingBothPasses, false);
  return HasCharacters(second) && rest.HasNoUnits();
}

bool RecognizeBuilding55(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  TextSegment first(segment), second(segment);
  if (!Cut(segment, first, second)) return false;
  MarkJoinedParts(segment, passValue, first, second);
  return true;
}

bool BuildBuilding55(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  TextSegment first(segment), second(segment);
  Cut(segment, first, second);
  AddPart(results, &GrammarResultSet::BuildingList, first);
  AddPart(results, &GrammarResultSet::BuildingList, second);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 55) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding55, &BuildBuilding55};

}  // namespace QV

// Building rule 623: a sub-building followed by two buildings ("FLAT 5
// SUNRISE TOWER BLOCK A"); the second building is as short as the building
// grammar allows. Each part goes on as a value of its own, the sub-building
// at level 1.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kFirstLevel = 1;

// The three cuts, all in the first pass; false unless each part holds
// characters and nothing is left.
bool Cut(const TextSegment& segment, TextSegment& unit, TextSegment& second,
         TextSegment& first) {
  TextSegment rest(segment);
  rest = segment;
  TakeGrammarPrefix(rest, unit, SubBuildingGrammar, 1);
  if (!HasCharacters(unit) || !HasCharacters(rest)) return false;
  second.AssignRange(rest);
  second.Clear();
  std::uint32_t pass = 1;
  rest.TakeShortestSuffixOf(second, BuildingGrammar, pass, false, true);
  if (!HasCharacters(second) || !HasCharacters(rest)) return false;
  TakeGrammarPrefix(rest, first, BuildingGrammar, 1);
  return HasCharacters(first) && rest.HasNoUnits();
}

bool RecognizeBuilding623(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment unit(segment), second(segment), first(segment);
  if (!Cut(segment, unit, second, first)) return false;
  // The sub-building's reading is not added.
  MarkChain(segment, passValue, {&second, &first});
  return true;
}

bool BuildBuilding623(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  TextSegment unit(segment), second(segment), first(segment);
  if (!Cut(segment, unit, second, first)) return true;
  if (SubBuildingToken* v = AddPart(results, &GrammarResultSet::SubBuildingList, unit)) {
    v->Level = kFirstLevel;
  }
  AddPart(results, &GrammarResultSet::BuildingList, second);
  AddPart(results, &GrammarResultSet::BuildingList, first);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 623) = {
    6, 1024, 3, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding623, &BuildBuilding623};

}  // namespace QV

// Building rule 455 (FRA, second pass): a building at the end of the line
// after a text that does not end in a street ("LES JARDINS DU PARC
// BATIMENT B"); the text before the building is read by no grammar. Both
// go on as building values of their own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordFirstSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

// Under the certified lists the line must come from input parts 2 to 4.
constexpr std::uint64_t kLastPartOfRule455 = 4;

bool RecognizeBuilding455(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!PassesCertifiedOriginTest(segment, parser, kLastPartOfRule455)) return false;
  TextSegment rest(segment), building(segment);
  rest = segment;
  // The building is looked for in the first pass only.
  TakeGrammarSuffix(rest, building, BuildingGrammar, 1);
  {
    TextSegment before(rest), street(rest);
    before = rest;
    TakeGrammarSuffix(before, street, StreetGrammar, 1);
    if (HasCharacters(street)) return false;
  }
  if (!HasCharacters(building) || !HasCharacters(rest)) return false;
  MarkChain(segment, passValue, {&building});
  return true;
}

bool BuildBuilding455(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  TextSegment rest(segment), building(segment);
  rest = segment;
  TakeGrammarSuffix(rest, building, BuildingGrammar, 1);
  AddPart(results, &GrammarResultSet::BuildingList, building);
  AddPart(results, &GrammarResultSet::BuildingList, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 455) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 2,
    &RecognizeBuilding455, &BuildBuilding455};

}  // namespace QV

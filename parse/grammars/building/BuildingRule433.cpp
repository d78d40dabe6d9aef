// Building rule 433 (FRA): two buildings in a row ("RESIDENCE LES PINS
// BATIMENT B"); both go on as values of their own.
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

// Splits a line into two buildings: one cut from the end, and a remainder that must itself read as
// a building in full. The recogniser only marks the segment; the builder makes the same cut again
// on a fresh copy, so the two cuts have to stay alike.
bool RecognizeBuilding433(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!PassesCertifiedOriginTest(segment, parser)) return false;
  TextSegment rest(segment), last(segment), first(segment);
  rest = segment;
  TakeSuffixInEitherPass(rest, last, BuildingGrammar);
  if (!HasCharacters(last) || !HasCharacters(rest)) return false;
  // Pass 2 is tried only when pass 1 fails; the reading is handed back in first, which MarkChain
  // needs below.
  if (!GrammarReadsWhole(rest, BuildingGrammar, 1, true, &first) &&
      !GrammarReadsWhole(rest, BuildingGrammar, 2, true, &first)) {
    return false;
  }
  MarkChain(segment, passValue, {&first, &last});
  return true;
}

bool BuildBuilding433(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  TextSegment rest(segment), last(segment);
  rest = segment;
  TakeSuffixInEitherPass(rest, last, BuildingGrammar);
  // The building from the end of the line is added first: "BATIMENT B" goes in before "RESIDENCE
  // LES PINS".
  AddPart(results, &GrammarResultSet::BuildingList, last);
  AddPart(results, &GrammarResultSet::BuildingList, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 433) = {
    6, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding433, &BuildBuilding433};

}  // namespace QV

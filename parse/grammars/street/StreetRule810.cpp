// Street rule 810 (THA): in Thai script, an optional house number, a
// building, then a street. The build hands the three parts to the result
// set (the house number not linked to a street); the rule's own street value
// stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Cuts the optional house number and the building off the front of `rest`;
// false unless a building and something after it are there.
bool Split(const TextSegment& segment, TokenRange& number, TokenRange& building,
           TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  if (parser.GetCountryIndex() != Country::kTHA) return false;
  if (!RangeTextHasClass4000(segment, workspace, &parser)) return false;
  rest = segment;
  std::uint32_t pass = kStreetBothPasses;
  rest.TakeLongestPrefixOf(number, HouseNumberGrammar, pass, false, false);
  if (rest.IsEmpty()) return false;
  pass = 1;
  rest.TakeLongestPrefixOf(building, BuildingGrammar, pass, false, false);
  return !rest.IsEmpty() && !building.IsEmpty();
}

bool RecognizeStreet810(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TokenRange number, building, rest;
  if (!Split(segment, number, building, rest, workspace, parser)) return false;
  TextSegment street = TextSegment::ConstructFromRange(rest);
  if (!street.MatchSubGrammar7(kStreetBothPasses, false)) return false;
  if (!number.IsEmpty()) {
    segment.AddHint(number.GetHintMask() | D_BLDG | D_ST, 3);
  } else {
    segment.AddHint(D_BLDG | D_ST, 2);
  }
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet810(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  TokenRange number, building, rest;
  Split(segment, number, building, rest, workspace, parser);
  if (HouseNumberToken* v = AddPart(results, &GrammarResultSet::HouseNumberList, number)) {
    v->Link = -1;
  }
  AddPart(results, &GrammarResultSet::BuildingList, building);
  AddStreetWithLevel(results, rest, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 810) = {
    4, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet810, &BuildStreet810};

}  // namespace QV

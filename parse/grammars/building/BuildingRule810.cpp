// Building rule 810 (THA): in Thai script, a house number followed by a
// building; both go on as values of their own and the rule's own building
// value stays empty.
#include "parse/ElementHints.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kNumberAndBuildingWeight = 2;

// Cuts the house number (possibly none) off the front of `rest`; false
// unless the line is Thai and something is left after the number.
bool Split(const TextSegment& segment, TokenRange& number, TokenRange& rest,
           ParseWorkspace* workspace, GeneralParser& parser) {
  if (parser.GetCountryIndex() != Country::kTHA) return false;
  if (!RangeTextHasClass4000(segment, workspace, &parser)) return false;
  rest = segment;
  std::uint32_t pass = kBuildingBothPasses;
  rest.TakeLongestPrefixOf(number, HouseNumberGrammar, pass, false, false);
  return !rest.IsEmpty();
}

bool RecognizeBuilding810(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TokenRange number, rest;
  if (!Split(segment, number, rest, workspace, parser)) return false;
  // Without a number the rest is the whole line, which the nested call
  // refuses as no shorter than the range already being read.
  TextSegment building = TextSegment::ConstructFromRange(rest);
  if (!building.MatchSubGrammar0(1, false)) return false;
  segment.AddHint(number.GetHintMask() | D_BLDG, kNumberAndBuildingWeight);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildBuilding810(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  TokenRange number, rest;
  if (!Split(segment, number, rest, workspace, parser)) return true;
  if (HouseNumberToken* v = AddPart(results, &GrammarResultSet::HouseNumberList, number)) {
    v->Link = -1;
  }
  AddPart(results, &GrammarResultSet::BuildingList, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 810) = {
    6, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding810, &BuildBuilding810};

}  // namespace QV

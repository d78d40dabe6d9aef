// Street rule 56: a street followed by building and sub-building
// designations in any order, at least one of them a building ("AL WASL
// ROAD VILLA 5 FLAT 2"). The build hands every part to the result set; the
// rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// One designation of grammar g from the end of `rest` (both passes; an
// allowed cut required).
TextSegment CutDesignation(TokenRange& rest, std::int32_t g) {
  TextSegment part = TextSegment::ConstructFromRange(rest);
  std::uint32_t pass = kStreetBothPasses;
  rest.TakeLongestSuffixSegmentOf(part, g, pass, true, true);
  return part;
}

bool RecognizeStreet56(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  TokenRange rest(segment);
  ElementHintMask hints = 0;
  std::int32_t count = 0;
  bool building = false;
  for (bool found = true; found;) {
    const TextSegment b = CutDesignation(rest, BuildingGrammar);
    const TextSegment u = CutDesignation(rest, SubBuildingGrammar);
    found = !b.HasNoUnits() || !u.HasNoUnits();
    if (!b.HasNoUnits()) hints |= b.GetHintMask(), ++count, building = true;
    if (!u.HasNoUnits()) hints |= u.GetHintMask(), ++count;
  }
  if (!building || rest.GetCount() <= 1) return false;
  TextSegment street = TextSegment::ConstructFromRange(rest);
  if (!street.MatchSubGrammar7(kStreetBothPasses, true)) return false;
  SetHintAndWeight(segment, street.GetHintMask() | hints, count + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet56(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TokenRange rest(segment);
  for (bool found = true; found;) {
    const TextSegment b = CutDesignation(rest, BuildingGrammar);
    if (BuildingToken* v = AddPart(results, &GrammarResultSet::BuildingList, b)) v->Level = 1;
    const TextSegment u = CutDesignation(rest, SubBuildingGrammar);
    if (SubBuildingToken* v = AddPart(results, &GrammarResultSet::SubBuildingList, u)) {
      v->Level = 1;
    }
    found = !b.HasNoUnits() || !u.HasNoUnits();
  }
  AddStreetWithLevel(results, rest, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 56) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet56, &BuildStreet56};

}  // namespace QV

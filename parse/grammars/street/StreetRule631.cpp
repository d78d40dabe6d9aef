// Street rule 631 (AUS): a street followed by a unit ("12 MAIN ST UNIT 5").
// Both become values of their own; the street value itself stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The trailing unit, first pass, else second (allowed cuts only).
TextSegment CutUnit(TextSegment& rest) {
  TextSegment unit(rest);
  for (std::uint32_t passFlags : {1u, 2u}) {
    unit = rest;
    std::uint32_t pass = passFlags;
    rest.TakeLongestSuffixOf(unit, SubBuildingGrammar, pass, true, true);
    if (!unit.HasNoUnits()) break;
  }
  return unit;
}

bool RecognizeStreet631(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment unit = CutUnit(rest);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  TextSegment street(rest);
  if (!street.MatchSubGrammar7(kStreetBothPasses, true)) return false;
  MarkStreetDirect(segment, unit.GetHintMask() | street.GetHintMask(), 2, passValue, 100);
  return true;
}

bool BuildStreet631(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment rest(segment);
  AddSubBuildingWithLevel(results, CutUnit(rest), 1);
  AddStreetWithLevel(results, rest, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 631) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet631, &BuildStreet631};

}  // namespace QV

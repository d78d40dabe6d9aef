// Street rule 12 (FRA): a street followed by a building or sub-building in
// parentheses ("RUE DE LA PAIX (RESIDENCE LES PINS)"). The rule sets no
// score. The build hands the street and the part in parentheses to the
// result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The units before the first unit written after "(" and the part from
// there on; false when there is no such unit.
bool SplitAtParenthesis(const TextSegment& segment, TextSegment& street, TextSegment& inside) {
  const std::uint64_t n = segment.GetUnitCount();
  std::uint64_t at = 0;
  while (at < n && segment.GetUnitToken(at).leadingSeparators.FindChar(u'(', 0) < 0) ++at;
  if (at == n) return false;
  street = TextSegment::ConstructSub(segment, 0, at);
  inside = TextSegment::ConstructTail(segment, at);
  return true;
}

bool RecognizeStreet12(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  TextSegment street, inside;
  if (!SplitAtParenthesis(segment, street, inside)) return false;
  if (street.HasNoUnits() || !TextSegment(street).MatchSubGrammar7(passValue, true)) return false;
  TextSegment building(inside);
  if (building.MatchSubGrammar0(kStreetBothPasses, true)) {
    segment.AddHint(building.GetHintMask() | D_ST, building.GetWeight() + 1);
    return true;
  }
  TextSegment unit(inside);
  if (!unit.MatchSubGrammar8(kStreetBothPasses, true)) return false;
  segment.AddHint(unit.GetHintMask() | D_ST, unit.GetWeight() + 1);
  SetHintAndWeight(segment, 0, 1);
  return true;
}

bool BuildStreet12(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TextSegment street, inside;
  if (!SplitAtParenthesis(segment, street, inside)) return true;
  AddStreetWithLevel(results, street, 1);
  TextSegment building(inside);
  if (building.MatchSubGrammar0(kStreetBothPasses, true)) {
    AddPart(results, &GrammarResultSet::BuildingList, inside);
  } else {
    AddPart(results, &GrammarResultSet::SubBuildingList, inside);
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 12) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet12, &BuildStreet12};

}  // namespace QV

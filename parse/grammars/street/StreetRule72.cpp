// Street rule 72 (MEX): a street followed by a building that building rule
// 102 reads (the longest such tail). The build hands both parts to the
// result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr std::int32_t kBuildingRule = 102;

// The longest tail of `whole` that building rule 102 accepts under
// `passFlags`, removed from `whole`; false when none is.
bool CutBuilding(TokenRange& whole, TokenRange& building, std::uint32_t passFlags) {
  const std::uint64_t n = whole.GetCount();
  for (std::uint64_t i = 0; i < n; ++i) {
    TokenRange tail = TokenRange::ConstructTail(whole, i);
    if (tail.TryRuleOfGrammar(BuildingGrammar, kBuildingRule, passFlags, true)) {
      building = tail;
      whole = TokenRange::ConstructSub(whole, 0, i);
      return true;
    }
  }
  return false;
}

bool RecognizeStreet72(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  TokenRange rest(segment);
  TokenRange building;
  if (!CutBuilding(rest, building, passValue) || rest.IsEmpty()) return false;
  segment.AddHint(building.GetHintMask() | D_ST, building.GetWeight() + rest.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet72(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TokenRange rest(segment);
  TokenRange building;
  if (!CutBuilding(rest, building, kStreetBothPasses)) return false;
  AddPart(results, &GrammarResultSet::BuildingList, building);
  AddStreetWithLevel(results, rest, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 72) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet72, &BuildStreet72};

}  // namespace QV

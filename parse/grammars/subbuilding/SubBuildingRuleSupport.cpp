#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

#include "parse/ElementHints.h"
#include "parse/GrammarDriverParts.h"
#include "parse/grammars/subbuilding/SubBuildingPredicates.h"

namespace QV {

void MarkSubBuildingMatch(TokenRange& segment, std::uint32_t passValue, std::int32_t weight,
                          std::int32_t score, std::int32_t pass2Score) {
  segment.AddHint(D_SBLDG, weight);
  segment.SetScore(static_cast<std::int32_t>(passValue), score, pass2Score);
}

void AddPendingSubBuilding(GrammarResultSet* results, const TokenRange& part,
                           std::int32_t attribute) {
  if (SubBuildingToken* v = AddPart(results, &GrammarResultSet::SubBuildingList, part)) {
    v->Attribute = attribute;
  }
}

TokenRange TakeListedDesignator(TokenRange& rest, ParseWorkspace* workspace,
                                GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(IsHouseNumberMarkerOrListedWordToken, workspace, parser,
                                     kSubBuildingAnyLength, 1);
}

UniString KeptSeparator(const UniString& separator) {
  UniString kept(separator);
  if (kept.FindChar(u' ', 0) >= 0) kept.TrimIfSpaced();
  return kept;
}

}  // namespace QV

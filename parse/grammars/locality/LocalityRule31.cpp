// Locality rule 31: a Chinese locality followed by a building ("HAIDIAN
// JINGDU BUILDING"); a building alone is read too, with its own hints.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kBothPasses = 3;
constexpr std::uint32_t kNoLevel = 0x80000000u;

// The longest locality prefix (perhaps none) into `locality`, the rest
// into `building`; true when the building grammar reads the rest.
bool SplitLocalityAndBuilding(const TextSegment& segment, TextSegment& locality,
                              TextSegment& building) {
  TokenRange rest(segment);
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixSegmentOf(locality, LocalityGrammar, pass, false, true);
  building = TextSegment::ConstructFromRange(rest);
  return building.MatchSubGrammar0(kBothPasses, false);
}

bool RecognizeLocality31(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  TextSegment locality, building;
  if (!SplitLocalityAndBuilding(segment, locality, building)) return false;
  segment.AddHint(locality.GetHintMask() | building.GetHintMask(),
                  locality.GetWeight() + building.GetWeight() - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLocality31(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  TextSegment locality, building;
  if (!SplitLocalityAndBuilding(segment, locality, building)) return false;
  AddChildValue(results, &GrammarResultSet::LocalityList, locality, kNoLevel);
  AddChildValue(results, &GrammarResultSet::BuildingList, building, kNoLevel);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 31) = {
    8, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality31,
    &BuildLocality31};

}  // namespace QV

// Sub-building rule 63 (CHN): a whole input line of a sub-building
// designation, a building, a locality and a street ("3 ROOM SUNRISE TOWER
// HAIDIAN ZHONGGUANCUN STREET"); the build hands every part to its own
// list. It cuts the street by word units; rule 64 by tokens.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kLocalityWordClass = 0x20000;
constexpr ElementHintMask kAllLocalityLevels = C_LO1 | C_LO2 | C_LO3 | C_LO4 | C_LO5 | C_LO6;

// The rest between the building and the street reads as a locality.
bool IsLocalityPart(const TokenRange& rest) {
  TextSegment copy = TextSegment::ConstructFromRange(rest);
  if (copy.MatchSubGrammar(LocalityGrammar, kSubBuildingBothPasses, true)) return true;
  for (std::uint64_t i = 0; i < rest.GetCount(); ++i) {
    if ((rest.GetWordInfoAt(i, 1).classBits & kLocalityWordClass) != 0) return true;
  }
  return false;
}

bool SplitAddressTail(TokenRange& rest, TokenRange& b, TokenRange& c, TokenRange& t) {
  std::uint32_t passFlags = kSubBuildingBothPasses;
  b = TokenRange::ConstructSub(rest, 0, 0);
  rest.TakeLongestPrefixOf(b, SubBuildingGrammar, passFlags, false, false);
  if (b.IsEmpty() || rest.IsEmpty()) return false;
  passFlags = kSubBuildingBothPasses;
  c = TokenRange::ConstructSub(rest, 0, 0);
  rest.TakeLongestPrefixOf(c, BuildingGrammar, passFlags, false, false);
  if (c.IsEmpty() || rest.IsEmpty()) return false;
  TextSegment street;
  street.AssignRange(rest);
  street.Clear();
  passFlags = kSubBuildingBothPasses;
  rest.TakeLongestSuffixSegmentOf(street, StreetGrammar, passFlags, false, false);
  if (street.HasNoUnits() || rest.IsEmpty()) return false;
  t = street;
  return IsLocalityPart(rest);
}

bool RecognizeSubBuilding63(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  if (!segment.CoversWholeOrigin()) return false;
  TokenRange rest(segment), b, c, t;
  if (!SplitAddressTail(rest, b, c, t)) return false;
  segment.MergeHints(b);
  segment.MergeHints(c);
  segment.MergeHints(t);
  segment.AddHint(kAllLocalityLevels, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding63(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                        GrammarRunState&) {
  TokenRange rest(segment), b, c, t;
  if (!SplitAddressTail(rest, b, c, t)) return false;
  AddPendingSubBuilding(results, b);
  AddPart(results, &GrammarResultSet::BuildingList, c);
  AddStreetPart(results, t);
  AddPart(results, &GrammarResultSet::LocalityList, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 63) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding63, &BuildSubBuilding63};

}  // namespace QV

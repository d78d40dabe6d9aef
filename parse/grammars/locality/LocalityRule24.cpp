// Locality rule 24: a dependent locality ending in one locality word of
// the lexicon, with no building at its front, no street-type word and no
// comma inside it.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kBothPasses = 3;
constexpr std::uint32_t kLocalityWordClass = 0x20000;
constexpr std::uint32_t kStreetTypeClass = 0x800;

bool RecognizeLocality24(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  if (segment.IsEmpty()) return false;
  TokenRange rest(segment);
  TokenRange building;
  std::uint32_t pass = kBothPasses;
  rest.TakeLongestPrefixOf(building, BuildingGrammar, pass, false, false);
  if (!building.IsEmpty()) return false;
  if (!segment.FindLexiconClassAtLast(kLocalityWordClass, 0)) return false;
  const TokenRange& range = segment;
  const std::uint64_t count = range.GetCount();
  for (std::uint64_t i = 0; i < count; ++i) {
    if ((range.GetWordInfoAt(i, 1).classBits & kStreetTypeClass) != 0) return false;
    if (i + 1 < count && range.GetToken(i).normalizedTrailingSeparators.FindChar(',', 0) >= 0) {
      return false;
    }
  }
  AddLocalityHint(segment, C_LO2, 1, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 24) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_LETTERS, 1, &RecognizeLocality24,
    &BuildNameAtLevel<0x2>};

}  // namespace QV

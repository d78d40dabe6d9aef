/*
 * Cuts parts of a nested grammar out of a segment and tests what was read. The cuts shrink the
 * caller's source in place, while the whole-segment test works on a copy.
 */
#include "parse/grammars/subbuilding/CompositeSubBuildingSupport.h"

#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {

void TakePrefixPart(TextSegment& source, TextSegment& part, std::int32_t g,
                    std::uint32_t passFlags) {
  part.AssignRange(source);
  // Emptying the part before the cut makes a failed match show as a part without units.
  part.Clear();
  source.TakeLongestPrefixOf(part, g, passFlags, false, true);
}

void TakeSuffixPart(TextSegment& source, TextSegment& part, std::int32_t g,
                    std::uint32_t passFlags) {
  part.AssignRange(source);
  part.Clear();
  source.TakeLongestSuffixOf(part, g, passFlags, false, true);
}

void TakeSuffixPartEither(TextSegment& source, TextSegment& part, std::int32_t g) {
  TakeSuffixPart(source, part, g, 1);
  // A pass 1 match wins, even where pass 2 would take a longer suffix.
  if (part.HasNoUnits()) TakeSuffixPart(source, part, g, 2);
}

bool SubBuildingReadsWhole(const TextSegment& segment, TextSegment* match) {
  if (segment.HasNoUnits()) return false;
  TextSegment copy(segment);
  if (!copy.MatchSubGrammar(SubBuildingGrammar, kSubBuildingBothPasses, true)) return false;
  if (match != nullptr) *match = copy;
  return true;
}

bool HasOnlyHints(const TokenRange& part, ElementHintMask allowed) {
  const ElementHintMask hints = part.GetHintMask();
  // Without the zero test a part with no hints would pass, since 0 & ~allowed is 0.
  return hints != 0 && (hints & ~allowed) == 0;
}

}  // namespace QV

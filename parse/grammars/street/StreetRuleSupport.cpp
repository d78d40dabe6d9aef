#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {

namespace {
constexpr std::uint32_t kStreetElementOrigin = 0x100;
}  // namespace

bool ReadsAsLocalityOutsideStreet(const TextSegment& segment) {
  TextSegment whole(segment);
  return whole.MatchSubGrammar9(kStreetBothPasses, true) &&
         segment.GetOriginFlags() != kStreetElementOrigin;
}

void MarkStreetMatch(TextSegment& segment, std::uint32_t passValue) {
  segment.AddHint(D_ST, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
}

}  // namespace QV

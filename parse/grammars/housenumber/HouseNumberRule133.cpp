// Four Chinese numbers joined by "-", "/" or "," ("1-2/3,4").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSplitters.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Both functions cut the segment with SplitFourTokenHouseNumber; the recognizer needs only its
// success, the builder uses the first piece. The other three tokens are not split further:
// "1-2/3,4" gives the house number 1 and one sub-building "2/3,4".
bool RecognizeHouseNumberRule133(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                 GrammarRunState&, std::uint32_t passValue) {
  TokenRange a, b, c, d;
  if (!SplitFourTokenHouseNumber(segment, a, b, c, d)) return false;
  // The weight argument is the gap to 2, so it is zero for a segment that already has that weight.
  segment.AddHint(D_SBLDG | D_NR, 2 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildHouseNumberRule133(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&) {
  TokenRange a, b, c, d;
  // A failed split returns before anything is added to the results.
  if (!SplitFourTokenHouseNumber(segment, a, b, c, d)) return false;
  AddHouseNumberPiece(results, a);
  AddSubBuildingPiece(results, TokenRange::ConstructTail(segment, 1), 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 133) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule133,
    &BuildHouseNumberRule133};

}  // namespace QV

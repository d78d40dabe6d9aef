// A lone Canadian civic number ("12").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Accepts a segment whose only token is a number; "12 A" has two tokens and is refused here, while
// rule 501 takes that form. No number sign is stripped first.
bool RecognizeHouseNumberRule500(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                  GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() >= 2 || !IsNumberTokenAt(segment, 0)) return false;
  SetHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 500) = {
    1, GrammarRule::kNoLimit, 1, 1, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule500,
    &BuildWholeTextNumber};

}  // namespace QV

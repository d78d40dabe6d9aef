// Two numbers kept together as one house number ("12-14", "12/14").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Takes two joined numbers and keeps them as one house number, using the same helper as rule 32
// but with the other flag value. No sub-building is split off, so the shared whole-text builder is
// enough.
bool RecognizeHouseNumberRule33(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  if (!IsTwoNumbersJoined(segment, true)) return false;
  segment.AddHint(D_NR, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 33) = {
    1, GrammarRule::kNoLimit, 1, 2, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule33,
    &BuildWholeTextNumber};

}  // namespace QV

// A Thai house number: n/m-k and one word beginning with the village-estate word.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "parse/grammars/housenumber/ThaiHouseNumberForms.h"

namespace QV {

namespace {

// The three-number front is taken from a copy and the single unit left over is checked. The shared
// builder is given the untouched segment, so no split is repeated.
bool RecognizeHouseNumberRule805(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                  GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.GetCount() <= 2 || !TakeThaiNumberFront(rest, 3)) return false;
  // Two or more units after the front are refused, even if the first is the estate word.
  if (rest.GetCount() >= 2 || !BeginsWithMooban(rest)) return false;
  AddHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 805) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule805,
    &BuildWholeTextNumber};

}  // namespace QV

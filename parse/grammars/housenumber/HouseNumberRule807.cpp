// A Thai house number: n/m and a text beginning with the village-estate word.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "parse/grammars/housenumber/ThaiHouseNumberForms.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule807(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                  GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (!TakeThaiNumberFront(rest, 2)) return false;
  if (!BeginsWithMooban(rest)) return false;
  AddHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 807) = {
    7, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule807,
    &BuildWholeTextNumber};

}  // namespace QV

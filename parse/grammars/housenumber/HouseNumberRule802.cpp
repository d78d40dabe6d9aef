// A Thai house number: n, an optional moo keyword and the village number ("1234 MOO 15").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "parse/grammars/housenumber/ThaiHouseNumberForms.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule802(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                                  GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (!TakeThaiNumberFront(rest, 1)) return false;
  DropMooKeyword(rest, workspace, parser);
  if (!IsSingleNumber(rest)) return false;
  AddHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 802) = {
    7, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule802,
    &BuildWholeTextNumber};

}  // namespace QV

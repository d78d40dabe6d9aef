// A Thai house number: n/m-k, an optional moo keyword and the village number ("99/1-2 MOO 15").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "parse/grammars/housenumber/ThaiHouseNumberForms.h"

namespace QV {

namespace {

// The text is consumed from the front on a copy. For "99/1-2 MOO 15" the three-number front goes
// first, then the keyword, and "15" must be all that remains.
bool RecognizeHouseNumberRule800(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                                  GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.GetCount() <= 2 || !TakeThaiNumberFront(rest, 3)) return false;
  // The result is not tested, because the keyword may be absent: "99/1-2 15" goes on to the same
  // last check.
  DropMooKeyword(rest, workspace, parser);
  if (!IsSingleNumber(rest)) return false;
  AddHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 800) = {
    7, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule800,
    &BuildWholeTextNumber};

}  // namespace QV

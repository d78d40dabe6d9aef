// A number with a fraction ("12 1/2", "12½").
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule21(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  const TokenRange fraction = rest.TakeShortestSuffixWhere(&ContainsFraction, workspace, parser);
  if (fraction.IsEmpty() || rest.IsEmpty()) return false;
  if (rest.GetJoinedToken().digitsOnly == 0) return false;
  for (std::uint64_t i = 0; i < rest.GetCount(); ++i) {
    if (!HasCleanSeparators(rest.GetToken(i), "-")) return false;
  }
  MarkNumber(segment, passValue, 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 21) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule21,
    &BuildWholeTextNumber};

}  // namespace QV

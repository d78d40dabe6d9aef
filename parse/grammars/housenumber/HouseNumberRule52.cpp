// A number with a letter, "-" or "+" and a second number with an
// optional letter ("12A-34", "12A-34B").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule52(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TakeNumberSign(rest, workspace, parser);
  const std::uint64_t shape = LetteredRangeShape(rest);
  if (shape == 0) return false;
  segment.AddHint(D_NR, shape == 4 ? 1 : 0);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 52) = {
    3, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule52,
    &BuildRangeSignAlwaysAndNumber};

}  // namespace QV

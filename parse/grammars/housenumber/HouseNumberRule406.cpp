// A French number and a word after "/" ("12/B"), the word no street keyword.
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Accepts a number and a word that is no street keyword, joined by "/", after stripping a leading
// number sign; the rule entry pairs this check with BuildSegmentSignAndNumber as the build step.
bool RecognizeHouseNumberRule406(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  if (!StripNumberSign(segment, workspace, parser)) return false;
  if (segment.GetCount() != 2 || !IsNumberTokenAt(segment, 0) || !IsWordTokenAt(segment, 1)) {
    return false;
  }
  // The range covers token 1 alone. Without this test a street keyword behind the slash would be
  // scored as part of the number.
  if (IsStreetKeywordRange(TokenRange::ConstructSub(segment, 1, 1), workspace, &parser)) {
    return false;
  }
  if (!SeparatorAfterIs(segment, 0, "/")) return false;
  AddHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 406) = {
    1, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule406,
    &BuildSegmentSignAndNumber};

}  // namespace QV

// A number sign and a number, at a low score ("# 12").
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule9(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment sign = TakeNumberSign(rest, workspace, parser);
  // Both parts must be there: a bare "12" has no sign, and a "#" alone leaves no number.
  if (sign.HasNoUnits() || sign.CopyMatchText().IsEmpty() || rest.CopyMatchText().IsEmpty()) {
    return false;
  }
  if (rest.GetUnitCount() != 1 || rest.GetToken(0).digitsOnly == 0) return false;
  // With 10 and 0, against 100 and 60 in rules such as 81, this reading stays behind a stronger
  // one of the same text.
  MarkNumber(segment, passValue, 10, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 9) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeHouseNumberRule9, &BuildSegmentSignAndNumber};

}  // namespace QV

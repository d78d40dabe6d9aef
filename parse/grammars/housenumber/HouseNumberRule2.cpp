// A number with a "." group ("12.3"), with an optional sign.
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule2(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  TakeNumberSign(rest, workspace, parser);
  if (rest.GetUnitCount() != 2 || rest.GetToken(0).digitsOnly == 0 ||
      rest.GetToken(1).digitsOnly == 0 ||
      !rest.GetToken(0).normalizedTrailingSeparators.EqualsAscii(".")) {
    return false;
  }
  MarkNumber(segment, passValue, 100, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 2) = {
    1, 7, 2, 3, RULE_KIND_DIGITS, 1, &RecognizeHouseNumberRule2, &BuildSegmentSignAndNumber};

}  // namespace QV

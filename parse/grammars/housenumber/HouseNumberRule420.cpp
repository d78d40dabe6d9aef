// A small Roman numeral as a French house number ("IV"), up to ten.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Accepts a single unit that parses as a Roman numeral from 1 to 10, after stripping a leading
// number sign.
bool RecognizeHouseNumberRule420(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&,
                                  std::uint32_t passValue) {
  if (!StripNumberSign(segment, workspace, parser)) return false;
  if (segment.GetUnitCount() != 1) return false;
  bool valid = false;
  const std::uint32_t value = segment.CopyMatchText().ParseRomanNumeral(&valid);
  // The parse flag is tested before the value, so a failed parse is rejected whatever number came
  // back. "X" gives 10 and passes; "XI" gives 11 and fails.
  if (!valid || value < 1 || value > 10) return false;
  SetHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 420) = {
    1, 5, 1, 2, RULE_KIND_LETTERS, 1, &RecognizeHouseNumberRule420,
    &BuildSegmentSignAndNumber};

}  // namespace QV

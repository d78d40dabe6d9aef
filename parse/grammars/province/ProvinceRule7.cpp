// Province rule 7: a name followed by a province designator word of the
// lexicon ("GUANGDONG PROVINCE"), two words of letters.
#include "parse/grammars/province/ProvinceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeProvince7(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  if (segment.GetUnitCount() != 2) return false;
  if (!IsProvinceDesignatorWord(segment.GetWordInfoAt(1, 1))) return false;
  MarkProvinceLevel(segment, C_PV1, true, passValue, 90, 80);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 7) = {
    1, 30, 2, 2, RULE_KIND_LETTERS, 1, &RecognizeProvince7, &BuildProvinceName};

}  // namespace QV

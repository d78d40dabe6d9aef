// Province rule 505: a second-level province name of the keyword tables (short
// keys); a blank range is looked up as it is.
#include "parse/grammars/province/ProvinceRuleSupport.h"

namespace QV {
namespace {

constexpr ProvinceKeywordTest kTest{12, false, false, C_PV2, true};

bool RecognizeProvince505(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  return RecognizeProvinceKeyword(segment, parser, kTest, passValue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 505) = {
    1, GrammarRule::kNoLimit, 1, 4, RULE_KIND_ANY, 1,
    &RecognizeProvince505, &BuildProvinceLevel<2>};

}  // namespace QV

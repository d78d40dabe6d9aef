// Province rule 6: a third-level province name of the keyword tables (long keys).
#include "parse/grammars/province/ProvinceRuleSupport.h"

namespace QV {
namespace {

constexpr ProvinceKeywordTest kTest{13, true, true, C_PV3, false};

bool RecognizeProvince6(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  return RecognizeProvinceKeyword(segment, parser, kTest, passValue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 6) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeProvince6, &BuildProvinceLevel<4>};

}  // namespace QV

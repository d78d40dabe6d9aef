// Province rule 504: a first-level province name of the keyword tables (short keys).
#include "parse/grammars/province/ProvinceRuleSupport.h"

namespace QV {
namespace {

constexpr ProvinceKeywordTest kTest{11, false, true, C_PV1, false};

bool RecognizeProvince504(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  return RecognizeProvinceKeyword(segment, parser, kTest, passValue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 504) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeProvince504, &BuildProvinceLevel<1>};

}  // namespace QV

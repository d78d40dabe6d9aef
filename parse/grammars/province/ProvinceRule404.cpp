// Province rule 404: a first-level province name of the keyword tables (short keys);
// the same test as rule 504 under the id other lists name.
#include "parse/grammars/province/ProvinceRuleSupport.h"

namespace QV {
namespace {

constexpr ProvinceKeywordTest kTest{11, false, true, C_PV1, false};

bool RecognizeProvince404(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  return RecognizeProvinceKeyword(segment, parser, kTest, passValue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 404) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeProvince404, &BuildProvinceLevel<1>};

}  // namespace QV

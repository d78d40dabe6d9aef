// Province rule 401: a region name of any kind recognised with full confidence.
#include "parse/grammars/province/ProvinceRuleSupport.h"

namespace QV {
namespace {

constexpr RegionNameTest kTest{99, false, false, kConfidenceScore, 0};

bool RecognizeProvince401(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  return RecognizeRegionName(segment, parser, kTest, passValue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 401) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeProvince401, &BuildProvinceByForm};

}  // namespace QV

// Province rule 702: a region name of any kind recognised with a
// confidence of 90 or more (second pass).
#include "parse/grammars/province/ProvinceRuleSupport.h"

namespace QV {
namespace {

constexpr RegionNameTest kTest{90, false, false, 100, 60};

bool RecognizeProvince702(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  return RecognizeRegionName(segment, parser, kTest, passValue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 702) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeProvince702, &BuildProvinceByForm};

}  // namespace QV

// Province rule 2: a region name of the usual kinds (1, 2, 6, 8)
// recognised with a confidence of 90 or more (second pass).
#include "parse/grammars/province/ProvinceRuleSupport.h"

namespace QV {
namespace {

constexpr RegionNameTest kTest{90, true, false, 100, 60};

bool RecognizeProvince2(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  return RecognizeRegionName(segment, parser, kTest, passValue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 2) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeProvince2, &BuildProvinceByForm};

}  // namespace QV
